// Peak memory of loading a large draws file: `draws_memory make FILE` writes a 20 of 80 file of
// 61 MB (within the load's limits); `draws_memory check FILE` loads and checks
// it as `drawmancer-cli FILE check` does; `draws_memory window FILE` opens it in the window
// (offscreen) and shows both Draws views. Each run prints its peak resident memory beside the
// goal of 4 x the file size + 100 MB. Run each mode in a fresh process:
//     build-bench/bench/draws_memory make /tmp/big/20x80.txt
//     build-bench/bench/draws_memory check /tmp/big/20x80.txt
//     QT_QPA_PLATFORM=offscreen build-bench/bench/draws_memory window /tmp/big/20x80.txt
#include "bench_window.h"
#include "gui/mainform.h"
#include "shell/drawsfile.h"
#include "shell/settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

double PeakMb()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0; // kilobytes on Linux
}

int PrintPeak(const char *what, const QString &file, qint64 ms)
{
    const double fileMb = double(QFileInfo(file).size()) / 1e6;
    const double peak = PeakMb() * 1.048576; // MiB -> MB
    const double goal = 4 * fileMb + 100;
    std::printf("%-8s file %.1f MB  peak %.0f MB  goal %.0f MB (4 x file + 100)  %s  %lld ms\n", what, fileMb, peak,
                goal, peak <= goal ? "met" : "NOT met", static_cast<long long>(ms));
    return 0;
}

// Draws of 20 distinct numbers out of 80, "draw n1 n2 ... n20" with LF, until the file has 61 MB
// (about 940,000 draws).
int Make(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    quint32 seed = 12345;
    const auto next = [&seed](quint32 n) {
        seed = seed * 134775813u + 1u;
        return quint32((quint64(seed) * n) >> 32);
    };
    QByteArray line;
    qint64 total = 0;
    for (int d = 1; total < 61000000 && d <= MaxDrawsRows; ++d) {
        line = QByteArray::number(d);
        bool used[81] = {};
        for (int k = 0; k < 20; ++k) {
            quint32 v;
            do v = 1 + next(80);
            while (used[v]);
            used[v] = true;
            line += ' ';
            line += QByteArray::number(v);
        }
        line += '\n';
        total += f.write(line);
    }
    f.close();
    std::printf("wrote %s: %.1f MB\n", qPrintable(path), double(QFileInfo(path).size()) / 1e6);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: draws_memory make|check|window FILE\n");
        return 2;
    }
    const QByteArray mode = argv[1];
    if (mode == "window") {
        QApplication app(argc, argv);
        const QString file = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
        QTemporaryDir dir;
        UseSettingsFile(dir.filePath(QStringLiteral("store.ini")));
        WriteSetting(QStringLiteral("Language"), QStringLiteral("eng"));
        WriteSetting(QStringLiteral("Reopen01"), file);
        ScriptedPrompts prompts;
        QElapsedTimer t;
        t.start();
        MainForm form(&prompts);
        form.resize(1280, 900);
        form.showNormal();
        // The start sequence runs at the first show; wait for both views to be filled and painted.
        for (int i = 0; i < 200; ++i) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            auto *up = form.findChild<QPlainTextEdit *>(QStringLiteral("MemoTirazhiUp"));
            if (up && up->document()->blockCount() > 1) break;
        }
        form.grab(); // paint the window once, both memos included
        for (const char *name : {"MemoTirazhi", "MemoTirazhiUp"})
            if (auto *m = form.findChild<QPlainTextEdit *>(QString::fromLatin1(name)))
                std::printf("  %s: %d lines\n", name, m->document()->blockCount());
        return PrintPeak("window", file, t.elapsed());
    }
    const QString file = QString::fromLocal8Bit(argv[2]);
    if (mode == "make") return Make(file);
    if (mode == "check") {
        QElapsedTimer t;
        t.start();
        const FileNameLottery name = ReadLotteryFromFileName(file);
        const LoadResult r = LoadDrawsFile(QFileInfo(file).absoluteFilePath(), name.K, name.N, Lang::Eng, false);
        std::printf("  %s, %zu draws\n", r.valid ? "valid" : "invalid", r.lottery.draws.size());
        return PrintPeak("check", file, t.elapsed());
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.constData());
    return 2;
}
