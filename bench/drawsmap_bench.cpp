// The draws map, frames and intervals on a 20-of-80 history (the real one when it is there,
// otherwise 10,000 random draws).
//  - A change of the next draw on the map (content from the draws + a synchronous repaint of the
//    whole 1,250 x 464 widget) must stay under 5 ms; the first paint after a Restart builds the
//    two grid layers once.
//  - The headless picture of `drawmancer-cli drawsmap` (layers + PNG encoding).
//  - Frames and Intervals at their largest controls (history 9999, frame 25 x 20, twelve
//    intervals with Markov tables): well under a second each.
// Runs on the offscreen platform: QT_QPA_PLATFORM=offscreen build-bench/bench/drawsmap_bench
#include "analyses/DrawsMap.h"
#include "analyses/Intervals.h"
#include "analyses/Kadry.h"
#include "bench_data.h"
#include "gui/drawsmap.h"
#include "picture/drawsmap_paint.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

const Lottery &Keno()
{
    static const Lottery lottery = LoadKeno(80);
    return lottery;
}

void BM_DrawsMapNextDrawRepaint(benchmark::State &state)
{
    const Lottery &l = Keno();
    DrawsMap map;
    map.Rebuild(l.N);
    map.ShowContent(ShowDrawsMap(l, map.Grid(), l.nextDrawMax, true));
    // What the window's backing store receives: the widget's paintEvent into an image of its size.
    QImage store(map.size(), QImage::Format_ARGB32_Premultiplied);
    map.render(&store); // the layers, once per grid
    int d = l.nextDrawMax;
    for (auto _ : state) {
        d = d > l.nextDrawMax - 50 ? d - 1 : l.nextDrawMax;
        map.ShowContent(ShowDrawsMap(l, map.Grid(), d, true));
        map.render(&store);
    }
}
BENCHMARK(BM_DrawsMapNextDrawRepaint)->Unit(benchmark::kMillisecond);

void BM_DrawsMapRestartFirstPaint(benchmark::State &state)
{
    const Lottery &l = Keno();
    DrawsMap map;
    int n = 80;
    for (auto _ : state) {
        n = n == 80 ? 79 : 80; // a new grid each time: the layers are rebuilt
        map.Rebuild(n);
        map.ShowContent(ShowDrawsMap(l, map.Grid(), l.nextDrawMax, true)); // shown only for 80
        QImage store(map.size(), QImage::Format_ARGB32_Premultiplied);
        map.render(&store);
    }
}
BENCHMARK(BM_DrawsMapRestartFirstPaint)->Unit(benchmark::kMillisecond);

void BM_DrawsMapPng(benchmark::State &state)
{
    const Lottery &l = Keno();
    const DrawsMapGrid grid = BuildDrawsMapGrid(l.N);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        DrawsMapImage(grid, ShowDrawsMap(l, grid, l.nextDrawMax - 3, true)).save(&buffer, "png");
        benchmark::DoNotOptimize(buffer.size());
    }
}
BENCHMARK(BM_DrawsMapPng)->Unit(benchmark::kMillisecond);

void BM_FramesReportLargest(benchmark::State &state)
{
    const Lottery &l = Keno();
    KadryOptions o;
    o.history = 9999;
    o.height = 20;
    o.width = 25;
    o.mass = int(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(FramesReport(l, Lang::Eng, l.nextDrawMax - 1, o));
}
BENCHMARK(BM_FramesReportLargest)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_IntervalsReportLargest(benchmark::State &state)
{
    const Lottery &l = Keno();
    IntervalsOptions o;
    o.history = 9999;
    o.markov = true;
    for (int i = 0; i < IntervalCount; ++i) o.texts[size_t(i)] = QStringLiteral("%1 .. %2").arg(i * 6 + 1).arg(i * 6 + 12);
    for (auto _ : state) benchmark::DoNotOptimize(IntervalsReport(l, Lang::Eng, l.nextDrawMax - 1, o));
}
BENCHMARK(BM_IntervalsReportLargest)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
