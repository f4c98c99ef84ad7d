#pragma once
// Shared helpers of the hot/cold and even/consecutive tests: small lotteries built in code,
// the fixture files of tests/data/an1_draws, and the golden report files of tests/data/an1_golden.
#include "common/lottery.h"
#include "common/report.h"
#include "shell/drawsfile.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>
#include <gtest/gtest.h>

#include <random>

namespace an1 {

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
        iArray pool;
        for (int v = 1; v <= N; ++v) pool.push_back(v);
        std::shuffle(pool.begin(), pool.end(), gen);
        rows.push_back(iArray(pool.begin(), pool.begin() + K));
    }
    return MakeLottery(K, N, rows, first);
}

inline QString DataPath(const QString &relative) { return QStringLiteral(TEST_DATA_DIR "/") + relative; }

// Loads tests/data/an1_draws/<name> exactly as the window does.
inline Lottery LoadFixture(const QString &name)
{
    const QString path = DataPath(QStringLiteral("an1_draws/") + name);
    const FileNameLottery fn = ReadLotteryFromFileName(path);
    EXPECT_TRUE(fn.ok) << name.toStdString();
    const LoadResult load = LoadDrawsFile(path, fn.K, fn.N, Lang::Eng);
    EXPECT_TRUE(load.valid) << name.toStdString();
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

// The report as golden text: its plain text, a separator line, then one line per span.
inline QString GoldenText(const Report &r)
{
    QString out = RenderText(r);
    out += QStringLiteral("---- spans: line col len style\n");
    for (const Span &s : r.Spans())
        out += QStringLiteral("%1 %2 %3 %4\n").arg(s.line).arg(s.col).arg(s.len).arg(QLatin1String(StyleName(s.style)));
    return out;
}

// Compares with tests/data/an1_golden/<name>; with AN1_UPDATE_GOLDEN=1 in the environment the
// file is (re)written instead.
inline void ExpectGolden(const Report &r, const QString &name)
{
    const QString path = DataPath(QStringLiteral("an1_golden/") + name);
    const QString actual = GoldenText(r);
    if (qEnvironmentVariableIntValue("AN1_UPDATE_GOLDEN") == 1) {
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
            ADD_FAILURE() << name.toStdString() << " differs at line " << i + 1 << "\nexpected: [" << el.toStdString()
                          << "]\nactual:   [" << al.toStdString() << "]";
            return;
        }
    }
}

} // namespace an1
