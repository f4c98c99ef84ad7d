// The enumeration worker of the fast forecast engine. This source is compiled twice: as is
// (RunWorkersPlain) and once more with DRAWMANCER_WORKER_POPCNT defined (RunWorkersPopcnt), where
// GCC on x86 compiles the worker for processors with the population-count instruction. The
// engine picks one at run time. Only the worker itself is compiled for the instruction: the
// headers above it stay plain, so no shared inline function can carry it into plain code.
#include "forecast/prognoz_fast.h"

#include <bit>
#include <cstring>

using namespace prognoz_fast;

#if defined(__GNUC__) || defined(__clang__)
#define DM_ALWAYS_INLINE __attribute__((always_inline)) inline
#else
#define DM_ALWAYS_INLINE inline
#endif

#if defined(DRAWMANCER_WORKER_POPCNT) && defined(__GNUC__) && !defined(__clang__) \
    && (defined(__x86_64__) || defined(__i386__))
#define DRAWMANCER_WORKER_TARGET_POPCNT 1
#pragma GCC push_options
#pragma GCC target("popcnt")
#endif

namespace {

// Per-depth partial values: the state after `d` balls.
struct Depth {
    int pos;    // position of ball d-1 (-1 before the first)
    int even, sleepy, sum;
    int heatIdx; // packed hot/warm/cold counts (Compiled::hotTable)
    int heat[3];
    int zIdx;          // packed zone counts (Compiled::diffTable)
    int zc[3], maxGap; // zone counts of the neighbour gaps so far and their largest
    int kDead;
    M256 kForbid;
    int any[10];
};

template <int W> class Worker {
public:
    Worker(RunShared &sh) : sh_(sh), c_(*sh.c) {}

    void RunUnit(int u)
    {
        unit_ = u;
        res_ = &sh_.results[size_t(u)];
        *res_ = UnitResult{};
        checkAt_ = 0;
        storing_ = sh_.storeLimit > 0;
        cur_ = end_ = nullptr;
        blockBytes_ = 4096;

        Depth &s0 = st_[0];
        s0 = Depth{};
        s0.pos = -1;
        s0.kForbid = c_.kDup;
        const std::uint8_t *pos = sh_.unitPos.data() + size_t(u) * size_t(sh_.p);
        for (int d = 0; d < sh_.p; ++d) Apply(d, pos[d]);
        Descend(sh_.p);
        FinishBlock();
        res_->stored = stored_;
        stored_ = 0;
        sh_.published[size_t(u)].store(res_->kept, std::memory_order_relaxed);
    }

private:
    RunShared &sh_;
    const Compiled &c_;
    UnitResult *res_ = nullptr;
    int unit_ = 0;
    Depth st_[257];
    int prefix_[257] = {}; // the balls so far (ints: byte stores would alias everything)
    // storage
    bool storing_ = false;
    qint64 stored_ = 0, checkAt_ = 0;
    std::unique_ptr<std::uint8_t[]> block_;
    std::uint8_t *cur_ = nullptr, *end_ = nullptr;
    qint64 blockBytes_ = 4096;

    DM_ALWAYS_INLINE void Apply(int d, int q)
    {
        const Depth &p = st_[d];
        Depth &t = st_[d + 1];
        const int u = c_.src[q];
        t.pos = q;
        prefix_[d] = u;
        if (c_.on[StEven]) t.even = p.even + ((u & 1) == 0);
        if (c_.on[StSleepy]) t.sleepy = p.sleepy + (d > 0 && u == prefix_[d - 1] + 1);
        if (c_.on[StSum]) t.sum = p.sum + u;
        if (c_.on[StHotCold]) {
            const int cls = c_.heatClass[u];
            if (c_.hotTable) {
                t.heatIdx = p.heatIdx + c_.classInc[cls];
            } else {
                t.heat[0] = p.heat[0] + (cls & 1);
                t.heat[1] = p.heat[1] + ((cls >> 1) & 1);
                t.heat[2] = p.heat[2] + ((cls >> 2) & 1);
            }
        }
        if (c_.on[StDiff]) {
            if (d == 0) {
                t.zIdx = 0;
                t.zc[0] = t.zc[1] = t.zc[2] = 0;
                t.maxGap = 0;
            } else {
                const int g = u - prefix_[d - 1];
                if (c_.diffTable) {
                    t.zIdx = p.zIdx + c_.zoneInc[g];
                } else {
                    const int z = c_.zone[g];
                    t.zc[0] = p.zc[0] + (z & 1);
                    t.zc[1] = p.zc[1] + ((z >> 1) & 1);
                    t.zc[2] = p.zc[2] + ((z >> 2) & 1);
                }
                t.maxGap = std::max(p.maxGap, g);
            }
        }
        if (c_.on[StKarnauh]) {
            t.kDead = p.kDead | int(p.kForbid.Test(u));
            for (int i = 0; i < W; ++i) t.kForbid.w[i] = p.kForbid.w[i] | c_.kUnion[size_t(u)].w[i];
        }
        for (int r = 0; r < c_.nRanges; ++r) {
            const int i = c_.rangeList[r];
            t.any[i] = p.any[i] + int(c_.rangeMask[i].Test(u));
        }
    }

    void Descend(int d)
    {
        const Compiled &c = c_;
        const int K = c.K;
        if (d == K - 1) {
            LastLevel();
            return;
        }
        const int from = st_[d].pos + 1;
        if (CountedWhole(d)) return;
        const int to = c.n - (K - d); // last position for ball d
        if (d == K - 2) {
            for (int q = from; q <= to; ++q) {
                Apply(d, q);
                LastLevel();
            }
        } else {
            for (int q = from; q <= to; ++q) {
                Apply(d, q);
                Descend(d + 1);
            }
        }
    }

    // Counts the subtree under the current node (d balls chosen) at once when every combination
    // in it takes the same path through the chain: each stage in order passes all of them, until
    // one rejects all of them (or all pass and no row needs storing). Sufficient conditions from
    // the range of values the subtree can reach; exact counters either way.
    bool CountedWhole(int d)
    {
        const Compiled &c = c_;
        int j = 0;
        for (; j < c.nActive; ++j) {
            const int v = Classify(c.active[j], d);
            if (v == 0) return false;
            if (v < 0) break;
        }
        if (j == c.nActive && storing_) return false;
        const qint64 size = c.Binom(c.n - (st_[d].pos + 1), c.K - d);
        UnitResult &r = *res_;
        r.total += size;
        for (int i = 0; i < j; ++i) r.out[i] += size;
        if (j == c.nActive) r.kept += size;
        return true;
    }

    // 1: the stage passes every combination of the subtree; -1: it rejects every one; 0: unknown.
    int Classify(int stage, int d) const
    {
        const Compiled &c = c_;
        const Depth &s = st_[d];
        const int r = c.K - d;      // balls still to choose
        const int from = s.pos + 1; // from this position on
        auto byRank = [](const int *rank, int lo, int hi) {
            const int ok = rank[hi + 1] - rank[lo];
            return ok == 0 ? -1 : ok == hi - lo + 1 ? 1 : 0;
        };
        switch (stage) {
        case StEven: {
            const int evens = c.evenAfter[from], odds = c.n - from - evens;
            return byRank(c.evenRank, s.even + std::max(0, r - odds), s.even + std::min(r, evens));
        }
        case StSleepy: // each new ball adds at most one pair, the wrap-around one more
            return byRank(c.sleepyRank, s.sleepy, std::min(s.sleepy + r + 1, 259));
        case StSum:
            return byRank(c.sumRank.data(), s.sum + c.srcSum[from + r] - c.srcSum[from],
                          s.sum + c.srcSum[c.n] - c.srcSum[c.n - r]);
        case StFirstLast:
        case StFirstLastAuto: {
            if (d == 0) return 0;
            const int first = prefix_[0];
            if (stage == StFirstLast && !c.firstOK[first]) return -1;
            const M256 &allowed = stage == StFirstLast ? c.lastMask : c.fl08[size_t(first)];
            const M256 &cands = c.candAfter[size_t(from + r - 1)]; // where the last ball can be
            int in = 0, all = 0;
            for (int i = 0; i < W; ++i) {
                in += __builtin_popcountll(allowed.w[i] & cands.w[i]);
                all += __builtin_popcountll(cands.w[i]);
            }
            return in == 0 ? -1 : in == all ? 1 : 0;
        }
        case StKarnauh:
            return s.kDead ? -1 : 0;
        case StHotCold:
        case StDiff:
            return 0;
        default: {
            const int ri = stage - StRange0;
            int inside = 0;
            for (int i = 0; i < W; ++i) inside += __builtin_popcountll(c.rangeMask[ri].w[i] & c.candAfter[size_t(from)].w[i]);
            const int outside = c.n - from - inside;
            return byRank(c.winRank[ri], s.any[ri] + std::max(0, r - outside), s.any[ri] + std::min(r, inside));
        }
        }
    }

    // The last ball for every candidate at once: the prefix holds K-1 balls. Each stage gives
    // the set of last numbers it lets pass; the combinations that reach a stage are the ones that
    // passed the stage before, so one population count per stage gives both of its counters.
    DM_ALWAYS_INLINE void LastLevel()
    {
        const Compiled &c = c_;
        const int K = c.K;
        const Depth &s = st_[K - 1];
        u64 reach[W];
        for (int i = 0; i < W; ++i) reach[i] = c.candAfter[size_t(s.pos + 1)].w[i];
        int cnt = Count(reach);
        if (cnt == 0) return;
        UnitResult &r = *res_;
        r.total += cnt;
        const int first = prefix_[0];
        const int prev = prefix_[K - 2];
        // The leading cheap stages (even, consecutive, sum, first/last: a table look-up each) in
        // straight-line code without early exits; the rest one by one, stopping when nothing is
        // left.
        int j = 0;
        if (c.on[StEven]) {
            for (int i = 0; i < W; ++i) reach[i] &= c.evenPass[size_t(s.even)].w[i];
            r.out[j++] += Count(reach);
        }
        if (c.on[StSleepy]) {
            u64 pass[W];
            const u64 base = c.sleepyOK[s.sleepy] ? ~u64(0) : 0;
            for (int i = 0; i < W; ++i) pass[i] = base;
            const int wrap = first == 1; // the last ball N then closes the circle
            const int v1 = prev + 1;
            if (v1 < 64 * W) Put(pass, v1, c.sleepyOK[s.sleepy + 1 + (wrap && v1 == c.N)]);
            if (c.N != v1) Put(pass, c.N, c.sleepyOK[s.sleepy + wrap]);
            for (int i = 0; i < W; ++i) reach[i] &= pass[i];
            r.out[j++] += Count(reach);
        }
        if (c.on[StSum]) {
            const int off = s.sum;
            const u64 *b = c.sumBits.data() + (off >> 6);
            const int sh = off & 63;
            for (int i = 0; i < W; ++i) reach[i] &= sh ? (b[i] >> sh) | (b[i + 1] << (64 - sh)) : b[i];
            r.out[j++] += Count(reach);
        }
        if (c.on[StFirstLast]) {
            const u64 keep = c.firstOK[first] ? ~u64(0) : 0;
            for (int i = 0; i < W; ++i) reach[i] &= c.lastMask.w[i] & keep;
            r.out[j++] += Count(reach);
        }
        cnt = Count(reach);
        if (cnt == 0) return;
        for (; j < c.nActive; ++j) {
            u64 pass[W];
            switch (c.active[j]) {
            case StHotCold:
                if (c.hotTable) {
                    for (int i = 0; i < W; ++i) pass[i] = c.hotPass[size_t(s.heatIdx)].w[i];
                    break;
                }
                for (int i = 0; i < W; ++i) pass[i] = 0;
                for (int t = 0; t < c.nClasses; ++t) {
                    const int cls = c.classList[t];
                    if (c.HotOK(s.heat[0] + (cls & 1), s.heat[1] + ((cls >> 1) & 1), s.heat[2] + ((cls >> 2) & 1)))
                        for (int i = 0; i < W; ++i) pass[i] |= c.classMask[cls].w[i];
                }
                break;
            case StDiff:
                // Per candidate: only those that got this far.
                for (int i = 0; i < W; ++i) {
                    pass[i] = 0;
                    u64 bits = reach[i];
                    while (bits) {
                        const int v = i * 64 + __builtin_ctzll(bits);
                        bits &= bits - 1;
                        const int g1 = v - prev, g2 = first + c.N - v; // the new gap and the wrap
                        const int mg = std::max(s.maxGap, std::max(g1, g2));   // the one dropped
                        u64 ok; // 0 or 1, added without a branch
                        if (c.diffTable) {
                            ok = c.diffPass[size_t(s.zIdx + c.zoneInc[g1] + c.zoneInc[g2] - c.zoneInc[mg])];
                        } else {
                            const int z1 = c.zone[g1], z2 = c.zone[g2], zm = c.zone[mg];
                            ok = c.DiffOK(s.zc[0] + (z1 & 1) + (z2 & 1) - (zm & 1),
                                          s.zc[1] + ((z1 >> 1) & 1) + ((z2 >> 1) & 1) - ((zm >> 1) & 1),
                                          s.zc[2] + ((z1 >> 2) & 1) + ((z2 >> 2) & 1) - ((zm >> 2) & 1));
                        }
                        pass[i] |= ok << (v & 63);
                    }
                }
                break;
            case StKarnauh: {
                const u64 keep = s.kDead ? 0 : ~u64(0);
                for (int i = 0; i < W; ++i) pass[i] = ~s.kForbid.w[i] & keep;
                break;
            }
            case StFirstLastAuto:
                for (int i = 0; i < W; ++i) pass[i] = c.fl08[size_t(first)].w[i];
                break;
            default: {
                const int ri = c.active[j] - StRange0;
                const int n0 = s.any[ri];
                const u64 outOk = c.winOK[ri][n0] ? ~u64(0) : 0, inOk = c.winOK[ri][n0 + 1] ? ~u64(0) : 0;
                for (int i = 0; i < W; ++i)
                    pass[i] = (~c.rangeMask[ri].w[i] & outOk) | (c.rangeMask[ri].w[i] & inOk);
                break;
            }
            }
            for (int i = 0; i < W; ++i) reach[i] &= pass[i];
            cnt = Count(reach);
            r.out[j] += cnt;
            if (cnt == 0) return;
        }
        r.kept += cnt;
        if (storing_) Store(reach, cnt);
    }

    static int Count(const u64 *a)
    {
        int n = 0;
        for (int i = 0; i < W; ++i) n += __builtin_popcountll(a[i]);
        return n;
    }
    static void Put(u64 *a, int v, bool on)
    {
        const u64 bit = u64(1) << (v & 63);
        a[v >> 6] = on ? a[v >> 6] | bit : a[v >> 6] & ~bit;
    }

    void Store(const u64 *reach, int cnt)
    {
        if (stored_ >= checkAt_) {
            Recheck();
            if (!storing_) return;
        }
        const int K = c_.K;
        const size_t need = size_t(cnt) * size_t(K);
        if (size_t(end_ - cur_) < need + 8) NewBlock(need + 8);
        std::uint8_t pre[264];
        for (int i = 0; i < K - 1; ++i) pre[i] = std::uint8_t(prefix_[i]);
        std::uint8_t *out = cur_;
        for (int i = 0; i < W; ++i) {
            u64 bits = reach[i];
            while (bits) {
                const int v = i * 64 + __builtin_ctzll(bits);
                bits &= bits - 1;
                std::memcpy(out, pre, size_t(K - 1));
                out[K - 1] = std::uint8_t(v);
                out += K;
            }
        }
        cur_ = out;
        stored_ += cnt;
    }

    // Stop storing once certain that no later row of this unit is among the first storeLimit
    // kept rows of the whole run: the units before this one have kept at least KeptBefore.
    void Recheck()
    {
        sh_.published[size_t(unit_)].store(res_->kept, std::memory_order_relaxed);
        const qint64 allow = sh_.storeLimit - sh_.KeptBefore(unit_);
        if (stored_ >= allow) {
            storing_ = false;
            return;
        }
        checkAt_ = std::min(allow, stored_ + 65536);
    }

    void NewBlock(size_t minBytes)
    {
        FinishBlock();
        const size_t K = size_t(c_.K);
        size_t bytes = std::max(size_t(blockBytes_), minBytes);
        bytes = (bytes + K - 1) / K * K + 8; // whole rows plus slack for the 8-byte copies
        block_.reset(new std::uint8_t[bytes]);
        cur_ = block_.get();
        end_ = cur_ + bytes;
        blockBytes_ = std::min<qint64>(blockBytes_ * 2, qint64(1) << 20);
    }

    void FinishBlock()
    {
        if (!block_) return;
        const size_t K = size_t(c_.K);
        const size_t used = size_t(cur_ - block_.get());
        const qint64 rows = qint64(used / K);
        if (rows > 0) {
            const size_t cap = size_t(end_ - block_.get());
            if (cap - used > 65536) { // give back a large unused tail
                std::unique_ptr<std::uint8_t[]> tight(new std::uint8_t[used]);
                std::memcpy(tight.get(), block_.get(), used);
                block_ = std::move(tight);
            }
            res_->blocks.emplace_back(std::move(block_), rows);
        }
        block_.reset();
        cur_ = end_ = nullptr;
    }
};

template <int W> void WorkerLoop(RunShared &sh, const std::function<bool()> *afterUnit)
{
    Worker<W> w(sh);
    for (;;) {
        if (sh.cancel.load(std::memory_order_relaxed)) break;
        const int u = sh.next.fetch_add(1);
        if (u >= sh.units) break;
        w.RunUnit(u);
        const std::uint8_t *pos = sh.unitPos.data() + size_t(u) * size_t(sh.p);
        const int lastPos = sh.p == 0 ? -1 : pos[sh.p - 1];
        sh.done.fetch_add(sh.c->Binom(sh.c->n - 1 - lastPos, sh.c->K - sh.p), std::memory_order_relaxed);
        if (afterUnit && !(*afterUnit)()) {
            sh.cancel.store(true);
            break;
        }
    }
}

} // namespace

#ifdef DRAWMANCER_WORKER_POPCNT
void prognoz_fast::RunWorkersPopcnt(RunShared &sh, int W, const std::function<bool()> *afterUnit)
#else
void prognoz_fast::RunWorkersPlain(RunShared &sh, int W, const std::function<bool()> *afterUnit)
#endif
{
    switch (W) {
    case 1: WorkerLoop<1>(sh, afterUnit); break;
    case 2: WorkerLoop<2>(sh, afterUnit); break;
    default: WorkerLoop<4>(sh, afterUnit); break;
    }
}

#ifdef DRAWMANCER_WORKER_TARGET_POPCNT
#pragma GCC pop_options
#endif
