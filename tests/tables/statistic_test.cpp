// win statistic.
#include "common/arrays.h"
#include "tables/statistic.h"
#include "tables_test_util.h"

#include <gtest/gtest.h>

TEST(WinStatistic, ReLoadCases)
{
    struct Case {
        const char *name;
        iArray2D table;
        iArray balls;
        iArray winStat;
        int total;
    } cases[] = {
        {"example", {{1, 2, 3}, {1, 4, 5}, {6, 7, 8}}, {1, 2, 9}, {1, 1, 1, 0}, 3},
        // Rows of 5 against a draw of 6: M = 5, six entries 0..5.
        {"draw longer than rows", {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}}, {1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 2}, 2},
        // M is the longest row: shorter rows still count.
        {"jagged", {{1}, {1, 2, 3}, {}}, {1, 2, 3, 4}, {1, 1, 0, 1}, 3},
        // Empty table: TotalComb 0 and one count.
        {"empty table", {}, {1, 2, 3}, {0}, 0},
        // Empty balls: M = 0, every combination has 0 matches.
        {"empty balls", {{1, 2}, {3, 4}}, {}, {2}, 2},
        // A row with repeated numbers can exceed M and is then not counted (CountMatches).
        {"repeats beyond M", {{5, 5, 5}, {5, 6, 7}}, {5}, {0, 1}, 2},
        // Values outside 0..255 are compared exactly.
        {"large values", {{1000, 2, 300}, {-1, 7, 9}}, {300, 1000, -1}, {0, 1, 1, 0}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TWinStatistic w;
        EXPECT_TRUE(w.ReLoad(c.table, c.balls));
        EXPECT_EQ(w.WinStat, c.winStat);
        EXPECT_EQ(w.TotalComb, c.total);
    }
}

TEST(WinStatistic, PrintAppendAndInsert)
{
    TWinStatistic w;
    w.ReLoad({{1, 2, 3}, {1, 4, 5}, {6, 7, 8}}, {1, 2, 9});
    w.Zagolovok = "Win statistic:";
    const QStringList expected{
        "Win statistic:",
        "Total Combinations    =           3",
        "Count matches  0      =           1    33.333%",
        "Count matches  1      =           1    33.333%",
        "Count matches  2      =           1    33.333%",
        "Count matches  3      =           0",
    };
    Report r;
    r.Add("a");
    r.HighlightText(0, 0, 1, HlStyle::Hit);
    w.Print(r, -1, Lang::Eng); // appended
    EXPECT_EQ(r.Lines(), QStringList{"a"} + expected);

    // With iLine 0 the heading becomes line 0, the total line 1, the counts from line 2, above
    // everything printed before; the earlier line's spans move down with it.
    r.Clear();
    r.Add("a");
    r.Add("b");
    r.HighlightText(1, 0, 1, HlStyle::Hit);
    w.Print(r, 0, Lang::Eng);
    EXPECT_EQ(r.Lines(), expected + QStringList({"a", "b"}));
    EXPECT_EQ(r.Spans(), (std::vector<Span>{{7, 0, 1, HlStyle::Hit}}));

    // Exact halves of the share round to even on the quotient of the counts: 7 of 40.000 is
    // 0.0175 percent -> "0.018", 39.993 of 40.000 is 99.9825 -> "99.982".
    iArray2D many(40000, iArray{60, 70});
    for (int i = 0; i < 7; ++i) many[size_t(i)] = {1, 50};
    TWinStatistic halves;
    halves.ReLoad(many, {1, 2});
    Report h;
    halves.Print(h, -1, Lang::Eng);
    EXPECT_EQ(h.Lines().mid(2), (QStringList{
                                    "Count matches  0      =      39.993    99.982%",
                                    "Count matches  1      =           7     0.018%",
                                    "Count matches  2      =           0",
                                }));

    // Inserted in the middle, and past the end (appended).
    r.Clear();
    r.Add("a");
    r.Add("b");
    w.Print(r, 1, Lang::Eng);
    EXPECT_EQ(r.Lines(), QStringList{"a"} + expected + QStringList{"b"});
    r.Clear();
    r.Add("a");
    w.Print(r, 99, Lang::Eng);
    EXPECT_EQ(r.Lines(), QStringList{"a"} + expected);
}

TEST(WinStatistic, EmptyAndUnloaded)
{
    TWinStatistic w;
    w.ReLoad({}, {1, 2});
    Report r;
    w.Print(r, -1, Lang::Eng);
    // An empty table: TotalComb 0, one count (m = 0) printed as 0 and no percentages.
    EXPECT_EQ(r.Lines(), (QStringList{"", "Total Combinations    =           0",
                                      "Count matches  0      =           0"}));
    // Large counts are grouped by "." and right-aligned in 11.
    w.WinStat = {1234567, 0};
    w.TotalComb = 1234567;
    r.Clear();
    w.Print(r, -1, Lang::Rus);
    EXPECT_EQ(r.Lines(), (QStringList{"", "Всего Комбинаций      =   1.234.567",
                                      "Совпадений     0      =   1.234.567    100.000%",
                                      "Совпадений     1      =           0"}));
}

TEST(WinStatistic, ProgressAndCancel)
{
    iArray2D table(10000, iArray{1, 2, 3});
    TWinStatistic w;
    w.ReLoad({{1}}, {1});
    int calls = 0;
    EXPECT_FALSE(w.ReLoad(table, {1, 2}, [&](qint64 done, qint64 total) {
        EXPECT_EQ(total, 10000);
        EXPECT_EQ(done % 4096, 0);
        return ++calls < 2;
    }));
    EXPECT_EQ(calls, 2);
    // Cancelled: the previous counts stay.
    EXPECT_EQ(w.WinStat, (iArray{0, 1}));
    EXPECT_EQ(w.TotalComb, 1);
    EXPECT_TRUE(w.ReLoad(table, {1, 2}, [](qint64, qint64) { return true; }));
    EXPECT_EQ(w.WinStat, (iArray{0, 0, 10000}));
}

TEST(WinStatistic, DecimalSeparatorOfTheLocale)
{
    ScopedLocale de(QLocale(QLocale::German, QLocale::Germany));
    TWinStatistic w;
    w.ReLoad({{1}, {2}, {3}}, {1});
    Report r;
    w.Print(r, -1, Lang::Eng);
    EXPECT_EQ(r.Lines()[2], "Count matches  0      =           2    66,667%");
    EXPECT_EQ(r.Lines()[1], "Total Combinations    =           3"); // thousands are never localised
}

// Golden: every 5 of 36 combination against a draw, inserted at line 1 of a report.
TEST(WinStatistic, Golden)
{
    const iArray2D all = AllCombinations(AllNumbers(36), 5);
    ASSERT_EQ(all.size(), 376992u);
    for (const auto &[lang, file] : {std::pair{Lang::Eng, "tables_winstat_eng.txt"},
                                     std::pair{Lang::Rus, "tables_winstat_rus.txt"}}) {
        SCOPED_TRACE(file);
        TWinStatistic w;
        w.ReLoad(all, {5, 12, 19, 27, 33});
        w.Zagolovok = lang == Lang::Rus ? "Статистика выигрышей Пула:" : "Pool Win Statistic:";
        Report r;
        r.Add("first");
        r.Add("second");
        r.HighlightText(1, 0, 6, HlStyle::Marked);
        w.Print(r, 1, lang);
        EXPECT_EQ(r.Text(), ReadGolden(file));
        EXPECT_EQ(r.Spans(), (std::vector<Span>{{9, 0, 6, HlStyle::Marked}})); // the statistic has none
    }
}

TEST(WinStatistic, Texts)
{
    EXPECT_EQ(WinStatisticText(WinStatisticTextId::TotalCombinations, Lang::Eng).size(),
              WinStatisticText(WinStatisticTextId::TotalCombinations, Lang::Rus).size());
    EXPECT_EQ(WinStatisticText(WinStatisticTextId::CountMatches, Lang::Eng).size(),
              WinStatisticText(WinStatisticTextId::CountMatches, Lang::Rus).size());
}
