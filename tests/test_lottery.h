#pragma once
// Lotteries for tests: small ones built in code, random ones from a seed, files of tests/data
// loaded as the window loads them, and reports compared with golden files.
#include "common/arrays.h"
#include "common/lottery.h"
#include "common/report.h"
#include "shell/drawsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace testlot {

// A lottery from rows of balls; draw numbers count from `first`.
inline Lottery MakeLottery(int K, int N, const iArray2D &balls, int first = 1)
{
    Lottery l;
    l.K = K;
    l.N = N;
    int d = first;
    for (const iArray &b : balls) {
        iArray row{d++};
        row.insert(row.end(), b.begin(), b.end());
        l.draws.push_back(row);
    }
    l.ComputeDerived();
    return l;
}

// `count` random draws of K distinct numbers of 1..N in drawing (unsorted) order.
inline Lottery RandomLottery(int K, int N, int count, unsigned seed, int first = 1)
{
    std::mt19937 gen(seed);
    iArray2D rows;
    for (int i = 0; i < count; ++i) {
        iArray pool = AllNumbers(N);
        std::shuffle(pool.begin(), pool.end(), gen);
        rows.push_back(iArray(pool.begin(), pool.begin() + K));
    }
    return MakeLottery(K, N, rows, first);
}

// A path below tests/data.
inline QString DataPath(const QString &relative) { return QStringLiteral(TEST_DATA_DIR "/") + relative; }

// Loads a draws file exactly as the window does: K and N from its name, English messages.
inline Lottery LoadLotteryFile(const QString &path)
{
    const FileNameLottery fn = ReadLotteryFromFileName(path);
    EXPECT_TRUE(fn.ok) << path.toStdString();
    const LoadResult load = LoadDrawsFile(path, fn.K, fn.N, Lang::Eng);
    EXPECT_TRUE(load.valid) << path.toStdString() << "\n" << load.messages.join(QLatin1Char('\n')).toStdString();
    return load.lottery;
}

inline const char *StyleName(HlStyle s)
{
    switch (s) {
    case HlStyle::Hit: return "hit";
    case HlStyle::Marked: return "marked";
    case HlStyle::Grey: return "grey";
    }
    return "?";
}

// How a golden file writes the style of a span.
enum class SpanStyle { Name, Number };

// The report as golden text: its plain text, a separator line, then one line per span.
inline QString GoldenText(const Report &r, SpanStyle style = SpanStyle::Name)
{
    QString out = RenderText(r);
    out += QStringLiteral("---- spans: line col len style\n");
    for (const Span &s : r.Spans()) {
        const QString st = style == SpanStyle::Name ? QString::fromLatin1(StyleName(s.style)) : QString::number(int(s.style));
        out += QStringLiteral("%1 %2 %3 %4\n").arg(s.line).arg(s.col).arg(s.len).arg(st);
    }
    return out;
}

// Compares `actual` with the golden file at `path` and names the first line that differs; with
// `updateVariable`=1 in the environment the file is (re)written instead.
inline void ExpectGoldenFile(const QString &actual, const QString &path, const char *updateVariable)
{
    if (qEnvironmentVariableIntValue(updateVariable) == 1) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(actual.toUtf8());
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing golden " << path.toStdString();
    const QString expected = QString::fromUtf8(f.readAll());
    if (expected == actual) return;
    const QStringList e = expected.split(QLatin1Char('\n')), a = actual.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(e.size(), a.size()); ++i) {
        const QString el = i < e.size() ? e[i] : QStringLiteral("<none>");
        const QString al = i < a.size() ? a[i] : QStringLiteral("<none>");
        if (el != al) {
            ADD_FAILURE() << path.toStdString() << " differs at line " << i + 1 << "\nexpected: [" << el.toStdString()
                          << "]\nactual:   [" << al.toStdString() << "]";
            return;
        }
    }
}

} // namespace testlot
