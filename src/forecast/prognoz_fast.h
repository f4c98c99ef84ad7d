#pragma once
// The fast forecast engine's shared state: the filters compiled into tables and bit masks, the
// per-unit results and what the enumeration workers share. Used by the engine
// (prognoz_engine.cpp) and its worker (prognoz_worker.cpp) only.
#include "forecast/prognoz_engine.h"

#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace prognoz_fast {

using u64 = std::uint64_t;

struct M256 {
    u64 w[4] = {0, 0, 0, 0};
    void Set(int v) { w[v >> 6] |= u64(1) << (v & 63); }
    void Reset(int v) { w[v >> 6] &= ~(u64(1) << (v & 63)); }
    bool Test(int v) const { return (w[v >> 6] >> (v & 63)) & 1; }
};

// The filter stages in chain order: stage s has the filter number PrognozFilterNumbers[s].
enum Stage : int {
    StEven = 0, StSleepy, StSum, StFirstLast, StHotCold, StDiff, StKarnauh, StFirstLastAuto,
    StRange0, // .. StRange0 + 9
    StageCount = 18
};

// Everything the workers read, prepared once before the enumeration.
struct Compiled {
    int K = 0, N = 0, n = 0, W = 1;
    std::uint8_t src[256] = {};
    std::vector<M256> candAfter; // [p + 1]: the source values at positions > p, p = -1 .. n-1
    int nActive = 0;
    int active[StageCount] = {};
    bool on[StageCount] = {};
    // 01, 02
    std::uint8_t evenOK[260] = {}, sleepyOK[260] = {};
    M256 evenMask, oddMask;
    std::vector<M256> evenPass; // [even count of the prefix]: the allowed last numbers
    // 03
    std::vector<u64> sumBits;
    // 04
    std::uint8_t firstOK[256] = {};
    M256 lastMask;
    // 05
    std::uint8_t heatClass[256] = {};
    M256 classMask[8];
    int nClasses = 0;
    int classList[8] = {};
    int hotCap = 1;
    std::vector<std::uint8_t> hotOK; // [(h * (cap+1) + w) * (cap+1) + c]
    // For K <= 32: the prefix's counts packed as (h * K + w) * K + c, and for each packed
    // value the allowed last numbers.
    bool hotTable = false;
    int classInc[8] = {};
    std::vector<M256> hotPass;
    // 06
    std::uint8_t zone[256] = {}; // bit i: the gap value is in zone i+1
    int diffCap = 1;
    std::vector<std::uint8_t> diffOK;
    // For K <= 32: zone counts packed as (z1 * K + z2) * K + z3, what each gap value adds to
    // them, and whether a packed count passes.
    bool diffTable = false;
    int zoneInc[256] = {};
    std::vector<std::uint8_t> diffPass;
    // 07
    M256 kDup;
    std::vector<M256> kUnion; // [v]: every number sharing a group with v
    // 08
    std::vector<M256> fl08; // [first]: the allowed last numbers
    // 10..19
    M256 rangeMask[10];
    std::uint8_t winOK[10][260] = {};
    int nRanges = 0;
    int rangeList[10] = {};
    // For counting whole subtrees: even numbers at positions >= q, sums of the first q numbers,
    // and ranks (how many allowed values lie below x) of the count and sum sets.
    int evenAfter[257] = {};
    int srcSum[257] = {};
    int evenRank[261] = {}, sleepyRank[261] = {};
    int winRank[10][261] = {};
    std::vector<int> sumRank;
    // binomials C(a, b), a <= n, b <= K
    std::vector<qint64> binom;
    qint64 Binom(int a, int b) const { return (a < 0 || b < 0 || b > a) ? 0 : binom[size_t(a) * size_t(K + 1) + size_t(b)]; }

    bool HotOK(int h, int w, int c) const
    {
        const int cap = hotCap, d = cap + 1;
        return hotOK[size_t((std::min(h, cap) * d + std::min(w, cap)) * d + std::min(c, cap))];
    }
    bool DiffOK(int a, int b, int c) const
    {
        const int cap = diffCap, d = cap + 1;
        return diffOK[size_t((std::min(a, cap) * d + std::min(b, cap)) * d + std::min(c, cap))];
    }
};

// What one unit (a prefix of leading positions) produced.
struct UnitResult {
    qint64 total = 0;
    // Per active stage j: combinations that passed it. Those that reached it are the ones that
    // passed stage j-1 (all of them for j = 0).
    qint64 out[StageCount] = {};
    qint64 kept = 0;
    qint64 stored = 0; // the first `stored` kept rows are in `blocks`
    std::vector<std::pair<std::unique_ptr<std::uint8_t[]>, qint64>> blocks; // bytes, rows
};

// Shared by the workers of one run.
struct RunShared {
    const Compiled *c = nullptr;
    std::vector<std::uint8_t> unitPos; // p positions per unit
    int p = 0;
    int units = 0;
    std::vector<UnitResult> results;
    std::unique_ptr<std::atomic<qint64>[]> published; // kept so far, per unit
    qint64 storeLimit = 0;
    std::atomic<int> next{0};
    std::atomic<qint64> done{0};
    std::atomic<bool> cancel{false};
    std::atomic<int> running{0};
    std::mutex m;
    std::condition_variable cv;

    // A lower bound of the kept rows of all units before `u`.
    qint64 KeptBefore(int u) const
    {
        qint64 s = 0;
        for (int i = 0; i < u; ++i) s += published[size_t(i)].load(std::memory_order_relaxed);
        return s;
    }
};

// Runs the enumeration workers of one run on the calling thread until no unit is left or the
// run is cancelled; `afterUnit` (may be null) is called after each unit and returns false to
// cancel. The worker source is compiled twice: RunWorkersPopcnt for processors with a
// population-count instruction (the inner loop's most frequent operation; without the
// instruction it becomes a library call), RunWorkersPlain for any processor. Where the compiler
// cannot target the instruction, RunWorkersPopcnt is the plain worker under another name.
void RunWorkersPlain(RunShared &sh, int W, const std::function<bool()> *afterUnit);
void RunWorkersPopcnt(RunShared &sh, int W, const std::function<bool()> *afterUnit);

} // namespace prognoz_fast
