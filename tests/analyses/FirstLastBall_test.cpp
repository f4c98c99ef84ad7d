// First and last ball — the statistics of the First / Last Auto filter and the report.
#include "analyses/FirstLastBall.h"
#include "test_lottery.h"

#include "common/history.h"
#include "shell/drawsfile.h"
#include "shell/settings.h"
#include "shell/firstlast_settings.h"

#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <gtest/gtest.h>

using namespace testlot;

namespace {

// A fixture of tests/data/an2_fixture, loaded as the window loads it.
Lottery LoadFixture(const QString &name) { return LoadLotteryFile(DataPath(QStringLiteral("an2_fixture/") + name)); }

// 5 of 36, draws 101..105 in drawing order (not sorted).
Lottery Small()
{
    return MakeLottery(5, 36,
                       {{22, 26, 36, 4, 31}, {20, 10, 15, 4, 13}, {16, 30, 23, 19, 15},
                        {36, 4, 31, 30, 25}, {7, 24, 2, 29, 26}}, 101);
}

TEST(FirstLastBall, FirstAndLastAreSmallestAndLargestNotDrawingOrder)
{
    const Lottery lot = Small();
    EXPECT_EQ(GetFirstBall(lot, 101), 4);
    EXPECT_EQ(GetLastBall(lot, 101), 36);
    EXPECT_EQ(GetFirstBall(lot, 105), 2);
    EXPECT_EQ(GetLastBall(lot, 105), 29);
    // Outside the table: both 0.
    EXPECT_EQ(GetFirstBall(lot, 100), 0);
    EXPECT_EQ(GetLastBall(lot, 100), 0);
    EXPECT_EQ(GetFirstBall(lot, 106), 0);
    EXPECT_EQ(GetLastBall(lot, 106), 0);
    EXPECT_EQ(GetFirstBall(Lottery{}, 1), 0);
    // Arrays: empty gives 0.
    EXPECT_EQ(FirstOfNumbers({}), 0);
    EXPECT_EQ(LastOfNumbers({}), 0);
    EXPECT_EQ(GetFirstLastSize({9, 3, 30}), 27);
    EXPECT_EQ(GetFirstLastSize({}), 0);
}

TEST(FirstLastBall, PointDistanceRoundsToNearest)
{
    EXPECT_EQ(GetPointDistance(1, 30, 4, 34), 5);
    EXPECT_EQ(GetPointDistance(4, 34, 1, 30), 5);
    EXPECT_EQ(GetPointDistance(0, 0, 1, 1), 1);   // 1.414
    EXPECT_EQ(GetPointDistance(0, 0, 1, 2), 2);   // 2.236
    EXPECT_EQ(GetPointDistance(0, 0, 3, 35), 35); // 35.128
    EXPECT_EQ(GetPointDistance(0, 0, 255, 255), 361);
    // An empty ball list is the point (0, 0).
    EXPECT_EQ(GetFirstLastDistance({3, 10, 4}, {}), 10); // sqrt(9 + 100) = 10.44
    EXPECT_EQ(GetFirstLastDistance({2, 7, 29}, {4, 13, 20}), 9); // (2,29)-(4,20): sqrt(85) = 9.22
}

TEST(FirstLastBall, MinSkipLooksOnlyAtTheDrawsDirectlyBefore)
{
    const Lottery lot = Small(); // (4,36) in 101 and 104
    EXPECT_TRUE(TestFirstLastMinSkip(lot, 106, 4, 36, 0));
    EXPECT_TRUE(TestFirstLastMinSkip(lot, 106, 4, 36, -5));
    EXPECT_TRUE(TestFirstLastMinSkip(lot, 106, 4, 36, 1));  // 105 is (2,29)
    EXPECT_FALSE(TestFirstLastMinSkip(lot, 106, 4, 36, 2)); // 104 is (4,36)
    EXPECT_FALSE(TestFirstLastMinSkip(lot, 106, 2, 29, 1));
    EXPECT_TRUE(TestFirstLastMinSkip(lot, 104, 4, 36, 2));  // 103, 102 only
    EXPECT_FALSE(TestFirstLastMinSkip(lot, 104, 4, 36, 3));
    // Missing draws never match, not even the pair (0, 0).
    EXPECT_TRUE(TestFirstLastMinSkip(lot, 101, 0, 0, 50));
    EXPECT_TRUE(TestFirstLastMinSkip(lot, 300, 0, 0, 50));
    EXPECT_FALSE(TestFirstLastMinSkip(lot, 300, 2, 29, 195)); // reaches back to 105
    EXPECT_TRUE(TestFirstLastMinSkip(lot, 300, 2, 29, 194));
    EXPECT_TRUE(TestFirstLastMinSkip(lot, 106, 4, 36, INT_MAX) == false);
    EXPECT_TRUE(TestFirstLastMinSkip(Lottery{}, 1, 0, 0, 10));
}

TEST(FirstLastBall, PairSkip)
{
    const Lottery lot = Small();
    EXPECT_EQ(GetFirstLastPairSkip(lot, 104), 3); // 101
    EXPECT_EQ(GetFirstLastPairSkip(lot, 105), 0); // (2,29) never before
    EXPECT_EQ(GetFirstLastPairSkip(lot, 101), 0); // stops at draw 100, not in the table
    EXPECT_EQ(GetFirstLastPairSkip(lot, 106), 0); // draw 106 unknown: (0,0) never matches
}

TEST(FirstLastBall, MinSkipOfPercent)
{
    const Lottery l536 = MakeLottery(5, 36, {});
    EXPECT_EQ(FirstLastW10(l536), 72);
    EXPECT_EQ(FirstLastAutoWindow(l536), 720);
    EXPECT_EQ(GetFirstLastMinSkip(l536, 25), 108); // the documented example
    EXPECT_EQ(GetFirstLastMinSkip(l536, 0), 0);
    EXPECT_EQ(GetFirstLastMinSkip(l536, 100), 0); // exactly as 0
    EXPECT_EQ(GetFirstLastMinSkip(l536, -3), 0);
    EXPECT_EQ(GetFirstLastMinSkip(l536, 1), 143);  // 142.56
    EXPECT_EQ(GetFirstLastMinSkip(l536, 99), 1);   // 1.44
    const Lottery l645 = MakeLottery(6, 45, {});
    EXPECT_EQ(FirstLastW10(l645), 75);
    EXPECT_EQ(GetFirstLastMinSkip(l645, 97), 4);   // 4.5: halves to even
    EXPECT_EQ(GetFirstLastMinSkip(l645, 99), 2);   // 1.5: halves to even
    EXPECT_EQ(GetFirstLastMinSkip(l645, 95), 8);   // 7.5
    EXPECT_EQ(FirstLastW10(MakeLottery(7, 49, {})), 70);
    EXPECT_EQ(GetFirstLastMinSkip(Lottery{}, 25), 0);
}

TEST(FirstLastBall, AutoListsAreEmptyOutside1To99)
{
    const Lottery lot = Small();
    for (int p : {0, 100, -1, 101, 1000}) {
        EXPECT_TRUE(GetFirstLastSizeAuto(lot, 106, p).empty()) << p;
        EXPECT_TRUE(GetFirstLastDistanceAuto(lot, 106, p).empty()) << p;
    }
    EXPECT_TRUE(GetFirstLastSizeAuto(Lottery{}, 1, 50).empty());
}

TEST(FirstLastBall, ShortFileFillsTheWindowWithZeros)
{
    // 5 of 36 looks back over 720 draws; with 5 stored draws the other 715 have size 0 and the
    // distance of (0,0) to (0,0), so 0 is the most frequent value of both lists.
    const Lottery lot = Small(); // sizes 32 16 15 32 27; newest first: 27 32 15 16 32
    // Distinct sizes: 0 (715), 32 (2), 15, 16, 27 (1 each) -> L = 5.
    EXPECT_EQ(GetFirstLastSizeAuto(lot, 106, 99), (iArray{0, 32, 15, 16, 27}));
    EXPECT_EQ(GetFirstLastSizeAuto(lot, 106, 50), (iArray{0, 32}));   // Round(2.5) = 2
    EXPECT_EQ(GetFirstLastSizeAuto(lot, 106, 70), (iArray{0, 32, 15, 16})); // Round(3.5) = 4
    EXPECT_EQ(GetFirstLastSizeAuto(lot, 106, 1), (iArray{0}));        // Max(1, Round(0.05))
    // Points newest first: 105 (2,29), 104 (4,36), 103 (15,30), 102 (4,20), 101 (4,36), then
    // (0,0). Distances: 7, 13, 15, 16, 36 (to (0,0): sqrt(16+1296) = 36.2), then 714 zeros.
    EXPECT_EQ(GetFirstLastDistanceAuto(lot, 106, 99), (iArray{0, 7, 13, 15, 16, 36}));
    EXPECT_EQ(GetFirstLastDistanceAuto(lot, 106, 25), (iArray{0, 7}));     // Round(1.5) = 2
    // Analysed draw before the file: every value is 0.
    EXPECT_EQ(GetFirstLastSizeAuto(lot, 50, 99), (iArray{0}));
    EXPECT_EQ(GetFirstLastDistanceAuto(lot, 50, 99), (iArray{0}));
    // Draw 103 sees only 102 and 101.
    EXPECT_EQ(GetFirstLastSizeAuto(lot, 103, 99), (iArray{0, 16, 32}));
}

// 2 of 12: W10 = 60, window 600 draws. Draw i (0-based) gets size 1 + (i mod 10), except that
// sizes 1..3 are given extra weight, so the frequency order of the ten sizes is fixed.
Lottery TenSizes()
{
    iArray2D balls;
    // Counts: size 1: 90, size 2: 80, size 3: 70, sizes 4..10: 360 shared, 4 first.
    const int counts[10] = {90, 80, 70, 60, 50, 50, 50, 50, 50, 50};
    for (int s = 1; s <= 10; ++s)
        for (int c = 0; c < counts[s - 1]; ++c) balls.push_back({1, 1 + s});
    return MakeLottery(2, 12, balls);
}

TEST(FirstLastBall, KeepsRoundedShareOfTheFrequencyOrder)
{
    const Lottery lot = TenSizes();
    ASSERT_EQ(int(lot.draws.size()), 600);
    const int next = lot.nextDrawMax;
    // 10 distinct values, 25 %: Round(2.5) = 2 values.
    EXPECT_EQ(GetFirstLastSizeAuto(lot, next, 25), (iArray{1, 2}));
    // 35 %: Round(3.5) = 4; ties (50 each for 5..10) in ascending order after 4 (60).
    EXPECT_EQ(GetFirstLastSizeAuto(lot, next, 35), (iArray{1, 2, 3, 4}));
    EXPECT_EQ(GetFirstLastSizeAuto(lot, next, 65), (iArray{1, 2, 3, 4, 5, 6}));   // 6.5 -> 6
    EXPECT_EQ(GetFirstLastSizeAuto(lot, next, 99).size(), 10u);
    // Three distinct values with 25 %: Max(1, Round(0.75)) = 1.
    const Lottery three = MakeLottery(2, 12, {{1, 3}, {1, 4}, {1, 4}});
    // The window (600) is mostly zeros; value 0 is first.
    EXPECT_EQ(GetFirstLastSizeAuto(three, 4, 25), (iArray{0}));
}

TEST(FirstLastBall, AutoFilterFromThePercents)
{
    const Lottery lot = LoadFixture("5x36.txt");
    const FirstLastAutoFilter on = GetFirstLastAutoFilter(lot, 120, {25, 35, 40});
    EXPECT_EQ(on.minSkip, 108);
    EXPECT_EQ(on.sizes, GetFirstLastSizeAuto(lot, 120, 35));
    EXPECT_EQ(on.distances, GetFirstLastDistanceAuto(lot, 120, 40));
    EXPECT_EQ(on.previousBalls, (iArray{1, 12, 13, 26, 16})); // draw 119 in drawing order
    // 100 or 0 switch each sub-filter off.
    const FirstLastAutoFilter off = GetFirstLastAutoFilter(lot, 120, {100, 0, 100});
    EXPECT_EQ(off.minSkip, 0);
    EXPECT_TRUE(off.sizes.empty());
    EXPECT_TRUE(off.distances.empty());
}

// The three automatic statistics with the default percentages (25, 35, 40) on the example files,
// for the draw after the last and for a draw inside the file (a 7 of 49 window of 700 draws
// before draw 150 is mostly missing draws). The expected lists were counted from the files
// independently of this code, over the 10 * W10 draws before the analysed draw.
TEST(FirstLastBall, AutoStatisticsOnTheExamples)
{
    struct Case {
        const char *file;
        int tira;
        int minSkip;
        iArray sizes, distances;
    };
    const Case cases[] = {
        {"5x36.txt", 301, 108, {0, 24, 25, 27, 30, 28, 26, 29, 31, 23}, {0, 6, 5, 8, 7, 9, 4, 10, 12, 3, 13}},
        {"6x45.txt", 301, 112, {0, 34, 37, 33, 40, 35, 36, 39, 25, 32}, {0, 4, 6, 9, 7, 8, 10, 3, 5, 12}},
        {"7x49.txt", 150, 105, {0, 42, 34, 39, 40, 35, 38, 33, 45, 29}, {0, 12, 1, 4, 8, 11, 16, 5}},
    };
    for (const Case &c : cases) {
        const QString path = QStringLiteral(EXAMPLES_DIR "/") + QString::fromLatin1(c.file);
        const FileNameLottery fl = ReadLotteryFromFileName(path);
        const LoadResult lr = LoadDrawsFile(path, fl.K, fl.N, Lang::Eng);
        ASSERT_TRUE(lr.valid) << c.file;
        const FirstLastAutoFilter f = GetFirstLastAutoFilter(lr.lottery, c.tira, {25, 35, 40});
        EXPECT_EQ(f.minSkip, c.minSkip) << c.file;
        EXPECT_EQ(f.sizes, c.sizes) << c.file;
        EXPECT_EQ(f.distances, c.distances) << c.file;
    }
}

TEST(FirstLastBall, FixturePairs)
{
    const Lottery lot = LoadFixture("5x36.txt");
    EXPECT_EQ(GetFirstLastPairSkip(lot, 110), 9);  // (4,36) as in 101
    EXPECT_EQ(GetFirstLastPairSkip(lot, 124), 18); // (1,23) as in 106
    EXPECT_FALSE(TestFirstLastMinSkip(lot, 125, 1, 23, 18));
    EXPECT_TRUE(TestFirstLastMinSkip(lot, 124, 1, 23, 17));
}

TEST(FirstLastBall, PercentsComeFromTheSettingsStore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    UseSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
    FirstLastAutoSettings p = ReadFirstLastAutoSettings();
    EXPECT_EQ(p.filter1, 0); // missing values read as 0: sub-filters off
    EXPECT_EQ(p.filter2, 0);
    EXPECT_EQ(p.filter3, 0);
    WriteIntSetting(QStringLiteral("Filter1"), 25, QString::fromLatin1(FirstLastAutoKey));
    WriteIntSetting(QStringLiteral("Filter2"), 35, QString::fromLatin1(FirstLastAutoKey));
    WriteIntSetting(QStringLiteral("Filter3"), 100, QString::fromLatin1(FirstLastAutoKey));
    p = ReadFirstLastAutoSettings();
    EXPECT_EQ(p.filter1, 25);
    EXPECT_EQ(p.filter2, 35);
    EXPECT_EQ(p.filter3, 100);
    const Lottery lot = LoadFixture("5x36.txt");
    const FirstLastAutoFilter f = GetFirstLastAutoFilter(lot, lot.nextDrawMax, p);
    EXPECT_EQ(f.minSkip, 108);
    EXPECT_FALSE(f.sizes.empty());
    EXPECT_TRUE(f.distances.empty());
    UseSettingsFile(QString());
}

// ---- the report ----

TEST(FirstLastBallReport, NextDrawNotYetDrawn)
{
    const Lottery lot = LoadFixture("5x36.txt");
    const Report r = FirstLastBallReport(lot, Lang::Eng, lot.nextDrawMax, {});
    const QStringList &L = r.Lines();
    ASSERT_GT(L.size(), 12);
    EXPECT_EQ(L[0], QString());
    EXPECT_EQ(L[1], QString(122, '='));
    EXPECT_EQ(L[3], QStringLiteral("The First Ball in the Draw #131: ???"));
    EXPECT_EQ(L[5], QString(81, '-'));
    EXPECT_EQ(L[7], QString(29, ' ') + QStringLiteral("<-- <-- ## 130 - 31. History <-- <--"));
    EXPECT_TRUE(L.contains(QStringLiteral("The Last Ball in the Draw #131: ???")));
    // History 100 on a 30-draw file: 30 values then 70 zeros ("  0").
    const QString first = L[8];
    EXPECT_TRUE(first.startsWith(QStringLiteral("First Ball:                  6 20  1 10  9")));
    EXPECT_EQ(first.size(), 27 + 3 * 100);
    EXPECT_EQ(first.mid(27 + 3 * 28, 3 * 4), QStringLiteral("  4  4  0  0")); // 102, 101, 100, 99
    EXPECT_TRUE(first.endsWith(QStringLiteral("  0  0  0")));
    // Nothing is red: D has no balls.
    EXPECT_TRUE(r.Spans().empty());
}

TEST(FirstLastBallReport, PastDrawMarksItsBallsInTheTables)
{
    const Lottery lot = LoadFixture("5x36.txt");
    FirstLastBallOptions o;
    o.history = 10;
    // Draw 128 is 1 .. 34. First balls of 127..118: 10 9 3 1 2 2 14 5 1 12 (1 twice);
    // last balls: 34 28 33 23 25 27 34 19 26 29 (34 twice).
    const Report r = FirstLastBallReport(lot, Lang::Eng, 128, o);
    const QStringList &L = r.Lines();
    EXPECT_EQ(L[3], QStringLiteral("The First Ball in the Draw #128: 1"));
    EXPECT_EQ(L[8], QStringLiteral("First Ball:                 10  9  3  1  2  2 14  5  1 12"));
    EXPECT_TRUE(L.contains(QStringLiteral("The Last Ball in the Draw #128: 34")));
    EXPECT_TRUE(L.contains(QStringLiteral("Last Ball:                  34 28 33 23 25 27 34 19 26 29")));
    // Red: the table line of 1, the 1 in the first order line, the line of 34 and the 34 in the
    // second order line.
    ASSERT_EQ(r.Spans().size(), 4u);
    const Span &line1 = r.Spans()[0];
    EXPECT_EQ(line1.style, HlStyle::Hit);
    EXPECT_TRUE(L[line1.line].startsWith(QStringLiteral("       1           20.00%      2 ")));
    EXPECT_EQ(line1.col, 0);
    EXPECT_EQ(line1.len, 70);
    const Span &order1 = r.Spans()[1];
    EXPECT_EQ(L[order1.line - 1], QStringLiteral("In order of frequency of occurrence: "));
    EXPECT_EQ(L[order1.line].mid(order1.col, order1.len), QStringLiteral("1"));
    const Span &line34 = r.Spans()[2];
    EXPECT_TRUE(L[line34.line].startsWith(QStringLiteral("      34           20.00%      2 ")));
    const Span &order34 = r.Spans()[3];
    EXPECT_EQ(L[order34.line].mid(order34.col, order34.len), QStringLiteral("34"));
}

TEST(FirstLastBallReport, JointBlockRepeatsTheTwoLists)
{
    const Lottery lot = LoadFixture("5x36.txt");
    FirstLastBallOptions o;
    o.history = 5;
    for (Lang lang : {Lang::Eng, Lang::Rus}) {
        const Report r = FirstLastBallReport(lot, lang, 130, o);
        const QStringList &L = r.Lines();
        const int joint = int(L.indexOf(lang == Lang::Eng ? QStringLiteral("Joint loss:")
                                                          : QStringLiteral("Совместное выпадение:")));
        ASSERT_GT(joint, 0);
        ASSERT_EQ(joint + 3, L.size()); // Markov off: the report ends with the two lines
        EXPECT_EQ(L[joint + 1], L[8]);
        // Both labels are 27 characters: the columns line up.
        EXPECT_EQ(L[joint + 1].size(), L[joint + 2].size());
        EXPECT_EQ(L[joint + 1].size(), 27 + 15);
    }
}

} // namespace
