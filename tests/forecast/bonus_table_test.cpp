// The bonus table: the levels and the -100 of rare followers, the latest value that never
// occurred before (no division by zero), the Karnauh pairs, SetNext, and the printed table.
#include "analyses/Karnauh.h"
#include "common/combi_counters.h"
#include "forecast/bonus_table.h"
#include "test_lottery.h"

#include <gtest/gtest.h>

namespace {

// Bonus rows as plain bonuses, value 0 .. maxValue.
iArray Bonuses(const iArray &seq, int maxValue)
{
    iArray b;
    for (const iArray &row : BonusRows(seq, maxValue)) b.push_back(row[1]);
    return b;
}

TEST(BonusTable, LevelsAndRareFollowers)
{
    struct Case {
        const char *what;
        iArray seq; // Seq[0] the latest
        int maxValue;
        iArray bonuses;
    } cases[] = {
        // After a 1 came 2 twice and 0 once: C = [1, 0, 2]; P = 333, 0, 667 -> 50, 0, 100.
        {"most frequent 4, never -100", {1, 2, 1, 2, 1, 0, 1}, 3, {2, -100, 4, -100}},
        // Only one value ever followed the latest one.
        {"one follower only", {3, 1, 3, 1, 3}, 4, {-100, 4, -100, -100, -100}},
        // The latest value never occurred before: S = 0, every value -100.
        {"S = 0", {2, 1, 1, 0, 1}, 3, {-100, -100, -100, -100}},
        {"single draw", {2}, 2, {-100, -100, -100}},
        // 24 transitions 1 -> 1 and one 1 -> 2: C(2) / S = 0.04 counts as 0, and its level is 0.
        {"rare", {1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         2, {-100, 4, -100}},
        // C = [1, 1, 1, 1, 1]: P = 200 each -> 100, all level 4.
        {"all equal", {0, 4, 0, 3, 0, 2, 0, 1, 0, 0}, 4, {4, 4, 4, 4, 4}},
        // C = [5, 4, 3, 2, 1] of 15: P = 333, 267, 200, 133, 67 -> 100, 80, 60, 40, 20.
        {"every level",
         {9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 1, 9, 1, 9, 1, 9, 1, 9, 2, 9, 2, 9, 2, 9, 3, 9, 3, 9, 4, 9, 7},
         4, {4, 3, 2, 1, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Bonuses(c.seq, c.maxValue), c.bonuses);
    }
}

// 6 draws of 5 of 36; the windows (10 * 72 draws) reach far before the first draw, where the
// counts are 0.
TEST(BonusTable, RowsForADrawAndSetNext)
{
    const Lottery l = testlot::MakeLottery(5, 36, {{1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}, {1, 3, 5, 7, 9},
                                                   {2, 4, 6, 8, 10}, {11, 13, 20, 22, 30}, {2, 4, 6, 8, 10}});
    TBonusTable t;
    t.SetNext(l, 7);
    ASSERT_TRUE(t.Computed());
    EXPECT_EQ(t.Next, 7);
    ASSERT_EQ(t.Even.size(), 6u);        // 0 .. K
    ASSERT_EQ(t.Consecutive.size(), 5u); // 0 .. K-1
    // Even counts newest first: 5 3 5 0 5 2, then zeros: 5 was followed (older -> newer) once
    // by 3 and once by 0.
    EXPECT_EQ(t.EvenBonus(0), 4);
    EXPECT_EQ(t.EvenBonus(3), 4);
    EXPECT_EQ(t.EvenBonus(5), -100);
    EXPECT_EQ(t.EvenBonus(9), 0); // no row
    // Consecutive counts: 0 0 0 0 0 4, then zeros: 0 is followed by 0 but once by 4, a rare
    // follower (1 of 718).
    EXPECT_EQ(t.ConsecutiveBonus(0), 4);
    EXPECT_EQ(t.ConsecutiveBonus(1), -100);
    EXPECT_EQ(t.ConsecutiveBonus(4), -100);
    EXPECT_EQ(t.Karnauh, CreateKarnauhAutoFilter(l, 7, 2));

    // The same draw again recomputes nothing; another draw does.
    t.Even = {{0, 42}};
    t.SetNext(l, 7);
    EXPECT_EQ(t.EvenBonus(0), 42);
    t.SetNext(l, 6);
    EXPECT_EQ(t.Next, 6);
    EXPECT_EQ(t.Even.size(), 6u);
}

TEST(BonusTable, KarnauhPairAndPrint)
{
    TBonusTable t;
    t.Next = 2;
    t.Even = {{0, -100}, {1, 3}, {2, 4}};
    t.Consecutive = {{0, 0}, {1, -100}};
    t.Karnauh = {{3, 7}, {10, 20}};
    EXPECT_TRUE(t.HoldsKarnauhPair({1, 3, 7}));
    EXPECT_FALSE(t.HoldsKarnauhPair({1, 3, 20}));
    const Lottery l = testlot::MakeLottery(2, 20, {{5, 6}, {20, 3}});
    Report r;
    t.Print(r, l);
    EXPECT_EQ(r.Text().toStdString(),
              "Таблица Бонусов для тиража #2\n"
              "\n"
              "Четные:         0    1    2\n"
              "Бонус:          .    3    4\n" +
                  std::string(62, '-') + "\n\n" +
                  "Слипы:          0    1\n"
                  "Бонус:          0    .\n" +
                  std::string(62, '-') + "\n\n" +
                  "Карнаух:      3  7 ..  10 20 .. \n" + std::string(62, '-') + "\n\n");
    // The balls of draw 2 (20 and 3) are red in the Karnauh line.
    const std::vector<Span> expected = {{10, 26, 2, HlStyle::Hit}, {10, 14, 1, HlStyle::Hit}};
    EXPECT_EQ(r.Spans(), expected);
}

// The report of "Print" at a past draw (a Karnauh pair, a ball of the draw red), at the next
// draw, and on a short history whose latest consecutive count never occurred before.
TEST(BonusTable, GoldenReports)
{
    const Lottery l = testlot::LoadLotteryFile(QStringLiteral(EXAMPLES_DIR "/6x45.txt"));
    for (int draw : {290, l.nextDrawMax}) {
        SCOPED_TRACE(draw);
        testlot::ExpectGoldenFile(testlot::GoldenText(BonusTableReport(l, draw)),
                                  testlot::DataPath(QStringLiteral("bonus/bonus_table_%1.txt").arg(draw)),
                                  "UPDATE_GOLDEN");
    }
    const Lottery shortHistory = testlot::LoadLotteryFile(testlot::DataPath("an3_draws/5x36.txt"));
    testlot::ExpectGoldenFile(testlot::GoldenText(BonusTableReport(shortHistory, 61)),
                              testlot::DataPath(QStringLiteral("bonus/bonus_table_short_61.txt")), "UPDATE_GOLDEN");
}

} // namespace
