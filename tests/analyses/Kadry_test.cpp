// Frames: BuildKadr's columns, wrap and rows, the fast masses against the literal frames on
// random lotteries, the report's edge cases and golden reports in both languages.
#include "analyses/Kadry.h"
#include "test_lottery.h"

#include "common/arrays.h"
#include "common/history.h"

#include <gtest/gtest.h>

using namespace testlot;

namespace {

void ExpectGolden(const Report &r, const QString &name)
{
    ExpectGoldenFile(GoldenText(r), DataPath(QStringLiteral("iv_golden/") + name), "IV_UPDATE_GOLDEN");
}

TKadr Frame(const Lottery &l, int ball, int tira, int height, int width)
{
    TKadr k;
    k.Ball = ball;
    k.NumBallTira = tira;
    k.Height = height;
    k.Width = width;
    BuildKadr(l, k);
    return k;
}

} // namespace

// W = 5, H = 5, b = 1, N = 45: the columns are 44, 45, 1, 2, 3, the rows draws t-1 .. t-5.
TEST(Kadry, WorkedExampleWrapsAroundN)
{
    const Lottery l = MakeLottery(6, 45,
                                  {{44, 10, 11, 12, 13, 14}, // draw 1 = t-5: 44 -> column 0
                                   {20, 21, 22, 23, 24, 25}, // t-4: nothing in the frame
                                   {3, 45, 30, 31, 32, 33},  // t-3: 45, 3 -> columns 1, 4
                                   {1, 2, 40, 41, 42, 43},   // t-2: 1, 2 -> columns 2, 3
                                   {5, 6, 7, 8, 9, 4},       // t-1: nothing
                                   {1, 26, 27, 28, 29, 34}}); // t = 6: holds 1
    const TKadr k = Frame(l, 1, 6, 5, 5);
    EXPECT_EQ(k.Left, 2);
    EXPECT_EQ(k.Output, 1);
    EXPECT_EQ(k.InputVector, (iArray{0, 0, 0, 0, 0, //
                                     0, 0, 1, 1, 0, //
                                     0, 1, 0, 0, 1, //
                                     0, 0, 0, 0, 0, //
                                     1, 0, 0, 0, 0}));
    EXPECT_EQ(k.Mass, 5);
    // The next draw is not in the table: Output 0, the rows are still read.
    EXPECT_EQ(Frame(l, 1, 7, 5, 5).Output, 0);
    EXPECT_EQ(Frame(l, 1, 7, 1, 5).Mass, 1); // draw 6 holds 1
}

TEST(Kadry, NarrowEvenAndOversizedFrames)
{
    const Lottery l = MakeLottery(2, 10, {{9, 1}, {10, 5}, {2, 3}});
    // W = 3, H = 1, b = N: the columns N-1, N, 1 of draw t-1.
    EXPECT_EQ(Frame(l, 10, 2, 1, 3).InputVector, (iArray{1, 0, 1}));
    // Even W: Left = (W - 2) / 2, one more column right of the centre.
    const TKadr even = Frame(l, 5, 3, 1, 4);
    EXPECT_EQ(even.Left, 1);
    EXPECT_EQ(even.InputVector, (iArray{0, 1, 0, 0})); // columns 4, 5, 6, 7 of draw 2
    EXPECT_EQ(KadrLeft(25), 12);
    EXPECT_EQ(KadrLeft(3), 1);
    // A frame wider than N repeats columns; wider than 2N + 1 leaves cells outside 1..N, read 0.
    const TKadr wide = Frame(l, 1, 2, 1, 25);
    ASSERT_EQ(wide.InputVector.size(), 25u);
    EXPECT_EQ(wide.Mass, 5); // columns -1, 0 stay outside; 1..10 twice, then 1, 2, 3
    // A window reaching before the first draw reads zero rows; degenerate sizes give nothing.
    EXPECT_EQ(Frame(l, 1, 1, 20, 5).Mass, 0);
    EXPECT_TRUE(Frame(l, 1, 2, 0, 5).InputVector.empty());
    EXPECT_TRUE(Frame(l, 1, 2, 5, 0).InputVector.empty());
}

// The sliding masses equal the literal frames, for every number and draw, across sizes that
// reach before the first draw, past the last one and wider than N.
TEST(Kadry, FastMassesEqualTheLiteralFrames)
{
    const struct {
        int K, N, count, height, width;
    } cases[] = {{5, 36, 60, 5, 5}, {6, 45, 40, 20, 25}, {2, 6, 30, 3, 17}, {20, 80, 25, 7, 4}, {1, 3, 12, 1, 25}};
    unsigned seed = 7;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.K << "/" << c.N << " H" << c.height << " W" << c.width);
        const Lottery l = RandomLottery(c.K, c.N, c.count, seed++, 5);
        const int first = l.firstDrawNumber - 3, last = l.nextDrawMax + 2;
        const auto masses = KadrMasses(l, first, last, c.height, c.width);
        ASSERT_TRUE(masses);
        ASSERT_EQ(int(masses->size()), last - first + 1);
        for (int t = first; t <= last; ++t)
            for (int b = 1; b <= c.N; ++b)
                ASSERT_EQ((*masses)[size_t(t - first)][size_t(b - 1)], Frame(l, b, t, c.height, c.width).Mass)
                    << "t " << t << " b " << b;
    }
}

TEST(Kadry, SplitByMass)
{
    const Lottery l = RandomLottery(5, 36, 50, 3);
    iArray plus, minus;
    SplitByKadrMass(l, 40, 5, 5, 0, plus, minus);
    EXPECT_EQ(plus, AllNumbers(36));
    EXPECT_TRUE(minus.empty());
    SplitByKadrMass(l, 40, 5, 5, 3, plus, minus);
    iArray all = plus;
    all.insert(all.end(), minus.begin(), minus.end());
    SortArray(all, true);
    EXPECT_EQ(all, AllNumbers(36));
    for (int b : plus) EXPECT_GE(Frame(l, b, 40, 5, 5).Mass, 3);
    for (int b : minus) EXPECT_LT(Frame(l, b, 40, 5, 5).Mass, 3);
}

// M = 0 puts every number into Frames+ ("0.0" for Frames-); at the next draw nothing is
// highlighted and the Markov tables show no win marker; the report keeps the caret at its end.
TEST(Kadry, ReportEdgeCases)
{
    const Lottery l = LoadLotteryFile(DataPath(QStringLiteral("an3_draws/5x36.txt")));
    KadryOptions o;
    o.history = 10;
    o.mass = 0;
    const Report next = FramesReport(l, Lang::Eng, l.nextDrawMax, o);
    EXPECT_EQ(next.Lines()[0], QStringLiteral("The Frames for the Draw # 101"));
    EXPECT_TRUE(next.Lines()[3].startsWith(QStringLiteral("Frames+:       0.36     1  2  3")));
    EXPECT_EQ(next.Lines()[4], QStringLiteral("Frames-:       0.0    ") + QStringLiteral("  .").repeated(36));
    EXPECT_EQ(next.Lines()[6], QStringLiteral("               <-- <-- ## 100 - 91. Win.Total History <-- <--"));
    EXPECT_TRUE(next.Lines()[7].startsWith(QStringLiteral("Frames+:       5.36    5.36  ")));
    for (const Span &s : next.Spans()) EXPECT_EQ(s.style, HlStyle::Grey);

    // A past draw: each of its numbers is highlighted in exactly one of the two lines.
    o.mass = 4;
    const Report past = FramesReport(l, Lang::Eng, 60, o);
    const iArray balls = GetDrawBalls(l, 60);
    int highlighted = 0;
    for (const Span &s : past.Spans())
        if (s.line == 3 || s.line == 4) {
            EXPECT_EQ(s.len, 2);
            EXPECT_TRUE(InArray(past.Lines()[s.line].mid(s.col, 2).trimmed().toInt(), balls));
            ++highlighted;
        }
    EXPECT_EQ(highlighted, 5);
    // History deeper than the file: draws before it count no wins.
    o.history = 9999;
    const Report deep = FramesReport(l, Lang::Eng, 20, o);
    EXPECT_TRUE(deep.Lines()[7].endsWith(QStringLiteral(" 0.0    ").repeated(3))) << deep.Lines()[7].right(40).toStdString();
}

TEST(Kadry, CancelGivesNothing)
{
    const Lottery l = RandomLottery(5, 36, 3000, 11);
    KadryOptions o;
    o.history = 2000;
    int calls = 0;
    const auto r = FramesReportTask(l, Lang::Eng, 2500, o, [&](qint64, qint64) { return ++calls < 3; });
    EXPECT_FALSE(r.has_value());
}

TEST(Kadry, GoldenReports)
{
    const Lottery l = LoadLotteryFile(DataPath(QStringLiteral("an3_draws/5x36.txt")));
    KadryOptions o;
    o.history = 25;
    ExpectGolden(FramesReport(l, Lang::Eng, 70, o), QStringLiteral("frames_eng_past.txt"));
    ExpectGolden(FramesReport(l, Lang::Rus, 70, o), QStringLiteral("frames_rus_past.txt"));
    o.height = 3;
    o.width = 6;
    o.mass = 2;
    ExpectGolden(FramesReport(l, Lang::Eng, l.nextDrawMax, o), QStringLiteral("frames_eng_next_even_width.txt"));
}
