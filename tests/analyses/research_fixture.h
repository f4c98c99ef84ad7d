#pragma once
// The fixture of the research reports' tests: the draws files of tests/data/an3_draws, golden
// reports in tests/data/research_golden, and drawmancer-cli run on a fixture file.
#include "test_lottery.h"

#include <QProcess>

namespace research {

using namespace testlot;

inline QString FixturePath(const QString &name) { return DataPath(QStringLiteral("an3_draws/") + name); }
inline Lottery LoadFixture(const QString &name) { return LoadLotteryFile(FixturePath(name)); }

// Compares with tests/data/research_golden/<name>; RESEARCH_UPDATE_GOLDEN=1 rewrites the file.
inline void ExpectGolden(const Report &r, const QString &name)
{
    ExpectGoldenFile(GoldenText(r), DataPath(QStringLiteral("research_golden/") + name), "RESEARCH_UPDATE_GOLDEN");
}

struct CliResult {
    int exitCode = -1;
    QString out, err;
};
// drawmancer-cli --format text ARGS... (the file and command among them).
inline CliResult RunCli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(CLI_PATH), QStringList{QStringLiteral("--format"), QStringLiteral("text")} + args);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

inline int LineStartingWith(const Report &r, const QString &prefix, int from = 0)
{
    for (int i = from; i < r.LineCount(); ++i)
        if (r.Lines()[i].startsWith(prefix)) return i;
    return -1;
}

} // namespace research
