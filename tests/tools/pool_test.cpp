// GetRandomNumbers and its seeds, the pool (layouts, bonuses, sorting, deviation), and the random
// generator reports, including rows longer than the available numbers.
#include "forecast/bonus_table.h"
#include "test_lottery.h"
#include "tools/pool.h"
#include "tools/random_numbers.h"
#include "tools/random_pool.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(RandomNumbers, DrawsWithoutRepetitionFromTheSeeds)
{
    // Seed 5: Seed = 5 * 134775813 + 1 = 673879066 (mod 2^32), Random(10) = upper 32 bits of
    // 673879066 * 10 = 1: the value at position 1 of the source.
    EXPECT_EQ(GetRandomNumbers(1, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, false, true, SeedSequence(5)), iArray{20});

    // The rows are sets of the source, sorted when asked; six of six are the whole source.
    const iArray source = AllNumbers(36);
    for (std::uint32_t seed : {0u, 1u, 77u, 0xFFFFFFFFu}) {
        const iArray r = GetRandomNumbers(7, source, true, true, SeedSequence(seed));
        ASSERT_EQ(r.size(), 7u);
        EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
        EXPECT_EQ(std::set<int>(r.begin(), r.end()).size(), 7u);
        const iArray down = GetRandomNumbers(7, source, true, false, SeedSequence(seed));
        EXPECT_EQ(iArray(r.rbegin(), r.rend()), down); // the same draw, sorted the other way
    }
    EXPECT_EQ(GetRandomNumbers(6, {1, 2, 3, 4, 5, 6}, true, true), (iArray{1, 2, 3, 4, 5, 6}));

    // No numbers, and no reseed, unless 0 < size <= the source's length.
    int reseeds = 0;
    const SeedSource counting = [&] { return std::uint32_t(++reseeds); };
    EXPECT_TRUE(GetRandomNumbers(7, {1, 2, 3}, true, true, counting).empty());
    EXPECT_TRUE(GetRandomNumbers(0, source, true, true, counting).empty());
    EXPECT_TRUE(GetRandomNumbers(-1, source, true, true, counting).empty());
    EXPECT_EQ(reseeds, 0);
    GetRandomNumbers(3, source, true, true, counting);
    GetRandomNumbersOf(3, false, true, true, 36, {4, 5, 6, 7}, counting);
    EXPECT_EQ(reseeds, 2); // once per call that returns numbers

    // The k-th reseed of a sequence takes N + k, wrapping at 2^32; copies share the count.
    SeedSource seq = SeedSequence(0xFFFFFFFEu);
    SeedSource copy = seq;
    EXPECT_EQ(seq(), 0xFFFFFFFEu);
    EXPECT_EQ(copy(), 0xFFFFFFFFu);
    EXPECT_EQ(seq(), 0u);

    // GetRandomNumbersOf: from all numbers, or from the available ones.
    const iArray avail = GetRandomNumbersOf(4, false, true, true, 36, {4, 5, 6, 7}, SeedSequence(1));
    EXPECT_EQ(avail, (iArray{4, 5, 6, 7}));
    const iArray all = GetRandomNumbersOf(30, true, true, true, 36, {4, 5, 6, 7}, SeedSequence(1));
    EXPECT_EQ(all.size(), 30u);
}

// A pool of three fixed rows for a draw that is not known, in the three layouts.
TEST(Pool, LayoutsForAnUnknownDraw)
{
    TPool p;
    p.PoolSize = 3;
    p.RangeSize = 6;
    p.CreateTable();
    p.Ranges[0].Range = {1, 2, 3, 4, 5, 6};
    p.Ranges[1].Range = {7, 8, 9, 10, 11, 12};
    p.Ranges[2].Range = {};
    p.Synchronize(true);
    p.SetWin({});
    const QString head = QStringLiteral("   ##       Pool:           ") + QStringLiteral("        Bonus    Win");
    struct Case {
        int type;
        const char *row1;
    } cases[] = {
        {0, "    1       1  2  3  4  5  6            0      0"},
        {1, "    1       1  2  3  4  5  6            0      ."},
        {2, "    1       1  2  3  4  5  6            0       "},
    };
    for (const Case &c : cases) {
        p.PrintPoolType = c.type;
        Report r;
        p.PrintPool(r, {}, Lang::Eng);
        ASSERT_EQ(r.LineCount(), 4) << c.type;
        EXPECT_EQ(r.Lines()[0], head) << "3 * 6 + 10 = 28 characters before the columns";
        EXPECT_EQ(r.Lines()[1], QLatin1String(c.row1));
        EXPECT_TRUE(r.Spans().empty());
    }
    // An empty row prints without numbers; another layout number prints no head and no columns.
    EXPECT_EQ(QStringLiteral("    3             "), [&] {
        p.PrintPoolType = 7;
        Report r;
        p.PrintPool(r, {}, Lang::Rus);
        EXPECT_EQ(r.Lines()[0], QString());
        return r.Lines()[3];
    }());
    p.PrintPoolType = 2;
    Report rus;
    p.PrintPool(rus, {}, Lang::Rus);
    EXPECT_EQ(rus.Lines()[0], QStringLiteral("   ##       Пул:") + QString(12, QLatin1Char(' ')) + QStringLiteral("        Бонус    Win"));
}

TEST(Pool, WinsBonusesAndSorting)
{
    const Lottery l = testlot::MakeLottery(3, 12, {{1, 2, 3}, {4, 5, 6}, {2, 4, 6}, {1, 2, 3}});
    TPool p;
    p.PoolSize = 4;
    p.RangeSize = 3;
    p.Next = 4;
    p.CreateTable();
    const iArray2D rows = {{3, 7, 11}, {1, 3, 5}, {2, 4, 9}, {1, 2, 3}};
    for (size_t i = 0; i < rows.size(); ++i) p.Ranges[i].Range = rows[i];
    p.Synchronize(true);
    p.SetWin({2, 3, 1}); // draw 4
    EXPECT_EQ(p.Ranges[0].Win, 1);
    EXPECT_EQ(p.Ranges[3].Win, 3);

    // A bonus table set to draw 4 already: SetBonus keeps it. Row {3, 7, 11} holds the pair 3 7.
    TBonusTable bonus;
    bonus.SetNext(l, 4);
    bonus.Even = {{0, 1}, {1, 2}, {2, 0}, {3, -100}};
    bonus.Consecutive = {{0, 0}, {1, 0}, {2, 0}};
    bonus.Karnauh = {{3, 7}};
    p.SetBonus(bonus, l);
    EXPECT_EQ(bonus.Karnauh, (iArray2D{{3, 7}}));
    // Even counts 0, 0, 2, 1; consecutive 0, 0, 0, 2.
    EXPECT_EQ(p.Ranges[0].BonusKarnauh, -100);
    EXPECT_EQ(p.Ranges[0].BonusTotal, 1 - 100);
    EXPECT_EQ(p.Ranges[1].BonusTotal, 1);
    EXPECT_EQ(p.Ranges[2].BonusTotal, 0);
    EXPECT_EQ(p.Ranges[3].BonusTotal, 2);

    // Largest first; equal bonuses (rows 1 and 4 of a second pool) keep their order; the Karnauh
    // row sinks to the end. Ranges and PoolTable follow, with their wins.
    p.SortByBonus(false);
    EXPECT_EQ(p.PoolTable, (iArray2D{{1, 2, 3}, {1, 3, 5}, {2, 4, 9}, {3, 7, 11}}));
    EXPECT_EQ(p.Ranges[0].Win, 3);
    EXPECT_EQ(p.Ranges[3].BonusKarnauh, -100);
    p.SortByBonus(true);
    EXPECT_EQ(p.PoolTable, (iArray2D{{3, 7, 11}, {2, 4, 9}, {1, 3, 5}, {1, 2, 3}}));
    for (TSmartRange &r : p.Ranges) r.BonusTotal = 5;
    p.SortByBonus(false);
    EXPECT_EQ(p.PoolTable, (iArray2D{{3, 7, 11}, {2, 4, 9}, {1, 3, 5}, {1, 2, 3}}));

    // Synchronize(false) brings Ranges into the table's order.
    std::swap(p.PoolTable[0], p.PoolTable[3]);
    p.Synchronize(false);
    EXPECT_EQ(p.Ranges[0].Range, (iArray{1, 2, 3}));
    EXPECT_EQ(p.Ranges[0].Win, 3);
    EXPECT_EQ(p.Ranges[3].Range, (iArray{3, 7, 11}));

    // The red numbers of a row are those of the draw, in the numbers part (column 10 on).
    p.PrintPoolType = 0;
    Report r;
    p.PrintPool(r, {2, 3, 1}, Lang::Eng);
    EXPECT_EQ(r.Lines()[1], QStringLiteral("    1       1  2  3            5      3"));
    const std::vector<Span> red = {{1, 15, 1, HlStyle::Hit}, {1, 18, 1, HlStyle::Hit}, {1, 12, 1, HlStyle::Hit}};
    EXPECT_EQ(std::vector<Span>(r.Spans().begin(), r.Spans().begin() + 3), red);
}

TEST(Pool, Deviation)
{
    QLocale::setDefault(QLocale::c());
    TPool p;
    // 20 of 1..36 used once each, 16 never: the 4 smallest counts are 0.
    p.PoolTable = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}};
    EXPECT_EQ(p.Deviation(36), 0.0);
    EXPECT_EQ(PoolDeviationLine(p.Deviation(36), Lang::Eng), QStringLiteral("Pool Deviation = x.xxx"));
    EXPECT_EQ(PoolDeviationLine(0.0, Lang::Rus), QStringLiteral("Разброс Шаров Пула = x.xxx"));
    // Each of 1..6 twice, 7..10 once (N = 10: M = 1): 2 / 1.
    p.PoolTable = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10}};
    EXPECT_EQ(PoolDeviationLine(p.Deviation(10), Lang::Eng), QStringLiteral("Pool Deviation = 2.000"));
}

// The generator: rows longer than the available numbers stay empty, win nothing and print
// "x.xxx"; six of six available numbers give the same row every time.
TEST(RandomGenerator, RowsAndTheirLimits)
{
    QLocale::setDefault(QLocale::c());
    const Lottery l = testlot::RandomLottery(5, 36, 30, 9);
    const std::optional<Report> tooLong =
        RandomGeneratorReport(l, Lang::Eng, 20, {1, 2, 3}, {6, 4}, SeedSequence(1));
    ASSERT_TRUE(tooLong);
    const QStringList lines = tooLong->Lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Pool Deviation = x.xxx")));
    EXPECT_EQ(lines.last(), QStringLiteral("    4") + QString(17, QLatin1Char(' ')) + QStringLiteral("0       "));

    const std::optional<Report> six =
        RandomGeneratorReport(l, Lang::Eng, 31, {1, 2, 3, 4, 5, 6}, {6, 3}, SeedSequence(1));
    ASSERT_TRUE(six);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(six->Lines()[six->LineCount() - i], QStringLiteral("    %1       1  2  3  4  5  6            0       ").arg(4 - i));
    // The draw after the last: only 0 wins.
    EXPECT_TRUE(six->Lines().contains(QStringLiteral("Count matches  0      =           3")));

    // Cancelled: nothing.
    EXPECT_FALSE(RandomGeneratorReport(l, Lang::Eng, 31, {}, {6, 9999}, {}, [](qint64, qint64) { return false; }));
}

// The generator's report in both languages, with fixed seeds, at a past draw (wins and red).
TEST(RandomGenerator, GoldenReports)
{
    QLocale::setDefault(QLocale::c());
    const Lottery l = testlot::LoadLotteryFile(testlot::DataPath("an3_draws/5x36.txt"));
    for (Lang lang : {Lang::Eng, Lang::Rus}) {
        const std::optional<Report> r =
            RandomGeneratorReport(l, lang, l.firstDrawNumber + 50, {}, {7, 25}, SeedSequence(2024));
        ASSERT_TRUE(r);
        testlot::ExpectGoldenFile(testlot::GoldenText(*r),
                                  testlot::DataPath(QStringLiteral("bonus/rng_%1.txt").arg(LangCode(lang))),
                                  "UPDATE_GOLDEN");
    }
    testlot::ExpectGoldenFile(testlot::GoldenText(Even5x36Report(l, l.nextDrawMax, {}, {})),
                              testlot::DataPath(QStringLiteral("bonus/even5x36.txt")), "UPDATE_GOLDEN");
}

} // namespace
