#include "tools/wheel.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <random>

namespace {

// C(n, r) for 0 <= n <= 64, saturating at INT64_MAX.
qint64 Choose(int n, int r)
{
    if (r < 0 || n < 0 || r > n) return 0;
    r = std::min(r, n - r);
    unsigned __int128 c = 1;
    for (int i = 1; i <= r; ++i) {
        c = c * unsigned(n - r + i) / unsigned(i);
        if (c > (unsigned __int128)INT64_MAX) return INT64_MAX;
    }
    return qint64(c);
}

// Binomials C(n, r), n <= 64, r <= 64, for ranking subsets.
struct BinomTable {
    qint64 c[65][65] = {};
    BinomTable()
    {
        for (int n = 0; n <= 64; ++n)
            for (int r = 0; r <= n; ++r) c[n][r] = Choose(n, r);
    }
};
const BinomTable &Binoms()
{
    static const BinomTable t;
    return t;
}

// Colex rank of a subset: the sum of C(p, i + 1) over its positions p in increasing order, i
// their index. The m-subsets of 0..v-1 get the ranks 0 .. C(v, m) - 1.
inline qint64 Rank(WheelMask s)
{
    const BinomTable &b = Binoms();
    qint64 r = 0;
    int i = 1;
    while (s) {
        const int p = std::countr_zero(s);
        r += b.c[p][i++];
        s &= s - 1;
    }
    return r;
}

// Next subset of the same size in increasing numeric order (Gosper).
inline WheelMask NextSubset(WheelMask s)
{
    const WheelMask c = s & (~s + 1);
    const WheelMask r = s + c;
    return (((r ^ s) >> 2) / c) | r;
}

inline WheelMask FullMask(int v) { return v >= 64 ? ~WheelMask(0) : (WheelMask(1) << v) - 1; }

// Positions of a mask.
int Positions(WheelMask s, int *out)
{
    int n = 0;
    while (s) {
        out[n++] = std::countr_zero(s);
        s &= s - 1;
    }
    return n;
}

// Calls f(subset mask) for every r-subset of the positions list.
template <typename F> void ForEachSubsetOf(const int *pos, int n, int r, F &&f)
{
    if (r < 0 || r > n) return;
    if (r == 0) {
        f(WheelMask(0));
        return;
    }
    int idx[64];
    for (int i = 0; i < r; ++i) idx[i] = i;
    for (;;) {
        WheelMask s = 0;
        for (int i = 0; i < r; ++i) s |= WheelMask(1) << pos[idx[i]];
        f(s);
        int i = r - 1;
        while (i >= 0 && idx[i] == n - r + i) --i;
        if (i < 0) return;
        ++idx[i];
        for (int j = i + 1; j < r; ++j) idx[j] = idx[j - 1] + 1;
    }
}

// The coverage state of the annealing: how many tickets cover each m-subset, and the list of
// uncovered subsets (with each one's place in the list, for removal in O(1)).
class Coverage {
public:
    Coverage(const WheelParams &p) : p_(p), full_(FullMask(p.v))
    {
        const qint64 n = Choose(p.v, p.m);
        count_.assign(size_t(n), 0);
        where_.resize(size_t(n));
        uncovered_.resize(size_t(n));
        for (qint64 r = 0; r < n; ++r) {
            uncovered_[size_t(r)] = std::uint32_t(r);
            where_[size_t(r)] = std::uint32_t(r);
        }
        nUncovered_ = size_t(n);
        // The m-subset of each rank, for drawing an uncovered subset.
        subsetOfRank_.resize(size_t(n));
        WheelMask s = FullMask(p.m);
        for (qint64 i = 0; i < n; ++i, s = NextSubset(s)) subsetOfRank_[size_t(Rank(s))] = s;
    }

    // Every m-subset with at least t positions in ticket T.
    template <typename F> void ForEachCovered(WheelMask ticket, F &&f) const
    {
        int in[64], out[64];
        const int nIn = Positions(ticket, in);
        const int nOut = Positions(full_ & ~ticket, out);
        for (int j = p_.t; j <= std::min(nIn, p_.m); ++j) {
            if (p_.m - j > nOut) continue;
            ForEachSubsetOf(in, nIn, j, [&](WheelMask a) {
                ForEachSubsetOf(out, nOut, p_.m - j, [&](WheelMask b) { f(Rank(a | b), a | b); });
            });
        }
    }

    void Add(WheelMask ticket)
    {
        ForEachCovered(ticket, [this](qint64 r, WheelMask) {
            if (count_[size_t(r)]++ == 0) Remove(std::uint32_t(r));
        });
    }
    void Drop(WheelMask ticket)
    {
        ForEachCovered(ticket, [this](qint64 r, WheelMask) {
            if (--count_[size_t(r)] == 0) Append(std::uint32_t(r));
        });
    }
    // Subsets that adding `ticket` would newly cover.
    qint64 Gain(WheelMask ticket) const
    {
        qint64 g = 0;
        ForEachCovered(ticket, [&](qint64 r, WheelMask) { g += count_[size_t(r)] == 0; });
        return g;
    }
    // Change of the uncovered count if ticket `from` of the wheel became `to`: subsets only
    // `from` covers and `to` does not are lost, subsets nobody covers and `to` does are won.
    qint64 SwapDelta(WheelMask from, WheelMask to) const
    {
        qint64 d = 0;
        ForEachCovered(from, [&](qint64 r, WheelMask s) { d += count_[size_t(r)] == 1 && std::popcount(s & to) < p_.t; });
        ForEachCovered(to, [&](qint64 r, WheelMask) { d -= count_[size_t(r)] == 0; });
        return d;
    }
    qint64 Uncovered() const { return qint64(nUncovered_); }
    WheelMask UncoveredSubset(size_t i) const { return subsetOfRank_[uncovered_[i]]; }

private:
    void Remove(std::uint32_t r)
    {
        const std::uint32_t at = where_[r];
        const std::uint32_t last = uncovered_[--nUncovered_];
        uncovered_[at] = last;
        where_[last] = at;
    }
    void Append(std::uint32_t r)
    {
        where_[r] = std::uint32_t(nUncovered_);
        uncovered_[nUncovered_++] = r;
    }

    WheelParams p_;
    WheelMask full_;
    std::vector<std::uint16_t> count_;
    std::vector<std::uint32_t> where_, uncovered_;
    std::vector<WheelMask> subsetOfRank_;
    size_t nUncovered_ = 0;
};

// A random k-subset of the v positions containing as much of `want` (an m-subset) as fits.
WheelMask TicketThrough(WheelMask want, const WheelParams &p, std::mt19937 &rng)
{
    int pos[64];
    const int n = Positions(want, pos);
    std::shuffle(pos, pos + n, rng);
    WheelMask t = 0;
    for (int i = 0; i < std::min(n, p.k); ++i) t |= WheelMask(1) << pos[i];
    int rest[64];
    const int nr = Positions(FullMask(p.v) & ~t, rest);
    std::shuffle(rest, rest + nr, rng);
    for (int i = 0; std::popcount(t) < p.k && i < nr; ++i) t |= WheelMask(1) << rest[i];
    return t;
}

using Clock = std::chrono::steady_clock;

} // namespace

QString WheelParamsError(const WheelParams &p, int drawnK, Lang lang)
{
    auto err = [lang](const char *eng, const char *rus) { return Tr(lang, eng, rus); };
    if (p.v < 2) return err("Choose at least two available numbers to wheel.", "Выберите хотя бы два доступных шара.");
    if (p.v > 64)
        return err("A wheel takes at most 64 numbers: narrow the available numbers.",
                   "Карусель строится не более чем из 64 шаров: сократите доступные шары.");
    if (p.k < 1 || p.k > p.v)
        return err("The ticket size must lie between 1 and the count of available numbers.",
                   "Размер билета должен быть от 1 до числа доступных шаров.");
    if (p.m < 1 || p.m > p.v || (drawnK > 0 && p.m > drawnK))
        return err("\"If\" must lie between 1 and both the count of available numbers and K.",
                   "\"Если\" должно быть от 1 до числа доступных шаров и не больше K.");
    if (p.t < 1 || p.t > p.m || p.t > p.k)
        return err("The guarantee must lie between 1 and both \"If\" and the ticket size.",
                   "Гарантия должна быть от 1 до \"Если\" и не больше размера билета.");
    if (Choose(p.v, p.m) > WheelMaxSubsets)
        return Tr(lang, "Too many subsets to check (%1 above %2): choose fewer numbers or a smaller \"If\".",
                  "Слишком много подмножеств для проверки (%1 больше %2): выберите меньше шаров или меньшее \"Если\".")
            .arg(Choose(p.v, p.m))
            .arg(WheelMaxSubsets);
    return QString();
}

qint64 SchoenheimBound(int v, int k, int t)
{
    if (t <= 0) return 1;
    if (k <= 0 || v <= 0) return 0;
    const qint64 inner = SchoenheimBound(v - 1, k - 1, t - 1);
    const unsigned __int128 num = (unsigned __int128)inner * unsigned(v);
    const unsigned __int128 q = (num + unsigned(k) - 1) / unsigned(k);
    return q > (unsigned __int128)INT64_MAX ? INT64_MAX : qint64(q);
}

std::optional<WheelCheck> CheckWheel(const std::vector<WheelMask> &tickets, const WheelParams &p,
                                     const ProgressFn &progress)
{
    WheelCheck c;
    c.bestMatch.assign(size_t(std::max(p.m, 0) + 1), 0);
    if (p.v < 1 || p.v > 64 || p.m < 0 || p.m > p.v) return c;
    c.subsets = Choose(p.v, p.m);
    WheelMask s = FullMask(p.m);
    for (qint64 i = 0; i < c.subsets; ++i, s = NextSubset(s)) {
        int best = 0;
        for (WheelMask t : tickets) {
            const int hit = std::popcount(t & s);
            if (hit > best && (best = hit) == p.m) break;
        }
        ++c.bestMatch[size_t(best)];
        if (progress && (i & 0xFFFF) == 0xFFFF && !progress(i + 1, c.subsets)) return std::nullopt;
    }
    c.holds = true;
    for (int j = 0; j < p.t && j <= p.m; ++j)
        if (c.bestMatch[size_t(j)] != 0) c.holds = false;
    return c;
}

WheelSearchResult GenerateWheel(const WheelParams &p, double seconds, std::uint32_t seed, const ProgressFn &progress)
{
    WheelSearchResult res;
    if (!WheelParamsError(p, 0, Lang::Eng).isEmpty()) return res;
    const auto start = Clock::now();
    const qint64 budgetMs = qint64(std::max(0.0, seconds) * 1000.0);
    auto elapsedMs = [&] { return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count()); };
    std::mt19937 rng(seed);
    Coverage cov(p);
    const qint64 bound = p.t == p.m ? SchoenheimBound(p.v, p.k, p.t) : 1;

    // Greedy: cover an uncovered subset with the best of a few candidate tickets; fewer
    // candidates where one ticket covers many subsets, so that the start stays quick.
    qint64 perTicket = 0;
    for (int j = p.t; j <= std::min(p.k, p.m); ++j) perTicket += Choose(p.k, j) * Choose(p.v - p.k, p.m - j);
    const int candidates = int(std::clamp<qint64>(400'000 / std::max<qint64>(perTicket, 1), 4, 24));
    std::vector<WheelMask> wheel;
    while (cov.Uncovered() > 0) {
        WheelMask best = 0;
        qint64 bestGain = -1;
        for (int c = 0; c < candidates; ++c) {
            std::uniform_int_distribution<size_t> pick(0, size_t(cov.Uncovered() - 1));
            const WheelMask cand = TicketThrough(cov.UncoveredSubset(pick(rng)), p, rng);
            const qint64 g = cov.Gain(cand);
            if (g > bestGain) bestGain = g, best = cand;
        }
        // The greedy start is finished even when cancelled, so that a wheel is returned.
        cov.Add(best);
        wheel.push_back(best);
    }
    res.greedySize = qint64(wheel.size());
    std::vector<WheelMask> best = wheel;

    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The clock is read every 256 steps, or every 16 where a step touches many subsets.
    const qint64 checkEvery = perTicket > 2000 ? 15 : 255;
    qint64 lastReport = 0;
    bool stop = qint64(best.size()) <= bound;
    while (!stop && best.size() > 1) {
        // One ticket fewer: drop the ticket whose loss uncovers the fewest subsets.
        wheel = best;
        size_t dropAt = 0;
        qint64 fewest = INT64_MAX;
        for (size_t i = 0; i < wheel.size(); ++i) {
            cov.Drop(wheel[i]);
            if (cov.Uncovered() < fewest) fewest = cov.Uncovered(), dropAt = i;
            cov.Add(wheel[i]);
        }
        cov.Drop(wheel[dropAt]);
        wheel.erase(wheel.begin() + qint64(dropAt));

        // Annealing on the count of uncovered subsets, moving one ticket towards an uncovered
        // subset each step.
        double temp = 0.6;
        const double cool = 0.99995;
        qint64 steps = 0;
        std::vector<size_t> closest;
        while (cov.Uncovered() > 0) {
            if ((++steps & checkEvery) == 0) {
                const qint64 ms = elapsedMs();
                if (ms >= budgetMs) {
                    stop = true;
                    break;
                }
                if (progress && ms - lastReport >= 40) {
                    lastReport = ms;
                    if (!progress(ms, budgetMs)) {
                        res.cancelled = stop = true;
                        break;
                    }
                }
            }
            std::uniform_int_distribution<size_t> pickU(0, size_t(cov.Uncovered() - 1));
            const WheelMask target = cov.UncoveredSubset(pickU(rng));
            // The tickets nearest to covering it: among all tickets of a small wheel, among a
            // random sample of a large one (a scan of every ticket would dominate each step).
            int most = -1;
            closest.clear();
            const size_t sample = std::min<size_t>(wheel.size(), 64);
            std::uniform_int_distribution<size_t> pickT(0, wheel.size() - 1);
            for (size_t n = 0; n < sample; ++n) {
                const size_t i = sample == wheel.size() ? n : pickT(rng);
                const int hit = std::popcount(wheel[i] & target);
                if (hit > most) most = hit, closest.clear();
                if (hit == most) closest.push_back(i);
            }
            const size_t ti = closest[std::uniform_int_distribution<size_t>(0, closest.size() - 1)(rng)];
            const WheelMask old = wheel[ti];
            int outPos[64], inPos[64];
            const int nOut = Positions(old & ~target, outPos); // in the ticket, not in the subset
            const int nIn = Positions(target & ~old, inPos);   // in the subset, not in the ticket
            if (nOut == 0 || nIn == 0) continue;
            const int x = outPos[std::uniform_int_distribution<int>(0, nOut - 1)(rng)];
            const int y = inPos[std::uniform_int_distribution<int>(0, nIn - 1)(rng)];
            const WheelMask neu = (old & ~(WheelMask(1) << x)) | (WheelMask(1) << y);
            const qint64 delta = cov.SwapDelta(old, neu);
            if (delta <= 0 || unit(rng) < std::exp(-double(delta) / temp)) {
                cov.Drop(old);
                cov.Add(neu);
                wheel[ti] = neu;
            }
            temp = std::max(0.2, temp * cool); // a floor that still lets a step lose one subset now and then
        }
        if (cov.Uncovered() == 0) {
            best = wheel;
            if (qint64(best.size()) <= bound) stop = true;
        } else {
            // Out of time or cancelled with this size unsolved: the coverage belongs to it.
            break;
        }
    }
    std::sort(best.begin(), best.end());
    res.tickets = std::move(best);
    res.optimal = p.t == p.m && qint64(res.tickets.size()) == bound;
    return res;
}

iArray2D WheelTicketsAsNumbers(const std::vector<WheelMask> &tickets, const iArray &numbers)
{
    iArray2D rows;
    rows.reserve(tickets.size());
    for (WheelMask t : tickets) {
        iArray row;
        int pos[64];
        const int n = Positions(t, pos);
        for (int i = 0; i < n; ++i)
            if (size_t(pos[i]) < numbers.size()) row.push_back(numbers[size_t(pos[i])]);
        std::sort(row.begin(), row.end());
        rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<WheelMask> WheelTicketsFromNumbers(const iArray2D &rows, const iArray &numbers)
{
    std::vector<WheelMask> out;
    for (const iArray &row : rows) {
        WheelMask t = 0;
        for (int v : row) {
            const auto it = std::find(numbers.begin(), numbers.end(), v);
            if (it != numbers.end() && it - numbers.begin() < 64) t |= WheelMask(1) << (it - numbers.begin());
        }
        if (t) out.push_back(t);
    }
    return out;
}
