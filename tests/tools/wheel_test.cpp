/*
 * Tests the lottery wheel tools: the checker that finds, for each subset of the chosen numbers,
 * the best match any ticket reaches; the Schönheim lower bound; the search that improves a greedy
 * wheel; parameter refusal; conversion between number rows and bit masks; and the reports that
 * build or test a wheel against past draws. The Fano plane serves as a known wheel where every
 * pair of 0..6 lies in exactly one ticket, so dropping one line exposes exactly its three pairs.
 */
#include "tools/wheel.h"

#include <gtest/gtest.h>

#include <bit>

namespace {
// Sets bit p for each position, so {0, 1, 2} gives 7; a repeated position sets the same bit again.
WheelMask M(std::initializer_list<int> positions)
{
    WheelMask m = 0;
    for (int p : positions) m |= WheelMask(1) << p;
    return m;
}
// The Fano plane: seven triples of 0..6, every pair in exactly one.
const std::vector<WheelMask> kFano = {M({0, 1, 2}), M({0, 3, 4}), M({0, 5, 6}), M({1, 3, 5}),
                                      M({1, 4, 6}), M({2, 3, 6}), M({2, 4, 5})};
} // namespace

TEST(Wheel, CheckerFindsEveryUncoveredSubset)
{
    const WheelParams p{7, 3, 2, 2};
    const auto full = CheckWheel(kFano, p);
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->holds);
    EXPECT_EQ(full->subsets, 21);
    // bestMatch is indexed by the best match count: all 21 pairs of 7 numbers (7·6/2) reach 2.
    EXPECT_EQ(full->bestMatch, (std::vector<qint64>{0, 0, 21}));

    // One ticket missing: its three pairs now match one number at best.
    std::vector<WheelMask> six(kFano.begin(), kFano.end() - 1);
    const auto missing = CheckWheel(six, p);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->holds);
    // Any other line holds at most one number of a pair from the dropped line, so 21 − 3 = 18
    // pairs still reach 2.
    EXPECT_EQ(missing->bestMatch, (std::vector<qint64>{0, 3, 18}));

    // "2 if 3": every triple holds a pair, so it meets its line in two points; without one line
    // only that line's own triple is left with single matches.
    const auto loose = CheckWheel(kFano, WheelParams{7, 3, 2, 3});
    ASSERT_TRUE(loose);
    EXPECT_TRUE(loose->holds);
    const auto looseMissing = CheckWheel(six, WheelParams{7, 3, 2, 3});
    ASSERT_TRUE(looseMissing);
    EXPECT_FALSE(looseMissing->holds);
    // The counts cover all C(7,3) = 35 triples: 1 + 28 + 6 = 35, and the six left tickets are the
    // triples matched in full.
    EXPECT_EQ(looseMissing->bestMatch, (std::vector<qint64>{0, 1, 28, 6}));
}

TEST(Wheel, SchoenheimBound)
{
    struct Case { int v, k, t; qint64 bound; };
    // Worked case v=9, k=3, t=2: ceil(9/3 · ceil(8/2)) = 3 · 4 = 12; with v=k=t a single ticket
    // suffices.
    for (const Case &c : {Case{7, 3, 2, 7}, Case{9, 3, 2, 12}, Case{13, 4, 2, 13}, Case{8, 4, 3, 14},
                          Case{10, 4, 3, 30}, Case{11, 5, 4, 66}, Case{49, 6, 2, 82}, Case{5, 5, 5, 1}})
        EXPECT_EQ(SchoenheimBound(c.v, c.k, c.t), c.bound) << c.v << " " << c.k << " " << c.t;
}

TEST(Wheel, SearchReachesSteinerSystemsAndHoldsTheGuarantee)
{
    struct Case { WheelParams p; size_t optimum; };
    // The optima are the sizes of the Steiner systems S(2,3,7), S(2,3,9) and S(3,4,8), which meet
    // the Schönheim bound, so the search must report them as optimal.
    for (const Case &c : {Case{{7, 3, 2, 2}, 7}, Case{{9, 3, 2, 2}, 12}, Case{{8, 4, 3, 3}, 14}}) {
        const WheelSearchResult r = GenerateWheel(c.p, 60.0, 11);
        EXPECT_EQ(r.tickets.size(), c.optimum) << c.p.v;
        EXPECT_TRUE(r.optimal);
        const auto check = CheckWheel(r.tickets, c.p);
        ASSERT_TRUE(check);
        EXPECT_TRUE(check->holds);
        for (WheelMask t : r.tickets) EXPECT_EQ(std::popcount(t), c.p.k);
    }
}

TEST(Wheel, CancelledSearchStillReturnsAWheelThatHolds)
{
    const WheelParams p{16, 5, 3, 4};
    // The callback refuses at once, yet the result must still hold and be no larger than the
    // greedy start.
    const WheelSearchResult r = GenerateWheel(p, 60.0, 3, [](qint64, qint64) { return false; });
    EXPECT_TRUE(r.cancelled);
    const auto check = CheckWheel(r.tickets, p);
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->holds);
    EXPECT_LE(qint64(r.tickets.size()), r.greedySize);
}

TEST(Wheel, ParametersAreRefusedWithAReason)
{
    struct Case { WheelParams p; int K; bool ok; };
    // Only the first case is expected to pass; each other one changes a single value of it.
    for (const Case &c : {Case{{10, 6, 3, 3}, 6, true}, Case{{1, 1, 1, 1}, 6, false}, Case{{65, 6, 3, 3}, 6, false},
                          Case{{10, 11, 3, 3}, 6, false}, Case{{10, 6, 4, 3}, 6, false}, Case{{10, 6, 3, 7}, 6, false},
                          Case{{64, 6, 3, 6}, 6, false}, Case{{10, 2, 3, 3}, 6, false}})
        EXPECT_EQ(WheelParamsError(c.p, c.K, Lang::Eng).isEmpty(), c.ok)
            << c.p.v << " " << c.p.k << " " << c.p.t << " " << c.p.m << ": " << qPrintable(WheelParamsError(c.p, c.K, Lang::Eng));
}

TEST(Wheel, TicketsConvertBetweenNumbersAndMasks)
{
    const iArray numbers{3, 8, 15, 22, 40};
    const iArray2D rows{{40, 3, 99, 8}, {15}, {77}};
    // Each row maps to positions within numbers: 99 and 77 are not there and are dropped, so the
    // row {77} yields no mask at all.
    const std::vector<WheelMask> masks = WheelTicketsFromNumbers(rows, numbers);
    EXPECT_EQ(masks, (std::vector<WheelMask>{M({0, 1, 4}), M({2})}));
    // Converting back lists numbers by position, so {40, 3, 8} returns sorted as {3, 8, 40}.
    EXPECT_EQ(WheelTicketsAsNumbers(masks, numbers), (iArray2D{{3, 8, 40}, {15}}));
}

#include "test_lottery.h"
#include "tools/wheel_report.h"

TEST(WheelReport, GenerateVerifiesAndTriesTheWheelOnPastDraws)
{
    // Three draws of 5 of 36; the wheel covers every pair of 3 5 8 13 21 30 34.
    const Lottery lot = testlot::MakeLottery(5, 36, {{3, 5, 8, 1, 2}, {13, 21, 30, 34, 9}, {1, 2, 4, 6, 7}});
    // Seven numbers in triples covering every pair need the 7 Fano tickets, which equals the
    // bound, hence the ratio of 1.000.
    const iArray available{3, 5, 8, 13, 21, 30, 34};
    WheelOptions o;
    o.k = 3, o.t = 2, o.m = 2, o.seconds = 60, o.history = 3;
    const WheelReportResult r = WheelGenerateReport(lot, Lang::Eng, 4, available, o, 5);
    ASSERT_TRUE(r.message.isEmpty()) << qPrintable(r.message);
    EXPECT_EQ(r.tickets.size(), 7u);
    const QString text = r.report.Text();
    EXPECT_TRUE(text.contains("Tickets: 7 (greedy start")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Schönheim bound 7, ratio 1.000 (optimal).")) << qPrintable(text);
    EXPECT_TRUE(text.contains("The guarantee 2 if 2 holds.")) << qPrintable(text);
    // Draw 1 holds 3 5 8: some ticket has two of them at least; draw 3 holds none of the numbers.
    EXPECT_TRUE(text.contains("Over the last 3 draws (3 - 1)")) << qPrintable(text);
    // Every generated ticket may use only the available numbers.
    for (const iArray &t : r.tickets)
        for (int v : t) EXPECT_TRUE(std::count(available.begin(), available.end(), v)) << v;
}

TEST(WheelReport, TestNamesAFailedGuaranteeAndRefusesNothingToTest)
{
    const Lottery lot = testlot::MakeLottery(5, 36, {{3, 5, 8, 1, 2}});
    const iArray available{1, 2, 3, 4, 5, 6, 7};
    WheelOptions o;
    o.t = 2, o.m = 2, o.history = 1;
    // The Fano plane on 1..7 without its last line.
    const iArray2D six{{1, 2, 3}, {1, 4, 5}, {1, 6, 7}, {2, 4, 6}, {2, 5, 7}, {3, 4, 7}};
    const WheelReportResult r = WheelTestReport(lot, Lang::Eng, 2, available, six, o);
    ASSERT_TRUE(r.message.isEmpty()) << qPrintable(r.message);
    const QStringList lines = r.report.Lines();
    const int failed = int(lines.indexOf("The guarantee 2 if 2 does NOT hold."));
    ASSERT_GE(failed, 0) << qPrintable(r.report.Text());
    // The dropped line {3, 5, 6} leaves its three pairs with a best match of 1: 3 of 21 pairs is
    // 14.29%.
    EXPECT_TRUE(lines.contains("         1         3     14.29")) << qPrintable(r.report.Text());

    // With no tickets the report stays empty and only the message, here in Russian, is set.
    const WheelReportResult none = WheelTestReport(lot, Lang::Rus, 2, available, {}, o);
    EXPECT_TRUE(none.report.Lines().isEmpty());
    EXPECT_EQ(none.message, QString::fromUtf8("Нет карусели для проверки: создайте ее или скопируйте билеты в буфер."));
}
