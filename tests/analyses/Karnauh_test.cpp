// The Karnauh table: values and their clamping, the table and its value rows, the shared
// (sliding) history against a literal per-draw recomputation, the auto-filter, the parsec, the
// reports (golden texts in both languages) and the command line giving the same text.
#include "analyses/Karnauh.h"
#include "test_lottery.h"

#include "analyses/HotCold.h"
#include "common/arrays.h"
#include "common/history.h"
#include "forecast/prognoz_filters.h"
#include "shell/drawsfile.h"
#include "shell/panels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace testlot;

namespace {

Lottery LoadFixture(const QString &name) { return LoadLotteryFile(DataPath(QStringLiteral("an3_draws/") + name)); }

// A lottery of `count` draws of 5 of 36 in which number 1 is drawn exactly in the draws listed
// (the other balls avoid 1).
Lottery WithNumberOneIn(int count, const std::vector<int> &draws)
{
    iArray2D rows;
    for (int d = 1; d <= count; ++d) {
        const bool one = std::find(draws.begin(), draws.end(), d) != draws.end();
        const int base = 2 + (d * 5) % 30;
        rows.push_back({one ? 1 : base + 5, base, base + 1, base + 2, base + 3});
    }
    return MakeLottery(5, 36, rows);
}

// ---- literal reference: every value recomputed by GetKarnauhValue, draw by draw.
struct Literal {
    std::array<int, KarnauhRowCount> hits{};
    std::array<int, KarnauhRowCount> size{};
};
Literal LiteralRow(const Lottery &l, KarnauhSelection sel, const iArray &available, int d, int okno)
{
    iArray numbers;
    switch (sel) {
    case KarnauhSelection::Available: {
        numbers = available;
        NormalizeNumbers(numbers, l.N);
        if (numbers.empty()) numbers = AllNumbers(l.N);
        break;
    }
    case KarnauhSelection::Hot: numbers = ClassifyHotWarmCold(l, d).hot; break;
    case KarnauhSelection::Warm: numbers = ClassifyHotWarmCold(l, d).warm; break;
    case KarnauhSelection::Cold: numbers = ClassifyHotWarmCold(l, d).cold; break;
    }
    const iArray balls = GetDrawBalls(l, d, false);
    Literal out;
    for (int x : numbers) {
        const KarnauhValue v = GetKarnauhValue(l, x, d, okno);
        const int number = v.has ? x : 0;
        const int value = v.has ? ClampKarnauhValue(v.value) : 0;
        const size_t i = size_t(value - KarnauhMinValue);
        ++out.size[i];
        if (number != 0 && InArray(number, balls)) ++out.hits[i];
    }
    return out;
}

// Compares with tests/data/an3_golden/<name>; AN3_UPDATE_GOLDEN=1 rewrites the file instead.
void ExpectGolden(const Report &r, const QString &name)
{
    ExpectGoldenFile(GoldenText(r), DataPath(QStringLiteral("an3_golden/") + name), "AN3_UPDATE_GOLDEN");
}

} // namespace

// ---- values ------------------------------------------------------------------------------------

TEST(KarnauhValue, WorkedExamplesAndClamping)
{
    // 5 of 36, W = 72 (W10): drawn 10 times in the window, last in draw t-1: Round(12*73/11) - 73.
    const Lottery recent = WithNumberOneIn(100, {91, 92, 93, 94, 95, 96, 97, 98, 99, 100});
    const KarnauhValue v = GetKarnauhValue(recent, 1, 101, 72);
    ASSERT_TRUE(v.has);
    EXPECT_EQ(v.value, 7);
    EXPECT_EQ(KarnauhValueOf(10, 1, 72), 7);

    // The same number last drawn 20 draws ago: Round(12*54/11) - 73 = -14, clamped to -10.
    const Lottery old = WithNumberOneIn(100, {72, 73, 74, 75, 76, 77, 78, 79, 80, 81});
    const KarnauhValue w = GetKarnauhValue(old, 1, 101, 72);
    ASSERT_TRUE(w.has);
    EXPECT_EQ(w.value, -14);
    EXPECT_EQ(ClampKarnauhValue(w.value), -10);
    EXPECT_EQ(CreateKarnauhTable(old, {1}, 101, 72, true), (iArray2D{{1, -10}}));
    EXPECT_EQ(CreateKarnauhTable(old, {1}, 101, 72, false), (iArray2D{{1, -14}}));

    EXPECT_EQ(ClampKarnauhValue(10), 10);
    EXPECT_EQ(ClampKarnauhValue(11), 10);
    EXPECT_EQ(ClampKarnauhValue(-9), -9);
    EXPECT_EQ(ClampKarnauhValue(-11), -10);
}

TEST(KarnauhValue, HalvesRoundToEven)
{
    // h = 1: 3 * (W - S + 2) / 2; W = 3, S = 4 gives 1.5 -> 2; W = 5, S = 4 gives 4.5 -> 4.
    EXPECT_EQ(KarnauhValueOf(1, 4, 3), 2 - 3 - 1);
    EXPECT_EQ(KarnauhValueOf(1, 4, 5), 4 - 5 - 1);
    // A skip far beyond the window does not overflow.
    EXPECT_EQ(KarnauhValueOf(9998, 2000000000LL, 9999), RoundHalfEven(10000.0 * (10001.0 - 2e9) / 9999.0) - 10000);
}

TEST(KarnauhTable, NumberWithoutValueIsListedAsZeroInRowZero)
{
    // 7 never drawn before draw 4; 2 first drawn in draw 4 itself (so not before it).
    const Lottery l = MakeLottery(3, 10, {{1, 3, 5}, {1, 4, 6}, {3, 5, 8}, {2, 9, 10}});
    EXPECT_FALSE(GetKarnauhValue(l, 7, 4, 5).has);
    EXPECT_FALSE(GetKarnauhValue(l, 2, 4, 5).has);
    EXPECT_FALSE(GetKarnauhValue(l, 1, 1, 5).has); // nothing before the first draw
    const iArray2D table = CreateKarnauhTable(l, {7, 1, 2}, 4, 5, true);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0], (iArray{0, 0}));
    EXPECT_EQ(table[1][0], 1);
    EXPECT_EQ(table[2], (iArray{0, 0}));
    const iArray2D rows = KarnauhValueRows(table);
    ASSERT_EQ(rows.size(), size_t(KarnauhRowCount));
    EXPECT_EQ(rows[10].size() - std::count(rows[10].begin(), rows[10].end(), 1), 2u);
    EXPECT_EQ(rows[10][0], 0);
}

TEST(KarnauhTable, ValueRowsAreSortedPerValue)
{
    const iArray2D rows = KarnauhValueRows({{9, 3}, {2, -10}, {5, 3}, {1, 3}, {7, 10}, {4, 11}});
    EXPECT_EQ(rows[13], (iArray{1, 5, 9}));
    EXPECT_EQ(rows[0], (iArray{2}));
    EXPECT_EQ(rows[20], (iArray{7}));
    int placed = 0;
    for (const iArray &r : rows) placed += int(r.size());
    EXPECT_EQ(placed, 5); // 11 is outside -10 .. +10
}

TEST(KarnauhTable, BulkTableEqualsLiteralValues)
{
    const Lottery l = RandomLottery(5, 36, 150, 7, 1000);
    for (int t : {1000, 1001, 1010, 1100, 1150}) {
        for (int okno : {1, 7, 72, 400}) {
            const iArray2D table = CreateKarnauhTable(l, AllNumbers(36), t, okno, false);
            for (int x = 1; x <= 36; ++x) {
                const KarnauhValue v = GetKarnauhValue(l, x, t, okno);
                const iArray expected = v.has ? iArray{x, v.value} : iArray{0, 0};
                ASSERT_EQ(table[size_t(x - 1)], expected) << "t " << t << " okno " << okno << " x " << x;
            }
        }
    }
}

// ---- the shared history against the literal recomputation ------------------------------------

TEST(KarnauhHistory, SlidingCountsEqualLiteralTables)
{
    struct Case {
        int K, N, draws, first;
        int tira, okno, count;
        iArray available;
    };
    const Case cases[] = {
        {5, 36, 120, 1, 121, 72, 120, {}},            // whole file, next draw
        {5, 36, 120, 1, 100, 7, 140, {}},             // history reaching before the first draw
        {5, 36, 120, 1, 60, 500, 30, {}},             // window longer than the file
        {5, 36, 120, 1, 121, 1, 50, {}},              // window of one draw
        {6, 45, 90, 500, 590, 75, 60, {3, 1, 45, 99, 3}}, // available subset (out of range, repeats)
        {20, 80, 60, 1, 61, 40, 60, {}},              // KENO size
        {5, 36, 40, 1, 1, 72, 10, {}},                // the first draw: nothing before it
    };
    for (const Case &c : cases) {
        const Lottery l = RandomLottery(c.K, c.N, c.draws, unsigned(c.tira + c.okno), c.first);
        for (int s = 0; s <= 3; ++s) {
            const auto sel = KarnauhSelection(s);
            const auto h = ComputeKarnauhHistory(l, sel, c.available, c.tira, c.okno, c.count);
            ASSERT_TRUE(h.has_value());
            ASSERT_EQ(h->count, c.count);
            for (int j = 0; j < c.count; ++j) {
                const Literal lit = LiteralRow(l, sel, c.available, c.tira - 1 - j, c.okno);
                ASSERT_EQ(h->size[size_t(j)], lit.size) << "K " << c.K << " sel " << s << " j " << j;
                ASSERT_EQ(h->hits[size_t(j)], lit.hits) << "K " << c.K << " sel " << s << " j " << j;
            }
        }
    }
}

TEST(KarnauhHistory, WinHistoryRowsAndPercent)
{
    const Lottery l = RandomLottery(5, 36, 80, 3);
    const iArray2D rows = GetKarnauhWinHistory(l, KarnauhSelection::Available, {}, 81, 72, 3, 25);
    ASSERT_EQ(rows.size(), 25u);
    for (int j = 0; j < 25; ++j) {
        const Literal lit = LiteralRow(l, KarnauhSelection::Available, {}, 80 - j, 72);
        EXPECT_EQ(rows[size_t(j)], (iArray{lit.hits[13], lit.size[13]}));
    }
    EXPECT_EQ(GetKarnauhWinHistory(l, KarnauhSelection::Available, {}, 81, 72, 11, 3),
              (iArray2D{{0, 0}, {0, 0}, {0, 0}}));

    EXPECT_EQ(GetKarnauhWinPercent({}, 3), 0);
    EXPECT_EQ(GetKarnauhWinPercent({1, 0}, 0), 0);
    EXPECT_EQ(GetKarnauhWinPercent({1, 0, 0, 0}, 2), 12); // 12.5 -> 12 (halves to even)
    EXPECT_EQ(GetKarnauhWinPercent({1, 1, 1, 0}, 2), 38); // 37.5 -> 38
    EXPECT_EQ(GetKarnauhWinPercent({2, 2}, 2), 100);
}

TEST(KarnauhHistory, ProgressReachesTheEndAndCanCancel)
{
    const Lottery l = RandomLottery(5, 36, 300, 11);
    qint64 lastDone = -1, lastTotal = -1;
    int calls = 0;
    const auto h = ComputeKarnauhHistory(l, KarnauhSelection::Hot, {}, 301, 72, 250, [&](qint64 d, qint64 t) {
        EXPECT_GT(d, lastDone);
        lastDone = d;
        lastTotal = t;
        ++calls;
        return true;
    });
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(lastDone, 250);
    EXPECT_EQ(lastTotal, 250);
    EXPECT_LT(calls, 250); // coarse grain, not once per draw

    KarnauhOptions o;
    o.history = 250;
    o.showWin = true;
    EXPECT_FALSE(KarnauhReportTask(l, Lang::Eng, 301, o, [](qint64, qint64) { return false; }).has_value());
    EXPECT_FALSE(KarnauhHistoryReportTask(l, Lang::Eng, 301, o, [](qint64, qint64) { return false; }).has_value());
    o.showWin = false; // nothing long to do: the table is never cancelled
    EXPECT_TRUE(KarnauhReportTask(l, Lang::Eng, 301, o, [](qint64, qint64) { return false; }).has_value());
}

// ---- auto-filter and parsec ------------------------------------------------------------------

TEST(KarnauhAutoFilter, GroupsAreTheValueRowsOfEachHeatGroup)
{
    const Lottery l = RandomLottery(5, 36, 900, 5);
    for (int t : {901, 850, 300, 2}) {
        const HotWarmCold hwc = ClassifyHotWarmCold(l, t);
        iArray2D pairs, triples;
        for (const iArray *g : {&hwc.hot, &hwc.warm, &hwc.cold}) {
            iArray2D rows(KarnauhRowCount);
            for (int x : *g) {
                const KarnauhValue v = GetKarnauhValue(l, x, t, 720); // 10 * W10 for 5 of 36
                rows[size_t((v.has ? ClampKarnauhValue(v.value) : 0) + 10)].push_back(v.has ? x : 0);
            }
            for (iArray &r : rows) {
                std::sort(r.begin(), r.end());
                if (r.size() == 2) pairs.push_back(r);
                if (r.size() > 2) triples.push_back(r);
            }
        }
        EXPECT_EQ(CreateKarnauhAutoFilter(l, t, 2), pairs) << t;
        EXPECT_EQ(CreateKarnauhAutoFilter(l, t, 3), triples) << t;
    }
    EXPECT_TRUE(CreateKarnauhAutoFilter(l, 901, 4).empty());
    EXPECT_TRUE(CreateKarnauhAutoFilter(l, 901, 1).empty());
}

TEST(KarnauhAutoFilter, AtMostOneNumberOfEveryGroup)
{
    const iArray2D groups = {{3, 17}, {5, 9, 30}};
    EXPECT_FALSE(TestKarnauhAutoFilter({1, 3, 10, 17, 20}, groups)); // two of the first group
    EXPECT_FALSE(TestKarnauhAutoFilter({5, 9, 11, 12, 13}, groups)); // two of the second
    EXPECT_TRUE(TestKarnauhAutoFilter({3, 9, 11, 12, 13}, groups));  // one of each
    EXPECT_TRUE(TestKarnauhAutoFilter({1, 2, 4, 6, 7}, groups));
    EXPECT_TRUE(TestKarnauhAutoFilter({3, 17}, {}));                 // no groups
}

TEST(KarnauhParsec, WindowIsParsecTimesW10WithinTheSpin)
{
    EXPECT_EQ(KarnauhOknoForParsec(1, 5, 36), 72);
    EXPECT_EQ(KarnauhOknoForParsec(2, 5, 36), 144);
    EXPECT_EQ(KarnauhOknoForParsec(20, 6, 45), 1500);
    EXPECT_EQ(KarnauhOknoForParsec(20, 1, 255), 9999); // 51000 is beyond the spin
    EXPECT_EQ(KarnauhOknoForParsec(1, 0, 0), 1);       // no lottery
}

// ---- options, panel -----------------------------------------------------------------------------

TEST(KarnauhPanel, ControlsAndDefaults)
{
    const PanelDef &p = KarnauhPanelDef();
    EXPECT_STREQ(p.name, "PanelKarnauh");
    EXPECT_EQ(PanelCaption(p, Lang::Eng), QStringLiteral("Karnauh."));
    EXPECT_EQ(PanelCaption(p, Lang::Rus), QStringLiteral("Карнаух."));
    EXPECT_EQ(FindPanelDef(QStringLiteral("PanelKarnauh")), &p);

    const KarnauhOptions d = KarnauhOptions::FromValues(ControlValues());
    EXPECT_EQ(d.history, 100);
    EXPECT_EQ(d.okno, 100);
    EXPECT_EQ(d.parsec, 1);
    EXPECT_EQ(d.selection, KarnauhSelection::Available);
    EXPECT_FALSE(d.showWin);
    EXPECT_TRUE(d.winSort);
    EXPECT_TRUE(d.available.empty());

    const ControlDef *combo = FindControlDef(QStringLiteral("comboKarnauhHotCold"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(ComboItems(*combo, Lang::Eng), (QStringList{"Available", "Hot", "Warm", "Cold"}));
    EXPECT_EQ(ComboItems(*combo, Lang::Rus), (QStringList{"Доступные", "Горячие", "Теплые", "Холодные"}));

    ControlValues v;
    v.Set(QStringLiteral("seKarnauhOkno"), QStringLiteral("20000")); // clamped into 1..9999
    v.Set(QStringLiteral("seKarnauhParsec"), QStringLiteral("0"));
    v.Set(QStringLiteral("comboKarnauhHotCold"), QStringLiteral("3"));
    v.Set(QStringLiteral("checkKarnauhShowWin"), QStringLiteral("1"));
    v.Set(QStringLiteral("checkKarnauhWinSort"), QStringLiteral("0"));
    v.Set(QStringLiteral("poleSharyEnable"), QStringLiteral(" 5 1 3 "));
    const KarnauhOptions o = KarnauhOptions::FromValues(v);
    EXPECT_EQ(o.okno, 9999);
    EXPECT_EQ(o.parsec, 1);
    EXPECT_EQ(o.selection, KarnauhSelection::Cold);
    EXPECT_TRUE(o.showWin);
    EXPECT_FALSE(o.winSort);
    EXPECT_EQ(o.available, (iArray{5, 1, 3}));
}

// ---- reports -------------------------------------------------------------------------------------

TEST(KarnauhReport, Layout)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    KarnauhOptions o;
    o.okno = 30;
    o.history = 20;
    o.showWin = true;
    o.available = {1, 2, 3, 4, 5, 6, 7, 8};
    const Report r = KarnauhReport(l, Lang::Eng, 90, o);
    ASSERT_EQ(r.LineCount(), 3 + KarnauhRowCount);
    EXPECT_EQ(r.Lines()[0], QStringLiteral("Karnauh Table for the Draw #90"));
    EXPECT_EQ(r.Lines()[1], QString());
    int m = 0;
    const iArray2D rows = KarnauhValueRows(CreateKarnauhTable(l, o.available, 90, 30, true));
    for (const iArray &row : rows) m = std::max(m, int(row.size()));
    EXPECT_EQ(r.Lines()[2], PadRight(3 * m + 16, QStringLiteral("Karnauh    Balls")) + QStringLiteral("Total.    %%     Win"));
    for (int i = 0; i < KarnauhRowCount; ++i) {
        const QString &line = r.Lines()[3 + i];
        EXPECT_EQ(line.left(10), PadRight(10, FormatInt(5, i - 10, true)));
        if (rows[size_t(i)].empty()) {
            // An empty row: " ....." and no win part.
            EXPECT_EQ(line, PadRight(10, FormatInt(5, i - 10, true)) + PadRight(3 * m + 7, QStringLiteral(" .....")));
        } else {
            EXPECT_GT(line.size(), 10 + 3 * m + 7);
        }
    }
    // Balls of draw 90 among the listed numbers are red, nothing else is.
    const iArray balls = GetDrawBalls(l, 90, false);
    int expectedSpans = 0;
    for (int b : balls) expectedSpans += InArray(b, o.available) ? 1 : 0;
    EXPECT_EQ(int(r.Spans().size()), expectedSpans);
    for (const Span &s : r.Spans()) {
        EXPECT_EQ(s.style, HlStyle::Hit);
        EXPECT_GE(s.col, 10);
        EXPECT_TRUE(InArray(r.Lines()[s.line].mid(s.col, s.len).toInt(), balls));
    }
    // The next draw has no balls: nothing is red.
    EXPECT_TRUE(KarnauhReport(l, Lang::Eng, l.nextDrawMax, o).Spans().empty());
}

TEST(KarnauhReport, RowWithoutPastMatchShowsPercentZeroAndNoHits)
{
    // Selection {1, 2}, window 3. At draw 5: 1 (last in draw 4, once in the window) has value
    // Round(3 * 4 / 2) - 4 = +2; 2 was never drawn, so it is listed as 0 in row 0. In the past
    // draws 4 and 3 neither has a value: row 0 holds two entries there, no row holds one. So
    // both rows of size 1 find no past draw of their size: percent 0, empty hit list.
    const Lottery l = MakeLottery(2, 6, {{3, 4}, {5, 6}, {3, 5}, {1, 4}, {2, 6}});
    KarnauhOptions o;
    o.okno = 3;
    o.history = 2;
    o.showWin = true;
    o.available = {1, 2};
    const Report r = KarnauhReport(l, Lang::Eng, 5, o);
    ASSERT_EQ(r.LineCount(), 3 + KarnauhRowCount);
    // label (10) + numbers padded to 3M + 7 = 10 + Size + ".  " + percent + "    " + hits.
    const QString noHits = QStringLiteral("   1.     0    ");
    EXPECT_EQ(r.Lines()[3 + 10].toStdString(), ("    0     " + PadRight(10, QStringLiteral("  0")) + noHits).toStdString());
    EXPECT_EQ(r.Lines()[3 + 12].toStdString(), ("   +2     " + PadRight(10, QStringLiteral("  1")) + noHits).toStdString());
    EXPECT_EQ(r.Lines()[3 + 11].toStdString(), ("   +1     " + PadRight(10, QStringLiteral(" ....."))).toStdString());
    // Draw 5 holds 2, which is listed only as 0: nothing is red.
    EXPECT_TRUE(r.Spans().empty());

    // With a deeper history draw 6's past includes draw 5, where row 0 and row +2 hold one each.
    o.history = 3;
    const Report r6 = KarnauhReport(l, Lang::Eng, 6, o);
    EXPECT_EQ(r6.Lines()[3 + 10].toStdString(),
              ("    0     " + PadRight(10, QStringLiteral("  1")) + QStringLiteral("   1.     0     0")).toStdString());
}

TEST(KarnauhReport, Golden)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    struct Case {
        const char *golden;
        bool history;
        Lang lang;
        int draw;
        int okno, count, sel;
        bool showWin, winSort;
    };
    const Case cases[] = {
        {"karnauh_eng_past.txt", false, Lang::Eng, 90, 72, 20, 0, true, true},
        {"karnauh_rus_past.txt", false, Lang::Rus, 90, 72, 20, 0, true, true},
        {"karnauh_eng_next_hot_nosort.txt", false, Lang::Eng, 101, 30, 15, 1, true, false},
        {"karnauh_eng_plain.txt", false, Lang::Eng, 101, 100, 100, 0, false, true},
        {"karnauh_history_eng_cold.txt", true, Lang::Eng, 101, 72, 12, 3, false, true},
        {"karnauh_history_rus_warm.txt", true, Lang::Rus, 50, 40, 55, 2, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        KarnauhOptions o;
        o.okno = c.okno;
        o.history = c.count;
        o.selection = KarnauhSelection(c.sel);
        o.showWin = c.showWin;
        o.winSort = c.winSort;
        ExpectGolden(c.history ? KarnauhHistoryReport(l, c.lang, c.draw, o) : KarnauhReport(l, c.lang, c.draw, o),
                     QString::fromLatin1(c.golden));
    }
}

TEST(KarnauhReport, HistoryCells)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    KarnauhOptions o;
    o.okno = 72;
    o.history = 105; // five draws before the first one
    const Report r = KarnauhHistoryReport(l, Lang::Eng, 101, o);
    ASSERT_EQ(r.LineCount(), 3 + KarnauhRowCount);
    EXPECT_EQ(r.Lines()[0], QStringLiteral("Karnauh Win.Total History for the Draws ## 100 - -4"));
    EXPECT_EQ(r.Lines()[2], QStringLiteral("Karnauh        <-- Win.Total History. Available.  <--"));
    const auto h = ComputeKarnauhHistory(l, KarnauhSelection::Available, {}, 101, 72, 105);
    for (int i = 0; i < KarnauhRowCount; ++i) {
        const QString &line = r.Lines()[3 + i];
        EXPECT_EQ(line.size(), 14 + 7 * 105);
        for (int j = 0; j < 105; ++j) {
            const QString cell = line.mid(14 + 7 * j, 7);
            const int size = h->size[size_t(j)][size_t(i)];
            EXPECT_EQ(cell, size == 0 ? QStringLiteral("  .    ")
                                      : PadRight(5, PadLeft(2, QString::number(h->hits[size_t(j)][size_t(i)])) +
                                                        QStringLiteral(".") + QString::number(size)) +
                                            QStringLiteral("  "));
        }
    }
    // The draws before the first one: every number is without value, row 0 holds all 36.
    EXPECT_EQ(r.Lines()[3 + 10].right(7), QStringLiteral(" 0.36  "));
}

// ---- the command line gives the report the window shows ---------------------------------------

TEST(KarnauhCli, SameTextAsTheCore)
{
    const QString file = DataPath(QStringLiteral("an3_draws/5x36.txt"));
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    auto run = [&](const QStringList &args) {
        QProcess p;
        p.start(QStringLiteral(CLI_PATH), args);
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    KarnauhOptions o;
    o.okno = 144;
    o.history = 30;
    o.selection = KarnauhSelection::Hot;
    o.showWin = true;
    o.available = {};
    EXPECT_EQ(run({"--format", "text", "--draw", "95", "--set", "seKarnauhParsec=2", "--set", "comboKarnauhHotCold=1",
                   "--set", "checkKarnauhShowWin=1", "--history", "30", file, "karnauh"}),
              RenderText(KarnauhReport(l, Lang::Eng, 95, o)));
    o.okno = 50;
    o.selection = KarnauhSelection::Available;
    o.available = {2, 4, 6, 8, 10, 12};
    EXPECT_EQ(run({"--lang", "rus", "--format", "text", "--available", "2 4 6 8 10 12", "--okno", "50", "--history", "30",
                   file, "karnauh-history"}),
              RenderText(KarnauhHistoryReport(l, Lang::Rus, l.nextDrawMax, o)));
}
