// drawmancer-cli's export, calculator and martingale commands, run as a user runs them and with
// no display at all (no DISPLAY, no Qt platform chosen): the written files are read back.
#include "common/arrays.h"
#include "shell/export.h"
#include "tools/Dogon.h"
#include "zip_reader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace zipread;

// code is -1 on a timeout and -2 when the process does not exit normally.
struct CliRun {
    int code = -1;
    QString out, err;
};

// Without a display: the command line must not need one, for the office files either.
CliRun Cli(const QStringList &args)
{
    // Removing DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM means any need for a display server
    // would make the run fail.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QLatin1String(name));
    env.insert(QStringLiteral("NO_COLOR"), QStringLiteral("1"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CLI_PATH), args);
    CliRun r;
    if (!p.waitForFinished(120000)) return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// 5 of 36 draws. kEight gives C(8, 5) = 56 combinations, and kTwenty gives C(20, 5) = 15,504.
const QString kFile = QStringLiteral(TEST_DATA_DIR "/an3_draws/5x36.txt");
const QString kEight = QStringLiteral("1 2 3 4 5 6 7 8");
const QString kTwenty = QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20");

// Returns empty bytes when the file cannot be opened, so a file that was not written fails every
// comparison below.
QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// No filter on: the forecast of the numbers 1..8 keeps all C(8, 5) = 56 combinations in
// lexicographic order, and the export writes them all.
TEST(ExportCommand, WritesEveryTargetWithoutADisplay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const iArray2D expected = AllCombinations({1, 2, 3, 4, 5, 6, 7, 8}, 5);
    ASSERT_EQ(expected.size(), 56u);
    // xlsx is checked through the cells of sheet1.xml and odt through the table in content.xml;
    // csv and text are compared byte for byte with the library's own export functions.
    for (const char *to : {"xlsx", "odt", "csv", "text"}) {
        SCOPED_TRACE(to);
        const QString path = dir.filePath(QStringLiteral("forecast.") + to);
        // A successful export writes only the file: standard output and standard error stay empty.
        const CliRun r = Cli({"--available", kEight, kFile, "export", "--to", to, "--output", path});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.err.toStdString(), "");
        EXPECT_EQ(r.out, "");
        const QByteArray bytes = ReadBytes(path);
        if (QLatin1String(to) == QLatin1String("xlsx"))
            EXPECT_EQ(XlsxCells(ReadZip(bytes).value("xl/worksheets/sheet1.xml")).rows, AsText(expected));
        else if (QLatin1String(to) == QLatin1String("odt"))
            EXPECT_EQ(OdtTable(ReadZip(bytes).value("content.xml")).rows, AsText(expected));
        else if (QLatin1String(to) == QLatin1String("csv"))
            EXPECT_EQ(bytes, ExportCsvBytes(expected));
        else
            EXPECT_EQ(bytes, ExportClipboardText(expected).toUtf8());
    }
    // The random choice is what the forecast command shows with the same seed.
    const QString path = dir.filePath("auto.text");
    const CliRun r = Cli({"--available", kEight, kFile, "export", "--to", "text", "--output", path, "--auto", "--count", "3",
                       "--seed", "11"});
    EXPECT_EQ(r.code, 0);
    // Rows end in CR LF.
    const QStringList lines = QString::fromUtf8(ReadBytes(path)).split("\r\n");
    ASSERT_EQ(lines.size(), 4); // three rows, then the empty text after the last CR LF
    const CliRun shown = Cli({"--available", kEight, kFile, "forecast", "--auto", "--count", "3", "--seed", "11"});
    for (int i = 0; i < 3; ++i) {
        QString row;
        for (int v : ParseNumbers(lines[i])) row += FormatInt(4, v);
        // The forecast prints each row as its number right-aligned in 8 columns, six spaces, then
        // each number in 4 columns; finding each exported row there shows both commands drew the
        // same three with seed 11.
        EXPECT_TRUE(shown.out.contains(QStringLiteral("%1      %2").arg(FormatInt(8, i + 1), row))) << lines[i].toStdString();
    }
}

TEST(ExportCommand, RefusalsAndErrorsWriteNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("out.xlsx");
    struct Case {
        QStringList args;
        int code;
        const char *err; // contained in standard error
    } cases[] = {
        // C(20, 5) = 15,504 rows: too many for the office files.
        {{"--available", kTwenty, kFile, "export", "--to", "xlsx", "--output", path}, 1,
         "In the export table more than 2.000 lines. Export to Excel is not available.\nUse export via Clipboard.\n"},
        {{"--lang", "rus", "--available", kTwenty, kFile, "export", "--to", "odt", "--output", path}, 1,
         "В таблице экспорта более 2.000 строк. Экспорт в Word не доступен.\nИспользуйте экспорт через Буфер Обмена.\n"},
        // Nothing passes the filter: message 109, then the no-data message.
        {{"--available", kEight, "--set", "checkFilterEven=1", "--set", "poleFilterChetnie=9", kFile, "export", "--to",
          "csv", "--output", path},
         1, "No forecast was made or no combinations for the marked filters."},
        {{"--available", kEight, "--set", "checkFilterEven=1", "--set", "poleFilterChetnie=9", kFile, "export", "--to",
          "text", "--output", path},
         1, "No data to export\nor data over 1.000.000 lines.\n"},
        {{kFile, "export", "--to", "csv", "--output", dir.filePath("missing/out.csv")}, 1, "The file was not written.\n"},
        {{kFile, "export", "--to", "xls", "--output", path}, 2, "export needs --to xlsx|odt|csv|text"},
        {{kFile, "export", "--to", "csv"}, 2, "export needs --output PATH."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r.err.toStdString();
        // The folder must stay empty after every case, including the one whose output folder does
        // not exist.
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
    // CSV takes the 15,504 rows.
    const CliRun csv = Cli({"--available", kTwenty, kFile, "export", "--to", "csv", "--output", dir.filePath("all.csv")});
    EXPECT_EQ(csv.code, 0);
    // One CR LF per row: all 15,504 combinations are written.
    EXPECT_EQ(ReadBytes(dir.filePath("all.csv")).count("\r\n"), 15504);
}

TEST(ToolCommands, CalculatorAndMartingale)
{
    struct Case {
        QStringList args;
        const char *out;
    } cases[] = {
        {{"--k", "5", "--n", "36", "--m", "5"}, "Number of Combinations = 376,992\n"},
        {{"--k", "5", "--n", "36", "--m", "4"}, "Number of Combinations = 2,432\n"},
        {{"--set", "seCalculatorBalls=3"}, "Number of Combinations = 81\n"},
        {{"--k", "6", "--n", "45", "--m", "6"}, "Number of Combinations = 8,145,060\n"},
        {{"--k", "6", "--n", "49", "--m", "3"}, "Number of Combinations = 57\n"},
        {{"--k", "7", "--n", "12", "--m", "1"}, "Number of Combinations = \n"},
        {{"--lang", "rus"}, "Число комбинаций = 376,992\n"},
    };
    for (const Case &c : cases) {
        QStringList args = c.args;
        const qsizetype lang = args.indexOf("--lang");
        QStringList global;
        // --lang is a global option, so it is moved before the file and command; the comma
        // operator copies and removes the pair in one statement.
        if (lang >= 0) global = args.mid(lang, 2), args.remove(lang, 2);
        const CliRun r = Cli(global + QStringList{kFile, "calculator"} + args);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out.toStdString(), c.out);
    }

    // Win is Stake × 45 (23 × 45 = 1035, 24 × 45 = 1080), Cost adds up the stakes (23, 46, 70),
    // and Profit is Win − Cost (1035 − 46 = 989).
    const CliRun table = Cli({kFile, "martingale", "--steps", "3", "--odds", "45.0"});
    EXPECT_EQ(table.code, 0);
    EXPECT_EQ(table.out.toStdString(), "Step       Stake      Total       Cost        Win     Profit\n\n"
                                       "   1         23         23          23       1035       1012\n"
                                       "   2         23         23          46       1035        989\n"
                                       "   3         24         24          70       1080       1010\n");
    // Odds that are not a number are a usage error: exit 2, nothing on standard output, and the
    // message on standard error.
    const CliRun bad = Cli({kFile, "martingale", "--odds", "forty"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_TRUE(bad.err.contains("\"forty\" is not a valid number for the odds.\nType a decimal number")) << bad.err.toStdString();
}

} // namespace
