#pragma once
// The bonus table: for a draw t, every possible even count (0 .. K) and consecutive count
// (0 .. K-1) scored by how often that value followed the value of the latest draw t-1, and the
// Karnauh pairs of t. The pools turn these scores into row bonuses (tools/pool.h).
//
// A bonus is -100 (a rare follower) or a level 0 .. 4 (4 = the most frequent follower of the
// latest value). Computation, for draw t and one kind of count:
//  1. Seq[j] = the count of draw t-1-j, j = 0 .. 10*W10 - 1 (W10 = Round(10N/K); a draw
//     outside the table counts 0). Seq[0] is the latest draw.
//  2. C(v) = how many transitions Seq[j+1] -> Seq[j] (older to newer) go from Seq[0] to v.
//  3. S = sum of C(v); P(v) = Round(1000 C(v) / S); M = max P; if M != 0, P(v) = Round(100 P(v) / M);
//     level = 0 if P <= 20, 1 if <= 40, 2 if <= 60, 3 if <= 80, else 4.
//  4. If S != 0 and C(v) / S < 0.05, C(v) counts as 0. C(v) = 0 and level 0 give -100; every other
//     value gets its level.
// When no transition leaves the latest value (S = 0: it never occurred before in the window)
// every level is 0 and every value gets -100; nothing divides by zero.
// Every Round is half-to-even and exact (integer arithmetic).
//
// The table keeps its rows until SetNext is called with another draw. It holds no reference to
// the lottery: each call that computes takes it, and the table must only ever be used with one
// lottery (the shell makes a new MainBonusTable at every Restart).
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"

class TBonusTable {
public:
    int Next = 0;          // the draw the rows are for (valid once Computed())
    iArray2D Even;         // rows [value, bonus], value = 0 .. K
    iArray2D Consecutive;  // rows [value, bonus], value = 0 .. K-1
    iArray2D Karnauh;      // the Karnauh pairs: CreateKarnauhAutoFilter(Next, 2)

    // If `next` differs from Next (or nothing was computed yet): Next = next, then Refresh.
    // Otherwise nothing.
    void SetNext(const Lottery &lottery, int next);
    // Recomputes Even, Consecutive and Karnauh for Next.
    void Refresh(const Lottery &lottery);
    bool Computed() const { return computed_; }

    // The bonus of an even / consecutive count: the bonus of its row, 0 when it has no row.
    int EvenBonus(int count) const;
    int ConsecutiveBonus(int count) const;
    // True when some Karnauh pair shares exactly 2 numbers with `range` (its BonusKarnauh is
    // then -100).
    bool HoldsKarnauhPair(const iArray &range) const;

    // Print: appends the table (Russian texts only): "Таблица Бонусов для тиража #" + Next, the
    // even and consecutive rows with their bonuses ("." for -100), the Karnauh pairs with the
    // balls of draw Next in red, each block closed by a rule of 62 "-" and a blank line.
    void Print(Report &r, const Lottery &lottery) const;

private:
    bool computed_ = false;
};

// The bonus rows [value, bonus] for value = 0 .. maxValue from a series of counts, Seq[0] the
// latest (step 2-4 above).
iArray2D BonusRows(const iArray &seq, int maxValue);

// What "Print" of the tests panel shows: the view cleared, SetNext(draw), Print.
Report BonusTableReport(const Lottery &lottery, int draw);

inline constexpr const char *BonusTableCommand = "bonus-table";
