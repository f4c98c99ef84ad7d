// drawmancer-cli's exit status where its output or its forecast fails: output that cannot be
// written, a refused forecast or one that keeps nothing, and numbers out of range in options.
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int code = -1;
    QString out, err;
};

// Runs the command line; `shellPrefix` (for example "exec >&-;") runs it through sh instead.
CliRun RunCliChecked(const QStringList &args, const QString &stdoutFile = {}, const QString &shellPrefix = {})
{
    QProcess p;
    if (!stdoutFile.isEmpty()) p.setStandardOutputFile(stdoutFile);
    if (shellPrefix.isEmpty()) {
        p.start(QStringLiteral(CLI_PATH), args);
    } else {
        QString command = shellPrefix + QStringLiteral(" exec '") + QStringLiteral(CLI_PATH) + QLatin1Char('\'');
        for (const QString &a : args) command += QStringLiteral(" '") + a + QLatin1Char('\'');
        p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    }
    CliRun r;
    if (!p.waitForFinished(120000)) return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

const QString k6x45 = QStringLiteral(TEST_DATA_DIR "/cli/6x45.txt");
const QString k5x36 = QStringLiteral(EXAMPLES_DIR "/5x36.txt");
const QString k20x80 = QStringLiteral(EXAMPLES_DIR "/20x80.txt");

std::string S(const QString &s) { return s.toStdString(); }

} // namespace

TEST(CliExit, OutputThatCannotBeWrittenExitsWithOne)
{
    struct Case {
        const char *what;
        QString file, shell, says;
    } cases[] = {
        {"a full disk", "/dev/full", {}, "cannot write the output: No space left on device"},
        {"a closed standard output", {}, "exec >&-;", "cannot write the output: Bad file descriptor"},
    };
    for (const Case &c : cases) {
        for (const QStringList &args : {QStringList{k6x45, "check"}, QStringList{k6x45, "draws"}, QStringList{"--help"}}) {
            const CliRun r = RunCliChecked(args, c.file, c.shell);
            EXPECT_EQ(r.code, 1) << c.what << " " << S(args.join(' '));
            EXPECT_TRUE(r.err.contains(c.says)) << c.what << ": " << S(r.err);
        }
    }
}

TEST(CliExit, ForecastRefusedOrKeepingNothingExitsWithThree)
{
    // No combination has the sum 1.
    const CliRun none = RunCliChecked({"--set", "checkFilterSumBalls=1", "--set", "poleFilterSumBalls=1", k6x45, "forecast",
                             "--seed", "1"});
    EXPECT_EQ(none.code, 3) << S(none.err);
    EXPECT_EQ(S(none.out), "");
    EXPECT_FALSE(none.err.isEmpty());
    // 20 of 80: far more combinations than a forecast enumerates.
    const CliRun refused = RunCliChecked({k20x80, "forecast", "--seed", "1"});
    EXPECT_EQ(refused.code, 3) << S(refused.err);
    EXPECT_EQ(S(refused.out), "");
    EXPECT_FALSE(refused.err.isEmpty());
    // Every code is listed in the help.
    const CliRun help = RunCliChecked({"--help"});
    EXPECT_EQ(help.code, 0);
    for (const char *line : {"  0  success", "  1  invalid draws file or file name, or the output could not be written",
                             "  2  usage error", "  3  forecast: refused"})
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(line))) << line;
}

TEST(CliExit, RangesKeepTheirMeaningWhateverTheirLength)
{
    // Every 5 of 36 sum lies in 1 .. 1000 and in 1 .. 2000000000: both keep every combination.
    QString reports[2];
    int i = 0;
    for (const char *sums : {"1 .. 1000", "1 .. 2000000000"}) {
        const CliRun r = RunCliChecked({"--set", "checkFilterSumBalls=1", "--set", QStringLiteral("poleFilterSumBalls=") + sums,
                              k5x36, "forecast", "--seed", "7", "--auto", "--count", "3"});
        EXPECT_EQ(r.code, 0) << sums << S(r.err);
        reports[i++] = r.out;
    }
    EXPECT_FALSE(reports[0].isEmpty());
    EXPECT_EQ(S(reports[1]), S(reports[0]));
}

TEST(CliExit, NumbersOutOfRangeAreTreatedAlike)
{
    // A spin clamps any whole number, however long; a draw of any size is outside the file.
    for (const char *v : {"2147483648", "1000000000000000000000000000000", "-1000000000000000000000000000000"}) {
        const CliRun r = RunCliChecked({"--set", QStringLiteral("seSettingsFilter1=") + v, k6x45, "check"});
        EXPECT_EQ(r.code, 0) << v << S(r.err);
        const CliRun d = RunCliChecked({"--draw", v, k6x45, "check"});
        EXPECT_EQ(d.code, 2) << v;
        EXPECT_TRUE(d.err.contains(QStringLiteral("--draw %1 is outside the draws").arg(v))) << S(d.err);
    }
    // A percentage with a sign, or beyond 100, is a usage error, not read as another number.
    for (const char *p : {"-5,-5,-5", "25,35,400", "25,35", "+5,5,5", "1000000000000000000000,1,1"}) {
        const CliRun r = RunCliChecked({k6x45, "forecast", "--seed", "1", QStringLiteral("--firstlast-auto=") + p});
        EXPECT_EQ(r.code, 2) << p;
        EXPECT_TRUE(r.err.contains("--firstlast-auto takes three percentages 0..100")) << p << S(r.err);
    }
}
