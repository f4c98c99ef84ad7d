// Triplets: compact groups and windows, the triplet object, the ticket report against a literal
// build (text and spans), its refusals naming the count in both languages, the statistics, and
// the command line's random source with --seed.
#include "analyses/Triplets.h"
#include "research_fixture.h"

#include "common/binomial_digits.h"
#include "common/history.h"
#include "tables/frequency.h"
#include "tools/random_numbers.h"

using namespace research;

TEST(Triplets, CompactGroups)
{
    EXPECT_TRUE(IsCompactGroup({44, 45, 2}, 45)); // gaps 1 and 2, closing gap 42
    EXPECT_EQ(ForwardGaps({44, 45, 2}, 45), (iArray{1, 2, 42}));
    EXPECT_FALSE(IsCompactGroup({1, 20, 40}, 45)); // gaps 19 and 20, closing gap 6
    EXPECT_EQ(ForwardGaps({1, 20, 40}, 45), (iArray{19, 20, 6}));
    EXPECT_TRUE(IsCompactGroup({1, 16, 31}, 45)); // three gaps of 15: ties are compact
    EXPECT_TRUE(IsCompactGroup({5, 9}, 45));
    EXPECT_FALSE(IsCompactGroup({5}, 45));
    EXPECT_FALSE(IsCompactGroup({}, 45));
    EXPECT_EQ(CircularDistance(44, 2, 45), 3);
    EXPECT_EQ(CircularDistance(1, 40, 45), 6);
    EXPECT_EQ(CircularDistance(10, 30, 45), 20);

    // Windows of three consecutive numbers, taken cyclically: 5 9 30 has gaps 4 and 21 but a
    // closing gap of 20; the wrapping 30 44 2 (gaps 14, 3, closing 28) and 44 2 5 are compact.
    EXPECT_EQ(CompactWindows({2, 5, 9, 30, 44}, 3, 45),
              (iArray2D{{2, 5, 9}, {30, 44, 2}, {44, 2, 5}}));
    EXPECT_TRUE(CompactWindows({2, 5}, 3, 45).empty());
    EXPECT_EQ(CompactWindows({1, 2, 3}, 3, 45), (iArray2D{{1, 2, 3}}));
}

TEST(Triplets, TripletObject)
{
    const Lottery l = MakeLottery(3, 45, {{44, 45, 2}, {10, 20, 30}, {44, 1, 2}, {7, 8, 9}});
    TmyTriplet t;
    t.New({44, 45, 2}, 45);
    EXPECT_EQ(t.Pairs, (iArray2D{{44, 45}, {44, 2}, {45, 2}}));
    EXPECT_EQ(t.Diffs, (iArray{1, 3, 2}));
    t.NewTiraRefresh(l, 4);
    EXPECT_TRUE(t.Active);
    EXPECT_EQ(t.Next, 4);
    EXPECT_EQ(t.SingleSkips, (iArray{1, 3, 1}));
    EXPECT_EQ(t.PairSkips, (iArray{3, 1, 3}));
    EXPECT_EQ(t.Win, 0);
    t.NewTiraRefresh(l, 3);
    EXPECT_EQ(t.Win, 2);
    // Not compact, or not three numbers: nothing, and a refresh leaves it inactive.
    for (const iArray &bad : {iArray{1, 20, 40}, iArray{1, 2}, iArray{1, 2, 3, 4}}) {
        t.New(bad, 45);
        EXPECT_TRUE(t.Balls.empty());
        t.NewTiraRefresh(l, 4);
        EXPECT_FALSE(t.Active);
        EXPECT_EQ(t.Next, 0);
    }
}

namespace {

// The ticket report as the literal algorithm writes it: AllCombinations, CompactWindows and
// HighlightNumbers on every line.
Report LiteralTickets(const Lottery &l, int draw, const iArray &source)
{
    const iArray balls = GetDrawBalls(l, draw);
    Report r;
    const QString head = QStringLiteral("Исходный Ряд:");
    const int at = r.Add(head + FormatNumbers(3, source));
    r.HighlightNumbers(balls, at, int(head.size()), FormatNumbers(3, source), HlStyle::Hit);
    r.Add(QString());
    r.Add(QStringLiteral("Тикеты:"));
    for (const iArray &ticket : AllCombinations(source, l.K)) {
        const int line = r.Add(FormatNumbers(3, ticket));
        r.HighlightNumbers(balls, line, 0, FormatNumbers(3, ticket), HlStyle::Hit);
        for (const iArray &w : CompactWindows(ticket, 3, l.N)) {
            const int wl = r.Add(QString(18, QLatin1Char(' ')) + FormatNumbers(3, w));
            r.HighlightNumbers(balls, wl, 18, FormatNumbers(3, w), HlStyle::Hit);
        }
    }
    return r;
}

} // namespace

// Text and spans equal the literal build, also where three-digit numbers touch their neighbour
// (N = 150) and where numbers repeat across lines.
TEST(TripletsReport, TicketsEqualTheLiteralBuild)
{
    struct Case {
        int k, n;
        iArray source;
    };
    const Case cases[] = {
        {5, 36, {1, 3, 8, 17, 18, 30, 35, 36}},
        {3, 45, {2, 44, 45, 20}},
        {4, 150, {9, 99, 100, 101, 120, 149, 150}},
        {2, 20, {3, 7, 19}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        const Lottery l = RandomLottery(c.k, c.n, 30, unsigned(c.n));
        iArray source = c.source;
        SortArray(source, true);
        for (int draw : {10, 31}) {
            const Report fast = TripletTicketsReport(l, Lang::Eng, draw, source);
            const Report literal = LiteralTickets(l, draw, source);
            EXPECT_EQ(fast.Lines(), literal.Lines());
            EXPECT_EQ(fast.Spans(), literal.Spans());
        }
    }
    // Okno below K, or an empty source: the source line and "Тикеты:" only.
    const Lottery l = RandomLottery(5, 36, 10, 1);
    EXPECT_EQ(TripletTicketsReport(l, Lang::Eng, 5, {1, 2, 3, 4}).Lines(),
              QStringList({"Исходный Ряд:  1  2  3  4", "", "Тикеты:"}));
    EXPECT_EQ(TripletTicketsReport(l, Lang::Rus, 5, {}).Lines(), QStringList({"Исходный Ряд:", "", "Тикеты:"}));
}

TEST(TripletsReport, RefusesAboveAMillionTicketsNamingTheCount)
{
    const Lottery keno = RandomLottery(20, 80, 5, 3);
    const iArray thirty = AllNumbers(30);
    const Report eng = TripletTicketsReport(keno, Lang::Eng, 6, thirty);
    ASSERT_EQ(eng.LineCount(), 4);
    EXPECT_EQ(eng.Lines()[3],
              QStringLiteral("Tickets: 30.045.015, more than 1.000.000: the report is not built. Choose a smaller Okno."));
    const Report rus = TripletTicketsReport(keno, Lang::Rus, 6, thirty);
    EXPECT_EQ(rus.Lines()[3], QStringLiteral("Тикетов: 30.045.015, больше 1.000.000: отчёт не построен. Уменьшите Окно."));
    // Beyond 64 bits the count is still exact: C(200, 100) has 59 digits.
    const Lottery big = RandomLottery(100, 200, 2, 4);
    const Report huge = TripletTicketsReport(big, Lang::Eng, 3, AllNumbers(200));
    EXPECT_TRUE(huge.Lines()[3].startsWith(QStringLiteral("Tickets: ") + GroupThousands(BinomialDigits(200, 100))));
    EXPECT_EQ(BinomialDigits(200, 100).size(), 59);

    // 1.000.000 tickets or fewer, but a text above the limit: refused before it is built,
    // naming the tickets and the characters. C(27, 20) = 888.030 tickets of 60 characters.
    const Report text = TripletTicketsReport(keno, Lang::Eng, 6, AllNumbers(27));
    ASSERT_EQ(text.LineCount(), 4);
    EXPECT_TRUE(text.Lines()[3].startsWith(QStringLiteral("Tickets: 888.030. Their report would take ")))
        << text.Lines()[3].toStdString();
    EXPECT_TRUE(text.Lines()[3].endsWith(QStringLiteral(" characters, more than 50.000.000: it is not built.")));
    EXPECT_TRUE(TripletTicketsReport(keno, Lang::Rus, 6, AllNumbers(27)).Lines()[3].startsWith(QStringLiteral("Тикетов: 888.030. ")));
}

TEST(TripletsReport, StatisticsCountTheDrawnCompactTriplets)
{
    // The two draws before draw 5 hold one compact window each.
    const Lottery l = MakeLottery(3, 45, {{44, 45, 2}, {10, 20, 30}, {44, 1, 2}, {2, 45, 44}, {1, 16, 31}});
    TripletsOptions o;
    o.history = 2;
    const Report r = TripletStatisticsReport(l, Lang::Eng, 5, o);
    EXPECT_EQ(r.Lines()[0], QStringLiteral("Частота Триплетов:"));
    EXPECT_EQ(r.Lines()[1], QString());
    // Draw 4 (2 44 45) gives 44 45 2: distances 1 3 2, skips 1 3 1, pair skips 3 1 3; draw 3
    // (1 2 44) gives 44 1 2: distances 2 3 1, skips 2 0 2, pair skips 0 2 0.
    const int d2 = LineStartingWith(r, QStringLiteral("Частота Diff 2"));
    ASSERT_GT(d2, 0);
    EXPECT_EQ(r.Lines()[d2 + 2].left(32), QStringLiteral("       3          100.00%      2"));
    const int s2 = LineStartingWith(r, QStringLiteral("Частота SingleSkip 2"));
    EXPECT_EQ(r.Lines()[s2 + 2].left(32), QStringLiteral("       0           50.00%      1"));
    EXPECT_EQ(r.Lines()[s2 + 3].left(32), QStringLiteral("       3           50.00%      1"));
    const int p1 = LineStartingWith(r, QStringLiteral("Частота DoubleSkip 1"));
    EXPECT_EQ(r.Lines()[p1 + 2].left(32), QStringLiteral("       0           50.00%      1"));
    EXPECT_EQ(r.Lines()[p1 + 3].left(32), QStringLiteral("       3           50.00%      1"));
    EXPECT_TRUE(r.Lines().last().startsWith(QStringLiteral("       ")));
    // Nine tables, each but the last followed by an empty line.
    int titles = 0;
    for (const QString &line : r.Lines()) titles += line.startsWith(QStringLiteral("Частота "));
    EXPECT_EQ(titles, 1 + 9);
}

TEST(TripletsReport, Golden)
{
    const Lottery six = LoadFixture(QStringLiteral("6x45.txt"));
    const iArray source = {2, 5, 11, 12, 19, 23, 41, 44};
    ExpectGolden(TripletTicketsReport(six, Lang::Eng, 30, source), QStringLiteral("triplets_tickets.txt"));
    TripletsOptions o;
    o.history = 25;
    ExpectGolden(TripletStatisticsReport(six, Lang::Eng, 35, o), QStringLiteral("triplets_statistics_eng.txt"));
    ExpectGolden(TripletStatisticsReport(six, Lang::Rus, 35, o), QStringLiteral("triplets_statistics_rus.txt"));
}

// The command line draws the source as the window does: with --seed S the first reseed takes S.
TEST(TripletsCli, SeededSourceAndStatistics)
{
    const QString file = FixturePath(QStringLiteral("6x45.txt"));
    const Lottery l = LoadFixture(QStringLiteral("6x45.txt"));
    const iArray available = {1, 2, 3, 5, 8, 13, 21, 34, 40, 41, 42, 43, 44, 45};
    const iArray source = GetRandomNumbers(9, available, true, true, SeedSequence(77));
    ASSERT_EQ(source.size(), 9u);
    const CliResult tickets = RunCli({"--draw", "20", "--available", "1 2 3 5 8 13 21 34 40 41 42 43 44 45", "--okno",
                                      "9", "--seed", "77", file, "triplets"});
    EXPECT_EQ(tickets.exitCode, 0) << tickets.err.toStdString();
    EXPECT_EQ(tickets.out, TripletTicketsReport(l, Lang::Eng, 20, source).Text());
    // More numbers asked for than are available: the source is empty.
    const CliResult none = RunCli({"--available", "1 2 3", "--okno", "4", file, "triplets"});
    EXPECT_EQ(none.out, QStringLiteral("Исходный Ряд:\n\nТикеты:\n"));

    TripletsOptions o;
    o.history = 30;
    const CliResult stats = RunCli({"--lang", "rus", "--history", "30", file, "triplets-history"});
    EXPECT_EQ(stats.out, TripletStatisticsReport(l, Lang::Rus, l.nextDrawMax, o).Text());
}

// The statistics take their skips from bit masks of the draws; the literal triplet object
// (SkipOfNumber, SkipOfGroup) gives the same tables, also for histories reaching before the
// first draw and pairs never drawn together.
TEST(TripletsReport, StatisticsEqualTheLiteralTriplets)
{
    const Lottery l = RandomLottery(6, 30, 120, 9, 3);
    for (int draw : {3, 40, 123}) {
        for (int h : {1, 50, 200}) {
            SCOPED_TRACE(testing::Message() << "draw " << draw << " h " << h);
            iArray lists[9];
            for (int c = 0; c < h; ++c) {
                const int d = draw - 1 - c;
                for (const iArray &w : CompactWindows(GetDrawBalls(l, d, true), 3, l.N)) {
                    TmyTriplet t;
                    t.New(w, l.N);
                    t.NewTiraRefresh(l, d);
                    ASSERT_TRUE(t.Active);
                    for (int i = 0; i < 3; ++i) {
                        lists[i].push_back(t.Diffs[size_t(i)]);
                        lists[3 + i].push_back(t.SingleSkips[size_t(i)]);
                        lists[6 + i].push_back(t.PairSkips[size_t(i)]);
                    }
                }
            }
            Report expected;
            expected.Add(QStringLiteral("Частота Триплетов:"));
            expected.Add(QString());
            for (int i = 0; i < 9; ++i) {
                TFrequency f;
                f.Otbor.TableTitle = QStringLiteral("Частота ") + (i < 3 ? QStringLiteral("Diff ") : i < 6 ? QStringLiteral("SingleSkip ") : QStringLiteral("DoubleSkip ")) + QString::number(i % 3 + 1);
                f.Otbor.Sort = true;
                f.CreateFrequencyTable(lists[i]);
                f.Print(expected, Lang::Eng);
                if (i < 8) expected.Add(QString());
            }
            TripletsOptions o;
            o.history = h;
            EXPECT_EQ(TripletStatisticsReport(l, Lang::Eng, draw, o).Lines(), expected.Lines());
        }
    }
}
