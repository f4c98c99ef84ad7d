// The research reports at their largest settings on the ~10,000-draw 20-of-80 file: slices and
// their TotalWin history (history 9999, size 20, max skip 100), the triplets' statistics
// (history 9999) and tickets (the largest source the ticket limits accept, and Okno 9999, more
// than there are numbers), the roots; and the range statistic of a typed range of a million
// values. The whole-process figures (drawmancer-cli, /usr/bin/time) are in the README.
#include "analyses/RangeStat.h"
#include "analyses/Roots.h"
#include "analyses/Slice.h"
#include "analyses/Triplets.h"
#include "bench_data.h"
#include "common/arrays.h"

#include <benchmark/benchmark.h>

#include <random>
#include <sys/resource.h>

namespace {

const Lottery &Keno()
{
    static const Lottery lottery = LoadKeno(80);
    return lottery;
}

SliceOptions LargestSlices()
{
    SliceOptions o;
    o.history = 9999;
    o.size = 20;
    o.maxSkip = 100;
    return o;
}

void BM_SliceReport(benchmark::State &state)
{
    const Lottery &l = Keno();
    for (auto _ : state) benchmark::DoNotOptimize(SliceReport(l, Lang::Eng, l.nextDrawMax, LargestSlices()));
}
BENCHMARK(BM_SliceReport)->Unit(benchmark::kMillisecond);

void BM_SliceTotalWinHistory(benchmark::State &state)
{
    const Lottery &l = Keno();
    for (auto _ : state) benchmark::DoNotOptimize(SliceHistoryReport(l, l.nextDrawMax, LargestSlices()));
}
BENCHMARK(BM_SliceTotalWinHistory)->Unit(benchmark::kMillisecond);

void BM_TripletStatistics(benchmark::State &state)
{
    const Lottery &l = Keno();
    TripletsOptions o;
    o.history = 9999;
    for (auto _ : state) benchmark::DoNotOptimize(TripletStatisticsReport(l, Lang::Eng, l.nextDrawMax, o));
}
BENCHMARK(BM_TripletStatistics)->Unit(benchmark::kMillisecond);

// Arg: the size of the source (numbers 1..Arg): 25 gives C(25, 20) = 53.130 tickets, 26 is
// refused by the text limit, 80 by the ticket limit.
void BM_TripletTickets(benchmark::State &state)
{
    const Lottery &l = Keno();
    const iArray source = AllNumbers(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(TripletTicketsReport(l, Lang::Eng, l.LastDraw(), source));
}
BENCHMARK(BM_TripletTickets)->Arg(25)->Arg(26)->Arg(80)->Unit(benchmark::kMillisecond);

void BM_Roots(benchmark::State &state)
{
    const Lottery &l = Keno();
    for (auto _ : state) benchmark::DoNotOptimize(RootsReport(l, Lang::Eng, l.nextDrawMax));
}
BENCHMARK(BM_Roots)->Unit(benchmark::kMicrosecond);

// A typed range of a million values (1..80, as a pasted history would hold) with sort, steps and
// the Markov table; Arg 1: a million distinct values with the series too, whose frequency and
// Markov tables are refused. max_rss_MB is the process's peak (run with
// --benchmark_filter=RangeStat to read it for this benchmark alone).
void BM_RangeStatMillion(benchmark::State &state)
{
    std::mt19937 gen(5);
    QString text;
    for (int i = 0; i < 1000000; ++i) {
        text += QString::number(state.range(0) ? i * 3 : int(gen() % 80) + 1);
        text += QStringLiteral(", ");
    }
    RangeStatOptions o;
    o.source = text;
    o.sort = o.steps = o.stepsSort = o.markov = true;
    o.series = state.range(0) == 0 ? false : true;
    for (auto _ : state) benchmark::DoNotOptimize(RangeStatReport(Lang::Eng, o));
    // The peak memory of the whole process (run this benchmark alone to read it).
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_RangeStatMillion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
