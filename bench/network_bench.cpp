// The neural network and past matches:
//  - "Прогноз" with the default controls on the 20-of-80 history (30 x 80 frames of mass >= 5,
//    50 epochs of a 25-50-50-1 network): the time of the forecast itself (the whole
//    process is measured by timing drawmancer-cli nn-forecast, see the README);
//  - the largest settings (25 x 20 frames, 20 hidden layers of 1,000 neurons): the longest gap
//    between two progress calls while training, i.e. the longest the window can stall;
//  - "Показать" of past matches on 1,000,000 random 6-of-49 tickets with W = 1,000.
//   network_bench [nn|largest|past]   (all three by default)
#include "bench_data.h"
#include "forecast/past_matches.h"
#include "tools/neuralnet.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <random>
#include <string>

namespace {
// Processor time of the process (every thread), for a machine shared with other work.
double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

// A goal is met when the time passed or the processor time of all threads is within it: on a
// machine shared with other work the time passed grows with the load, while the processor time
// is never below what the time passed would be on idle cores.
bool Within(double wall, double cpu, double goal) { return std::min(wall, cpu) < goal; }

double Seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

Lottery Load6of49()
{
    const QString path = QStringLiteral(SHARED_DATA_DIR "/6x49-de-lotto6aus49.txt");
    LoadResult load = LoadDrawsFile(path, 6, 49, Lang::Eng);
    if (load.valid) return load.lottery;
    Lottery l;
    l.K = 6;
    l.N = 49;
    std::mt19937 gen(7);
    iArray pool(49);
    for (int d = 1; d <= 5000; ++d) {
        for (int v = 0; v < 49; ++v) pool[size_t(v)] = v + 1;
        std::shuffle(pool.begin(), pool.end(), gen);
        iArray row{d};
        row.insert(row.end(), pool.begin(), pool.begin() + 6);
        l.draws.push_back(row);
    }
    l.ComputeDerived();
    return l;
}
} // namespace

int main(int argc, char **argv)
{
    const std::string only = argc > 1 ? argv[1] : "";
    auto run = [&](const char *part) { return only.empty() || only == part; };
    int failed = 0;
    if (run("nn")) {
        const Lottery keno = LoadKeno(1);
        const NeuralNetOptions o; // the defaults
        TNeuralNetOld net;
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = CpuSeconds();
        const std::optional<Report> r = NetForecast(net, keno, keno.nextDrawMax, o, 1);
        const double s = Seconds(t0), cpu = CpuSeconds() - c0;
        const auto set = BuildTrainingSet(keno, keno.nextDrawMax, o.okno, o.kadrWidth, o.kadrHeight, o.kadrMass);
        std::printf("nn forecast, defaults, 20 of 80: %zu examples x %d epochs, %lld weights: %.3f s (%.3f s CPU)%s\n",
                    set.size(), o.epochs, (long long)net.WeightCount(), s, cpu, r && Within(s, cpu, 1.0) ? "" : "  OVER 1 s");
        if (!r || !Within(s, cpu, 1.0)) ++failed;
    }
    if (run("largest")) {
        const Lottery keno = LoadKeno(1);
        NeuralNetOptions o;
        o.kadrWidth = 25;
        o.kadrHeight = 20;
        o.hiddenLayers = 20;
        o.kadrMass = 0;
        o.okno = 9999;
        o.epochs = 1000;
        TNeuralNetOld net;
        net.Create(o, 1);
        const auto set = BuildTrainingSet(keno, keno.nextDrawMax, o.okno, o.kadrWidth, o.kadrHeight, o.kadrMass);
        double longest = 0;
        qint64 calls = 0;
        auto last = std::chrono::steady_clock::now();
        const auto t0 = last;
        TrainWorkingNet(net, keno, set, o, [&](qint64, qint64) {
            const auto now = std::chrono::steady_clock::now();
            longest = std::max(longest, std::chrono::duration<double>(now - last).count());
            last = now;
            ++calls;
            return Seconds(t0) < 3.0; // Cancel after 3 s
        });
        std::printf("nn largest settings: %lld weights, %zu examples; longest gap between progress calls %.1f ms "
                    "(%lld calls in %.1f s, then Cancel)%s\n",
                    (long long)net.WeightCount(), set.size(), longest * 1000, (long long)calls, Seconds(t0),
                    longest < 0.05 ? "" : "  OVER 50 ms");
        if (longest >= 0.05) ++failed;
    }
    if (run("past")) {
        const Lottery lotto = Load6of49();
        std::mt19937 gen(3);
        iArray2D tickets;
        tickets.reserve(1000000);
        iArray pool(49);
        for (int i = 0; i < 1000000; ++i) {
            for (int v = 0; v < 49; ++v) pool[size_t(v)] = v + 1;
            for (int j = 0; j < 6; ++j) std::swap(pool[size_t(j)], pool[size_t(j) + gen() % (49 - unsigned(j))]);
            tickets.push_back(iArray(pool.begin(), pool.begin() + 6));
        }
        PastMatchesOptions o;
        o.okno = 1000;
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = CpuSeconds();
        const auto out = FilterByPastMatches(lotto, lotto.nextDrawMax, tickets, o, [](qint64, qint64) { return true; });
        const double s = Seconds(t0), cpu = CpuSeconds() - c0;
        std::printf("past matches \"Показать\": 1,000,000 tickets of 6 of 49, W = 1,000: %d lines in %.3f s "
                    "(%.3f s CPU, all threads)%s\n",
                    out ? out->report.LineCount() : 0, s, cpu, Within(s, cpu, 3.0) ? "" : "  OVER 3 s");
        if (!out || !Within(s, cpu, 3.0)) ++failed;
    }
    return failed ? 1 : 0;
}
