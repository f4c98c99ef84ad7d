// The fast forecast engine against the literal reference, and the engine's limits and messages.
#include "common/combi_counters.h"
#include "forecast/prognoz_engine.h"
#include "prognoz_reference.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>

namespace {

// ---- random filter settings ------------------------------------------------------------------

struct Rng {
    // The generator is seeded from a fixed value, so every run draws the same filter settings and
    // a failing setting can be reproduced.
    std::mt19937 g;
    explicit Rng(unsigned seed) : g(seed) {}
    // Both ends are included, as with std::uniform_int_distribution; a new distribution is built
    // per call, so only the engine state carries between draws.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); }
    // Int(1, 100) has 100 equal outcomes, so Chance(30) is true for 30 of them; Chance(0) is never
    // true and Chance(100) always is.
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    // A random subset of lo..hi, each member with the given chance.
    iArray Subset(int lo, int hi, int percent)
    {
        // Values are tried from lo upward, so the subset comes out ascending and without repeats;
        // it may be empty.
        iArray s;
        for (int v = lo; v <= hi; ++v)
            if (Chance(percent)) s.push_back(v);
        return s;
    }
    // Builds one to four three-digit codes; -1 is the wildcard digit, the one that SetFilters
    // writes back as X in texts like 0XX.
    iArray2D Codes(int K)
    {
        iArray2D codes;
        const int n = Int(1, 4);
        for (int i = 0; i < n; ++i) {
            iArray code;
            // Chance(5) is drawn only when Chance(30) fails, so about 30% of digits are -1, a few
            // are 10..12 (beyond one digit) and the rest lie in 0..min(K, 9).
            for (int j = 0; j < 3; ++j) code.push_back(Chance(30) ? -1 : Chance(5) ? Int(10, 12) : Int(0, std::min(K, 9)));
            codes.push_back(code);
        }
        return codes;
    }
};

// Every filter switched on or off at random, with random sets. Some settings are extreme on
// purpose: empty Win sets, repeated Karnauh members, codes beyond 9, numbers outside 1..N.
TPrognozFilters RandomFilters(Rng &r, int K, int N, int onPercent)
{
    // NextTira is fixed, so the MinSkipTest hash below sees the same draw number in the engine and
    // in the reference.
    TPrognozFilters f;
    f.LottoN = N;
    f.NextTira = 500;
    // Each call draws afresh, so every filter group is switched on independently of the others.
    auto on = [&] { return r.Chance(onPercent); };
    if (on()) f.Even = r.Subset(0, K, 60);
    if (on()) f.Sleepy = r.Subset(0, K, 60);
    if (on()) {
        // mid is the average sum of K numbers out of 1..N and spread at least 4; for 5 of 36, mid
        // = 37 * 5 / 2 = 92 and spread = 180 / 6 = 30, giving sums drawn from 62..122.
        const int mid = (N + 1) * K / 2, spread = std::max(4, N * K / 6);
        f.SumBalls = r.Subset(mid - spread, mid + spread, 70);
        // No sum can be negative, and appending -5 after the ascending subset also leaves the set
        // unsorted.
        if (r.Chance(20)) f.SumBalls.push_back(-5);
    }
    if (on()) {
        // First balls come from the lower half and last balls from the upper half; either set may
        // stay empty, and N / 2 can fall in both.
        if (r.Chance(70)) f.FirstBall = r.Subset(1, N / 2, 60);
        if (r.Chance(70)) f.LastBall = r.Subset(N / 2, N, 60);
    }
    // Hot, warm and cold are always set, as SetFilters does; usually a partition of 1..N.
    for (int v = 1; v <= N; ++v) {
        // Each number lands in exactly one of the three sets.
        const int c = r.Int(0, 2);
        (c == 0 ? f.Hot : c == 1 ? f.Warm : f.Cold).push_back(v);
        // When c is 0 this repeats v in Hot; otherwise v sits in Hot and in Warm or Cold at once.
        if (r.Chance(3)) f.Hot.push_back(v); // an overlap now and then
    }
    if (on()) f.HotColdWinCode = r.Codes(K);
    // The zones are filled even when the differences codes are off, so the differences filter
    // always has its zones from N.
    const DifferenceZones z = GetDifferenceZones(N);
    f.DiffZone1 = z.zone1;
    f.DiffZone2 = z.zone2;
    f.DiffZone3 = z.zone3;
    if (on()) f.DifferencesWinCode = r.Codes(K);
    if (on()) {
        const int groups = r.Int(1, 12);
        for (int i = 0; i < groups; ++i) {
            iArray g;
            const int size = r.Int(1, 4);
            // A group may hold N + 3, outside 1..N, and may repeat a member, since Int draws with
            // replacement.
            for (int j = 0; j < size; ++j) g.push_back(r.Chance(5) ? N + 3 : r.Int(1, N));
            f.KarnauhAutoFilter.push_back(g);
        }
    }
    if (on()) {
        if (r.Chance(60)) {
            // minSkip lies in 1..50 while the hash below gives 0..96, so a combination passes when
            // its hash is at least minSkip, e.g. 50..96 for minSkip 50.
            f.FirstLastMinSkip = r.Int(1, 50);
            const unsigned salt = unsigned(r.Int(0, 1 << 20));
            // The lambda depends only on its arguments and the captured salt, so the engine and
            // the reference get the same verdict for the same combination, on any thread.
            f.MinSkipTest = [salt](int tira, int first, int last, int minSkip) {
                return ((unsigned(first) * 2654435761u) ^ (unsigned(last) * 40503u) ^ salt ^ unsigned(tira)) % 97u
                       >= unsigned(minSkip);
            };
        }
        // The drawn sizes lie in K-1..N-1, the span last minus first that K distinct numbers out
        // of 1..N can have; the worked case {1, 2, 3, 4, 36} has size 35.
        if (r.Chance(60)) f.FirstLastSize = r.Subset(K - 1, N - 1, 60);
        if (r.Chance(60)) {
            // One time in five the previous draw is empty.
            f.FirstLastPreviousTira = r.Chance(20) ? iArray{} : r.Subset(1, N, 30);
            f.FirstLastDistance = r.Subset(0, N, 50);
        }
    }
    for (size_t i = 0; i < 10; ++i) {
        // The free ranges are switched on at half the rate of the other filters.
        if (!r.Chance(onPercent / 2)) continue;
        f.AnyRange[i] = r.Subset(1, N, 30);
        // N + 1 is a member outside 1..N that no combination can contain.
        if (r.Chance(10)) f.AnyRange[i].push_back(N + 1);
        // An empty Win set makes that range reject every combination, as the worked filter cases
        // show.
        f.AnyRangeWin[i] = r.Chance(5) ? iArray{} : r.Subset(0, K, 60);
    }
    return f;
}

// A lottery of K numbers per combination out of 1..N; only the numbers in source are enumerated.
struct Lotto {
    int K, N;
    iArray source; // the available numbers
};

// Compares the engine with the reference for one setting under several engine options.
// Returns the reference's kept count.
qint64 ExpectSameAsReference(const Lotto &l, const TPrognozFilters &f, qint64 storeLimit, std::uint32_t seed,
                             const std::vector<EngineOptions> &options)
{
    // The reference runs once per setting, and its result is the yardstick for every engine option
    // below.
    const ref::Result want = ref::Run(f, l.K, l.source, storeLimit);
    for (const EngineOptions &base : options) {
        // A copy is taken so that storeLimit can be set without changing the shared static options
        // list.
        EngineOptions opt = base;
        opt.storeLimit = storeLimit;
        // A fresh forecast per option, so nothing from an earlier run carries over.
        TMainPrognoz p;
        p.CombiSize = l.K;
        p.SourceRange = l.source;
        p.Filters = f;
        EXPECT_EQ(p.ReCalculate({}, opt), PrognozRun::Done);
        SCOPED_TRACE(testing::Message() << l.K << " of " << l.N << ", " << l.source.size()
                                        << " numbers, threads " << opt.threads << ", units " << opt.units);
        EXPECT_EQ(p.NumCombTotal, want.total);
        EXPECT_EQ(p.NumCombFiltered, want.filtered);
        for (int no : PrognozFilterNumbers) {
            // Both counts of each filter must match, which checks which combinations reach each
            // filter, not only the final result.
            EXPECT_EQ(p.FiltersStatistics[size_t(no)].Accepted, want.stats[size_t(no)].Accepted) << "filter " << no;
            EXPECT_EQ(p.FiltersStatistics[size_t(no)].Denied, want.stats[size_t(no)].Denied) << "filter " << no;
        }
        // Rows are compared in order, so the engine must keep lexicographic order however the work
        // is split across threads and units.
        EXPECT_EQ(p.PrognozTable.ToTable(), want.rows);
        // 500 is above many kept counts, so the whole-table case of the automatic choice is
        // compared too; the same seed goes to the engine and to ref::AutoChoice.
        for (int wanted : {1, 7, 20, 500}) {
            p.NumCombAuto = wanted;
            p.GetPrognozAuto(seed);
            EXPECT_EQ(p.AutoRows, ref::AutoChoice(qint64(want.rows.size()), wanted, seed)) << "auto " << wanted;
        }
        // HasFailure covers the whole test so far, so the loop stops at the first option that
        // differs.
        if (testing::Test::HasFailure()) break;
    }
    return want.filtered;
}

// Seven option sets are built once: one with only threads = 1, then every pair of 1, 2 or 3
// threads with 7 or 512 units, splitting from the start and reporting progress without delay.
const std::vector<EngineOptions> &SplitOptions()
{
    // One piece in this thread; many pieces on 2 and 3 threads; progress on every piece.
    static const std::vector<EngineOptions> o = [] {
        std::vector<EngineOptions> v;
        EngineOptions one;
        one.threads = 1;
        v.push_back(one);
        for (int threads : {1, 2, 3})
            for (int units : {7, 512}) {
                EngineOptions e;
                e.threads = threads;
                e.parallelFrom = 0;
                e.units = units;
                e.progressMs = 0;
                v.push_back(e);
            }
        return v;
    }();
    return o;
}

// Both ends are included; lo above hi gives an empty array.
iArray Range(int lo, int hi)
{
    iArray a;
    for (int v = lo; v <= hi; ++v) a.push_back(v);
    return a;
}

// ---- the comparison ---------------------------------------------------------------------------

TEST(PrognozEngine, MatchesLiteralReferenceOnRandomSettings)
{
    // Fixed seed: the same lotteries, pools and filters on every run.
    Rng r(20240607);
    // Lotteries whose numbers fit one, two and four mask words; subsets of the numbers, with
    // and without 1 and N (the consecutive wrap-around); K from 2 to 34.
    struct Case {
        Lotto lotto;
        int subsetPercent; // 0 = all numbers available
        // The number of random filter settings tried on this lottery.
        int settings;
    };
    // Eleven lotteries give 10 * 12 + 2 = 122 settings when nothing fails, enough for the later
    // check of more than 100.
    const std::vector<Case> lottos = {
        {{5, 20, Range(1, 20)}, 0, 12},
        {{4, 26, Range(1, 26)}, 0, 12},
        {{6, 24, Range(1, 24)}, 0, 2},
        {{7, 16, Range(1, 16)}, 0, 12},
        {{3, 70, {}}, 50, 12},
        {{2, 200, Range(1, 200)}, 0, 12},
        {{3, 140, {}}, 30, 12},
        {{5, 36, {}}, 50, 12},
        {{2, 9, Range(1, 9)}, 0, 12},
        {{8, 12, Range(1, 12)}, 0, 12},
        {{34, 36, Range(1, 36)}, 0, 12}, // K above 32: the count tables give way to direct tests
    };
    int cases = 0, someKept = 0;
    for (const Case &base : lottos) {
        for (int s = 0; s < base.settings; ++s) {
            Lotto l = base.lotto;
            // Only a positive percent draws a random pool; otherwise the listed range is used as
            // it stands.
            if (base.subsetPercent > 0) {
                l.source = r.Subset(1, l.N, base.subsetPercent);
                if (r.Chance(50)) {
                    l.source.insert(l.source.begin(), 1);
                    l.source.push_back(l.N);
                    // Forcing 1 and N in may duplicate members already drawn, so they are removed
                    // and the pool is sorted again to stay ascending and unique.
                    RemoveDuplicates(l.source);
                    std::sort(l.source.begin(), l.source.end());
                }
            }
            // Every third setting switches filters on at 60%, the others at 30%.
            const TPrognozFilters f = RandomFilters(r, l.K, l.N, s % 3 == 0 ? 60 : 30);
            // Three settings in ten store at most 0..300 rows, so the store limit is reached while
            // counting goes on.
            const qint64 storeLimit = r.Chance(30) ? r.Int(0, 300) : PrognozMaxStoredRows;
            const qint64 kept = ExpectSameAsReference(l, f, storeLimit, std::uint32_t(r.Int(0, 1 << 30)), SplitOptions());
            ++cases;
            // A setting counts as non-trivial when it keeps something but not as many as
            // BinomialInt(K, pool size).
            someKept += kept > 0 && kept < BinomialInt(l.K, int(l.source.size()));
            // Stops the test at the first failing setting.
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(cases, 100);
    EXPECT_GT(someKept, cases / 3); // the settings are not all trivial
    std::printf("%d settings, %d with some but not all combinations kept\n", cases, someKept);
}

TEST(PrognozEngine, OneNumberCombinationsAndFewNumbersUseTheLiteralPath)
{
    Rng r(7);
    for (int s = 0; s < 10; ++s) {
        // Combinations of a single number out of 12, with filters on at 70%.
        const TPrognozFilters f = RandomFilters(r, 1, 12, 70);
        ExpectSameAsReference({1, 12, Range(1, 12)}, f, PrognozMaxStoredRows, 99, SplitOptions());
    }
    // Fewer available numbers than K: nothing at all.
    TMainPrognoz p;
    p.CombiSize = 5;
    p.SourceRange = {1, 2, 3};
    p.Filters.LottoN = 36;
    // Three numbers cannot form a combination of five, yet the run reports Done rather than
    // refusing.
    EXPECT_EQ(p.ReCalculate(), PrognozRun::Done);
    EXPECT_EQ(p.NumCombTotal, 0);
    EXPECT_EQ(p.NumCombFiltered, 0);
    EXPECT_TRUE(p.PrognozTable.Empty());
    // A default FilterStat: the filter was never reached.
    EXPECT_EQ(p.FiltersStatistics[1], FilterStat{});
}

// With no filter every combination is kept; past the store limit the rows are counted only.
TEST(PrognozEngine, NoFilterKeepsEverythingAndStoresTheFirstRows)
{
    // No filter is set, so all C(36, 5) = 376,992 combinations are kept, but only the first
    // 100,000 are stored.
    TMainPrognoz p;
    p.CombiSize = 5;
    p.SourceRange = Range(1, 36);
    p.Filters.LottoN = 36;
    EngineOptions opt;
    opt.threads = 2;
    opt.parallelFrom = 0;
    opt.storeLimit = 100000;
    ASSERT_EQ(p.ReCalculate({}, opt), PrognozRun::Done);
    EXPECT_EQ(p.NumCombTotal, 376992);
    EXPECT_EQ(p.NumCombFiltered, 376992);
    EXPECT_EQ(p.PrognozTable.Count(), 100000);
    // FilterStat lists the rejected count first, as the FirstBall case at the end shows, so each
    // filter rejects none and passes all.
    for (int no : PrognozFilterNumbers) EXPECT_EQ(p.FiltersStatistics[size_t(no)], (FilterStat{0, 376992}));
    // Row 99,999 in lexicographic order, counted independently.
    iArray idx{1, 2, 3, 4, 5};
    // Starting from the first combination, 99,999 steps reach the 100,000th, the last one stored.
    for (int i = 0; i < 99999; ++i) NextCombinationIndex(idx, 36);
    EXPECT_EQ(p.PrognozTable.RowArray(99999), idx);
    EXPECT_EQ(p.PrognozTable.RowArray(0), (iArray{1, 2, 3, 4, 5}));
    EXPECT_EQ(p.CommonStatistic(), (FilterStat{0, 376992}));

    // With the largest store limit the whole table is kept, ending at 32 33 34 35 36.
    opt.storeLimit = PrognozMaxStoredRows;
    ASSERT_EQ(p.ReCalculate({}, opt), PrognozRun::Done);
    EXPECT_EQ(p.PrognozTable.Count(), 376992);
    EXPECT_EQ(p.PrognozTable.RowArray(376991), (iArray{32, 33, 34, 35, 36}));
}

// The factorial form overflows from N = 171 on; the count is exact.
TEST(PrognozEngine, CountsAreExactForLargeN)
{
    TMainPrognoz p;
    p.CombiSize = 2;
    p.SourceRange = Range(1, 250);
    p.Filters.LottoN = 250;
    ASSERT_EQ(p.ReCalculate(), PrognozRun::Done);
    // C(250, 2) = 250 * 249 / 2 = 31,125.
    EXPECT_EQ(p.NumCombTotal, 31125);
    EXPECT_EQ(p.NumCombFiltered, 31125);
    EXPECT_EQ(p.PrognozTable.RowArray(31124), (iArray{249, 250}));
}

// ---- NewPrognoz: refusal, cancel, rewritten texts ---------------------------------------------

NewPrognozRequest Request(int K, int N, const iArray &source)
{
    // Builds a request without panel values; the draw number 101 is checked after a refusal.
    NewPrognozRequest rq;
    rq.lottoK = K;
    rq.lottoN = N;
    rq.nextTira = 101;
    rq.sourceRange = source;
    return rq;
}

TEST(PrognozEngine, MoreThanHundredMillionIsRefusedInRussian)
{
    TMainPrognoz main;
    // A forecast is made first, so the test can see that the refusal clears it.
    ASSERT_EQ(NewPrognoz(main, Request(5, 36, Range(1, 36))).run, PrognozRun::Done);
    ASSERT_EQ(main.NumCombFiltered, 376992);

    NewPrognozRequest rq = Request(7, 52, Range(1, 52)); // C(52, 7) = 133,784,560
    // Only the even box is ticked and its text left unset; the rewritten texts give it back in its
    // default form.
    rq.panel.Set(QStringLiteral("checkFilterEven"), QStringLiteral("1"));
    const NewPrognozResult res = NewPrognoz(main, rq);
    EXPECT_EQ(res.run, PrognozRun::Refused);
    // Character 13, the carriage return, separates the lines of the message.
    const QChar cr(13);
    EXPECT_EQ(res.message, QStringLiteral("Всего возможных комбинаций: 133.784.560") + cr
                               + QStringLiteral("Перебор более 100.000.000 комбинаций превышает возможности компьютера")
                               + cr + QStringLiteral("и не имеет практического смысла."));
    // The forecast is now empty: nothing enumerated, every counter 0, "Show" gives 109.
    EXPECT_EQ(main.NumCombTotal, 0);
    EXPECT_EQ(main.NumCombFiltered, 0);
    EXPECT_TRUE(main.PrognozTable.Empty());
    for (const FilterStat &s : main.FiltersStatistics) EXPECT_EQ(s, FilterStat{});
    // The requested draw number is stored even though the forecast was refused.
    EXPECT_EQ(main.NextTira, 101);
    EXPECT_EQ(res.rewritten.value(QStringLiteral("poleFilterChetnie")), QStringLiteral(" 1 ... 4"));
    EXPECT_EQ(PlanShowPrognoz(main, 20, false, 1).messageId, 109);
}

// The refusal names the count itself, also far beyond 64 bits (a 40 of 200 lottery).
TEST(PrognozEngine, RefusalCountIsExactBeyondSixtyFourBits)
{
    const struct {
        qint64 n, k;
        const char *digits;
    } cases[] = {
        {0, 0, "1"},
        {5, 6, "0"},
        {36, 5, "376992"},
        {49, 7, "85900584"},
        {62, 31, "465428353255261088"},
        {68, 34, "28453041475240576740"}, // just above 2^64
        {200, 40, "2050157995198589154962348028592667411382810"},
        {255, 127, "2884329411724603169044874178931143443870105850987581016304218283632259375395"},
    };
    // The count comes back as plain decimal digits; k above n gives "0" and C(0, 0) gives "1".
    for (const auto &c : cases) EXPECT_EQ(CombinationCountDigits(c.n, c.k), QLatin1String(c.digits)) << c.n << " " << c.k;

    TMainPrognoz main;
    // C(200, 40) is far above 100,000,000, so it is refused, and the message groups the exact
    // count's digits in threes with dots.
    const NewPrognozResult res = NewPrognoz(main, Request(40, 200, Range(1, 200)));
    EXPECT_EQ(res.run, PrognozRun::Refused);
    EXPECT_TRUE(res.message.startsWith(
        QStringLiteral("Всего возможных комбинаций: 2.050.157.995.198.589.154.962.348.028.592.667.411.382.810") + QChar(13)))
        << res.message.toStdString();
    EXPECT_EQ(main.NumCombTotal, 0);
}

TEST(PrognozEngine, CancelledRunKeepsThePreviousForecast)
{
    TMainPrognoz main;
    NewPrognozRequest first = Request(5, 36, Range(1, 36));
    // The first forecast uses only the sum box, so it keeps some combinations and leaves a state
    // to compare against.
    first.panel.Set(QStringLiteral("checkFilterSumBalls"), QStringLiteral("1"));
    ASSERT_EQ(NewPrognoz(main, first).run, PrognozRun::Done);
    const qint64 kept = main.NumCombFiltered;
    ASSERT_GT(kept, 0);
    const iArray2D rows = main.PrognozTable.ToTable();
    const FilterStatistics stats = main.FiltersStatistics;

    for (int threads : {1, 2}) {
        NewPrognozRequest rq = Request(6, 45, Range(1, 45)); // 8,145,060 combinations
        rq.nextTira = 202;
        rq.engine.threads = threads;
        rq.engine.progressMs = 0;
        // The callback returns false on its first call, which cancels the run; progressMs = 0 lets
        // it be called at once, on one thread and on two.
        int calls = 0;
        rq.progress = [&calls](qint64 done, qint64 total) {
            EXPECT_LE(done, total);
            ++calls;
            return false;
        };
        EXPECT_EQ(NewPrognoz(main, rq).run, PrognozRun::Cancelled) << threads;
        EXPECT_GE(calls, 1);
        // The cancelled request's draw 202 is not taken: the draw number, counts, rows and
        // statistics all stay as the first forecast left them.
        EXPECT_EQ(main.NextTira, 101);
        EXPECT_EQ(main.NumCombFiltered, kept);
        EXPECT_EQ(main.PrognozTable.ToTable(), rows);
        EXPECT_EQ(main.FiltersStatistics, stats);
    }
}

TEST(PrognozEngine, ProgressReachesTheTotal)
{
    TMainPrognoz p;
    p.CombiSize = 4;
    p.SourceRange = Range(1, 40);
    p.Filters.LottoN = 40;
    // Even = {2} makes a filter active, so the run goes through the filtering pass; C(40, 4) =
    // 91,390 is the total given to every progress call.
    p.Filters.Even = {2};
    EngineOptions opt;
    opt.threads = 1;
    opt.parallelFrom = 0;
    opt.progressMs = 0;
    qint64 last = -1;
    // The callback returns true to continue; done may repeat but never go down, and the last value
    // must equal the total.
    ASSERT_EQ(p.ReCalculate([&](qint64 done, qint64 total) {
        EXPECT_EQ(total, 91390);
        EXPECT_GE(done, last);
        last = done;
        return true;
    }, opt), PrognozRun::Done);
    EXPECT_EQ(last, 91390);
}

// ---- the automatic choice and "Show" ------------------------------------------------------------

TMainPrognoz WithRows(int K, int N, qint64 rows)
{
    // The first `rows` combinations kept, by the store limit.
    TMainPrognoz p;
    // No filters, so the store limit alone decides how many rows are stored; rows must not exceed
    // C(N, K).
    p.CombiSize = K;
    p.SourceRange = Range(1, N);
    p.Filters.LottoN = N;
    EngineOptions opt;
    opt.storeLimit = rows;
    EXPECT_EQ(p.ReCalculate({}, opt), PrognozRun::Done);
    EXPECT_EQ(p.PrognozTable.Count(), rows);
    return p;
}

TEST(PrognozEngine, AutomaticChoiceTakesOneRowPerBlock)
{
    // 1000 rows and 20 wanted give blocks of 50 rows, with one row picked in each.
    TMainPrognoz p = WithRows(5, 36, 1000);
    p.NumCombAuto = 20;
    p.GetPrognozAuto(12345);
    ASSERT_EQ(p.AutoRows.size(), 20u);
    std::uint32_t seed = 12345;
    for (int r = 0; r < 20; ++r) {
        // The seed advances as a 32-bit linear congruence, and (seed * 50) >> 32 maps it onto
        // 0..49; e.g. row 3 is 150 plus that block's offset.
        seed = seed * 134775813u + 1u;
        const qint64 offset = qint64((std::uint64_t(seed) * 50u) >> 32);
        EXPECT_EQ(p.AutoRows[size_t(r)], r * 50 + offset);
        EXPECT_GE(offset, 0);
        EXPECT_LT(offset, 50);
    }
    // Block 1 (39 rows, 20 wanted): rows 0..19 whatever the seed.
    TMainPrognoz q = WithRows(5, 36, 39);
    q.NumCombAuto = 20;
    for (std::uint32_t s : {0u, 1u, 0xFFFFFFFFu}) {
        // 39 / 20 is 1 in integer division, so each block is one row and (seed * 1) >> 32 is 0 for
        // every 32-bit seed.
        q.GetPrognozAuto(s);
        EXPECT_EQ(q.AutoRows, ref::AutoChoice(39, 20, 0));
        EXPECT_EQ(q.AutoRows.back(), 19);
    }
    // As many wanted as kept, or more: the whole table in order.
    q.NumCombAuto = 39;
    q.GetPrognozAuto(5);
    EXPECT_EQ(q.AutoTable(), q.PrognozTable.ToTable());
    // Asking for more than is kept gives back only the 39 rows there are.
    q.NumCombAuto = 500;
    q.GetPrognozAuto(5);
    EXPECT_EQ(q.AutoCount(), 39);
}

TEST(PrognozEngine, ShowPlanAndExportTable)
{
    TMainPrognoz empty;
    // An empty forecast yields message 109 and an empty export.
    EXPECT_EQ(PlanShowPrognoz(empty, 20, false, 1).messageId, 109);
    EXPECT_TRUE(empty.ExportTable().empty());

    TMainPrognoz p = WithRows(5, 36, 1000);
    // 1000 rows without the automatic choice: no message, every row shown and exported.
    ShowPrognozPlan plan = PlanShowPrognoz(p, 20, false, 1);
    EXPECT_EQ(plan.messageId, 0);
    EXPECT_EQ(plan.layout, ShowPrognozPlan::Layout::All);
    EXPECT_EQ(p.ExportTable().size(), 1000u);
    // With the automatic choice the export is the 20 chosen rows instead of the table.
    plan = PlanShowPrognoz(p, 20, true, 1);
    EXPECT_EQ(plan.layout, ShowPrognozPlan::Layout::Auto);
    EXPECT_EQ(p.ExportTable(), p.AutoTable());
    EXPECT_EQ(p.ExportTable().size(), 20u);

    // Above 1,000,000 kept rows without the automatic choice: message 108, then the choice.
    TMainPrognoz big;
    big.CombiSize = 6;
    // C(33, 6) = 1,107,568, above the 1,000,000 that "Show" accepts without the automatic choice.
    big.SourceRange = Range(1, 33); // 1,107,568 combinations, all kept
    big.Filters.LottoN = 33;
    ASSERT_EQ(big.ReCalculate(), PrognozRun::Done);
    ASSERT_EQ(big.NumCombFiltered, 1107568);
    plan = PlanShowPrognoz(big, 20, false, 3);
    EXPECT_EQ(plan.messageId, 108);
    EXPECT_EQ(plan.layout, ShowPrognozPlan::Layout::Auto);
    // The automatic choice is forced, so only 20 rows are exported.
    EXPECT_EQ(big.ExportTable().size(), 20u);
}

TEST(PrognozEngine, Messages)
{
    // Only the counters are set; the messages read them and group their digits in threes with
    // dots.
    TMainPrognoz p;
    p.NumCombTotal = 8145060;
    p.NumCombFiltered = 1234567;
    p.NumCombAuto = 20;
    const QChar cr(13);
    EXPECT_EQ(ShowPrognozMessage(108, Lang::Eng, p),
              QStringLiteral("Total possible combinations: 8.145.060") + cr + QStringLiteral("Filtered 1.234.567") + cr
                  + QStringLiteral("You must change the filter values") + cr
                  + QStringLiteral("to reduce the number of the filtered combinations less than 1.000.000.") + cr
                  + QStringLiteral("Random 20 combinations will be shown."));
    EXPECT_EQ(ShowPrognozMessage(108, Lang::Rus, p),
              QStringLiteral("Всего возможных комбинаций: 8.145.060") + cr + QStringLiteral("Отфильтровано 1.234.567")
                  + cr + QStringLiteral("Измените значения фильтров") + cr
                  + QStringLiteral("для уменьшения числа отфильтрованых комбинаций менее 1.000.000.") + cr
                  + QStringLiteral("Показаны будут случайные 20 комбинаций."));
    EXPECT_EQ(ShowPrognozMessage(109, Lang::Eng, p),
              QStringLiteral("No forecast was made or no combinations for the marked filters.") + cr
                  + QStringLiteral("Set the filters differently and press the \"New\" button."));
    EXPECT_EQ(ShowPrognozMessage(109, Lang::Rus, p),
              QStringLiteral("Расчет не производился или нет комбинаций, удовлетворяющих всем фильтрам.") + cr
                  + QStringLiteral("Установите другие значения фильтров и нажмите кнопку \"New\" (Новый прогноз)."));
    // An id without a text gives an empty string.
    EXPECT_TRUE(ShowPrognozMessage(110, Lang::Eng, p).isEmpty());
    // The head line carries the draw number it is given, in either language.
    EXPECT_EQ(NewPrognozHeadLine(1234, Lang::Eng), QStringLiteral("The Draw # 1234 lotto prediction:"));
    EXPECT_EQ(NewPrognozHeadLine(1234, Lang::Rus), QStringLiteral("Прогноз Шаров для тиража №: 1234"));
}

// The common statistic (kept against all enumerated) and the used numbers.
TEST(PrognozEngine, CommonStatisticAndUsedNumbers)
{
    TMainPrognoz p;
    p.CombiSize = 5;
    p.SourceRange = Range(1, 36);
    p.Filters.LottoN = 36;
    p.Filters.FirstBall = {30}; // the other four out of 31..36: C(6, 4) = 15 kept
    ASSERT_EQ(p.ReCalculate(), PrognozRun::Done);
    EXPECT_EQ(p.NumCombFiltered, 15);
    // Filter 4 rejects 376,992 - 15 = 376,977 and passes 15.
    EXPECT_EQ(p.FiltersStatistics[4], (FilterStat{376992 - 15, 15}));
    EXPECT_EQ(p.CommonStatistic(), (FilterStat{376992 - 15, 15}));
    // The used numbers are those appearing in the kept rows: 30 and 31..36.
    EXPECT_EQ(p.UsedNumbers(), Range(30, 36));
    // Filter 10 is credited only with the 15 combinations that passed filter 4, so each filter
    // counts only what reaches it.
    EXPECT_EQ(p.FiltersStatistics[10], (FilterStat{0, 15}));
}

} // namespace
