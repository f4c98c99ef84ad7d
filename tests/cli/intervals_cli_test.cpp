// drawmancer-cli's intervals, frames and drawsmap commands on bad input: hostile interval texts,
// a frame wider than N, a history deeper than the file, a stored set with garbage, a picture
// that cannot be written. Each gives its defined result or message, never a crash.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int code = -1;
    QString out, err;
};

// Runs the command line over its own settings store in `config`.
CliRun Cli(const QString &config, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("NO_COLOR"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CLI_PATH), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

const QString kFile = QStringLiteral(TEST_DATA_DIR "/an3_draws/5x36.txt");

} // namespace

TEST(IntervalsCli, BadInputGivesTheDefinedResult)
{
    QTemporaryDir config;
    QDir().mkpath(config.filePath("Drawmancer"));
    {
        QFile ini(config.filePath("Drawmancer/Drawmancer.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Intervals]\nSet04\\Interval_01=\"\\x1\\x2 zz 3 .. 5 ,,,, 77\"\nSet04\\Interval_02=1, 2, 3\n"
                  "Set04\\Interval_03=" + QByteArray(70000, '9') + "\n");
    }
    const struct {
        QStringList args;
        int code;
        const char *inOut; // a line the output holds
    } cases[] = {
        {{kFile, "intervals", "--set", "editInterval01=1 .. 2000000000", "--set", "editInterval02=letters",
          "--set", "editInterval03=-4 -5"},
         0, "Interval  3:       4  5"},
        {{kFile, "intervals", "--set", "editInterval01=1 .. 2000000000"}, 0, "Interval  1:       1"},
        {{"--draw", "3", kFile, "intervals", "--history", "9999", "--set", "editInterval01=1..36"}, 0,
         "<-- <-- ## 2 - -9996. Win History <-- <--"},
        {{kFile, "intervals", "--set", "seIntervalsSet=4"}, 0, "Interval  1:       3  4  5"},
        {{kFile, "frames", "--width", "25", "--height", "20", "--history", "9999"}, 0, "Frames+:"},
        {{kFile, "frames", "--set", "seKadryWidth=wide"}, 2, ""},
        {{kFile, "drawsmap"}, 2, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').left(120).toStdString());
        const CliRun r = Cli(config.path(), c.args);
        EXPECT_EQ(r.code, c.code) << r.err.toStdString();
        if (*c.inOut) EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.inOut))) << r.out.left(600).toStdString();
    }
    // The garbage set loads as text: its numbers within 1..N count, a hand-written list with
    // commas is read as the text it was, a number too large for an integer gives nothing.
    const CliRun set4 = Cli(config.path(), {kFile, "intervals", "--set", "seIntervalsSet=4"});
    EXPECT_TRUE(set4.out.contains("Interval  2:       1  2  3"));
    EXPECT_FALSE(set4.out.contains("Interval  3:"));
}

TEST(IntervalsCli, DrawsMapPictureThatCannotBeWrittenSaysWhy)
{
    QTemporaryDir config;
    const CliRun ok = Cli(config.path(), {kFile, "drawsmap", "--output", config.filePath("map.png")});
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    EXPECT_TRUE(ok.out.isEmpty());
    EXPECT_TRUE(ok.err.isEmpty()) << ok.err.toStdString();
    QFile png(config.filePath("map.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_TRUE(png.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));

    const CliRun bad = Cli(config.path(), {kFile, "drawsmap", "--output", config.filePath("no/such/folder/map.png")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(bad.err.contains("The picture was not saved:")) << bad.err.toStdString();
    EXPECT_TRUE(bad.err.contains("No such file or directory")) << bad.err.toStdString();
}
