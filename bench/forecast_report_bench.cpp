// The forecast report on 5 of 36 with every combination kept (376,992 rows), on the example
// draws file:
//  - ShowAll: "Show" without the automatic choice, all rows in one list (the layout, the win
//    statistic of all rows and the filter statistics appended);
//  - ShowAuto: "Show" with the automatic choice of 500 rows;
//  - FiltersStatistic: the statistics "New" prepares (scans every kept row for the used numbers);
//  - NewAndShow: the whole `forecast` command without the process start: "New" then "Show".
// Showing all rows must stay well inside the two seconds the window may take.
#include "forecast/prognoz_report.h"
#include "forecast/prognoz_sources.h"
#include "common/history.h"
#include "shell/drawsfile.h"

#include <benchmark/benchmark.h>

namespace {

// The example 5-of-36 file; the forecast is for its last draw, so rows have hits and the list
// has every kind of mark.
struct Fixture {
    Lottery lottery;
    int draw = 0;
    iArray all;
    TMainPrognoz prognoz;
    Report filtersStatistic;

    Fixture()
    {
        const QString path = QStringLiteral(EXAMPLES_DIR "/5x36.txt");
        const FileNameLottery name = ReadLotteryFromFileName(path);
        lottery = LoadDrawsFile(path, name.K, name.N, Lang::Eng).lottery;
        draw = lottery.LastDraw();
        for (int v = 1; v <= lottery.N; ++v) all.push_back(v);
        const PrognozNewOutput made = RunNewPrognoz(prognoz, lottery, Lang::Eng, draw, all, ControlValues(),
                                                    MakeFilterSources(lottery, {}));
        filtersStatistic = made.filtersStatistic;
    }
};

Fixture &Shared()
{
    static Fixture f;
    return f;
}

void BM_ShowAll(benchmark::State &state)
{
    Fixture &f = Shared();
    for (auto _ : state) {
        const PrognozShowOutput out = RunShowPrognoz(f.prognoz, f.lottery, Lang::Eng, 20, false, 1, f.filtersStatistic);
        benchmark::DoNotOptimize(out.report.LineCount());
        state.counters["lines"] = double(out.report.LineCount());
    }
}
BENCHMARK(BM_ShowAll)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowAuto(benchmark::State &state)
{
    Fixture &f = Shared();
    for (auto _ : state) {
        const PrognozShowOutput out = RunShowPrognoz(f.prognoz, f.lottery, Lang::Eng, 500, true, 1, f.filtersStatistic);
        benchmark::DoNotOptimize(out.report.LineCount());
    }
}
BENCHMARK(BM_ShowAuto)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FiltersStatistic(benchmark::State &state)
{
    Fixture &f = Shared();
    const iArray balls = GetDrawBalls(f.lottery, f.draw, false);
    for (auto _ : state) {
        const Report r = PrintFiltersStatistic(f.prognoz, f.lottery.N, balls, Lang::Eng);
        benchmark::DoNotOptimize(r.LineCount());
    }
}
BENCHMARK(BM_FiltersStatistic)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NewAndShow(benchmark::State &state)
{
    Fixture &f = Shared();
    for (auto _ : state) {
        const PrognozRunOutput out = RunPrognoz(f.lottery, Lang::Eng, f.draw, f.all, ControlValues(), {}, 1);
        benchmark::DoNotOptimize(out.report.LineCount());
    }
}
BENCHMARK(BM_NewAndShow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
