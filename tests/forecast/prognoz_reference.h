/*
 * Recomputes a forecast by brute force, so tests can compare it with the engine. Run walks every
 * K-of-n index set over the source numbers and turns each into a combination. Passes then applies
 * the filters in the order of PrognozFilterNumbers, stopping at the first rejection. Each filter
 * records an acceptance or a denial, so later filters see only what earlier ones let through. Kept
 * combinations are all counted but stored only up to the limit. AutoChoice picks one row index per
 * equal block of rows with a 32-bit linear congruential step.
 */
#pragma once
// A literal reference of the forecast, written straight from the rules and independent of the
// engine's and the filters' code: NextCombinationIndex over positions, each filter test applied
// to each combination in turn, the chain stopping at the first rejection, rows stored up to the
// store limit; and the automatic choice with the 32-bit generator.
#include "common/arrays.h"
#include "forecast/prognoz_engine.h"

#include <algorithm>
#include <cmath>

namespace ref {

inline bool In(const iArray &set, int v) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Elements of a that occur in b, repeats of a counted.
inline int Matches(const iArray &a, const iArray &b)
{
    int n = 0;
    for (int x : a) n += In(b, x);
    return n;
}

// A negative entry in a code row matches any count, and one matching row is enough. An empty code
// list gives false, which is why callers test for emptiness first. Each row needs at least three
// entries. Example: code {-1, 1, -1} accepts counts (0, 1, 4) but not (0, 2, 4).
inline bool CodeOk(const iArray2D &codes, int a, int b, int c)
{
    for (const iArray &code : codes) {
        const int v[3] = {a, b, c};
        bool ok = true;
        for (int i = 0; i < 3; ++i)
            if (code[size_t(i)] >= 0 && code[size_t(i)] != v[i]) ok = false;
        if (ok) return true;
    }
    return false;
}

// Filters 1 to 8 are the fixed tests, and a filter with an empty setting accepts. Any other number
// is an any-range filter with index no - 10, so it must lie within AnyRange's size.
inline bool Passes(int no, const iArray &combi, const TPrognozFilters &f)
{
    const int N = f.LottoN;
    const int first = combi.front(), last = combi.back(); // combinations are ascending
    switch (no) {
    case 1: {
        int even = 0;
        for (int v : combi) even += v % 2 == 0;
        return f.Even.empty() || In(f.Even, even);
    }
    case 2: {
        int pairs = 0;
        for (size_t i = 1; i < combi.size(); ++i) pairs += combi[i] - combi[i - 1] == 1;
        // The numbers wrap round a ring, so a combination holding both 1 and N gains one pair.
        // With N = 20, {1, 5, 9, 14, 20} has one pair.
        if (In(combi, 1) && In(combi, N)) ++pairs;
        return f.Sleepy.empty() || In(f.Sleepy, pairs);
    }
    case 3: {
        int sum = 0;
        for (int v : combi) sum += v;
        return f.SumBalls.empty() || In(f.SumBalls, sum);
    }
    case 4:
        return (f.FirstBall.empty() || In(f.FirstBall, first)) && (f.LastBall.empty() || In(f.LastBall, last));
    case 5:
        // The combination's counts of hot, warm and cold numbers are what the codes are matched
        // against.
        return f.HotColdWinCode.empty()
            || CodeOk(f.HotColdWinCode, Matches(combi, f.Hot), Matches(combi, f.Warm), Matches(combi, f.Cold));
    case 6: {
        if (f.DifferencesWinCode.empty()) return true;
        iArray gaps;
        for (size_t i = 1; i < combi.size(); ++i) gaps.push_back(combi[i] - combi[i - 1]);
        // The wrap gap first + N - last closes the ring, so there are as many gaps as numbers.
        gaps.push_back(first + N - last);
        std::sort(gaps.begin(), gaps.end());
        // After sorting, the largest gap is dropped. For N = 20 and {3, 7, 8, 15, 18} the gaps are
        // 4, 1, 7, 3, 5, sorted 1, 3, 4, 5, 7; the 7 is dropped.
        gaps.pop_back();
        return CodeOk(f.DifferencesWinCode, Matches(gaps, f.DiffZone1), Matches(gaps, f.DiffZone2),
                      Matches(gaps, f.DiffZone3));
    }
    case 7:
        for (const iArray &g : f.KarnauhAutoFilter)
            if (Matches(g, combi) > 1) return false;
        return true;
    case 8:
        // A minimum skip below 1 switches the skip test off.
        if (f.FirstLastMinSkip >= 1 && !f.MinSkipTest(f.NextTira, first, last, f.FirstLastMinSkip)) return false;
        if (!f.FirstLastSize.empty() && !In(f.FirstLastSize, last - first)) return false;
        if (!f.FirstLastDistance.empty()) {
            // The previous draw's first and last ball are its smallest and largest numbers, or 0
            // and 0 without a previous draw. The distance is the rounded Euclidean distance
            // between the two (first, last) points: (3, 18) against (1, 20) gives sqrt(8), rounded
            // to 3.
            const int pf = f.FirstLastPreviousTira.empty() ? 0 : *std::min_element(f.FirstLastPreviousTira.begin(), f.FirstLastPreviousTira.end());
            const int pl = f.FirstLastPreviousTira.empty() ? 0 : *std::max_element(f.FirstLastPreviousTira.begin(), f.FirstLastPreviousTira.end());
            const int d = int(std::lround(std::sqrt(double((first - pf) * (first - pf) + (last - pl) * (last - pl)))));
            if (!In(f.FirstLastDistance, d)) return false;
        }
        return true;
    default: {
        const size_t i = size_t(no - 10);
        // When the range is set but its win set is empty, In finds nothing, so every combination
        // is rejected.
        return f.AnyRange[i].empty() || In(f.AnyRangeWin[i], Matches(combi, f.AnyRange[i]));
    }
    }
}

// total counts every combination visited, and filtered counts those passing all filters. stats is
// indexed by filter number.
struct Result {
    qint64 total = 0;
    qint64 filtered = 0;
    iArray2D rows; // the first storeLimit kept rows
    FilterStatistics stats{};
};

inline Result Run(const TPrognozFilters &f, int K, const iArray &source, qint64 storeLimit)
{
    Result r;
    const int n = int(source.size());
    // K below 1 or too few source numbers returns zero totals and no rows.
    if (K < 1 || n < K) return r;
    const qint64 count = BinomialInt(K, n);
    iArray idx;
    // Indexes are 1-based positions into source, starting at 1..K, and the loop runs
    // BinomialInt(K, n) times.
    for (int i = 1; i <= K; ++i) idx.push_back(i);
    iArray combi;
    for (qint64 c = 0; c < count; ++c) {
        combi.clear();
        for (int i : idx) combi.push_back(source[size_t(i - 1)]);
        ++r.total;
        bool ok = true;
        // The break stops at the first denial, so a filter's Accepted plus Denied equals the
        // combinations that reached it.
        for (int no : PrognozFilterNumbers) {
            if (Passes(no, combi, f)) {
                ++r.stats[size_t(no)].Accepted;
            } else {
                ++r.stats[size_t(no)].Denied;
                ok = false;
                break;
            }
        }
        if (ok) {
            // Rows past storeLimit are not stored but are still counted in filtered.
            if (qint64(r.rows.size()) < storeLimit) r.rows.push_back(combi);
            ++r.filtered;
        }
        NextCombinationIndex(idx, n);
    }
    return r;
}

// The automatic choice as row indexes.
inline std::vector<qint64> AutoChoice(qint64 rows, qint64 wanted, std::uint32_t seed)
{
    std::vector<qint64> out;
    // If wanted is below 1, nothing is returned. If wanted is at or above rows, every index
    // 0..rows-1 is returned.
    if (wanted < 1) return out;
    if (wanted < rows) {
        // The rows split into wanted blocks of rows / wanted each, at least 1, and the rows past
        // wanted * block are never picked. With 100 rows and 7 wanted, block is 14 and the picks
        // fall in 0..97.
        const qint64 block = std::max<qint64>(1, rows / wanted);
        std::uint32_t s = seed;
        for (qint64 r = 0; r < wanted; ++r) {
            // The state advances as s * 134775813 + 1 modulo 2^32, so the same seed gives the same
            // picks.
            s = std::uint32_t(std::uint64_t(s) * 134775813u + 1u);
            // Since s < 2^32, the high 32 bits of s * block give an offset in [0, block) inside
            // block r.
            out.push_back(r * block + qint64((std::uint64_t(s) * std::uint64_t(block)) >> 32));
        }
    } else {
        for (qint64 r = 0; r < rows; ++r) out.push_back(r);
    }
    return out;
}

} // namespace ref
