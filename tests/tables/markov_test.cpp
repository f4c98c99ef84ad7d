// Markov tables.
#include "tables/markovchains.h"
#include "tables_test_util.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The table without its heading row and column, as rows of counts, and the heading values.
struct Shape {
    iArray rows;
    iArray cols;
    iArray2D cells;
};

Shape ShapeOf(const TMarkovTable &t)
{
    Shape s;
    if (t.MarkovTable.empty()) return s;
    EXPECT_EQ(t.MarkovTable[0][0], -1);
    s.cols.assign(t.MarkovTable[0].begin() + 1, t.MarkovTable[0].end());
    for (size_t i = 1; i < t.MarkovTable.size(); ++i) {
        s.rows.push_back(t.MarkovTable[i][0]);
        s.cells.emplace_back(t.MarkovTable[i].begin() + 1, t.MarkovTable[i].end());
    }
    return s;
}

} // namespace

TEST(Markov, Builders)
{
    struct Case {
        const char *name;
        int form; // 1: single series, 2: two series, 3: table of pairs
        iArray a, b;
        iArray2D pairs;
        iArray rows, cols;
        iArray2D cells;
        int showNextValue; // after the build (the two-series forms keep the preset 77)
    } cases[] = {
        // [2, 3, 2, 2] newest first: pairs (3,2), (2,3), (2,2); rows 2..3, columns 2..3.
        {"single", 1, {2, 3, 2, 2}, {}, {}, {2, 3}, {2, 3}, {{1, 1}, {1, 0}}, 2},
        // One value: no pairs, an empty table, ShowNext.Value is still that value.
        {"one value", 1, {4}, {}, {}, {}, {}, {}, 4},
        {"empty series", 1, {}, {}, {}, {}, {}, {}, 0},
        // First elements 0 and 5: six rows 0..5, rows 1..4 all zero.
        // (pairs (5,1), (1,5), (0,1); columns 1..5 likewise)
        {"gap rows", 1, {1, 5, 1, 0}, {}, {}, {0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5},
         {{1, 0, 0, 0, 0}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}, 1},
        // Two series of different lengths: only the common prefix is paired.
        {"two series", 2, {1, 2, 1, 9, 9}, {3, 3, 4}, {}, {1, 2}, {3, 4}, {{1, 1}, {1, 0}}, 77},
        {"two series, one empty", 2, {1, 2}, {}, {}, {}, {}, {}, 77},
        // Table of pairs: rows shorter than two are skipped, extra values ignored.
        {"pairs", 3, {}, {}, {{2, 7}, {5}, {}, {2, 7, 100}, {-1, 6}}, {-1, 0, 1, 2}, {6, 7},
         {{1, 0}, {0, 0}, {0, 0}, {0, 2}}, 77},
        {"no pairs", 3, {}, {}, {{1}, {}}, {}, {}, {}, 77},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TMarkovTable t;
        t.Otbor.ShowNext.Value = 77;
        if (c.form == 1) t.CreateMarkovTable(c.a);
        else if (c.form == 2) t.CreateMarkovTable(c.a, c.b);
        else t.CreateMarkovTable(c.pairs);
        const Shape s = ShapeOf(t);
        EXPECT_EQ(s.rows, c.rows);
        EXPECT_EQ(s.cols, c.cols);
        EXPECT_EQ(s.cells, c.cells);
        EXPECT_EQ(t.Otbor.ShowNext.Value, c.showNextValue);
        EXPECT_FALSE(t.Refused());
        if (c.rows.empty()) {
            EXPECT_TRUE(t.MarkovTable.empty());
        }
    }
}

TEST(Markov, Layout)
{
    // The documented example: English captions, W = 9, columns 0..3; the row of 1 reads
    // «    1     |    . |   12 |    9 |    2 |».
    iArray2D pairs{{2, 0}};
    for (int i = 0; i < 12; ++i) pairs.push_back({1, 1});
    for (int i = 0; i < 9; ++i) pairs.push_back({1, 2});
    for (int i = 0; i < 2; ++i) pairs.push_back({1, 3});
    TMarkovTable t;
    t.Otbor.TableTitle = MarkovText(80, Lang::Eng) + " Even.";
    t.Otbor.NameMaster = MarkovText(81, Lang::Eng);
    t.Otbor.NameSlave = MarkovText(82, Lang::Eng);
    t.CreateMarkovTable(pairs);
    Report r;
    t.Print(r, Lang::Eng);
    const QString rule(39, '-'); // 9 + 7*5 - 5
    EXPECT_EQ(r.Lines(), (QStringList{
                             "Markov Chains: Even.",
                             "     Next |    0 |    1 |    2 |    3 |",
                             rule,
                             "Previous  |",
                             "    1     |    . |   12 |    9 |    2 |",
                             "    2     |    1 |    . |    . |    . |",
                             rule,
                         }));
    EXPECT_TRUE(r.Spans().empty()); // ShowNext.Value 0 is not a row; nothing shown

    // W grows with long names: max(8, master + 1, slave + 1).
    struct Case { const char *master, *slave; int w; } cases[] = {
        {"", "", 8}, {"Total", "Win", 8}, {"First Range", "Second Range", 13}, {"Previous", "Next", 9},
        {"Последнее", "Следующее", 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.master);
        TMarkovTable m;
        m.Otbor.NameMaster = QString::fromUtf8(c.master);
        m.Otbor.NameSlave = QString::fromUtf8(c.slave);
        m.CreateMarkovTable(iArray{1, 1});
        Report rr;
        m.Print(rr, Lang::Eng);
        ASSERT_EQ(rr.LineCount(), 6);
        EXPECT_EQ(rr.Lines()[1], QString::fromUtf8(c.slave).rightJustified(c.w) + " |    1 |");
        EXPECT_EQ(rr.Lines()[2], QString(c.w + 7 * 2 - 5, '-'));
        EXPECT_EQ(rr.Lines()[2].size(), rr.Lines()[4].size()); // the rule is a table line wide
        EXPECT_EQ(rr.Lines()[3], QString::fromUtf8(c.master).rightJustified(5).leftJustified(c.w) + " |");
        EXPECT_EQ(rr.Lines()[4], QString("    1").leftJustified(c.w) + " |    1 |");
    }
}

TEST(Markov, Marks)
{
    // Series newest first: the current state is 2; column 3 followed in the analysed draw.
    const iArray series{2, 3, 2, 2, 3};
    struct Case {
        const char *name;
        bool showNext;
        bool showWin;
        int winValue;
        std::vector<Span> spans;
    } cases[] = {
        // Row of 2 is line 4; cells start at column 10 (W = 8 + " |"), 7 per cell: 3 -> 17.
        {"both", true, true, 3, {{4, 17, 5, HlStyle::Hit}, {4, 0, 24, HlStyle::Grey}}},
        {"next only", true, false, 3, {{4, 0, 24, HlStyle::Grey}}},
        // The red cell is marked on the current state's row even when the row is not shaded.
        {"win only", false, true, 2, {{4, 10, 5, HlStyle::Hit}}},
        {"win outside", true, true, 9, {{4, 0, 24, HlStyle::Grey}}},
        {"none", false, false, 3, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TMarkovTable t;
        t.Otbor.ShowNext.Show = c.showNext;
        t.Otbor.ShowWin = {c.showWin, c.winValue};
        t.CreateMarkovTable(series);
        Report r;
        t.Print(r, Lang::Eng);
        ASSERT_EQ(r.LineCount(), 7);
        EXPECT_EQ(r.Lines()[4], "    2    |    1 |    1 |");
        EXPECT_EQ(r.Spans(), c.spans);
    }

    // The current state outside the table: no marks at all.
    TMarkovTable t;
    t.Otbor.ShowNext = {true, 0};
    t.Otbor.ShowWin = {true, 2};
    t.CreateMarkovTable(iArray{2, 3}, iArray{2, 3});
    Report r;
    t.Print(r, Lang::Eng);
    EXPECT_TRUE(r.Spans().empty());
}

TEST(Markov, EmptyTable)
{
    // An empty series or no pairs: the title and an empty line.
    for (const iArray &series : {iArray{}, iArray{5}}) {
        TMarkovTable t;
        t.Otbor.TableTitle = "Markov Chains:";
        t.Otbor.ShowNext.Show = true;
        t.Otbor.ShowWin = {true, 5};
        t.CreateMarkovTable(series);
        Report r;
        t.Print(r, Lang::Eng);
        EXPECT_EQ(r.Lines(), (QStringList{"Markov Chains:", ""}));
        EXPECT_TRUE(r.Spans().empty());
    }
}

// Fault mended: a table of rows x columns beyond MaxMarkovCells is refused with a message instead
// of exhausting memory; spans are computed in 64 bits.
TEST(Markov, HugeSpansAreRefused)
{
    struct Case { iArray master, slave; bool refused; const char *eng; const char *rus; } cases[] = {
        {{0, 2000000000}, {1, 1}, true,
         "Markov table refused: 2.000.000.001 rows x 1 columns is more than 1.000.000 cells.",
         "Таблица Маркова не построена: 2.000.000.001 строк x 1 столбцов, это больше 1.000.000 ячеек."},
        {{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, true,
         "Markov table refused: 4.294.967.296 rows x 4.294.967.296 columns is more than 1.000.000 cells.", nullptr},
        {{1, 1000}, {1, 1001}, true,
         "Markov table refused: 1.000 rows x 1.001 columns is more than 1.000.000 cells.", nullptr},
        {{1, 1000}, {1, 1000}, false, "", ""}, // exactly 1.000.000 cells
        {{-5, 5}, {INT_MAX, INT_MAX}, false, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.eng);
        TMarkovTable t;
        t.Otbor.TableTitle = "Markov Chains:";
        t.CreateMarkovTable(c.master, c.slave);
        EXPECT_EQ(t.Refused(), c.refused);
        EXPECT_EQ(t.RefusalMessage(Lang::Eng), QString::fromUtf8(c.eng));
        if (c.rus) {
            EXPECT_EQ(t.RefusalMessage(Lang::Rus), QString::fromUtf8(c.rus));
        }
        if (c.refused) {
            EXPECT_TRUE(t.MarkovTable.empty());
            Report r;
            t.Print(r, Lang::Eng);
            EXPECT_EQ(r.Lines(), (QStringList{"Markov Chains:", QString::fromUtf8(c.eng)}));
        } else {
            EXPECT_FALSE(t.MarkovTable.empty());
        }
    }
    // The single-series form as typed by a user: 0 and 2,000,000,000.
    TMarkovTable t;
    t.CreateMarkovTable(iArray{0, 2000000000, 0});
    EXPECT_TRUE(t.Refused());
    EXPECT_EQ(t.Otbor.ShowNext.Value, 0);
    // A later build that fits clears the refusal.
    t.CreateMarkovTable(iArray{1, 2});
    EXPECT_FALSE(t.Refused());
    EXPECT_EQ(t.MarkovTable.size(), 2u);
}

TEST(Markov, TextsAndHelpers)
{
    struct Case { int id; const char *eng, *rus; } cases[] = {
        {80, "Markov Chains:", "Цепи Маркова:"}, {81, "Previous", "Последнее"}, {82, "Next", "Следующее"},
        {79, "", ""}, {83, "", ""}, {0, "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MarkovText(c.id, Lang::Eng), QString::fromUtf8(c.eng));
        EXPECT_EQ(MarkovText(c.id, Lang::Rus), QString::fromUtf8(c.rus));
    }

    // PrintMarkovChain = create, set texts and ShowNext.Show, build from the series, print.
    const iArray series{2, 3, 2, 2, 3};
    Report a, b;
    PrintMarkovChain(a, Lang::Eng, series, "T", "Previous", "Next", true, TNullValue{true, 3});
    TMarkovTable t;
    t.Otbor.TableTitle = "T";
    t.Otbor.NameMaster = "Previous";
    t.Otbor.NameSlave = "Next";
    t.Otbor.ShowNext.Show = true;
    t.Otbor.ShowWin = {true, 3};
    t.CreateMarkovTable(series);
    t.Print(b, Lang::Eng);
    EXPECT_EQ(a.Lines(), b.Lines());
    EXPECT_EQ(a.Spans(), b.Spans());
    EXPECT_EQ(a.Spans().size(), 2u);

    // PrintMarkovPairs: the current state is the caller's (0 unless given).
    Report c, d;
    PrintMarkovPairs(c, Lang::Eng, {1, 2}, {1, 2}, "T", "Total", "Win", true);
    EXPECT_TRUE(c.Spans().empty());
    PrintMarkovPairs(d, Lang::Eng, {1, 2}, {1, 2}, "T", "Total", "Win", true, TNullValue{true, 2}, 2);
    EXPECT_EQ(d.Spans(), (std::vector<Span>{{5, 17, 5, HlStyle::Hit}, {5, 0, 24, HlStyle::Grey}}));
}

TEST(Markov, Golden)
{
    for (const auto &[lang, file] : {std::pair{Lang::Eng, "tables_markov_eng.txt"},
                                     std::pair{Lang::Rus, "tables_markov_rus.txt"}}) {
        SCOPED_TRACE(file);
        TMarkovTable t;
        t.Otbor.TableTitle = MarkovText(80, lang) + (lang == Lang::Rus ? " Четные." : " Even.");
        t.Otbor.NameMaster = MarkovText(81, lang);
        t.Otbor.NameSlave = MarkovText(82, lang);
        t.Otbor.ShowNext.Show = true;
        t.Otbor.ShowWin = {true, 1};
        t.CreateMarkovTable(iArray{3, 1, 3, 3, 5, 1, 0, 3, 5, 3, 1, 3});
        Report r;
        t.Print(r, lang);
        EXPECT_EQ(r.Text(), ReadGolden(file));
        // The row of 3 (the newest value, line 7) is grey; its cell under 1 red. W = 9 or 10.
        const int w = lang == Lang::Rus ? 10 : 9;
        EXPECT_EQ(r.Spans(), (std::vector<Span>{{7, w + 2 + 7, 5, HlStyle::Hit},
                                                {7, 0, w + 2 + 7 * 6, HlStyle::Grey}}));
    }
}
