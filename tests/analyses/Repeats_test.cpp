// Repeats and its Statistic: the one-sweep previous sets against the literal GetDrawsNumbers
// per draw, the Part's edge cases, golden reports in both languages.
#include "analyses/Repeats.h"
#include "test_lottery.h"

#include "common/history.h"

#include <gtest/gtest.h>
#include <random>

using namespace testlot;

namespace {

// The Win.Total and Win history rows as the Part words them, from RepeatsWinOf per draw.
QStringList LiteralHistory(const Lottery &l, Lang lang, int T, const RepeatsOptions &o)
{
    QString pairs;
    iArray wins;
    for (int j = 1; j <= o.history; ++j) {
        const RepeatsWin w = RepeatsWinOf(l, T - j, o.otstup, o.count);
        pairs += WinTotalCell(w.win, w.total);
        wins.push_back(w.win);
    }
    return {Tr(lang, "Repeats:      ", "Повторы:      ") + pairs, Tr(lang, "Repeats:     ", "Повторы:     ") + FormatNumbers(3, wins)};
}

} // namespace

TEST(Repeats, HistoriesEqualLiteral)
{
    std::mt19937 gen(3);
    for (int trial = 0; trial < 40; ++trial) {
        const int K = 2 + int(gen() % 6), N = K + 2 + int(gen() % 20);
        const Lottery l = RandomLottery(K, N, 1 + int(gen() % 40), 50 + trial, 1 + int(gen() % 9));
        RepeatsOptions o;
        o.history = 1 + int(gen() % 60);
        o.count = 1 + int(gen() % 6);
        o.otstup = 1 + int(gen() % 8);
        o.numOtstup = 1 + int(gen() % 12);
        o.select = gen() % 2;
        o.statSelect = int(gen() % 3);
        const int T = l.firstDrawNumber + int(gen() % (l.draws.size() + 1));
        SCOPED_TRACE(trial);
        const Report r = RepeatsReport(l, Lang::Eng, T, o);
        const QStringList expected = LiteralHistory(l, Lang::Eng, T, o);
        EXPECT_EQ(r.Line(7), expected[0]);
        EXPECT_EQ(r.Line(10), expected[1]);
        // The set of the analysed draw and its pair text.
        const RepeatsWin now = RepeatsWinOf(l, T, o.otstup, o.count);
        EXPECT_EQ(r.Line(3), QStringLiteral("Repeats:   ") + WinTotalCell(now.win, now.total) + QStringLiteral("  ...  ") +
                                 FormatNumbers(0, GetDrawsNumbers(l, T - o.otstup, o.count, false)));
        // Statistic: one line per indent.
        const Report s = RepeatsStatisticReport(l, Lang::Eng, T, o);
        ASSERT_EQ(s.LineCount(), 5 + o.numOtstup + 2);
        for (int i = 1; i <= o.numOtstup; ++i) {
            QString line = QStringLiteral("Indent ") + FormatInt(2, i) + QStringLiteral(":   ");
            for (int j = 1; j <= o.history; ++j) {
                const int w = RepeatsWinOf(l, T - j, i, o.count).win;
                line += (!o.select || w == o.statSelect) ? FormatInt(3, w) : QStringLiteral("  .");
            }
            EXPECT_EQ(s.Line(4 + i), line);
        }
    }
}

TEST(Repeats, EdgeCases)
{
    const Lottery l = MakeLottery(5, 36, {{1, 2, 3, 4, 5}, {1, 6, 7, 8, 9}, {2, 6, 10, 11, 12}, {1, 2, 13, 14, 15}});
    RepeatsOptions o;
    o.history = 1;
    // C = 1, I = 1, H = 1 at draw 4: one pair text, one win; the Markov table has no transitions.
    Report r = RepeatsReport(l, Lang::Eng, 4, o);
    EXPECT_EQ(r.Line(0), QStringLiteral("Repeats. Previous 1 Draws."));
    EXPECT_EQ(r.Line(2), QStringLiteral("          Win.Total    The Balls for the Draw # 4"));
    EXPECT_EQ(r.Line(3), QStringLiteral("Repeats:    1.5   ...  2 6 10 11 12 "));
    EXPECT_EQ(r.Line(6), QStringLiteral("               <-- <-- ## 3 - 3. Win.Total History <-- <-- (Indent = 1)"));
    EXPECT_EQ(r.Line(7), QStringLiteral("Repeats:       1.5 "));
    EXPECT_EQ(r.Line(10), QStringLiteral("Repeats:       1"));
    // The repeated number 2 is highlighted in the set of draw 4 ("Repeats:    1.5   ...  " is 23 long).
    ASSERT_FALSE(r.Spans().empty());
    EXPECT_EQ(r.Spans().front(), (Span{3, 23, 1, HlStyle::Hit}));
    const int markov = int(r.Lines().indexOf(QStringLiteral("Markov Chains:")));
    ASSERT_GT(markov, 0);
    EXPECT_EQ(r.Line(markov + 1), QString());
    // T = last draw + 1: win 0, nothing highlighted.
    r = RepeatsReport(l, Lang::Eng, 5, o);
    EXPECT_EQ(r.Line(3), QStringLiteral("Repeats:    0.5   ...  1 2 13 14 15 "));
    EXPECT_TRUE(r.Spans().empty());
    // A history that reaches before the first draw: wins 0 and a set of total 0.
    o.history = 4;
    o.otstup = 3;
    r = RepeatsReport(l, Lang::Eng, 4, o);
    EXPECT_EQ(r.Line(7), QStringLiteral("Repeats:       0.0  0.0  0.0  0.0 "));
    // Select with V = 0: draws without repeats show "0", the others ".".
    o = RepeatsOptions();
    o.history = 3;
    o.numOtstup = 1;
    o.select = true;
    const Report s = RepeatsStatisticReport(l, Lang::Eng, 4, o);
    EXPECT_EQ(s.Line(4), QStringLiteral("               <-- <-- ## 3 - 1. Win History. Indents 1 -  1.  <-- <--"));
    EXPECT_EQ(s.Line(5), QStringLiteral("Indent  1:     .  .  0"));
}

TEST(Repeats, Golden)
{
    const Lottery l = LoadLotteryFile(DataPath(QStringLiteral("skips/20x80.txt")));
    struct Case {
        const char *name;
        int draw;
        RepeatsOptions o;
        bool statistic;
    };
    RepeatsOptions two;
    two.count = 2;
    two.otstup = 3;
    two.history = 30;
    RepeatsOptions select;
    select.select = true;
    select.statSelect = 5;
    select.history = 40;
    const Case cases[] = {
        {"repeats_past", l.nextDrawMax - 2, RepeatsOptions(), false},
        {"repeats_c2_next", l.nextDrawMax, two, false},
        {"repeats_statistic_select", l.nextDrawMax - 1, select, true},
    };
    for (const Case &c : cases)
        for (Lang g : {Lang::Eng, Lang::Rus}) {
            const Report r = c.statistic ? RepeatsStatisticReport(l, g, c.draw, c.o) : RepeatsReport(l, g, c.draw, c.o);
            ExpectGoldenFile(GoldenText(r),
                             DataPath(QStringLiteral("skips/golden/%1_%2.txt")
                                          .arg(QLatin1String(c.name), g == Lang::Eng ? QStringLiteral("eng") : QStringLiteral("rus"))),
                             "SKIPS_UPDATE_GOLDEN");
        }
}
