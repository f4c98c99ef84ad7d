// drawmancer-cli for the bonus table, the filters history and the random generators: --seed
// (the k-th reseed takes N + k), the disabled generator types, the forecast panel's controls.
#include "common/arrays.h"
#include "forecast/filters_history.h"
#include "shell/drawsfile.h"
#include "tools/random_numbers.h"
#include "tools/random_pool.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The 5 of 36 draws file that both tests run the command line on and load directly.
const QString kFile = QStringLiteral(TEST_DATA_DIR "/an3_draws/5x36.txt");

struct CliRun {
    int code = -1;
    QString out, err;
};
// NO_COLOR and LC_ALL=C.UTF-8 are fixed so the output is plain and can be compared character by
// character with Report::Text(); a timeout still returns the process's exit code after the failed
// expectation.
CliRun Cli(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NO_COLOR"), QStringLiteral("1"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CLI_PATH), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

Lottery Load()
{
    // Reads the file as 5 of 36. EXPECT rather than ASSERT means a failed load is recorded, but
    // load.lottery is still returned.
    const LoadResult load = LoadDrawsFile(kFile, 5, 36, Lang::Eng);
    EXPECT_TRUE(load.valid);
    return load.lottery;
}

TEST(RandomGeneratorCli, SeedsAndControls)
{
    const Lottery l = Load();
    // --seed 9: row k takes the seed 9 + k, exactly as the report with SeedSequence(9).
    const QString first20 = ShowNumbersText(AllNumbers(20));
    const CliRun a = Cli({"--draw", "60", "--available", first20, kFile, "rng", "--range", "8", "--pool", "12", "--seed", "9"});
    ASSERT_EQ(a.code, 0) << a.err.toStdString();
    const std::optional<Report> expected =
        RandomGeneratorReport(l, Lang::Eng, 60, AllNumbers(20), {8, 12}, SeedSequence(9));
    ASSERT_TRUE(expected);
    EXPECT_EQ(a.out, expected->Text());
    // Row k is the first row of a run seeded 9 + k.
    const CliRun b = Cli({"--draw", "60", "--available", first20, kFile, "rng", "--range", "8", "--pool", "1", "--seed", "11"});
    // Picks the row holding the counter "    3     " and cuts out its numbers after the
    // 10-character head; row 3 of the seed 9 run should equal row 1 of a run seeded 11 = 9 + 2.
    const QString row3 = a.out.split('\n').filter(QStringLiteral("    3     ")).value(0).mid(10, 24);
    EXPECT_EQ(b.out.split('\n').filter(QStringLiteral("    1     ")).value(0).mid(10, 24), row3);
    // value(0) returns an empty string when filter finds no row, so this check stops two missing
    // rows from passing as equal.
    EXPECT_FALSE(row3.trimmed().isEmpty());

    // The greyed generator types cannot be chosen; a bad seed is a usage error.
    const CliRun smart = Cli({kFile, "rng", "--set", "radioSmartRangeGenerator=1"});
    EXPECT_EQ(smart.code, 2);
    EXPECT_TRUE(smart.err.contains("disabled")) << smart.err.toStdString();
    // The seed must fit in 0 .. 2^32 - 1: -1 and 4294967296 are usage errors, and 4294967295 is
    // accepted.
    EXPECT_EQ(Cli({kFile, "rng", "--seed", "-1"}).code, 2);
    EXPECT_EQ(Cli({kFile, "rng", "--seed", "4294967296"}).code, 2);
    EXPECT_EQ(Cli({kFile, "rng", "--seed", "4294967295"}).code, 0);

    const CliRun even = Cli({kFile, "even5x36", "--seed", "1"});
    EXPECT_EQ(even.code, 0);
    // Even with a seed, this command's text ends right after the pool heading.
    EXPECT_TRUE(even.out.endsWith(QStringLiteral("Пул (Pool):\n")));
}

TEST(FiltersHistoryCli, ReadsTheForecastPanel)
{
    const Lottery l = Load();
    const CliRun r = Cli({"--lang", "rus", "--draw", "90", "--set", "checkFilterSumBalls=1", "--set",
                       "poleFilterSumBalls= 60 .. 100", "--set", "checkFilterFirstLastAuto=1", "--set",
                       "checkKarnauhAutoFilter3=1", kFile, "filters-history", "--history", "45", "--firstlast-auto",
                       "25,35,40"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The panel repeats the --set values; the value keeps its leading space from
    // "poleFilterSumBalls= 60 .. 100", and --history 45 appears as seFiltersHistory.
    ControlValues panel;
    panel.Set("checkFilterSumBalls", "1");
    panel.Set("poleFilterSumBalls", " 60 .. 100");
    panel.Set("checkFilterFirstLastAuto", "1");
    panel.Set("checkKarnauhAutoFilter3", "1");
    panel.Set("seFiltersHistory", "45");
    // {25, 35, 40} are the --firstlast-auto percentages passed directly.
    const FiltersHistoryOutput expected = FiltersHistoryReport(l, Lang::Rus, 90, panel, {25, 35, 40});
    ASSERT_TRUE(expected.report);
    EXPECT_EQ(r.out, expected.report->Text());
    EXPECT_EQ(expected.report->LineCount(), 6);

    // Turning on checkFilterFirstBall together with the automatic first/last filter is a usage
    // error, and so is a --firstlast-auto with only two values.
    const CliRun both = Cli({"--set", "checkFilterFirstBall=1", "--set", "checkFilterFirstLastAuto=1", kFile, "filters-history"});
    EXPECT_EQ(both.code, 2);
    EXPECT_EQ(Cli({kFile, "filters-history", "--firstlast-auto", "1,2"}).code, 2);
}

} // namespace
