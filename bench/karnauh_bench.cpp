// The Karnauh table with its win column and the Win.Total history at their largest settings
// (history 9999, window 9999, every selection) on the ~10,000-draw 20-of-80 file. Both recompute
// 9999 past tables; the shared sliding counts keep each report well under a second. The literal
// per-draw recomputation is measured on a short history for comparison.
#include "analyses/Karnauh.h"
#include "bench_data.h"
#include "shell/drawsfile.h"

#include <benchmark/benchmark.h>

namespace {

const Lottery &Keno()
{
    static const Lottery lottery = LoadKeno(80);
    return lottery;
}

KarnauhOptions Largest(int selection)
{
    KarnauhOptions o;
    o.history = 9999;
    o.okno = 9999;
    o.selection = KarnauhSelection(selection);
    o.showWin = true;
    return o;
}

// Arg: selection 0 available, 1 hot, 3 cold.
void BM_KarnauhTableShowWin(benchmark::State &state)
{
    const Lottery &l = Keno();
    const KarnauhOptions o = Largest(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(KarnauhReport(l, Lang::Eng, l.nextDrawMax, o));
}
BENCHMARK(BM_KarnauhTableShowWin)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_KarnauhWinTotalHistory(benchmark::State &state)
{
    const Lottery &l = Keno();
    const KarnauhOptions o = Largest(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(KarnauhHistoryReport(l, Lang::Eng, l.nextDrawMax, o));
}
BENCHMARK(BM_KarnauhWinTotalHistory)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// The same with a progress callback that never cancels (the window's path).
void BM_KarnauhWinTotalHistoryWithProgress(benchmark::State &state)
{
    const Lottery &l = Keno();
    const KarnauhOptions o = Largest(2);
    qint64 calls = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(KarnauhHistoryReportTask(l, Lang::Eng, l.nextDrawMax, o, [&](qint64, qint64) {
            ++calls;
            return true;
        }));
    state.counters["progress_calls"] = benchmark::Counter(double(calls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KarnauhWinTotalHistoryWithProgress)->Unit(benchmark::kMillisecond);

// The literal algorithm: every past table rebuilt from scratch (here for 100 draws only, since
// 9999 would take minutes); multiply by 100 to compare with the shared pass above.
void BM_KarnauhLiteralTables100(benchmark::State &state)
{
    const Lottery &l = Keno();
    const iArray all = [] {
        iArray a;
        for (int v = 1; v <= 80; ++v) a.push_back(v);
        return a;
    }();
    for (auto _ : state) {
        qint64 sum = 0;
        for (int j = 0; j < 100; ++j) {
            const iArray2D t = CreateKarnauhTable(l, all, l.nextDrawMax - 1 - j, 9999, true);
            sum += qint64(t.size());
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_KarnauhLiteralTables100)->Unit(benchmark::kMillisecond);

// The forecast's auto-filter (both group sizes) for one draw.
void BM_KarnauhAutoFilter(benchmark::State &state)
{
    const Lottery &l = Keno();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CreateKarnauhAutoFilter(l, l.nextDrawMax, 2));
        benchmark::DoNotOptimize(CreateKarnauhAutoFilter(l, l.nextDrawMax, 3));
    }
}
BENCHMARK(BM_KarnauhAutoFilter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
