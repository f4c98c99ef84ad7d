// Slices: the blocks on the circle, the one-pass history against Refresh at every draw, the
// MaxSkip edge, the draw after the last, golden reports in both languages, cancelling.
#include "analyses/Slice.h"
#include "research_fixture.h"

#include "common/history.h"

using namespace research;

TEST(Slice, BlocksWrapAroundTheCircle)
{
    EXPECT_EQ(TSlice(42, 6, 45).Range, (iArray{42, 43, 44, 45, 1, 2}));
    EXPECT_EQ(TSlice(44, 6, 45).Range, (iArray{44, 45, 1, 2, 3, 4}));
    EXPECT_EQ(TSlice(1, 3, 45).Range, (iArray{1, 2, 3}));
    const std::vector<TSlice> all = CreateSlices(36, 5, 7);
    ASSERT_EQ(all.size(), 36u);
    EXPECT_EQ(all[35].Id, 36);
    EXPECT_EQ(all[35].Range, (iArray{36, 1, 2, 3, 4}));
    EXPECT_EQ(all[35].MaxSkip, 7);
    EXPECT_TRUE(all[0].IsTrue);
}

// The history's wins and activity are those of TSlice::Refresh at every history draw, also for
// draws before the table and for numbers never drawn (skip 0 keeps a slice active).
TEST(Slice, HistoryMatchesRefreshAtEveryDraw)
{
    const Lottery l = RandomLottery(4, 20, 60, 11, 5); // draws 5 .. 64
    for (int maxSkip : {0, 1, 3, 9}) {
        for (int t : {5, 6, 30, 65}) {
            SCOPED_TRACE(testing::Message() << "maxSkip " << maxSkip << " t " << t);
            std::vector<TSlice> slices = CreateSlices(l.N, 5, maxSkip);
            const int count = 40;
            const auto h = ComputeSliceHistory(l, slices, t, count);
            ASSERT_TRUE(h);
            for (int c = 0; c < count; ++c)
                for (size_t s = 0; s < slices.size(); ++s) {
                    slices[s].Refresh(l, t - 1 - c);
                    ASSERT_EQ(h->wins[size_t(c)][s], slices[s].Win) << "c " << c << " s " << s;
                    ASSERT_EQ(h->active[size_t(c)][s], slices[s].IsTrue) << "c " << c << " s " << s;
                }
        }
    }
    // A number above N (slices of a very small lottery) is never drawn: skip 0, win 0.
    const Lottery small = MakeLottery(2, 5, {{1, 2}, {3, 4}, {5, 1}});
    std::vector<TSlice> wide = CreateSlices(5, 12, 1);
    EXPECT_EQ(wide[4].Range.back(), 11); // 5 + 11 - 5
    const auto h = ComputeSliceHistory(small, wide, 4, 3);
    for (int c = 0; c < 3; ++c)
        for (size_t s = 0; s < wide.size(); ++s) {
            wide[s].Refresh(small, 3 - c);
            EXPECT_EQ(h->wins[size_t(c)][s], wide[s].Win);
            EXPECT_EQ(h->active[size_t(c)][s], wide[s].IsTrue);
        }
}

// MaxSkip 1 with K < S, every number drawn before: no slice is active, the report holds only
// its title block and a "Total Win: " line without values.
TEST(SliceReport, NoActiveSlice)
{
    const Lottery l = MakeLottery(2, 6, {{1, 2}, {3, 4}, {5, 6}, {1, 3}});
    SliceOptions o;
    o.size = 3;
    o.maxSkip = 1;
    o.history = 4;
    const Report r = SliceReport(l, Lang::Eng, 5, o);
    EXPECT_EQ(r.Lines(), QStringList({"Срезы. Тираж # 5", "", QString(110, QLatin1Char('-')), "", "", "Total Win: "}));
    // The TotalWin history has the rows with no values.
    const Report h = SliceHistoryReport(l, 5, o);
    EXPECT_EQ(h.Lines()[4], QStringLiteral("    ##    TotalWin"));
    EXPECT_EQ(h.Lines()[5], QStringLiteral("     4   "));
}

TEST(SliceReport, DrawAfterTheLastHighlightsNothing)
{
    const Lottery l = LoadFixture(QStringLiteral("6x45.txt"));
    SliceOptions o;
    o.history = 15;
    const Report next = SliceReport(l, Lang::Eng, l.nextDrawMax, o);
    int slices = 0;
    for (const QString &line : next.Lines())
        if (line.startsWith(QStringLiteral("Win.Total:  "))) {
            EXPECT_EQ(line, QStringLiteral("Win.Total:  0.6"));
            ++slices;
        }
    EXPECT_EQ(slices, 45);
    for (const Span &s : next.Spans()) EXPECT_EQ(s.style, HlStyle::Grey); // the current-state rows only
    EXPECT_EQ(next.Lines().last(), QStringLiteral("Total Win: ") + FormatNumbers(3, iArray(45, 0)));

    // A past draw: its numbers are red in the slice lines, its win in the tables.
    const Report past = SliceReport(l, Lang::Eng, 30, o);
    const iArray balls = GetDrawBalls(l, 30);
    const int first = LineStartingWith(past, QStringLiteral("Срез (Slice) #"));
    ASSERT_GT(first, 0);
    int hits = 0;
    for (const Span &s : past.Spans())
        if (s.line == first) {
            EXPECT_EQ(s.style, HlStyle::Hit);
            ++hits;
        }
    EXPECT_EQ(hits, CountMatches(TSlice(1, 6, 45).Range, balls));
    EXPECT_EQ(past.Lines()[first + 1], QStringLiteral("Win.Total:  ") + QString::number(hits) + QStringLiteral(".6"));
}

TEST(SliceReport, Golden)
{
    const Lottery six = LoadFixture(QStringLiteral("6x45.txt"));
    SliceOptions o;
    o.history = 12;
    o.size = 6;
    o.maxSkip = 0; // every slice
    ExpectGolden(SliceReport(six, Lang::Eng, 30, o), QStringLiteral("slice_eng.txt"));
    o.maxSkip = 9; // a few
    ExpectGolden(SliceReport(six, Lang::Rus, 30, o), QStringLiteral("slice_rus.txt"));
    o.maxSkip = 9;
    o.history = 20;
    ExpectGolden(SliceHistoryReport(six, 25, o), QStringLiteral("slice_history.txt"));
}

TEST(SliceReport, CancelGivesNothing)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    SliceOptions o;
    o.history = 9999;
    int calls = 0;
    const ProgressFn stop = [&](qint64, qint64) { return ++calls < 3; };
    EXPECT_FALSE(SliceReportTask(l, Lang::Eng, l.nextDrawMax, o, stop));
    calls = 0;
    EXPECT_FALSE(SliceHistoryReportTask(l, l.nextDrawMax, o, stop));
    // Progress is reported but the work is not cancelled: the same report.
    const ProgressFn go = [](qint64 done, qint64 total) { return done <= total; };
    o.history = 300;
    EXPECT_EQ(SliceReportTask(l, Lang::Eng, 50, o, go)->Text(), SliceReport(l, Lang::Eng, 50, o).Text());
}

TEST(SliceCli, SameTextAsTheCore)
{
    const QString file = FixturePath(QStringLiteral("6x45.txt"));
    const Lottery l = LoadFixture(QStringLiteral("6x45.txt"));
    SliceOptions o;
    o.history = 7;
    o.size = 4;
    o.maxSkip = 6;
    const CliResult slice = RunCli({"--lang", "rus", "--draw", "33", "--history", "7", "--size", "4", "--max-skip", "6",
                                    file, "slice"});
    EXPECT_EQ(slice.exitCode, 0) << slice.err.toStdString();
    EXPECT_EQ(slice.out, SliceReport(l, Lang::Rus, 33, o).Text());
    const CliResult history = RunCli({"--draw", "33", "--set", "seSliceHistory=7", "--set", "seSliceSize=4", "--set",
                                      "seSliceMaxSkip=6", file, "slice-history"});
    EXPECT_EQ(history.out, SliceHistoryReport(l, 33, o).Text());
}
