// The filters history with every filter row on over 9999 draws of the 3,772-draw 6 of 49 history
// (the incremental computation, and the literal per-draw SetFilters on 300 draws for
// comparison), the random pool of 9999 rows of 25 numbers, and the bonus table.
#include "forecast/bonus_table.h"
#include "forecast/filters_history.h"
#include "forecast/prognoz_sources.h"
#include "common/history.h"
#include "shell/drawsfile.h"
#include "tools/random_numbers.h"
#include "tools/random_pool.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const Lottery &Sportka()
{
    static const Lottery lottery = [] {
        const QString path = QStringLiteral(SHARED_DATA_DIR "/6x49-cz-sportka.txt");
        LoadResult load = LoadDrawsFile(path, 6, 49, Lang::Eng);
        if (!load.valid) std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
        return load.lottery;
    }();
    return lottery;
}

// Every row: the eight filter boxes (First/Last Ball and its Auto together, which the window
// does not allow: the worst case), both Karnauh boxes.
ControlValues EveryRow(int history)
{
    ControlValues v;
    for (const char *box : {"checkFilterEven", "checkFilterSleepy", "checkFilterSumBalls", "checkFilterFirstBall",
                            "checkFilterHotCold", "checkFilterDifferences", "checkKarnauhAutoFilter2",
                            "checkKarnauhAutoFilter3", "checkFilterFirstLastAuto"})
        v.Set(QString::fromLatin1(box), QStringLiteral("1"));
    v.SetInt(QStringLiteral("seFiltersHistory"), history);
    return v;
}

const FirstLastAutoPercents kPercents{25, 35, 40};

void BM_FiltersHistoryEveryRow(benchmark::State &state)
{
    const Lottery &l = Sportka();
    const ControlValues v = EveryRow(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(FiltersHistoryReport(l, Lang::Eng, l.nextDrawMax, v, kPercents));
}
BENCHMARK(BM_FiltersHistoryEveryRow)->Arg(100)->Arg(9999)->Unit(benchmark::kMillisecond);

// The literal replay: the whole filter set made anew for every past draw.
void BM_FiltersHistoryLiteral(benchmark::State &state)
{
    const Lottery &l = Sportka();
    const ControlValues v = EveryRow(int(state.range(0)));
    const FilterSources sources = MakeFilterSources(l, kPercents);
    for (auto _ : state) {
        int passes = 0;
        for (int i = 0; i < state.range(0); ++i) {
            const int d = l.nextDrawMax - 1 - i;
            TPrognozFilters f;
            f.SetFilters(v, d, l.N, sources);
            const iArray balls = GetDrawBalls(l, d, false);
            for (int no : {1, 2, 3, 4, 5, 6, 7, 8}) passes += f.Test(no, balls);
        }
        benchmark::DoNotOptimize(passes);
    }
}
BENCHMARK(BM_FiltersHistoryLiteral)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_RandomPool(benchmark::State &state)
{
    const Lottery &l = Sportka();
    const RandomGeneratorOptions o{int(state.range(1)), int(state.range(0))};
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomGeneratorReport(l, Lang::Eng, l.nextDrawMax - 1, {}, o, {}));
}
BENCHMARK(BM_RandomPool)->Args({9999, 25})->Args({9999, 6})->Unit(benchmark::kMillisecond);

void BM_BonusTable(benchmark::State &state)
{
    const Lottery &l = Sportka();
    for (auto _ : state) benchmark::DoNotOptimize(BonusTableReport(l, l.nextDrawMax));
}
BENCHMARK(BM_BonusTable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
