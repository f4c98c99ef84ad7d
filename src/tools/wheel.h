#pragma once
// Wheeling systems. A wheel is a set of tickets of k numbers taken from the v numbers a player
// chose, with the guarantee "t if m": whenever m of the drawn numbers are among the v, at least
// one ticket holds at least t of them.
//
// The v numbers are handled as bit positions 0..v-1 of a 64-bit mask (v <= 64), a ticket as the
// mask of its positions. The guarantee is checked exactly, over every m-subset of the v numbers.
#include "common/types.h"

#include <cstdint>
#include <optional>
#include <vector>

using WheelMask = std::uint64_t;

struct WheelParams {
    int v = 0; // numbers to wheel
    int k = 0; // numbers per ticket
    int t = 0; // guaranteed matches ...
    int m = 0; // ... if m drawn numbers are among the v
};

// Largest count of m-subsets a wheel is built or checked over (the coverage table holds one
// counter per subset).
inline constexpr qint64 WheelMaxSubsets = 5'000'000;

// Why (v, k, t, m) cannot be wheeled here, in the given language; empty when it can. drawnK is
// the lottery's K (m cannot exceed it).
QString WheelParamsError(const WheelParams &p, int drawnK, Lang lang);

// The Schönheim lower bound of a covering with guarantee t if t: no wheel of (v, k, t, t) has
// fewer tickets. L(v, k, t) = ceil(v/k * L(v-1, k-1, t-1)), L(., ., 0) = 1. Saturates at
// INT64_MAX.
qint64 SchoenheimBound(int v, int k, int t);

// Exact check of a wheel: for every m-subset of the v numbers, the best match of any ticket.
struct WheelCheck {
    qint64 subsets = 0;            // C(v, m)
    std::vector<qint64> bestMatch; // [j]: subsets whose best match is j, j = 0..m
    bool holds = false;            // every subset has a best match >= t
};
// `progress` (may be empty) gets (subsets done, subsets) at a coarse grain; returning false
// cancels (std::nullopt).
std::optional<WheelCheck> CheckWheel(const std::vector<WheelMask> &tickets, const WheelParams &p,
                                     const ProgressFn &progress = {});

// Search for a small wheel: a greedy start, then simulated annealing over ticket swaps with one
// ticket fewer each time the guarantee is reached again, until `seconds` have passed, the
// Schönheim bound is reached (t = m), or `progress` returns false. Always returns a wheel that
// holds the guarantee (the best found; the greedy one at least). Reproducible for a given seed
// as long as the time budget does not cut the search short.
struct WheelSearchResult {
    std::vector<WheelMask> tickets; // sorted
    qint64 greedySize = 0;
    bool cancelled = false;
    bool optimal = false; // equals the Schönheim bound
};
// progress receives (elapsed ms, budget ms).
WheelSearchResult GenerateWheel(const WheelParams &p, double seconds, std::uint32_t seed,
                                const ProgressFn &progress = {});

// Tickets as numbers: position i of a mask stands for numbers[i].
iArray2D WheelTicketsAsNumbers(const std::vector<WheelMask> &tickets, const iArray &numbers);
// Tickets given as numbers (a table from the clipboard or a file) as masks over `numbers`;
// numbers outside the set are ignored. A row keeps only its distinct numbers.
std::vector<WheelMask> WheelTicketsFromNumbers(const iArray2D &rows, const iArray &numbers);
