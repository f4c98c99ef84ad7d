// The export of the forecast's table at the limits of its targets:
//  - ClipboardText / Csv: 1,000,000 rows of 6 numbers (the clipboard's and CSV's limit), the text
//    built in memory;
//  - Xlsx / Odt: 2,000 rows of 7 numbers (the office files' limit), the file's bytes.
// The window shows the hourglass meanwhile; each should stay well under a second.
#include "shell/export.h"
#include "shell/office/office_export.h"

#include <benchmark/benchmark.h>

namespace {

iArray2D Table(int rows, int k)
{
    iArray2D t(size_t(rows), iArray(size_t(k), 0));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < k; ++j) t[size_t(i)][size_t(j)] = 1 + (i * 7 + j * 5) % 45;
    return t;
}

void ClipboardText(benchmark::State &state)
{
    const iArray2D t = Table(1000000, 6);
    for (auto _ : state) benchmark::DoNotOptimize(ExportClipboardText(t));
}
BENCHMARK(ClipboardText)->Unit(benchmark::kMillisecond);

void Csv(benchmark::State &state)
{
    const iArray2D t = Table(1000000, 6);
    for (auto _ : state) benchmark::DoNotOptimize(ExportCsvBytes(t));
}
BENCHMARK(Csv)->Unit(benchmark::kMillisecond);

void Xlsx(benchmark::State &state)
{
    const iArray2D t = Table(2000, 7);
    for (auto _ : state) benchmark::DoNotOptimize(ExportXlsxBytes(t, nullptr));
}
BENCHMARK(Xlsx)->Unit(benchmark::kMillisecond);

void Odt(benchmark::State &state)
{
    const iArray2D t = Table(2000, 7);
    for (auto _ : state) benchmark::DoNotOptimize(ExportOdtBytes(t, nullptr));
}
BENCHMARK(Odt)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
