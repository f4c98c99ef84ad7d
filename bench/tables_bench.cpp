// Benchmarks of the statistical tables and the history scans on
// 10,000-element series. Build: -DCMAKE_BUILD_TYPE=Release -DDRAWMANCER_BENCH=ON.
#include "common/history.h"
#include "tables/frequency.h"
#include "tables/markovchains.h"

#include <benchmark/benchmark.h>

#include <QLocale>
#include <random>

namespace {

constexpr int SeriesLength = 10000;

iArray RandomSeries(int lo, int hi, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(lo, hi);
    iArray s(SeriesLength);
    for (int &v : s) v = d(rng);
    return s;
}

// Frequency table of ball numbers 1..36 (the Hot/Cold ball table), default options.
void BM_CreateFrequencyTable_Balls(benchmark::State &state)
{
    const iArray s = RandomSeries(1, 36, 1);
    TFrequency f;
    for (auto _ : state) {
        f.CreateFrequencyTable(s);
        benchmark::DoNotOptimize(f.Values.data());
    }
    state.SetItemsProcessed(state.iterations() * SeriesLength);
}
BENCHMARK(BM_CreateFrequencyTable_Balls);

// Wins 0..5 with steps and series strings (the Hot/Warm/Cold Win tables at their largest).
void BM_CreateFrequencyTable_StepsSeries(benchmark::State &state)
{
    const iArray s = RandomSeries(0, 5, 2);
    TFrequency f;
    f.Otbor.DelZero = false;
    f.Otbor.PrintSteps = true;
    f.Otbor.PrintSeries = true;
    for (auto _ : state) {
        f.CreateFrequencyTable(s);
        benchmark::DoNotOptimize(f.Values.data());
    }
    state.SetItemsProcessed(state.iterations() * SeriesLength);
}
BENCHMARK(BM_CreateFrequencyTable_StepsSeries);

// Sums of 5 of 36 draws (span ~ 160 values), sorted by count.
void BM_CreateFrequencyTable_Sums(benchmark::State &state)
{
    const iArray s = RandomSeries(15, 175, 3);
    TFrequency f;
    f.Otbor.Sort = true;
    f.Otbor.PrintFreqOrder = true;
    for (auto _ : state) {
        f.CreateFrequencyTable(s);
        benchmark::DoNotOptimize(f.Values.data());
    }
    state.SetItemsProcessed(state.iterations() * SeriesLength);
}
BENCHMARK(BM_CreateFrequencyTable_Sums);

// A typed series spread over 0 .. 2,000,000,000: counted sparsely (one line per distinct value).
void BM_CreateFrequencyTable_WideSpan(benchmark::State &state)
{
    const iArray s = RandomSeries(0, 2000000000, 4);
    TFrequency f;
    for (auto _ : state) {
        f.CreateFrequencyTable(s);
        benchmark::DoNotOptimize(f.Values.data());
    }
    state.SetItemsProcessed(state.iterations() * SeriesLength);
}
BENCHMARK(BM_CreateFrequencyTable_WideSpan);

// Markov table of even counts 0..5.
void BM_CreateMarkovTable_Small(benchmark::State &state)
{
    const iArray s = RandomSeries(0, 5, 5);
    TMarkovTable t;
    for (auto _ : state) {
        t.CreateMarkovTable(s);
        benchmark::DoNotOptimize(t.MarkovTable.data());
    }
    state.SetItemsProcessed(state.iterations() * SeriesLength);
}
BENCHMARK(BM_CreateMarkovTable_Small);

// Markov table of skips 1..300 (90,000 cells).
void BM_CreateMarkovTable_Skips(benchmark::State &state)
{
    const iArray s = RandomSeries(1, 300, 6);
    TMarkovTable t;
    for (auto _ : state) {
        t.CreateMarkovTable(s);
        benchmark::DoNotOptimize(t.MarkovTable.data());
    }
    state.SetItemsProcessed(state.iterations() * SeriesLength);
}
BENCHMARK(BM_CreateMarkovTable_Skips);

// Two parallel series (master/slave form), values 0..20.
void BM_CreateMarkovTable_Pairs(benchmark::State &state)
{
    const iArray a = RandomSeries(0, 20, 7), b = RandomSeries(0, 20, 8);
    TMarkovTable t;
    for (auto _ : state) {
        t.CreateMarkovTable(a, b);
        benchmark::DoNotOptimize(t.MarkovTable.data());
    }
    state.SetItemsProcessed(state.iterations() * SeriesLength);
}
BENCHMARK(BM_CreateMarkovTable_Pairs);

// A typed series over 0 .. 2,000,000,000: refused without allocating the table.
void BM_CreateMarkovTable_Refused(benchmark::State &state)
{
    const iArray s = RandomSeries(0, 2000000000, 9);
    TMarkovTable t;
    for (auto _ : state) {
        t.CreateMarkovTable(s);
        benchmark::DoNotOptimize(t.Refused());
    }
    state.SetItemsProcessed(state.iterations() * SeriesLength);
}
BENCHMARK(BM_CreateMarkovTable_Refused);

// Printing the 6 x 6 table and the frequency table with steps and series into a report.
void BM_PrintTables(benchmark::State &state)
{
    const iArray s = RandomSeries(0, 5, 10);
    TFrequency f;
    f.Otbor.PrintSteps = true;
    f.Otbor.PrintSeries = true;
    f.CreateFrequencyTable(s);
    TMarkovTable t;
    t.Otbor.ShowNext.Show = true;
    t.CreateMarkovTable(s);
    for (auto _ : state) {
        Report r;
        f.Print(r, Lang::Eng);
        t.Print(r, Lang::Eng);
        benchmark::DoNotOptimize(r.LineCount());
    }
}
BENCHMARK(BM_PrintTables);

// A 5 of 36 lottery of 10,000 draws.
Lottery BigLottery()
{
    Lottery lot;
    lot.K = 5;
    lot.N = 36;
    std::mt19937 rng(11);
    iArray pool(36);
    for (int i = 0; i < 36; ++i) pool[size_t(i)] = i + 1;
    for (int d = 1; d <= SeriesLength; ++d) {
        std::shuffle(pool.begin(), pool.end(), rng);
        iArray row{d};
        row.insert(row.end(), pool.begin(), pool.begin() + 5);
        lot.draws.push_back(row);
    }
    lot.ComputeDerived();
    return lot;
}

// WinHistory of a 12-number group over the whole 10,000-draw history.
void BM_WinHistory(benchmark::State &state)
{
    const Lottery lot = BigLottery();
    const iArray group{1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34};
    for (auto _ : state) benchmark::DoNotOptimize(WinHistory(lot, group, lot.nextDrawMax, SeriesLength, 1));
    state.SetItemsProcessed(state.iterations() * SeriesLength);
}
BENCHMARK(BM_WinHistory);

// All steps of a pair (Win 2) back through the 10,000 draws.
void BM_GroupSteps(benchmark::State &state)
{
    const Lottery lot = BigLottery();
    const iArray group{5, 17};
    for (auto _ : state)
        benchmark::DoNotOptimize(GroupSteps(lot, group, lot.nextDrawMax, SeriesLength, true, 2));
    state.SetItemsProcessed(state.iterations() * SeriesLength);
}
BENCHMARK(BM_GroupSteps);

// SkipOfNumber for every number 1..36 (a skips report line).
void BM_SkipOfNumberAll(benchmark::State &state)
{
    const Lottery lot = BigLottery();
    for (auto _ : state)
        for (int n = 1; n <= 36; ++n) benchmark::DoNotOptimize(SkipOfNumber(lot, n, lot.nextDrawMax));
}
BENCHMARK(BM_SkipOfNumberAll);

} // namespace

int main(int argc, char **argv)
{
    QLocale::setDefault(QLocale::c());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
