// draw history and win counting.
#include "common/arrays.h"
#include "common/history.h"
#include "test_lottery.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

using testlot::RandomLottery;

namespace {

// A 3 of 10 lottery, draws 1..6 (draw 3 not in ascending order).
Lottery SmallLottery()
{
    Lottery lot;
    lot.K = 3;
    lot.N = 10;
    lot.draws = {{1, 1, 2, 3}, {2, 4, 5, 6}, {3, 9, 1, 5}, {4, 2, 3, 4}, {5, 7, 8, 9}, {6, 1, 4, 7}};
    lot.ComputeDerived();
    return lot;
}

// Literal reference implementations, by GetDrawBalls and CountMatches.
int RefWin(const Lottery &lot, const iArray &g, qint64 d) { return CountMatches(g, GetDrawBalls(lot, d)); }
int RefSkipOfGroup(const Lottery &lot, const iArray &g, qint64 draw, int minWin)
{
    for (qint64 d = draw - 1; d >= lot.firstDrawNumber; --d)
        if (IsDrawKnown(lot, d) && RefWin(lot, g, d) >= minWin) return int(draw - d);
    return 0;
}
iArray RefWinHistory(const Lottery &lot, const iArray &g, qint64 draw, qint64 count, int minWin)
{
    iArray out;
    for (qint64 d = draw - 1; d >= draw - count; --d) {
        if (!IsDrawKnown(lot, d)) break;
        const int w = RefWin(lot, g, d);
        out.push_back(w >= minWin ? w : 0);
    }
    return out;
}
iArray RefGroupSteps(const Lottery &lot, const iArray &g, qint64 draw, qint64 maxSpan, bool sortRest,
                     int minWin)
{
    iArray steps;
    qint64 sum = 0;
    do {
        const int s = RefSkipOfGroup(lot, g, draw - sum, minWin);
        if (s <= 0) break;
        steps.push_back(s);
        sum += s;
    } while (sum <= maxSpan);
    if (sortRest && steps.size() > 2) std::sort(steps.begin() + 1, steps.end());
    return steps;
}

} // namespace

TEST(History, GetDrawBalls)
{
    const Lottery lot = SmallLottery();
    struct Case { qint64 draw; bool sorted; iArray expected; } cases[] = {
        {0, false, {}},         // before the first draw
        {7, false, {}},         // NextDrawMax: not drawn yet
        {-5, false, {}},
        {LLONG_MAX, false, {}},
        {1, false, {1, 2, 3}},  // the first row
        {3, false, {9, 1, 5}},  // file order
        {3, true, {1, 5, 9}},
        {6, false, {1, 4, 7}},
    };
    for (const Case &c : cases) EXPECT_EQ(GetDrawBalls(lot, c.draw, c.sorted), c.expected) << c.draw;
    EXPECT_TRUE(GetDrawBalls(Lottery{}, 1).empty()); // no draws loaded
}

TEST(History, HundredDraws)
{
    // With draws 1..100 loaded: GetDrawBalls of 0 and 101 are empty, of 1 the first row's balls.
    const Lottery lot = RandomLottery(5, 36, 100, 7);
    EXPECT_TRUE(GetDrawBalls(lot, 0).empty());
    EXPECT_TRUE(GetDrawBalls(lot, 101).empty());
    EXPECT_EQ(GetDrawBalls(lot, 1), GetRow(lot.draws, 0, 1, 0));
    // GetDrawsNumbers(100, 3, keep repeats): 3*K numbers from draws 100, 99, 98 in that order.
    iArray expected = GetDrawBalls(lot, 100);
    AppendArray(expected, GetDrawBalls(lot, 99));
    AppendArray(expected, GetDrawBalls(lot, 98));
    EXPECT_EQ(GetDrawsNumbers(lot, 100, 3, true), expected);
    // GetDrawsNumbers(2, 5, no repeats): the set of the balls of draws 2 and 1.
    iArray set = GetDrawBalls(lot, 2);
    AppendArray(set, GetDrawBalls(lot, 1));
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    EXPECT_EQ(GetDrawsNumbers(lot, 2, 5, false), set);
}

TEST(History, GetDrawsNumbers)
{
    const Lottery lot = SmallLottery();
    struct Case { qint64 last, count; bool keep; iArray expected; } cases[] = {
        {6, 2, true, {1, 4, 7, 7, 8, 9}},  // lastDraw itself included, newest first
        {6, 2, false, {1, 4, 7, 8, 9}},
        {2, 5, true, {4, 5, 6, 1, 2, 3}},  // draws 0, -1, -2 are missing
        {9, 4, true, {1, 4, 7}},           // 9, 8, 7 are missing
        {6, 0, true, {}},
        {6, -3, true, {}},
        {0, 10, true, {}},
        {6, LLONG_MAX / 2, false, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {INT_MAX, INT_MAX, false, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, // no 32-bit overflow: 1..INT_MAX
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetDrawsNumbers(lot, c.last, c.count, c.keep), c.expected) << c.last << " " << c.count;
}

TEST(History, MatchesAndSums)
{
    const Lottery lot = SmallLottery();
    struct Case { iArray group; qint64 draw; int win; } cases[] = {
        {{1, 2, 3}, 1, 3},
        {{1, 5, 10}, 3, 2},
        {{1, 5, 10}, 7, 0},   // missing draw
        {{1, 1, 2}, 1, 3},    // repeated group elements count separately (CountMatches)
        {{}, 1, 0},
        {{0, 300, -4, 2}, 4, 1}, // values outside 1..N never match
    };
    for (const Case &c : cases) EXPECT_EQ(MatchesWithDraw(lot, c.group, c.draw), c.win);
    EXPECT_EQ(GetDrawSum(lot, 3), 15);
    EXPECT_EQ(GetDrawSum(lot, 3, true), 10); // the last ball in file order (5) is left out
    EXPECT_EQ(GetDrawSum(lot, 0), 0);
    EXPECT_EQ(GetDrawSum(lot, 7, true), 0);
}

TEST(History, GroupCounterMatchesCountMatches)
{
    // Exotic groups and balls: duplicates, values outside 0..255, negative values.
    const iArray groups[] = {{}, {5}, {5, 5, 7}, {300, 5, 300}, {-1, 0, 255, 256}, {1000000, -7}};
    const iArray ballsList[] = {{}, {5, 9}, {5, 5, 7}, {300, 300, 5}, {255, 0, -1}, {-7, 1000000, 3}};
    for (const iArray &g : groups)
        for (const iArray &b : ballsList) {
            // CountMatches counts each group element once if it occurs among the balls.
            int expected = 0;
            for (int v : g) expected += InArray(v, b);
            EXPECT_EQ(GroupCounter(g).Win(b.data(), b.size()), expected);
            EXPECT_EQ(CountMatches(g, b), expected);
        }
}

TEST(History, Counting)
{
    const Lottery lot = SmallLottery();
    // Number 1 is in draws 1, 3, 6.
    struct Case { int number; qint64 last, count; int expected; } contains[] = {
        {1, 6, 6, 3}, {1, 6, 3, 1}, {1, 5, 3, 1}, {1, 100, 1000, 3}, {10, 6, 6, 0}, {1, 6, 0, 0},
        {4, 0, 10, 0}, {1, INT_MAX, INT_MAX, 3},
    };
    for (const Case &c : contains)
        EXPECT_EQ(CountDrawsContaining(lot, c.number, c.last, c.count), c.expected) << c.number;

    // Group {1, 4, 7}: Wins by draw 1..6 = 1, 1, 1, 1, 1, 3.
    const iArray g{1, 4, 7};
    EXPECT_EQ(CountDrawsWithWin(lot, g, 6, 6, 1), 6);
    EXPECT_EQ(CountDrawsWithWin(lot, g, 6, 6, 2), 1);
    EXPECT_EQ(CountDrawsWithWin(lot, g, 5, 5, 2), 0);
    EXPECT_EQ(CountDrawsWithWin(lot, g, 6, 0, 1), 0);
    // Missing draws have a Win of 0: they count only when 0 reaches MinWin.
    EXPECT_EQ(CountDrawsWithWin(lot, g, 8, 4, 1), 2);
    EXPECT_EQ(CountDrawsWithWin(lot, g, 8, 4, 0), 4);
}

TEST(History, Skips)
{
    const Lottery lot = SmallLottery();
    struct Case { int number; qint64 draw; int skip; } cases[] = {
        {1, 7, 1},   // drawn in D-1
        {8, 7, 2},   // last in draw 5
        {6, 7, 5},   // last in draw 2
        {10, 7, 0},  // never drawn before D
        {1, 1, 0},   // nothing before the first draw
        {1, 6, 3},   // draw 6 itself excluded
        {1, 10, 4},  // D beyond NextDrawMax: missing draws count as distance
        {1, -3, 0},
    };
    for (const Case &c : cases) EXPECT_EQ(SkipOfNumber(lot, c.number, c.draw), c.skip) << c.number << "@" << c.draw;

    // Group {2, 3, 9}: Wins by draw 1..6 = 2, 0, 1, 2, 1, 0.
    const iArray g{2, 3, 9};
    struct GCase { qint64 draw; int minWin; int skip; } gcases[] = {
        {7, 1, 2}, {7, 2, 3}, {7, 3, 0}, {4, 2, 3}, {2, 2, 1}, {1, 1, 0}, {7, 0, 1}, {7, -5, 1},
    };
    for (const GCase &c : gcases) EXPECT_EQ(SkipOfGroup(lot, g, c.draw, c.minWin), c.skip) << c.draw << "/" << c.minWin;
}

TEST(History, WinHistory)
{
    const Lottery lot = SmallLottery();
    const iArray g{2, 3, 9}; // Wins by draw 1..6 = 2, 0, 1, 2, 1, 0
    struct Case { qint64 draw, count; int minWin; iArray expected; } cases[] = {
        {7, 6, 1, {0, 1, 2, 1, 0, 2}},   // newest first
        {7, 6, 2, {0, 0, 2, 0, 0, 2}},   // Wins below MinWin are 0
        {7, 3, 0, {0, 1, 2}},
        {7, 100, 1, {0, 1, 2, 1, 0, 2}}, // stops at the first missing draw (draw 0)
        {4, 2, 1, {1, 0}},
        {8, 3, 1, {}},                   // draw 7 is missing: stops at once
        {1, 5, 1, {}},
        {7, 0, 1, {}},
        {7, -1, 1, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(WinHistory(lot, g, c.draw, c.count, c.minWin), c.expected) << c.draw << " " << c.count;
        EXPECT_EQ(WinHistory(lot, g, c.draw, c.count, c.minWin), RefWinHistory(lot, g, c.draw, c.count, c.minWin));
    }
}

TEST(History, GroupSteps)
{
    const Lottery lot = SmallLottery();
    const iArray g{2, 3, 9}; // hit (Win >= 1) in draws 1, 3, 4, 5
    struct Case { qint64 draw, maxSpan; bool sortRest; int minWin; iArray expected; } cases[] = {
        {7, 100, false, 1, {2, 1, 1, 2}},  // from 7: 5, 4, 3, 1
        {7, 100, true, 1, {2, 1, 1, 2}},
        {7, 3, false, 1, {2, 1, 1}},       // Sum 2, 3, 4 > 3 stops
        {7, 0, false, 1, {2}},             // always at least one step
        {7, -10, false, 1, {2}},
        {7, 100, false, 2, {3, 3}},        // hits with Win >= 2: draws 4, 1
        {7, 100, false, 3, {}},
        {1, 100, false, 1, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GroupSteps(lot, g, c.draw, c.maxSpan, c.sortRest, c.minWin), c.expected) << c.draw << " " << c.maxSpan;

    // SortRest keeps the first step first and sorts the rest ascending.
    const Lottery big = RandomLottery(5, 36, 400, 11);
    const iArray g2{1, 2};
    const iArray plain = GroupSteps(big, g2, 401, 1000, false, 1);
    const iArray sorted = GroupSteps(big, g2, 401, 1000, true, 1);
    ASSERT_GT(plain.size(), 3u);
    EXPECT_EQ(sorted.front(), plain.front());
    EXPECT_TRUE(std::is_sorted(sorted.begin() + 1, sorted.end()));
    EXPECT_EQ(plain, RefGroupSteps(big, g2, 401, 1000, false, 1));

    // Progress: called per step; returning false stops with the steps found so far.
    int calls = 0;
    const iArray cut = GroupSteps(big, g2, 401, 1000, false, 1, [&](qint64 done, qint64 total) {
        EXPECT_EQ(total, 1000);
        EXPECT_GT(done, 0);
        return ++calls < 2;
    });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(cut, iArray(plain.begin(), plain.begin() + 2));
}

TEST(History, AgreesWithLiteralReference)
{
    const Lottery lot = RandomLottery(6, 45, 300, 3, 1001);
    std::mt19937 rng(5);
    for (int t = 0; t < 200; ++t) {
        iArray g;
        const int size = int(rng() % 12);
        for (int i = 0; i < size; ++i) g.push_back(int(rng() % 47)); // 0 and 46 never match
        const qint64 draw = 990 + qint64(rng() % 330);
        const int minWin = int(rng() % 4);
        const qint64 count = qint64(rng() % 350) - 5;
        EXPECT_EQ(SkipOfGroup(lot, g, draw, minWin), RefSkipOfGroup(lot, g, draw, minWin));
        EXPECT_EQ(WinHistory(lot, g, draw, count, minWin), RefWinHistory(lot, g, draw, count, minWin));
        EXPECT_EQ(GroupSteps(lot, g, draw, 200, t % 2, minWin), RefGroupSteps(lot, g, draw, 200, t % 2, minWin));
        EXPECT_EQ(MatchesWithDraw(lot, g, draw), IsDrawKnown(lot, draw) ? RefWin(lot, g, draw) : 0);
        int withWin = 0;
        for (qint64 d = draw; d > draw - count; --d) withWin += RefWin(lot, g, d) >= std::max(minWin, 1);
        EXPECT_EQ(CountDrawsWithWin(lot, g, draw, count, std::max(minWin, 1)), withWin);
    }
}

TEST(History, FormatSteps)
{
    struct Case { iArray steps; const char *text; } cases[] = {
        {{}, "    .   ..   "},
        {{4}, "    4   ..   "},
        {{2, 2, 1}, "    2   ..   2 1 "},
        {{123456, 10}, "123456   ..   10 "},
    };
    for (const Case &c : cases) EXPECT_EQ(FormatSteps(c.steps), QString::fromUtf8(c.text));
}

TEST(History, WinCodes)
{
    struct From { int w1, w2, w3, code; } from[] = {
        {2, 1, 2, 212}, {10, 0, 0, -1}, {0, 0, 7, 7}, {9, 9, 9, 999}, {0, -1, 0, -1}, {0, 0, 10, -1},
    };
    for (const From &c : from) EXPECT_EQ(CodeFromDigits(c.w1, c.w2, c.w3), c.code);

    struct To { int code; iArray digits; const char *text; } to[] = {
        {212, {2, 1, 2}, "212"}, {7, {0, 0, 7}, "007"}, {12, {0, 1, 2}, "012"}, {-1, {-1, -1, -1}, "xxx"},
        {-212, {-1, -1, -1}, "xxx"}, {1234, {-1, 3, 4}, "x34"}, {0, {0, 0, 0}, "000"},
    };
    for (const To &c : to) {
        EXPECT_EQ(CodeToDigits(c.code), c.digits) << c.code;
        EXPECT_EQ(WinCodeText(c.code), QString::fromUtf8(c.text)) << c.code;
    }
    EXPECT_EQ(WinCodeToText({}), "xxx");
    EXPECT_EQ(WinCodeToText({1, 2}), "xxx");
    EXPECT_EQ(WinCodeToText({1, 12, -3, 4}), "1xx");

    // Wins of three groups; a Win above 9 becomes -1; empty balls give an empty code.
    const iArray balls{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(WinCodeOfGroups({1, 2, 40}, {3}, {41}, balls), (iArray{2, 1, 0}));
    EXPECT_EQ(WinCodeOfGroups(balls, {3}, {}, balls), (iArray{-1, 1, 0}));
    EXPECT_TRUE(WinCodeOfGroups({1}, {2}, {3}, {}).empty());
}

TEST(History, WinTotal)
{
    struct Case { int win, total; const char *cell; } cases[] = {
        {0, 5, " 0.5 "}, {2, 12, " 2.12"}, {12, 36, "12.36"}, {0, 0, " 0.0 "}, {3, 123, " 3.123"},
    };
    for (const Case &c : cases) EXPECT_EQ(WinTotalCell(c.win, c.total), QString::fromUtf8(c.cell));

    const Lottery lot = SmallLottery();
    EXPECT_EQ(CurrentWin(lot, {1, 2}, 1), 2);
    EXPECT_EQ(CurrentWin(lot, {10}, 1), 0);
    EXPECT_EQ(CurrentWin(lot, {1, 2}, 7), -1); // the analysed draw has no balls yet

    EXPECT_EQ(WinTotalHistoryRow("Hot: ", {2, 0}, {12, 5, 7}), "Hot:  2.12   0.5   ");
    EXPECT_EQ(HistoryRow("Hot:", {1, 12}, 3), "Hot:  1 12");
    EXPECT_EQ(DrawHistoryHeader(100, 10, ". Win.Total History <-- <--"),
              QString(29, ' ') + "<-- <-- ## 99 - 90. Win.Total History <-- <--");
    EXPECT_EQ(DrawHistoryHeader(100, 3, ". x", "  "), "  <-- <-- ## 99 - 97. x");
}

TEST(History, AnalysedDraw)
{
    const Lottery lot = SmallLottery();
    EXPECT_TRUE(IsDrawKnown(lot, 1));
    EXPECT_TRUE(IsDrawKnown(lot, 6));
    EXPECT_FALSE(IsDrawKnown(lot, 7));
    EXPECT_FALSE(IsDrawKnown(lot, 0));
    EXPECT_EQ(ClampAnalysedDraw(lot, 100), 7);
    EXPECT_EQ(ClampAnalysedDraw(lot, -100), 1);
    EXPECT_EQ(ClampAnalysedDraw(lot, 4), 4);
    EXPECT_EQ(ClampAnalysedDraw(lot, LLONG_MAX), 7);
}
