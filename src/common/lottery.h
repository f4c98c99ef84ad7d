#pragma once
// The lottery value handed to every computation: K of N, the draws and derived numbers.
#include "common/types.h"
#include <QtGlobal>
#include <climits>

struct Lottery {
    int K = 0; // numbers drawn per draw
    int N = 0; // largest number (at most 255)
    // Row i = [draw number, ball 1 .. ball K] in file and drawing order; draw numbers are
    // consecutive, so the row of draw d is d - firstDrawNumber.
    iArray2D draws;
    int firstDrawNumber = 1; // draw number of the first row; 1 when empty
    int nextDrawMax = 1;     // last draw number + 1; 1 when empty

    // Recomputes firstDrawNumber and nextDrawMax from the table. A checked table never ends at
    // INT_MAX (CheckDrawsTable refuses that draw number); an unchecked one saturates there
    // instead of overflowing.
    void ComputeDerived()
    {
        if (draws.empty() || draws.front().empty() || draws.back().empty()) {
            firstDrawNumber = 1;
            nextDrawMax = 1;
        } else {
            firstDrawNumber = draws.front()[0];
            const int last = draws.back()[0];
            nextDrawMax = last == INT_MAX ? INT_MAX : last + 1;
        }
    }
    bool Empty() const { return draws.empty(); }
    int LastDraw() const { return nextDrawMax - 1; }
    // The row of draw d, or nullptr for a missing draw.
    const iArray *Row(qint64 d) const
    {
        if (draws.empty()) return nullptr;
        const qint64 i = d - qint64(firstDrawNumber);
        if (i < 0 || i >= qint64(draws.size())) return nullptr;
        return &draws[size_t(i)];
    }
};

// Forecast "Combinations" and "Past matches" are disabled at or above this many combinations.
constexpr double CombinationsLimit = 100000000.0;
