// Roots: the neighbourhood counts on the circle, the rows of draws outside the table, golden
// reports in both languages and the command line.
#include "analyses/Roots.h"
#include "research_fixture.h"

#include "common/history.h"

using namespace research;

TEST(Roots, NeighbourhoodOnTheCircle)
{
    // Draw 1 = 1 2 3 10 20 45; draw 2 holds 1: its root counts 45, 1 and 2.
    const Lottery l = MakeLottery(6, 45, {{1, 2, 3, 10, 20, 45}, {1, 11, 30, 44, 5, 22}});
    const iArray table = GetRootsTable(l, 2);
    ASSERT_EQ(table.size(), 45u);
    EXPECT_EQ(table[0], 3);  // 45, 1, 2
    EXPECT_EQ(table[44], 2); // 44 (no), 45, 1
    EXPECT_EQ(table[10], 1); // 10
    EXPECT_EQ(table[29], 0); // no drawn neighbour
    EXPECT_EQ(GetDrawRoots(GetDrawBalls(l, 2, true), table), (iArray{0, 0, 0, 1, 1, 3}));
    // Draw d-1 not in the table: all 0.
    EXPECT_EQ(GetRootsTable(l, 1), iArray(45, 0));
    EXPECT_EQ(GetRootsTable(l, 4), iArray(45, 0));
    EXPECT_EQ(GetDrawRoots({0, 46, 1}, table), (iArray{0, 0, 3}));
}

TEST(RootsReport, RowsAndDrawsOutsideTheTable)
{
    const Lottery l = LoadFixture(QStringLiteral("6x45.txt")); // draws 1 .. 40
    const Report r = RootsReport(l, Lang::Eng, 12);
    EXPECT_EQ(r.Lines()[0], QStringLiteral("Korni. Draws # -8-11"));
    EXPECT_EQ(r.Lines()[2], QStringLiteral("Draw #       Numbers") + QString(30, QLatin1Char(' ')) + QStringLiteral("  Korni"));
    // Draws -8 .. 0 show only their number; draw 1 has numbers and roots 0 (no draw 0).
    EXPECT_EQ(r.Lines()[3], QStringLiteral("    -8") + QString(16, QLatin1Char(' ')));
    EXPECT_EQ(r.Lines()[11], QStringLiteral("     0") + QString(16, QLatin1Char(' ')));
    EXPECT_EQ(r.Lines()[12], QStringLiteral("     1    ") + FormatNumbers(5, GetDrawBalls(l, 1, true)) +
                                 QString(12, QLatin1Char(' ')) + QStringLiteral(" 0 0 0 0 0 0"));
    EXPECT_TRUE(r.Lines()[22].startsWith(QStringLiteral("    11")));
    EXPECT_EQ(r.Lines()[24], QString(79, QLatin1Char('-')));
    EXPECT_EQ(r.Lines()[26], QString(45, QLatin1Char('-')));
    EXPECT_EQ(r.LineCount(), 27);
    EXPECT_EQ(RootsReport(l, Lang::Rus, 12).Lines()[2],
              QStringLiteral("Тираж        Шары   ") + QString(30, QLatin1Char(' ')) + QStringLiteral("  Корни"));
}

TEST(RootsReport, GoldenAndCli)
{
    const Lottery l = LoadFixture(QStringLiteral("20x80.txt"));
    ExpectGolden(RootsReport(l, Lang::Eng, l.nextDrawMax), QStringLiteral("roots_eng.txt"));
    ExpectGolden(RootsReport(l, Lang::Rus, l.nextDrawMax), QStringLiteral("roots_rus.txt"));
    const CliResult cli = RunCli({"--lang", "rus", "--draw", "9", FixturePath(QStringLiteral("20x80.txt")), "roots"});
    EXPECT_EQ(cli.exitCode, 0) << cli.err.toStdString();
    EXPECT_EQ(cli.out, RootsReport(l, Lang::Rus, 9).Text());
}
