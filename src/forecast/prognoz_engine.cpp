/*
 * Enumerates every K-element combination of the forecast's source numbers, passes each through the
 * filter chain, and stores up to a limit of the accepted rows as byte blocks in a KeptRows table.
 * There are two paths. TPrognozExt::ReCalculate walks the combinations in lexicographic order and
 * calls TestCombi on each one. The fast engine in TMainPrognoz::ReCalculate first compiles the
 * filters into lookup tables and bit masks (Compile), splits the walk into units with fixed
 * leading positions (MakeUnits), runs workers that share one RunShared, and then joins the unit
 * results in unit order into the table and the per-filter statistics. SetTotalTable must run
 * before either walk. GetPrognozAuto and PlanShowPrognoz work on the finished table.
 */
#include "forecast/prognoz_engine.h"
#include "forecast/prognoz_fast.h"

#include "common/arrays.h"
#include "common/binomial_digits.h"
#include "common/report.h"
#include "common/combi_counters.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

// ================================================================================================
// KeptRows

const std::uint8_t *KeptRows::Row(qint64 i) const
{
    // The block holding row i: the last block whose start is <= i.
    auto it = std::upper_bound(blocks_.begin(), blocks_.end(), i,
                               [](qint64 v, const Block &b) { return v < b.start; });
    // upper_bound gives the first block starting after i, so the block before it holds i. Starts
    // ascend because AppendBlock gives each new block the running count as its start. Example:
    // blocks starting at 0 and 4096 with i = 5000 give the second block at offset 904. Requires 0
    // <= i < count_.
    const Block &b = *(it - 1);
    return b.bytes.get() + size_t(i - b.start) * size_t(k_);
}

iArray KeptRows::RowArray(qint64 i) const
{
    const std::uint8_t *r = Row(i);
    return iArray(r, r + k_);
}

iArray2D KeptRows::ToTable(qint64 first, qint64 count) const
{
    iArray2D t;
    if (first < 0) first = 0;
    // A negative count means "to the end". Example: count_ = 10, first = 8, count = 5 gives last =
    // 10, so two rows are returned.
    qint64 last = count < 0 ? count_ : std::min(count_, first + count);
    if (first >= last) return t;
    t.reserve(size_t(last - first));
    for (qint64 i = first; i < last; ++i) t.push_back(RowArray(i));
    return t;
}

// Counts only the rows that were appended, at K bytes each, not any unused tail of a block's
// buffer.
qint64 KeptRows::BytesHeld() const { return count_ * k_; }

void KeptRows::Clear()
{
    blocks_.clear();
    count_ = 0;
}

void KeptRows::AppendBlock(std::unique_ptr<std::uint8_t[]> bytes, qint64 rows)
{
    // A block of no rows is not kept, and its buffer is released with the dropped unique_ptr.
    if (rows <= 0) return;
    blocks_.push_back(Block{std::move(bytes), rows, count_});
    count_ += rows;
}

// ================================================================================================
// Random seed

std::uint32_t Lcg32::ClockSeed()
{
    // The tick count is cut to its low 32 bits, which are the bits that differ between calls.
    return std::uint32_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// ================================================================================================
// The generic enumerator

namespace {

// Exact C(n, k) for 0 <= k; 0 when k > n; saturates at INT64_MAX.
qint64 ExactBinomial(qint64 n, qint64 k)
{
    if (k < 0 || n < 0 || k > n) return 0;
    // C(n, k) equals C(n, n - k), so the loop runs over the smaller of the two.
    k = std::min(k, n - k);
    unsigned __int128 r = 1;
    for (qint64 i = 1; i <= k; ++i) {
        // Before step i, r holds C(n-k+i-1, i-1), and multiplying it by (n-k+i) gives i * C(n-k+i,
        // i). Example for C(5, 2): i = 1 gives 4, then i = 2 gives 4 * 5 / 2 = 10.
        r = r * unsigned(n - k + i) / unsigned(i); // exact: r * (n-k+i) is divisible by i
        if (r > (unsigned __int128)INT64_MAX) return INT64_MAX;
    }
    return qint64(r);
}

// Calls progress at most every ~40 ms; returns false to cancel.
class ProgressThrottle {
public:
    ProgressThrottle(const ProgressFn &fn, int ms)
        : fn_(fn), ms_(ms), last_(std::chrono::steady_clock::now())
    {
    }
    // The first call goes through only after ms has passed since construction. fn_ is held by
    // reference, so the ProgressFn must outlive the throttle.
    bool operator()(qint64 done, qint64 total)
    {
        if (!fn_) return true;
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < std::chrono::milliseconds(ms_)) return true;
        last_ = now;
        return fn_(done, total);
    }

private:
    const ProgressFn &fn_;
    int ms_;
    std::chrono::steady_clock::time_point last_;
};

} // namespace

// The base forecast has no filters, so it accepts every combination.
bool TPrognozExt::TestCombi(const iArray &) { return true; }

void TPrognozExt::Clear()
{
    SourceRange.clear();
    PrognozTable.Clear();
    CombiSize = 0;
    NumCombTotal = 0;
    NumCombFiltered = 0;
    NumCombPrognoz = 0;
}

// Resets the table and the counters, then refuses when C(n, K) exceeds PrognozMaxCombinations. The
// number of rows to store is the count capped by storeLimit, with a negative limit treated as 0.
// Example: 20 numbers with K = 6 give 38760 combinations, and a storeLimit of 1000000 stores all
// 38760 of them.
PrognozRun TPrognozExt::SetTotalTable(qint64 storeLimit)
{
    PrognozTable = KeptRows(CombiSize);
    NumCombTotal = 0;
    NumCombFiltered = 0;
    NumCombPrognoz = 0;
    // NumCombTotal stays 0, so ReCalculate stops early on the NumCombTotal check. The same happens
    // when K > n, because ExactBinomial returns 0.
    if (CombiSize < 1) return PrognozRun::Done; // no combination of nothing
    const qint64 count = ExactBinomial(qint64(SourceRange.size()), CombiSize);
    if (count > PrognozMaxCombinations) return PrognozRun::Refused;
    NumCombTotal = count;
    NumCombPrognoz = std::min(count, std::max<qint64>(storeLimit, 0));
    return PrognozRun::Done;
}

PrognozRun TPrognozExt::ReCalculate(const ProgressFn &progress, const EngineOptions &opt)
{
    if (SetTotalTable(opt.storeLimit) == PrognozRun::Refused) return PrognozRun::Refused;
    const int k = CombiSize;
    const int n = int(SourceRange.size());
    if (NumCombTotal == 0) return PrognozRun::Done;
    ProgressThrottle throttle(progress, opt.progressMs);
    // idx holds positions into SourceRange and starts at the first combination, 0..k-1.
    std::vector<int> idx(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) idx[size_t(i)] = i;
    iArray combi(static_cast<size_t>(k));
    // Rows are gathered in blocks of up to 4096 rows.
    const qint64 blockRows = 4096;
    std::unique_ptr<std::uint8_t[]> block;
    qint64 inBlock = 0;
    auto flush = [&] {
        if (inBlock > 0) PrognozTable.AppendBlock(std::move(block), inBlock);
        inBlock = 0;
    };
    // The count bound and the break when no position can grow end the loop together.
    for (qint64 c = 0; c < NumCombTotal; ++c) {
        for (int i = 0; i < k; ++i) combi[size_t(i)] = SourceRange[size_t(idx[size_t(i)])];
        if (TestCombi(combi)) {
            // Only the first NumCombPrognoz accepted rows are stored, but every accepted row is
            // counted in NumCombFiltered.
            if (NumCombFiltered < NumCombPrognoz) {
                // A buffer is allocated only when a block starts, so a buffer already moved out by
                // flush is never written.
                if (inBlock == 0) block.reset(new std::uint8_t[size_t(blockRows * k)]);
                for (int i = 0; i < k; ++i) block[size_t(inBlock * k + i)] = std::uint8_t(combi[size_t(i)]);
                if (++inBlock == blockRows) flush();
            }
            ++NumCombFiltered;
        }
        // Next combination of positions in lexicographic order.
        int j = k - 1;
        while (j >= 0 && idx[size_t(j)] == n - k + j) --j;
        if (j < 0) break;
        ++idx[size_t(j)];
        for (int i = j + 1; i < k; ++i) idx[size_t(i)] = idx[size_t(i - 1)] + 1;
        // Progress and cancel are checked once every 65536 combinations. On cancel, the rows
        // gathered so far are flushed into the table before returning.
        if ((c & 0xFFFF) == 0xFFFF && !throttle(c + 1, NumCombTotal)) {
            flush();
            return PrognozRun::Cancelled;
        }
    }
    flush();
    return PrognozRun::Done;
}

// ================================================================================================
// TMainPrognoz: the chain on one combination

bool TMainPrognoz::TestCombi(const iArray &combi)
{
    // Filters run in PrognozFilterNumbers order, and the first refusal stops the chain. Later
    // filters therefore count only combinations that reached them, so for each filter Accepted +
    // Denied equals the combinations that reached it.
    for (int no : PrognozFilterNumbers) {
        if (Filters.Test(no, combi)) {
            ++FiltersStatistics[size_t(no)].Accepted;
        } else {
            ++FiltersStatistics[size_t(no)].Denied;
            return false;
        }
    }
    return true;
}

void TMainPrognoz::Clear()
{
    TPrognozExt::Clear();
    NextTira = 0;
    NumCombAuto = 0;
    FiltersStatistics = FilterStatistics{};
    AutoRows.clear();
    Export = ExportKind::None;
}

PrognozRun TMainPrognoz::ReCalculateLiteral(const ProgressFn &progress, const EngineOptions &opt)
{
    // TestCombi adds to the statistics, so they are reset before every literal run.
    FiltersStatistics = FilterStatistics{};
    return TPrognozExt::ReCalculate(progress, opt);
}

// ================================================================================================
// The fast engine

namespace {

using namespace prognoz_fast;

// Largest non-negative code value, capped at `limit`; the count clamp of a code table.
int CodeCap(const iArray2D &codes, int limit)
{
    // m starts at 0, so negative codes never raise it. Example: codes {1,3} and {2} with limit 6
    // give min(3,6) + 1 = 4.
    int m = 0;
    for (const iArray &c : codes)
        for (int v : c) m = std::max(m, v);
    return std::min(m, limit) + 1;
}

std::vector<std::uint8_t> CodeTable(const iArray2D &codes, int cap)
{
    // Each of a, b and c runs over 0..cap, and the triple (a, b, c) is stored at (a*d+b)*d+c with
    // one byte per triple. Example: cap = 4 gives d = 5 and 125 entries.
    const int d = cap + 1;
    std::vector<std::uint8_t> t(size_t(d * d * d));
    for (int a = 0; a < d; ++a)
        for (int b = 0; b < d; ++b)
            for (int c = 0; c < d; ++c) {
                bool ok = false;
                for (const iArray &code : codes)
                    if (CodeMatches(code, a, b, c)) { ok = true; break; }
                t[size_t((a * d + b) * d + c)] = ok;
            }
    return t;
}

bool Contains(const iArray &set, int v) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Can the fast engine take this forecast? Numbers must be a set within 1..N, N <= 255, K >= 2.
bool FastEngineApplies(const TMainPrognoz &p)
{
    const int N = p.Filters.LottoN;
    // A strictly ascending SourceRange also means that no number repeats.
    if (p.CombiSize < 2 || N < 1 || N > 255) return false;
    int prev = 0;
    for (int v : p.SourceRange) {
        if (v <= prev || v > N) return false;
        prev = v;
    }
    return true;
}

void Compile(const TMainPrognoz &p, Compiled &c)
{
    const TPrognozFilters &f = p.Filters;
    c.K = p.CombiSize;
    c.N = f.LottoN;
    c.n = int(p.SourceRange.size());
    // W is the number of 64-bit words a mask needs: one below 64, two below 128, otherwise four.
    c.W = c.N < 64 ? 1 : c.N < 128 ? 2 : 4;
    for (int i = 0; i < c.n; ++i) c.src[i] = std::uint8_t(p.SourceRange[size_t(i)]);
    c.candAfter.assign(size_t(c.n + 1), M256{});
    for (int q = c.n - 1; q >= 0; --q) {
        c.candAfter[size_t(q)] = c.candAfter[size_t(q + 1)];
        c.candAfter[size_t(q)].Set(c.src[q]);
    }
    // candAfter[p + 1] = positions > p: index q holds positions >= q.
    const int K = c.K;

    // Which stages do something.
    c.on[StEven] = !f.Even.empty();
    // Stages that are off are left out of active, so workers visit only the stages listed there,
    // in stage order.
    c.on[StSleepy] = !f.Sleepy.empty();
    c.on[StSum] = !f.SumBalls.empty();
    c.on[StFirstLast] = !f.FirstBall.empty() || !f.LastBall.empty();
    c.on[StHotCold] = !f.HotColdWinCode.empty();
    c.on[StDiff] = !f.DifferencesWinCode.empty();
    c.on[StKarnauh] = !f.KarnauhAutoFilter.empty();
    c.on[StFirstLastAuto] = (f.FirstLastMinSkip >= 1 && f.MinSkipTest) || !f.FirstLastSize.empty()
                            || !f.FirstLastDistance.empty();
    for (int i = 0; i < 10; ++i) c.on[StRange0 + i] = !f.AnyRange[size_t(i)].empty();
    c.nActive = 0;
    for (int s = 0; s < StageCount; ++s)
        if (c.on[s]) c.active[c.nActive++] = s;

    for (int v = 0; v <= K + 2 && v < 260; ++v) {
        c.evenOK[v] = Contains(f.Even, v);
        c.sleepyOK[v] = Contains(f.Sleepy, v);
    }
    for (int v = 0; v < 256; ++v) (v % 2 == 0 ? c.evenMask : c.oddMask).Set(v);
    // evenPass[e] is the set of values that yield an accepted even count when added to e evens. An
    // odd value keeps the count at e, and an even value makes it e+1. Example: with Even = {2} and
    // e = 1, only even values pass.
    c.evenPass.assign(size_t(K + 1), M256{});
    for (int e = 0; e <= K; ++e)
        for (int i = 0; i < 4; ++i)
            c.evenPass[size_t(e)].w[i] = (c.evenOK[e] ? c.oddMask.w[i] : 0) | (c.evenOK[e + 1] ? c.evenMask.w[i] : 0);

    if (c.on[StSum]) {
        // Any sum of K values up to 255 fits below 255*K, and the extra 384 bits are margin.
        // Accepted sums outside that range are dropped.
        const qint64 bits = qint64(255) * K + 64 * 6;
        c.sumBits.assign(size_t(bits / 64 + 2), 0);
        for (int s : f.SumBalls)
            if (s >= 0 && s < bits) c.sumBits[size_t(s >> 6)] |= u64(1) << (s & 63);
    }

    for (int v = 0; v < 256; ++v) {
        // An empty FirstBall or LastBall accepts every value.
        c.firstOK[v] = f.FirstBall.empty() || Contains(f.FirstBall, v);
        if (f.LastBall.empty() || Contains(f.LastBall, v)) c.lastMask.Set(v);
    }

    if (c.on[StHotCold]) {
        for (int v = 0; v < 256; ++v) {
            // The class is a 3-bit set: bit 0 is hot, bit 1 warm, bit 2 cold. classMask[cls]
            // collects the values of each class.
            const int cls = int(Contains(f.Hot, v)) | int(Contains(f.Warm, v)) << 1 | int(Contains(f.Cold, v)) << 2;
            c.heatClass[v] = std::uint8_t(cls);
            c.classMask[cls].Set(v);
        }
        bool used[8] = {};
        // Only the classes that occur among the source numbers are listed.
        for (int i = 0; i < c.n; ++i) used[c.heatClass[c.src[i]]] = true;
        for (int t = 0; t < 8; ++t)
            if (used[t]) c.classList[c.nClasses++] = t;
        c.hotCap = CodeCap(f.HotColdWinCode, K);
        c.hotOK = CodeTable(f.HotColdWinCode, c.hotCap);
        if (K <= 32) {
            c.hotTable = true;
            // classInc turns a class into an index step in the K^3 table: hot adds K*K, warm K,
            // cold 1. Example: K = 6 and class 5 (hot and cold) give 37.
            for (int t = 0; t < 8; ++t) c.classInc[t] = (t & 1) * K * K + ((t >> 1) & 1) * K + ((t >> 2) & 1);
            c.hotPass.assign(size_t(K * K * K), M256{});
            // hotPass[(h*K+w)*K+e] is the mask of values whose class, added to the counts h, w, e,
            // gives an accepted code.
            for (int h = 0; h < K; ++h)
                for (int w = 0; w < K; ++w)
                    for (int e = 0; e < K; ++e) {
                        M256 &m = c.hotPass[size_t((h * K + w) * K + e)];
                        for (int t = 0; t < c.nClasses; ++t) {
                            const int cls = c.classList[t];
                            if (c.HotOK(h + (cls & 1), w + ((cls >> 1) & 1), e + ((cls >> 2) & 1)))
                                for (int i = 0; i < 4; ++i) m.w[i] |= c.classMask[cls].w[i];
                        }
                    }
        }
    }

    if (c.on[StDiff]) {
        // zone[g] is a 3-bit set of the difference zones that contain g.
        for (int g = 0; g < 256; ++g)
            c.zone[g] = std::uint8_t(int(Contains(f.DiffZone1, g)) | int(Contains(f.DiffZone2, g)) << 1
                                     | int(Contains(f.DiffZone3, g)) << 2);
        c.diffCap = CodeCap(f.DifferencesWinCode, K);
        c.diffOK = CodeTable(f.DifferencesWinCode, c.diffCap);
        if (K <= 32) {
            c.diffTable = true;
            for (int g = 0; g < 256; ++g)
                c.zoneInc[g] = (c.zone[g] & 1) * K * K + ((c.zone[g] >> 1) & 1) * K + ((c.zone[g] >> 2) & 1);
            // K - 1 differences: every count is below K.
            c.diffPass.assign(size_t(K * K * K), 0);
            for (int a = 0; a < K; ++a)
                for (int b = 0; b < K; ++b)
                    for (int e = 0; e < K; ++e) c.diffPass[size_t((a * K + b) * K + e)] = c.DiffOK(a, b, e);
        }
    }

    if (c.on[StKarnauh]) {
        c.kUnion.assign(256, M256{});
        // kUnion[v] is the union of every group that contains v. Group members outside 1..255 are
        // ignored.
        for (const iArray &g : f.KarnauhAutoFilter) {
            M256 gm;
            for (int v : g) {
                if (v < 1 || v > 255) continue; // never in a combination
                if (gm.Test(v)) c.kDup.Set(v); // a repeated member alone counts twice
                gm.Set(v);
            }
            for (int v = 1; v < 256; ++v)
                if (gm.Test(v))
                    for (int w = 0; w < 4; ++w) c.kUnion[size_t(v)].w[w] |= gm.w[w];
        }
    }

    if (c.on[StFirstLastAuto]) {
        c.fl08.assign(256, M256{});
        // fl08[a] has bit b for each pair of source numbers a < b that TestFirstLastAutoFilter
        // accepts; the pair is smaller first because the source ascends.
        for (int i = 0; i < c.n; ++i)
            for (int j = i + 1; j < c.n; ++j) {
                const iArray pair{c.src[i], c.src[j]};
                if (TestFirstLastAutoFilter(pair, f.FirstLastMinSkip, f.FirstLastSize, f.NextTira,
                                            f.FirstLastPreviousTira, f.FirstLastDistance, f.MinSkipTest))
                    c.fl08[c.src[i]].Set(c.src[j]);
            }
    }

    // rangeList holds the indices of the active ranges, rangeMask[i] the values in range i, and
    // winOK[i][k] whether k hits in range i is allowed.
    for (int i = 0; i < 10; ++i) {
        if (!c.on[StRange0 + i]) continue;
        c.rangeList[c.nRanges++] = i;
        for (int v : f.AnyRange[size_t(i)])
            if (v >= 1 && v <= 255) c.rangeMask[i].Set(v);
        for (int k = 0; k <= K + 2 && k < 260; ++k) c.winOK[i][k] = Contains(f.AnyRangeWin[size_t(i)], k);
    }

    // Suffix counts of even source numbers and prefix sums of source values, indexed by position.
    for (int q = c.n - 1; q >= 0; --q) c.evenAfter[q] = c.evenAfter[q + 1] + (c.src[q] % 2 == 0);
    for (int q = 0; q < c.n; ++q) c.srcSum[q + 1] = c.srcSum[q] + c.src[q];
    // The rank arrays are prefix counts of accepted values, so the accepted values in lo..hi
    // number rank[hi+1] - rank[lo]. Example: Even = {1,3} gives evenRank 0,0,1,1,2 for x = 0..4.
    for (int x = 0; x < 260; ++x) {
        c.evenRank[x + 1] = c.evenRank[x] + c.evenOK[x];
        c.sleepyRank[x + 1] = c.sleepyRank[x] + c.sleepyOK[x];
        for (int i = 0; i < 10; ++i) c.winRank[i][x + 1] = c.winRank[i][x] + c.winOK[i][x];
    }
    if (c.on[StSum]) {
        const size_t bits = c.sumBits.size() * 64;
        c.sumRank.assign(bits + 1, 0);
        for (size_t x = 0; x < bits; ++x) c.sumRank[x + 1] = c.sumRank[x] + int((c.sumBits[x >> 6] >> (x & 63)) & 1);
    }

    // Pascal's rule over an (n+1) x (K+1) table, capped at INT64_MAX/2 so that adding two entries
    // cannot overflow. Entries with b > a stay 0.
    c.binom.assign(size_t(c.n + 1) * size_t(K + 1), 0);
    for (int a = 0; a <= c.n; ++a)
        for (int b = 0; b <= K && b <= a; ++b)
            c.binom[size_t(a) * size_t(K + 1) + size_t(b)] =
                (b == 0 || b == a) ? 1
                                   : std::min<qint64>(INT64_MAX / 2, c.binom[size_t(a - 1) * size_t(K + 1) + size_t(b - 1)]
                                                                         + c.binom[size_t(a - 1) * size_t(K + 1) + size_t(b)]);
}

void RunWorkers(RunShared &sh, int W, const std::function<bool()> *afterUnit = nullptr)
{
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
    // The processor check runs once and picks the worker build that uses the popcount instruction.
    // Non-x86 builds always use the plain one.
    static const bool popcnt = __builtin_cpu_supports("popcnt");
#else
    static const bool popcnt = false;
#endif
    if (popcnt)
        RunWorkersPopcnt(sh, W, afterUnit);
    else
        RunWorkersPlain(sh, W, afterUnit);
}

// The leading positions of every unit: all p-prefixes that leave room for K-p more balls.
void MakeUnits(RunShared &sh, int p)
{
    // Lists every ascending p-tuple of positions whose last entry is at most maxLast, and packs
    // each as p bytes into unitPos. Example: n = 5, K = 3, p = 1 gives maxLast 2 and the units
    // {0}, {1}, {2}. p = 0 gives one unit with an empty prefix.
    const Compiled &c = *sh.c;
    sh.p = p;
    sh.unitPos.clear();
    std::vector<int> q(static_cast<size_t>(p));
    for (int i = 0; i < p; ++i) q[size_t(i)] = i;
    const int maxLast = c.n - 1 - (c.K - p); // last prefix position
    int units = 0;
    if (p == 0) {
        units = 1;
    } else if (p - 1 <= maxLast) {
        for (;;) {
            for (int i = 0; i < p; ++i) sh.unitPos.push_back(std::uint8_t(q[size_t(i)]));
            ++units;
            int j = p - 1;
            while (j >= 0 && q[size_t(j)] == maxLast - (p - 1 - j)) --j;
            if (j < 0) break;
            ++q[size_t(j)];
            for (int i = j + 1; i < p; ++i) q[size_t(i)] = q[size_t(i - 1)] + 1;
        }
    }
    sh.units = units;
}

} // namespace

PrognozRun TMainPrognoz::ReCalculate(const ProgressFn &progress, const EngineOptions &opt)
{
    FiltersStatistics = FilterStatistics{};
    // Any forecast the fast engine cannot take runs through the literal enumerator.
    if (!FastEngineApplies(*this)) return ReCalculateLiteral(progress, opt);
    if (SetTotalTable(opt.storeLimit) == PrognozRun::Refused) return PrognozRun::Refused;
    if (NumCombTotal == 0) return PrognozRun::Done;

    auto c = std::make_unique<Compiled>();
    Compile(*this, *c);

    int threads = opt.threads;
    // hardware_concurrency may return 0, and the clamp turns that into 1.
    if (threads <= 0) threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const bool small = NumCombTotal < opt.parallelFrom;
    if (small) threads = 1;

    RunShared sh;
    sh.c = c.get();
    sh.storeLimit = NumCombPrognoz;
    // Split depth: enough units to balance the threads and keep Cancel responsive, not so many
    // that the bookkeeping shows.
    int p = 0;
    const qint64 wantUnits = small ? 1 : std::max(opt.units, 1);
    while (p < c->K - 1 && c->Binom(c->n - c->K + p, p) < wantUnits) ++p;
    MakeUnits(sh, p);
    sh.results.resize(size_t(sh.units));
    sh.published.reset(new std::atomic<qint64>[size_t(sh.units)]);
    for (int i = 0; i < sh.units; ++i) sh.published[size_t(i)].store(0);

    bool cancelled = false;
    if (threads == 1) {
        // In this thread, with progress between units.
        ProgressThrottle throttle(progress, opt.progressMs);
        // Here cancellation goes through afterUnit, and the result is read back from sh.cancel.
        const std::function<bool()> afterUnit = [&] { return throttle(sh.done.load(), NumCombTotal); };
        RunWorkers(sh, c->W, &afterUnit);
        cancelled = sh.cancel.load();
    } else {
        std::vector<std::thread> pool;
        sh.running = threads;
        // Each worker decrements running under the mutex and notifies. The waiting thread wakes at
        // least every progressMs to report progress.
        for (int t = 0; t < threads; ++t)
            pool.emplace_back([&sh, W = c->W] {
                RunWorkers(sh, W);
                std::lock_guard<std::mutex> lock(sh.m);
                --sh.running;
                sh.cv.notify_all();
            });
        {
            std::unique_lock<std::mutex> lock(sh.m);
            while (sh.running > 0) {
                sh.cv.wait_for(lock, std::chrono::milliseconds(std::max(opt.progressMs, 1)));
                if (sh.running == 0) break;
                if (progress && !sh.cancel.load()) {
                    // progress runs with the lock released, so a finishing worker is not blocked
                    // by it. Once cancelled, progress is not called again.
                    lock.unlock();
                    const bool go = progress(sh.done.load(), NumCombTotal);
                    lock.lock();
                    if (!go) sh.cancel.store(true);
                }
            }
        }
        // All threads are joined before any result is read, because they hold references to sh.
        for (std::thread &t : pool) t.join();
        cancelled = sh.cancel.load();
    }
    if (cancelled) return PrognozRun::Cancelled;

    // Join in order.
    qint64 total = 0, kept = 0;
    qint64 out[StageCount] = {};
    PrognozTable = KeptRows(CombiSize);
    // Units are joined in the order MakeUnits made them. Each unit adds only what still fits under
    // NumCombPrognoz. Example: limit 10 with 8 already kept and r.kept = 5 takes 2 rows.
    for (UnitResult &r : sh.results) {
        total += r.total;
        for (int j = 0; j < c->nActive; ++j) out[j] += r.out[j];
        qint64 need = std::clamp<qint64>(NumCombPrognoz - kept, 0, r.kept);
        for (auto &b : r.blocks) {
            const qint64 take = std::min(need, b.second);
            if (take <= 0) break;
            PrognozTable.AppendBlock(std::move(b.first), take);
            need -= take;
        }
        r.blocks.clear();
        kept += r.kept;
    }
    NumCombFiltered = kept;
    // Per filter: active stages from their counters; a filter that is off accepts every
    // combination that reaches it.
    qint64 reaching = total;
    int j = 0;
    for (int s = 0; s < StageCount; ++s) {
        FilterStat &fs = FiltersStatistics[size_t(PrognozFilterNumbers[size_t(s)])];
        if (j < c->nActive && c->active[j] == s) {
            fs.Accepted = out[j];
            fs.Denied = reaching - out[j];
            reaching = out[j];
            ++j;
        } else {
            fs.Accepted = reaching;
            fs.Denied = 0;
        }
    }
    return PrognozRun::Done;
}

// ================================================================================================
// The automatic choice and the views of the result

void TMainPrognoz::GetPrognozAuto(std::uint32_t seed)
{
    AutoRows.clear();
    const qint64 L = PrognozTable.Count();
    const qint64 A = NumCombAuto;
    // Example: L = 10 and A = 3 give blocks of 3 and one row from each of 0-2, 3-5 and 6-8, at the
    // offset rnd.Random(3). Row 9 lies outside every block.
    if (A < 1) return; // nothing asked for (a count of 0 would divide by zero)
    if (A < L) {
        const qint64 block = std::max<qint64>(1, L / A);
        Lcg32 rnd(seed);
        AutoRows.reserve(size_t(A));
        for (qint64 r = 0; r < A; ++r) AutoRows.push_back(r * block + rnd.Random(std::uint32_t(block)));
    } else {
        AutoRows.reserve(size_t(L));
        for (qint64 r = 0; r < L; ++r) AutoRows.push_back(r);
    }
}

iArray2D TMainPrognoz::AutoTable() const
{
    iArray2D t;
    t.reserve(AutoRows.size());
    for (qint64 i : AutoRows) t.push_back(PrognozTable.RowArray(i));
    return t;
}

iArray2D TMainPrognoz::ExportTable() const
{
    switch (Export) {
    case ExportKind::Auto: return AutoTable();
    case ExportKind::All: return PrognozTable.ToTable();
    default: return {};
    }
}

FilterStat TMainPrognoz::CommonStatistic() const
{
    // Filter 1 sees every combination, and filter 19's accepted count is taken as the kept count.
    // Example: 1000 tested with 40 kept gives {960, 40}.
    const FilterStat &first = FiltersStatistics[1];
    const qint64 keptNo = FiltersStatistics[19].Accepted;
    return FilterStat{first.Accepted + first.Denied - keptNo, keptNo};
}

iArray TMainPrognoz::UsedNumbers() const
{
    // Marks every byte of every kept row, so the result is the distinct numbers in ascending
    // order.
    bool seen[256] = {};
    PrognozTable.ForEach([&](const std::uint8_t *row) {
        for (int i = 0; i < PrognozTable.K(); ++i) seen[row[i]] = true;
    });
    iArray used;
    for (int v = 0; v < 256; ++v)
        if (seen[v]) used.push_back(v);
    return used;
}

// ================================================================================================
// "New" and "Show"

QString NewPrognozHeadLine(int nextTira, Lang lang)
{
    return lang == Lang::Rus ? QStringLiteral("Прогноз Шаров для тиража №: ") + QString::number(nextTira)
                             : QStringLiteral("The Draw # ") + QString::number(nextTira) + QStringLiteral(" lotto prediction:");
}

QString CombinationCountDigits(qint64 n, qint64 k) { return BinomialDigits(n, k); }

QString PrognozRefusalMessage(qint64 count) { return PrognozRefusalMessage(QString::number(count)); }

QString PrognozRefusalMessage(const QString &countDigits)
{
    // CR (13) is the line separator of these messages.
    const QChar cr(13);
    return QStringLiteral("Всего возможных комбинаций: ") + GroupThousands(countDigits) + cr
         + QStringLiteral("Перебор более 100.000.000 комбинаций превышает возможности компьютера") + cr
         + QStringLiteral("и не имеет практического смысла.");
}

QString ShowPrognozMessage(int id, Lang lang, const TMainPrognoz &p)
{
    const QChar cr(13);
    const bool rus = lang == Lang::Rus;
    // Only ids 108 and 109 have texts; any other id gives an empty string.
    if (id == 108) {
        const QString total = GroupThousands(p.NumCombTotal);
        const QString filtered = GroupThousands(p.NumCombFiltered);
        const QString autoN = QString::number(p.NumCombAuto);
        if (rus)
            return QStringLiteral("Всего возможных комбинаций: ") + total + cr + QStringLiteral("Отфильтровано ")
                 + filtered + cr + QStringLiteral("Измените значения фильтров") + cr
                 + QStringLiteral("для уменьшения числа отфильтрованых комбинаций менее 1.000.000.") + cr
                 + QStringLiteral("Показаны будут случайные ") + autoN + QStringLiteral(" комбинаций.");
        return QStringLiteral("Total possible combinations: ") + total + cr + QStringLiteral("Filtered ") + filtered
             + cr + QStringLiteral("You must change the filter values") + cr
             + QStringLiteral("to reduce the number of the filtered combinations less than 1.000.000.") + cr
             + QStringLiteral("Random ") + autoN + QStringLiteral(" combinations will be shown.");
    }
    if (id == 109) {
        if (rus)
            return QStringLiteral("Расчет не производился или нет комбинаций, удовлетворяющих всем фильтрам.") + cr
                 + QStringLiteral("Установите другие значения фильтров и нажмите кнопку \"New\" (Новый прогноз).");
        return QStringLiteral("No forecast was made or no combinations for the marked filters.") + cr
             + QStringLiteral("Set the filters differently and press the \"New\" button.");
    }
    return {};
}

NewPrognozResult NewPrognoz(TMainPrognoz &main, const NewPrognozRequest &rq)
{
    NewPrognozResult result;
    // The run is built in a fresh object, so a cancelled run leaves main unchanged. A refused run
    // still replaces main, with NumCombTotal set to 0.
    TMainPrognoz fresh;
    fresh.Clear();
    fresh.NextTira = rq.nextTira;
    fresh.CombiSize = rq.lottoK;
    fresh.SourceRange = rq.sourceRange;
    result.rewritten = fresh.Filters.SetFilters(rq.panel, rq.nextTira, rq.lottoN, rq.sources);
    result.run = fresh.ReCalculate(rq.progress, rq.engine);
    switch (result.run) {
    case PrognozRun::Cancelled:
        return result; // the previous forecast stays
    case PrognozRun::Refused:
        // The count itself, not the 64-bit saturated one the limit test used.
        result.message = PrognozRefusalMessage(CombinationCountDigits(qint64(fresh.SourceRange.size()), fresh.CombiSize));
        fresh.NumCombTotal = 0;
        break;
    case PrognozRun::Done:
        break;
    }
    main = std::move(fresh);
    return result;
}

ShowPrognozPlan PlanShowPrognoz(TMainPrognoz &p, int numCombAuto, bool autoChoice, std::uint32_t seed)
{
    ShowPrognozPlan plan;
    // The sample is drawn before the table is checked. An empty table returns message 109 and
    // leaves Export unchanged.
    p.NumCombAuto = numCombAuto;
    p.GetPrognozAuto(seed);
    if (p.PrognozTable.Empty()) {
        plan.messageId = 109;
        return plan;
    }
    // If the user did not ask for the sample and the table is larger than PrognozShowAllLimit,
    // message 108 is shown and the sample is used instead.
    if (autoChoice) {
        plan.layout = ShowPrognozPlan::Layout::Auto;
    } else if (p.PrognozTable.Count() <= PrognozShowAllLimit) {
        plan.layout = ShowPrognozPlan::Layout::All;
    } else {
        plan.messageId = 108;
        plan.layout = ShowPrognozPlan::Layout::Auto;
    }
    // Export changes only for an Auto layout with sampled rows or for an All layout. With
    // NumCombAuto below 1 and the Auto layout, the previous Export stays.
    if (plan.layout == ShowPrognozPlan::Layout::Auto && !p.AutoRows.empty())
        p.Export = TMainPrognoz::ExportKind::Auto;
    else if (plan.layout == ShowPrognozPlan::Layout::All)
        p.Export = TMainPrognoz::ExportKind::All;
    return plan;
}
