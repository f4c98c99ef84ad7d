// Skips, Skips Frequency, Parsec and the KENO researches: the fast walk over the draws against
// the literal group-by-group version on random small lotteries, the Part's edge cases, golden
// reports in both languages.
#include "analyses/Keno.h"
#include "analyses/Skips.h"
#include "skips_literal.h"
#include "test_lottery.h"

#include "common/arrays.h"
#include "common/history.h"
#include "tables/frequency.h"

#include <gtest/gtest.h>
#include <random>

using namespace testlot;

namespace {

QString Golden(const Report &r) { return GoldenText(r); }

void ExpectSameReport(const Report &fast, const Report &slow, const std::string &what)
{
    ASSERT_EQ(fast.LineCount(), slow.LineCount()) << what;
    for (int i = 0; i < fast.LineCount(); ++i) ASSERT_EQ(fast.Line(i), slow.Line(i)) << what << " line " << i;
    EXPECT_EQ(fast.Spans(), slow.Spans()) << what;
}

} // namespace

TEST(Skips, TypesAndParsec)
{
    const int expected[][3] = {{11, 1, 1}, {22, 2, 2}, {33, 3, 3}, {44, 4, 4}, {23, 3, 2}, {24, 4, 2}, {34, 4, 3}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(FotonTypeOfIndex(i), expected[i][0]);
        EXPECT_EQ(FotonTypeValue(expected[i][0], 0), expected[i][1]);
        EXPECT_EQ(FotonTypeValue(expected[i][0], 1), expected[i][2]);
        EXPECT_EQ(FotonTypeValue(expected[i][0], 2), 0);
    }
    EXPECT_EQ(FotonTypeValue(45, 0), 0);
    EXPECT_EQ(FotonTypeValue(45, 1), 0);
    EXPECT_EQ(FotonTypeOfIndex(7), 0);
    // 6 of 45: Single 75, Double 660, Triple 7095 -> 709.5 -> 710 (halves to even).
    EXPECT_EQ(SkipsParsec(0, 6, 45), 75);
    EXPECT_EQ(SkipsParsec(1, 6, 45), 660);
    EXPECT_EQ(SkipsParsec(2, 6, 45), 710);
    // Four of 20 of 80: C(80,4)/C(20,4) = 326.4, x10 = 3264 -> 326.
    EXPECT_EQ(SkipsParsec(3, 20, 80), 326);
    // A group larger than a draw has no waiting time: the History stays.
    EXPECT_EQ(SkipsParsec(3, 3, 10), 0);
}

// The fast report equals the literal one: every type, sorted or not, filtered or not, several
// available sets and draws (past, next, first, deep histories).
TEST(Skips, FastReportEqualsLiteral)
{
    std::mt19937 gen(11);
    for (int trial = 0; trial < 60; ++trial) {
        const int K = 3 + int(gen() % 4), N = K + 4 + int(gen() % 10);
        const Lottery l = RandomLottery(K, N, 5 + int(gen() % 40), 100 + trial, 1 + int(gen() % 50));
        SkipsOptions o;
        o.typeIndex = int(gen() % 7);
        o.sort = gen() % 2;
        o.history = 1 + int(gen() % 60);
        o.filtered = gen() % 3 == 0;
        o.filterText = gen() % 2 ? QStringLiteral(" 0 .. 3 7") : QStringLiteral("-2 .. 1");
        if (gen() % 2) {
            for (int x = 1; x <= N; ++x)
                if (gen() % 3) o.available.push_back(x);
        }
        const int T = l.firstDrawNumber + int(gen() % (l.draws.size() + 1));
        for (Lang lang : {Lang::Eng, Lang::Rus}) {
            const auto fast = SkipsReport(l, lang, T, o);
            ASSERT_TRUE(fast);
            ExpectSameReport(fast->report, literal::SkipsReport(l, lang, T, o), "trial " + std::to_string(trial));
        }
    }
}

TEST(Skips, FiredCountsAndKenoStatisticsEqualLiteral)
{
    std::mt19937 gen(5);
    for (int trial = 0; trial < 40; ++trial) {
        const int K = 3 + int(gen() % 5), N = K + 3 + int(gen() % 12);
        const Lottery l = RandomLottery(K, N, 3 + int(gen() % 50), 300 + trial);
        const int T = l.firstDrawNumber + int(gen() % (l.draws.size() + 1));
        const int type = FotonTypeOfIndex(int(gen() % 7));
        const int H = 1 + int(gen() % 70);
        iArray avail = AllNumbers(N);
        if (gen() % 2) avail.erase(avail.begin() + int(gen() % avail.size()));
        SCOPED_TRACE(trial);
        const auto fast = FiredSkipCounts(l, avail, FotonTypeValue(type, 0), FotonTypeValue(type, 1), T, H);
        ASSERT_TRUE(fast);
        EXPECT_EQ(*fast, literal::FiredCounts(l, avail, type, T, H));

        // The triplets report.
        KenoOptions k;
        k.available = avail;
        k.tripletsSort = gen() % 2;
        const auto triplets = KenoTripletsReport(l, T, k);
        ASSERT_TRUE(triplets);
        ExpectSameReport(triplets->report, literal::Triplets(l, T, k), "triplets");

        // Triplet skip statistic: the three sorted pair skips of every triplet drawn in a window draw.
        k.okno = H;
        std::vector<qint64> s[3];
        for (auto &v : s) v.assign(size_t(T - l.firstDrawNumber) + 1, 0);
        for (int b = T - 1; b >= T - H; --b) {
            const iArray drawn = IntersectArrays(avail, GetDrawBalls(l, b));
            if (drawn.size() < 3) continue;
            for (const iArray &g : AllCombinations(drawn, 3)) {
                iArray p = {SkipOfGroup(l, {g[0], g[1]}, b, 2), SkipOfGroup(l, {g[0], g[2]}, b, 2),
                            SkipOfGroup(l, {g[1], g[2]}, b, 2)};
                std::sort(p.begin(), p.end());
                for (int i = 0; i < 3; ++i) ++s[i][size_t(p[size_t(i)])];
            }
        }
        Report expected;
        for (int i = 0; i < 3; ++i) {
            TFrequency f;
            f.Otbor.ValueTitle = QStringLiteral("Skip%1").arg(i + 1);
            f.Otbor.PrintFreqOrder = true;
            f.CreateFrequencyTable(FrequencyFromCounts(s[i]));
            f.Print(expected, Lang::Eng);
            for (int j = 0; j < 3; ++j) expected.Add(QString());
        }
        const auto stat = KenoTripletSkipsReport(l, Lang::Eng, T, k);
        ASSERT_TRUE(stat);
        ExpectSameReport(*stat, expected, "triplet statistic");

        // Repeats skip statistic: groups of the numbers two neighbouring draws share.
        k.history = H;
        k.typeIndex = int(gen() % 7);
        const int t2 = FotonTypeOfIndex(k.typeIndex);
        std::vector<qint64> rc(size_t(T - l.firstDrawNumber) + 1, 0);
        for (int c = 0; c < H; ++c) {
            const iArray both = IntersectArrays(GetDrawBalls(l, T - 1 - c, true), GetDrawBalls(l, T - 2 - c));
            for (const iArray &g : AllCombinations(both, FotonTypeValue(t2, 0)))
                ++rc[size_t(SkipOfGroup(l, g, T - 2 - c, FotonTypeValue(t2, 1)))];
        }
        Report rexp;
        TFrequency f;
        f.Otbor.TableTitle = QString::fromUtf8("Статистика Пропусков:");
        f.Otbor.ValueTitle = QStringLiteral("Skip");
        f.Otbor.PrintFreqOrder = true;
        f.CreateFrequencyTable(FrequencyFromCounts(rc));
        f.Print(rexp, Lang::Eng);
        for (int j = 0; j < 3; ++j) rexp.Add(QString());
        const auto rep = KenoRepeatsReport(l, Lang::Eng, T, k);
        ASSERT_TRUE(rep);
        ExpectSameReport(*rep, rexp, "repeats statistic");
    }
}

// The Part's edge cases on a lottery built by hand (6 of 45, Single).
TEST(Skips, EdgeCases)
{
    const Lottery l = MakeLottery(6, 45, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {1, 8, 13, 14, 15, 16}});
    SkipsOptions o;
    o.typeIndex = 0;
    auto run = [&](int draw) { return SkipsReport(l, Lang::Eng, draw, o)->report; };
    Report r = run(4);
    ASSERT_EQ(r.LineCount(), 46); // header + 45 numbers
    EXPECT_EQ(r.Line(1), QStringLiteral("    1     1                       1       .      1.1"));
    EXPECT_EQ(r.Line(2), QStringLiteral("    2     2                       3       .      ..1"));
    EXPECT_EQ(r.Line(45), QStringLiteral("   45    45                       .       .      ...")); // never fired
    // Sorted: never-fired numbers go last, equal skips keep table order.
    o.sort = true;
    r = run(4);
    EXPECT_TRUE(r.Line(1).startsWith(QStringLiteral("    1     1 ")));
    EXPECT_TRUE(r.Line(6).startsWith(QStringLiteral("    6    16 ")));
    EXPECT_TRUE(r.Line(7).startsWith(QStringLiteral("    7     7 ")));
    EXPECT_TRUE(r.Line(17).startsWith(QStringLiteral("   17    17 ")));
    EXPECT_TRUE(r.Line(17).contains(QStringLiteral("    .       .")));
    // The filter "0" prints only the groups that never fired; the edit gets its normal form.
    o.sort = false;
    o.filtered = true;
    o.filterText = QStringLiteral("0");
    auto out = SkipsReport(l, Lang::Eng, 4, o);
    EXPECT_EQ(out->report.LineCount(), 1 + 45 - 16);
    EXPECT_TRUE(out->rewriteFilter);
    EXPECT_EQ(out->filterText, QStringLiteral(" 0"));
    // A range of two billion values is filled at most to the parser's limit: no hang, no memory.
    o.filterText = QStringLiteral("-1000000000 .. 1000000000");
    out = SkipsReport(l, Lang::Eng, 4, o);
    ASSERT_TRUE(out);
    EXPECT_GE(out->report.LineCount(), 1);
    // A past draw: "X" for its numbers, highlighted.
    o.filtered = false;
    r = run(3);
    EXPECT_TRUE(r.Line(8).contains(QStringLiteral("  X      ")));
    EXPECT_FALSE(r.Line(2).contains(QStringLiteral("  X      ")));
    EXPECT_FALSE(r.Spans().empty());
    // A group larger than the available numbers: the heading only.
    o.typeIndex = 3;
    o.available = {1, 2, 3};
    EXPECT_EQ(run(4).LineCount(), 1);
    // History deeper than the file, and the first draw: empty series, no skips.
    o.typeIndex = 0;
    o.available = {};
    o.history = 9999;
    EXPECT_EQ(run(4).Line(1), QStringLiteral("    1     1                       1       .      1.1"));
    r = run(1);
    EXPECT_EQ(r.Line(1), QStringLiteral("    1     1                       .       X      "));
    // The frequency report of an empty history prints a table without values.
    const auto freq = SkipsFrequencyReport(l, Lang::Eng, 1, o);
    EXPECT_EQ(freq->Line(0), QStringLiteral("Skips Frequency:"));
    EXPECT_FALSE(freq->Text().contains(QStringLiteral("*")));
}

TEST(Skips, TooLargeReportIsRefusedWithAMessage)
{
    const Lottery l = RandomLottery(20, 255, 30, 3);
    SkipsOptions o;
    o.typeIndex = 3; // Four of 255 numbers: 172 million groups
    const auto out = SkipsReport(l, Lang::Eng, l.nextDrawMax, o);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->report.LineCount(), 1);
    ASSERT_EQ(out->messages.size(), 1);
    EXPECT_TRUE(out->messages[0].contains(QStringLiteral("172.061.505")));
}

TEST(Skips, CancelStopsTheWork)
{
    const Lottery l = RandomLottery(20, 80, 200, 4);
    SkipsOptions o;
    o.typeIndex = 3;
    int calls = 0;
    const auto out = SkipsReport(l, Lang::Eng, l.nextDrawMax, o, [&](qint64, qint64) { return ++calls < 3; });
    EXPECT_FALSE(out);
    EXPECT_EQ(calls, 3);
}

TEST(Keno, RandomNumbersAndTriggers)
{
    // The k-th reseed takes seed + k; the same seed gives the same groups.
    ReseedSource a(7), b(7), c(8);
    const iArray src = AllNumbers(80);
    const iArray first = GetRandomNumbers(8, src, true, true, a);
    EXPECT_EQ(first.size(), 8u);
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
    EXPECT_EQ(first, GetRandomNumbers(8, src, true, true, b));
    EXPECT_EQ(GetRandomNumbers(8, src, true, true, a), GetRandomNumbers(8, src, true, true, c));
    // Seed 0: Seed := 1, Random(3) = (1 * 3) >> 32 = 0 -> the first value.
    ReseedSource zero(0u);
    EXPECT_EQ(GetRandomNumbers(1, {5, 6, 7}, false, true, zero), iArray{5});
    EXPECT_TRUE(GetRandomNumbers(4, {1, 2, 3}, true, true, a).empty());
    EXPECT_TRUE(GetRandomNumbers(0, {1, 2, 3}, true, true, a).empty());
    EXPECT_EQ(KenoTrigger(0, 2, 3), 111);
    EXPECT_EQ(KenoTrigger(1, 1, 0), 300);
    EXPECT_EQ(KenoTrigger(5, 4, 2), 12); // two draws with three or more, one with two
    EXPECT_EQ(KenoTriggerCode(0), 3);
    EXPECT_EQ(KenoTriggerCode(6), 111);
    EXPECT_EQ(KenoTriggerCode(9), 300);
}

// Golden reports in both languages on a 20 of 80 excerpt.
TEST(Skips, Golden)
{
    const Lottery l = LoadLotteryFile(DataPath(QStringLiteral("skips/20x80.txt")));
    const int past = l.nextDrawMax - 3;
    SkipsOptions so;
    so.available = ParseRangeText(QStringLiteral("1 .. 12"));
    KenoOptions ko;
    ko.available = ParseNumbers(QStringLiteral("1 2 3 5 8 13 21 34 55 70 80"));
    ko.okno = 30;
    ko.history = 40;
    struct Case {
        const char *name;
        std::function<Report(Lang)> run;
    };
    const std::vector<Case> cases = {
        {"skips_double_past", [&](Lang g) { return SkipsReport(l, g, past, so)->report; }},
        {"skips_drop34_sorted_next",
         [&](Lang g) {
             SkipsOptions o = so;
             o.typeIndex = 6;
             o.sort = true;
             o.history = 25;
             return SkipsReport(l, g, l.nextDrawMax, o)->report;
         }},
        {"skipsfreq_triple_sorted20",
         [&](Lang g) {
             SkipsOptions o;
             o.typeIndex = 2;
             o.freqSort = true;
             o.freqShow20 = true;
             return *SkipsFrequencyReport(l, g, past, o);
         }},
        {"keno_triplets_past", [&](Lang) { return KenoTripletsReport(l, past, ko)->report; }},
        {"keno_tripletskips", [&](Lang g) { return *KenoTripletSkipsReport(l, g, past, ko); }},
        {"keno_repeats_drop23", [&](Lang g) {
             KenoOptions o = ko;
             o.typeIndex = 4;
             return *KenoRepeatsReport(l, g, past, o);
         }},
        {"keno_forecast_seed1", [&](Lang) {
             KenoOptions o = ko;
             o.available = {};
             o.okno = 100;
             ReseedSource seed(1u);
             return *KenoForecastReport(l, past, o, seed);
         }},
    };
    for (const Case &c : cases)
        for (Lang g : {Lang::Eng, Lang::Rus}) {
            const QString name = QStringLiteral("skips/golden/%1_%2.txt")
                                     .arg(QLatin1String(c.name), g == Lang::Eng ? QStringLiteral("eng") : QStringLiteral("rus"));
            ExpectGoldenFile(Golden(c.run(g)), DataPath(name), "SKIPS_UPDATE_GOLDEN");
        }
}
