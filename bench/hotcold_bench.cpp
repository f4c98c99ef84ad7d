// Hot/warm/cold and even/consecutive reports at their largest control values (history 9999,
// window 9999, every option on) on a 10,000-draw 20-of-80 file. Each report should finish in well
// under a second.
#include "analyses/ChetnieAndSleepy.h"
#include "analyses/HotCold.h"
#include "bench_data.h"
#include "shell/drawsfile.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Built once on first call and then shared by every benchmark here; the seed 80 only matters when
// LoadKeno falls back to random draws.
const Lottery &Keno()
{
    static const Lottery lottery = LoadKeno(80);
    return lottery;
}

// The worst case: history and window both at 9999, with all four table flags switched on.
HotColdOptions Largest()
{
    HotColdOptions o;
    o.history = 9999;
    o.okno = 9999;
    o.frequency = o.sort = o.markov = o.winCode = true;
    return o;
}

// The Arg is subtracted from nextDrawMax: 0 reports at nextDrawMax itself, and 1 at the draw just
// before it.
void BM_HotColdReportAllOptions(benchmark::State &state)
{
    const Lottery &l = Keno();
    const HotColdOptions o = Largest();
    for (auto _ : state) benchmark::DoNotOptimize(HotColdReport(l, Lang::Eng, l.nextDrawMax - int(state.range(0)), o));
}
BENCHMARK(BM_HotColdReportAllOptions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Only the history is raised; the other options keep their defaults, and the report language is
// Russian.
void BM_HotColdReportDefaultTables(benchmark::State &state)
{
    const Lottery &l = Keno();
    HotColdOptions o;
    o.history = 9999;
    for (auto _ : state) benchmark::DoNotOptimize(HotColdReport(l, Lang::Rus, l.nextDrawMax, o));
}
BENCHMARK(BM_HotColdReportDefaultTables)->Unit(benchmark::kMillisecond);

void BM_ClassifyHotWarmCold(benchmark::State &state)
{
    const Lottery &l = Keno();
    for (auto _ : state) benchmark::DoNotOptimize(ClassifyHotWarmCold(l, l.nextDrawMax));
}
// Reported in microseconds, unlike the rest, because a single classification at one draw is far
// shorter than a full report.
BENCHMARK(BM_ClassifyHotWarmCold)->Unit(benchmark::kMicrosecond);

void BM_ClassifyHotWarmColdHistory(benchmark::State &state)
{
    const Lottery &l = Keno();
    // The same classification repeated over a history of 9999 draws.
    for (auto _ : state) benchmark::DoNotOptimize(ClassifyHotWarmColdHistory(l, l.nextDrawMax, 9999));
}
BENCHMARK(BM_ClassifyHotWarmColdHistory)->Unit(benchmark::kMillisecond);

void BM_EvenReport(benchmark::State &state)
{
    const Lottery &l = Keno();
    for (auto _ : state) benchmark::DoNotOptimize(EvenReport(l, Lang::Eng, l.nextDrawMax, EvenOptions{9999}));
}
BENCHMARK(BM_EvenReport)->Unit(benchmark::kMillisecond);

void BM_ConsecutiveReport(benchmark::State &state)
{
    const Lottery &l = Keno();
    for (auto _ : state)
        benchmark::DoNotOptimize(ConsecutiveReport(l, Lang::Eng, l.nextDrawMax, ConsecutiveOptions{9999}));
}
BENCHMARK(BM_ConsecutiveReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The Qt core application exists before any benchmark runs; a second run fails early with exit
    // code 1 if leftover command-line arguments are not recognised.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
