// Skips, Skips Frequency and the KENO researches at their largest settings on the ~10,000-draw
// 20-of-80 history: the Skips report of type Four over all 80 numbers (1,581,580 groups, 1,581,581
// lines, ~255 MB of text) built and written out, with the report's bytes per line; the frequency
// and KENO reports with History / Window 9999. The whole process is measured on drawmancer-cli
// (README, Benchmarks).
#include "analyses/Keno.h"
#include "analyses/Skips.h"
#include "bench_data.h"
#include "common/report.h"

#include <benchmark/benchmark.h>

namespace {

const Lottery &Keno()
{
    static const Lottery lottery = LoadKeno(80);
    return lottery;
}

// Arg: the type index (3 Four, 5 Drop 2.4). The report is written to a sink, as the command
// line prints it.
void BM_SkipsReport(benchmark::State &state)
{
    const Lottery &l = Keno();
    SkipsOptions o;
    o.typeIndex = int(state.range(0));
    o.history = 100;
    qint64 lines = 0, bytes = 0, written = 0;
    for (auto _ : state) {
        const auto out = SkipsReport(l, Lang::Eng, l.nextDrawMax, o);
        WriteRenderedText(out->report, [&](const char *, qsizetype n) { written += n; });
        lines = out->report.LineCount();
        bytes = out->report.StorageBytes();
    }
    state.counters["lines"] = double(lines);
    state.counters["bytes_per_line"] = lines ? double(bytes) / double(lines) : 0;
    state.counters["MB_written"] = benchmark::Counter(double(written) / 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SkipsReport)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

// Arg: the type index; History 9999.
void BM_SkipsFrequency(benchmark::State &state)
{
    const Lottery &l = Keno();
    SkipsOptions o;
    o.typeIndex = int(state.range(0));
    o.history = 9999;
    for (auto _ : state) benchmark::DoNotOptimize(SkipsFrequencyReport(l, Lang::Eng, l.nextDrawMax, o));
}
BENCHMARK(BM_SkipsFrequency)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

KenoOptions Largest()
{
    KenoOptions o;
    o.history = 9999;
    o.okno = 9999;
    o.rangeSize = 12;
    o.typeIndex = 3;
    o.tripletsSort = true;
    return o;
}

void BM_KenoTriplets(benchmark::State &state)
{
    const Lottery &l = Keno();
    for (auto _ : state) benchmark::DoNotOptimize(KenoTripletsReport(l, l.nextDrawMax, Largest()));
}
BENCHMARK(BM_KenoTriplets)->Unit(benchmark::kMillisecond);

void BM_KenoTripletSkips(benchmark::State &state)
{
    const Lottery &l = Keno();
    for (auto _ : state) benchmark::DoNotOptimize(KenoTripletSkipsReport(l, Lang::Eng, l.nextDrawMax, Largest()));
}
BENCHMARK(BM_KenoTripletSkips)->Unit(benchmark::kMillisecond);

void BM_KenoForecast(benchmark::State &state)
{
    const Lottery &l = Keno();
    for (auto _ : state) {
        ReseedSource seed(1u);
        benchmark::DoNotOptimize(KenoForecastReport(l, l.nextDrawMax, Largest(), seed));
    }
}
BENCHMARK(BM_KenoForecast)->Unit(benchmark::kMillisecond);

// Arg: the type index of the repeats statistic.
void BM_KenoRepeats(benchmark::State &state)
{
    const Lottery &l = Keno();
    KenoOptions o = Largest();
    o.typeIndex = int(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(KenoRepeatsReport(l, Lang::Eng, l.nextDrawMax, o));
}
BENCHMARK(BM_KenoRepeats)->Arg(0)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
