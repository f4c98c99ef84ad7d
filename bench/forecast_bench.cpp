// The forecast engine on 7 of 49 (85,900,584 combinations):
//  - BareLoop: the baseline, a plain C loop that only enumerates the combinations and sums each;
//  - SixFilters: "New" with even, consecutive, sum, first/last, hot/warm/cold codes and
//    differences switched on (filters read from the panel values, as the window does);
//  - NoFilter: every combination kept, the first 16,000,000 stored (one run per process for a
//    clean peak: maxrssMB is the process's peak resident memory);
//  - NoFilterAgain: a second "New" while the first forecast is alive, as in the window (a
//    cancelled "New" must keep the previous forecast, so both tables exist for a moment).
// Peak memory: run one benchmark under /usr/bin/time -v, e.g.
//   /usr/bin/time -v ./forecast_bench --benchmark_filter=NoFilter
#include "forecast/prognoz_engine.h"
#include "forecast/prognoz_panel.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int K = 7, N = 49;

void BM_BareLoop(benchmark::State &state)
{
    for (auto _ : state) {
        long long total = 0, count = 0;
        for (int a = 1; a <= N - 6; ++a)
            for (int b = a + 1; b <= N - 5; ++b) {
                const int sb = a + b;
                for (int c = b + 1; c <= N - 4; ++c) {
                    const int sc = sb + c;
                    for (int d = c + 1; d <= N - 3; ++d) {
                        const int sd = sc + d;
                        for (int e = d + 1; e <= N - 2; ++e) {
                            const int se = sd + e;
                            for (int f = e + 1; f <= N - 1; ++f) {
                                const int sf = se + f;
                                for (int g = f + 1; g <= N; ++g) {
                                    total += sf + g;
                                    ++count;
                                }
                            }
                        }
                    }
                }
            }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(count);
        state.counters["combinations"] = double(count);
    }
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

iArray AllNumbers49()
{
    iArray a;
    for (int v = 1; v <= N; ++v) a.push_back(v);
    return a;
}

// Hot, warm and cold numbers of some draw: fixed here so the figure does not depend on a draws
// file (about 16 numbers each, as the classification gives for 7 of 49).
FilterSources Sources()
{
    FilterSources s;
    s.hotWarmCold = [](int) {
        FilterSources::HotWarmColdSets h;
        for (int v = 1; v <= N; ++v) (v % 3 == 0 ? h.hot : v % 3 == 1 ? h.warm : h.cold).push_back(v);
        return h;
    };
    return s;
}

void Report(benchmark::State &state, const TMainPrognoz &p)
{
    state.counters["kept"] = double(p.NumCombFiltered);
    state.counters["stored"] = double(p.PrognozTable.Count());
    state.counters["storedMB"] = double(p.PrognozTable.BytesHeld()) / 1e6;
    struct rusage ru {};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["maxrssMB"] = double(ru.ru_maxrss) / 1024.0;
}

// A forecast of draw 1000 over all 49 numbers with the sources, on `threads` threads.
NewPrognozRequest Request(int threads)
{
    NewPrognozRequest rq;
    rq.lottoK = K;
    rq.lottoN = N;
    rq.nextTira = 1000;
    rq.sourceRange = AllNumbers49();
    rq.sources = Sources();
    rq.engine.threads = threads;
    return rq;
}

void BM_SixFilters(benchmark::State &state)
{
    NewPrognozRequest rq = Request(int(state.range(0)));
    auto set = [&rq](const char *name, const char *value) {
        rq.panel.Set(QString::fromLatin1(name), QString::fromLatin1(value));
    };
    set("checkFilterEven", "1");
    set("poleFilterChetnie", " 2 .. 5");
    set("checkFilterSleepy", "1");
    set("poleFilterSleepy", " 0 1");
    set("checkFilterSumBalls", "1");
    set("poleFilterSumBalls", " 140 .. 210");
    set("checkFilterFirstBall", "1");
    set("poleFilterFirstBall", " 1 .. 10 / 40 .. 49");
    set("checkFilterHotCold", "1");
    set("poleFilterHotCold", "232  322  223  XX0 ");
    set("checkFilterDifferences", "1");
    set("poleFilterDifferences", "33X  24X  42X");
    TMainPrognoz p;
    for (auto _ : state) {
        const NewPrognozResult r = NewPrognoz(p, rq);
        if (r.run != PrognozRun::Done) state.SkipWithError("not done");
    }
    Report(state, p);
    for (int no : {1, 2, 3, 4, 5, 6})
        state.counters["f0" + std::to_string(no) + "denied"] = double(p.FiltersStatistics[size_t(no)].Denied);
}
BENCHMARK(BM_SixFilters)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NoFilter(benchmark::State &state)
{
    NewPrognozRequest rq = Request(int(state.range(0)));
    const bool again = state.range(1) != 0;
    TMainPrognoz p;
    if (again) NewPrognoz(p, rq);
    for (auto _ : state) {
        const NewPrognozResult r = NewPrognoz(p, rq);
        if (r.run != PrognozRun::Done) state.SkipWithError("not done");
    }
    Report(state, p);
}
BENCHMARK(BM_NoFilter)->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_NoFilter)->Name("BM_NoFilterAgain")->Args({0, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
