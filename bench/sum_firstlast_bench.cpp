// Sum, Sum for Bets and First/Last ball reports at their largest control values (history 9999,
// every option on) on a 10,000-draw 20-of-80 file; each should finish in well under a second.
// Also the First / Last Auto statistics the forecast reads once per forecast (and once per past
// draw in the filters history).
#include "analyses/FirstLastBall.h"
#include "analyses/SummaBallsTira.h"
#include "bench_data.h"
#include "shell/drawsfile.h"

#include <benchmark/benchmark.h>

namespace {

const Lottery &Keno()
{
    static const Lottery lottery = LoadKeno(4304);
    return lottery;
}

// Arg 0: the draw after the last; arg 1: the last draw (hits in red).
int DrawOf(const benchmark::State &state) { return Keno().nextDrawMax - int(state.range(0)); }

void BM_SumReport(benchmark::State &state)
{
    SummaBallsOptions o;
    o.history = 9999;
    o.sort = true;
    for (auto _ : state) benchmark::DoNotOptimize(SumReport(Keno(), Lang::Eng, DrawOf(state), o));
}
BENCHMARK(BM_SumReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SumForBetsReport(benchmark::State &state)
{
    SumForBetsOptions o;
    o.history = 9999;
    o.level = 300;
    o.high = true;
    for (auto _ : state) benchmark::DoNotOptimize(SumForBetsReport(Keno(), Lang::Eng, DrawOf(state), o));
}
BENCHMARK(BM_SumForBetsReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FirstLastBallReport(benchmark::State &state)
{
    FirstLastBallOptions o;
    o.history = 9999;
    o.sort = o.series = o.markov = true;
    for (auto _ : state) benchmark::DoNotOptimize(FirstLastBallReport(Keno(), Lang::Eng, DrawOf(state), o));
}
BENCHMARK(BM_FirstLastBallReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// SetFilters step 8 with every sub-filter on: minimum skip, sizes, distances.
void BM_FirstLastAutoFilter(benchmark::State &state)
{
    const FirstLastAutoSettings p{25, 35, 40};
    for (auto _ : state) benchmark::DoNotOptimize(GetFirstLastAutoFilter(Keno(), DrawOf(state), p));
}
BENCHMARK(BM_FirstLastAutoFilter)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
