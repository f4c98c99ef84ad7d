// drawmancer-cli and the window share one table of reports and one set of start values: every
// report is a command that prints what the report's function gives for the controls the window
// holds after its start sequence.
#include "common/arrays.h"
#include "shell/drawsfile.h"
#include "shell/reports.h"
#include "tools/random_numbers.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// 100 draws: more than the start windows, so a wrong window shows.
const QString kFile = QStringLiteral(TEST_DATA_DIR "/an3_draws/5x36.txt");

QString CliOut(const QStringList &args, int *code)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NO_COLOR"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CLI_PATH), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    *code = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// 5 of 36: the start sequence sets both windows to Round(10 * 36 / 5) = 72; the Karnauh window
// comes from the parsec's handler, so a parsec the user sets scales it, and a window the user
// sets stays.
TEST(StartControlValues, CommandLineGetsTheWindowsStartValues)
{
    const LoadResult load = LoadDrawsFile(kFile, 5, 36, Lang::Eng);
    ASSERT_TRUE(load.valid);
    struct Case {
        std::vector<std::pair<const char *, const char *>> given;
        const char *hotColdOkno;
        const char *karnauhOkno;
        const char *parsec;
    } cases[] = {
        {{}, "72", "72", "1"},
        {{{"seKarnauhParsec", "2"}}, "72", "144", "2"},
        {{{"seKarnauhParsec", "20"}}, "72", "1440", "20"},
        {{{"seKarnauhParsec", "2"}, {"seKarnauhOkno", "50"}}, "72", "50", "2"},
        {{{"seKarnauhOkno", "50"}}, "72", "50", "1"},
        {{{"seHotColdOkno", "10"}}, "10", "72", "1"},
    };
    for (const Case &c : cases) {
        ControlValues v;
        for (const auto &[name, value] : c.given) v.Set(QString::fromLatin1(name), QString::fromLatin1(value));
        ApplyStartControlValues(load.lottery, v);
        SCOPED_TRACE(c.karnauhOkno);
        EXPECT_EQ(v.Text("seHotColdOkno"), QString::fromLatin1(c.hotColdOkno));
        EXPECT_EQ(v.Text("seKarnauhOkno"), QString::fromLatin1(c.karnauhOkno));
        EXPECT_EQ(v.Text("seKarnauhParsec"), QString::fromLatin1(c.parsec));
    }
    // The window's start sequence sets the same values, in the order that runs the handler.
    const auto start = StartControlValues(load.lottery);
    ASSERT_GE(start.size(), 3u);
    EXPECT_EQ(start[0], std::pair(QStringLiteral("seHotColdOkno"), QStringLiteral("72")));
    EXPECT_EQ(start[1], std::pair(QStringLiteral("seKarnauhParsec"), QStringLiteral("2")));
    EXPECT_EQ(start[2], std::pair(QStringLiteral("seKarnauhParsec"), QStringLiteral("1")));
}

// Every report of the table is a command of the same name; with no options it prints the
// report for the window's start values, at a past draw and at the next one.
TEST(ReportCommands, EveryReportIsACommandWithTheWindowsDefaults)
{
    const LoadResult load = LoadDrawsFile(kFile, 5, 36, Lang::Eng);
    ASSERT_TRUE(load.valid);
    const Lottery &l = load.lottery;
    ASSERT_FALSE(AllReports().empty());
    for (const ReportDef &def : AllReports()) {
        for (int draw : {l.firstDrawNumber + 90, l.nextDrawMax}) {
            for (Lang lang : {Lang::Eng, Lang::Rus}) {
                SCOPED_TRACE(std::string(def.name) + " " + std::to_string(draw));
                ControlValues values;
                values.SetInt(QStringLiteral("seNextTira"), draw);
                values.Set(QStringLiteral("poleSharyEnable"), ResetAvailableNumbersText(l.N));
                ApplyStartControlValues(l, values);
                // Reports that draw random numbers get the same seeds (--seed 7: 7, 8, 9, ...);
                // the others refuse --seed as an option they do not take, and run without it.
                AnalysisInput in{l, lang, draw, AllNumbers(l.N), values};
                in.reseed = SeedSequence(7);
                int code = -1;
                QStringList args = {"--format", "text", "--lang", lang == Lang::Rus ? "rus" : "eng", "--draw",
                                    QString::number(draw), kFile, QString::fromLatin1(def.name)};
                QString out = CliOut(args + QStringList{"--seed", "7"}, &code);
                if (code == 2) out = CliOut(args, &code);
                EXPECT_EQ(code, 0);
                EXPECT_EQ(out.toStdString(), def.fn(in).report.Text().toStdString());
            }
        }
    }
}

} // namespace
