// drawmancer-cli as a user runs it: exit status, standard output and standard error.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// code stays -1 when the process did not finish in time and becomes -2 when it did not exit
// normally.
struct CliRun {
    int code = -1;
    QString out;
    QString err;
};

// NO_COLOR is removed from the inherited environment so plain output is tested without it. Each
// extraEnv entry is NAME=VALUE, split at the first '='. workDir lets a relative file name resolve
// against a chosen folder.
CliRun RunCli(const QStringList &args, const QStringList &extraEnv = {}, const QString &workDir = {})
{
    QProcess p;
    if (!workDir.isEmpty()) p.setWorkingDirectory(workDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("NO_COLOR"));
    // section('=', 1) keeps everything after the first '=', including any later '='.
    for (const QString &kv : extraEnv) env.insert(kv.section('=', 0, 0), kv.section('=', 1));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CLI_PATH), args);
    CliRun r;
    // On a timeout the run is returned with code -1 and empty output.
    if (!p.waitForFinished(60000)) return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Inputs and golden texts live in the cli folder of the test data.
QString Data(const QString &name) { return QStringLiteral(TEST_DATA_DIR "/cli/") + name; }

QString ReadText(const QString &path)
{
    QFile f(path);
    // A missing golden file gives a marker naming the path, so the comparison fails and shows
    // which file is absent.
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing %1>").arg(path);
    return QString::fromUtf8(f.readAll());
}

std::string S(const QString &s) { return s.toStdString(); }

} // namespace

TEST(Cli, DrawsViewsMatchTheGoldenText)
{
    // The option order does not matter: --sorted before the file still applies. --lang, --format
    // ansi, --draw and --available leave the draws view unchanged.
    struct Case {
        QStringList args;
        const char *golden;
    } cases[] = {
        {{Data("6x45.txt"), "draws"}, "6x45.draws.txt"},
        {{Data("6x45.txt"), "draws", "--sorted"}, "6x45.draws-sorted.txt"},
        {{"--sorted", Data("6x45.txt"), "draws"}, "6x45.draws-sorted.txt"},
        {{"--format", "text", "--lang", "rus", Data("6x45.txt"), "draws"}, "6x45.draws.txt"},
        {{"--format", "ansi", Data("6x45.txt"), "draws"}, "6x45.draws.txt"}, // no highlights: plain
        {{"--draw", "1001", "--available", "1 2 3", Data("6x45.txt"), "draws"}, "6x45.draws.txt"},
    };
    for (const Case &c : cases) {
        const CliRun r = RunCli(c.args);
        EXPECT_EQ(r.code, 0) << S(c.args.join(' ')) << S(r.err);
        EXPECT_EQ(S(r.out), S(ReadText(Data(c.golden)))) << S(c.args.join(' '));
        EXPECT_EQ(S(r.err), "") << S(c.args.join(' '));
    }
}

TEST(Cli, JsonHasTheLinesAndNoSpans)
{
    const CliRun r = RunCli({"--format", "json", Data("6x45.txt"), "draws"});
    ASSERT_EQ(r.code, 0) << S(r.err);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << S(r.out);
    const QJsonObject o = doc.object();
    QStringList lines;
    for (const QJsonValue &v : o.value("lines").toArray()) lines << v.toString();
    // The JSON lines, joined and ended with a newline, must equal the plain text golden.
    EXPECT_EQ(S(lines.join('\n') + '\n'), S(ReadText(Data("6x45.draws.txt"))));
    ASSERT_TRUE(o.value("spans").isArray());
    // spans is present but empty because the draws view has no highlights.
    EXPECT_TRUE(o.value("spans").toArray().isEmpty());

    const CliRun html = RunCli({"--format", "html", Data("6x45.txt"), "draws"});
    ASSERT_EQ(html.code, 0);
    // HTML output contains the row of draw 1012 verbatim.
    EXPECT_TRUE(html.out.contains(" 1012     21  19  23  17  25  15")) << S(html.out);
}

TEST(Cli, CheckPrintsOneLineOrTheWindowsMessages)
{
    QTemporaryDir dir;
    // A name inside a fresh empty temporary folder, so the file does not exist.
    const QString missing = dir.filePath("5x36.txt");
    struct Case {
        QStringList args;
        int code;
        const char *out;
        const char *err;
    } cases[] = {
        {{Data("6x45.txt"), "check"}, 0, "OK: 6 of 45, 12 draws, 1001 - 1012.\n", ""},
        {{"--lang", "rus", Data("6x45.txt"), "check"}, 0, "OK: 6 из 45, тиражей: 12, 1001 - 1012.\n", ""},
        {{Data("bad/6x45.txt"), "check"}, 1, "",
         "Error at line 3: Draw number error 1004\n"
         "Error in source data. The draw results not loaded. \n"
         "Correct the error and click button Save.\n"},
        {{"--lang", "rus", Data("bad/6x45.txt"), "check"}, 1, "",
         "Ошибка в строке 3: Неправильный номер тиража 1004\n"
         "Ошибка в исходных данных. Результаты тиражей не загружены. \n"
         "Исправьте ошибку и нажмите кнопку Сохранить.\n"},
        // Every command refuses an invalid file the same way; `draws` still prints the view "In
        // draw order" the Draws panel shows for correction, and the sorted view stays empty.
        {{Data("bad/6x45.txt"), "draws"}, 1,
         " 1001      3  17  25  31  40  44\n 1002      9  12  13  28  37  45\n 1004      1   2   3   4   5   6\n",
         "Error at line 3: Draw number error 1004\n"
         "Error in source data. The draw results not loaded. \n"
         "Correct the error and click button Save.\n"},
        {{Data("bad/6x45.txt"), "draws", "--sorted"}, 1, "",
         "Error at line 3: Draw number error 1004\n"
         "Error in source data. The draw results not loaded. \n"
         "Correct the error and click button Save.\n"},
        {{Data("bad/6x45.txt"), "hotcold"}, 1, "",
         "Error at line 3: Draw number error 1004\n"
         "Error in source data. The draw results not loaded. \n"
         "Correct the error and click button Save.\n"},
        {{Data("Lotto 45.txt"), "check"}, 1, "",
         "File name error. \nRename source data file as described in the Help \"Drawmancer. Manual.pdf\"\n"},
        {{"--lang", "rus", Data("45x6.txt"), "draws"}, 1, "",
         "Ошибка наименования файла. \nПереименуйте файл с исходными данными, как описано в инструкции "
         "\"Drawmancer. Описание.pdf\".\n"},
        {{Data("5x256.txt"), "check"}, 1, "",
         "File name error. \nRename source data file as described in the Help \"Drawmancer. Manual.pdf\"\n"},
    };
    for (const Case &c : cases) {
        const CliRun r = RunCli(c.args);
        EXPECT_EQ(r.code, c.code) << S(c.args.join(' '));
        EXPECT_EQ(S(r.out), c.out) << S(c.args.join(' '));
        EXPECT_EQ(S(r.err), c.err) << S(c.args.join(' '));
    }
    // A missing file: "not found", then "not loaded", each sentence on a line.
    const CliRun r = RunCli({missing, "check"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(S(r.out), "");
    EXPECT_EQ(S(r.err), S("The draw results file \"" + missing + "\" is not found. \n"
                          " Enter the draw results to the table \"In draw order\" and click button Save.\n"
                          "Error in source data. The draw results not loaded. \n"
                          "Correct the error and click button Save.\n"));
    // A file given by a relative name is named by its full path, as the window names it.
    const CliRun rel = RunCli({"5x36.txt", "check"}, {}, dir.path());
    EXPECT_EQ(rel.code, 1);
    // canonicalPath resolves symbolic links in the temporary folder's path, because the full path
    // printed by the command is compared.
    const QString full = QDir(dir.path()).canonicalPath() + "/5x36.txt"; // the child's working folder
    EXPECT_TRUE(rel.err.startsWith("The draw results file \"" + full + "\" is not found. \n")) << S(rel.err);
}

// Every usage error exits 2, prints nothing on standard output, and puts its message and a mention
// of --help on standard error.
TEST(Cli, UsageErrorsExitWithTwo)
{
    const QString file = Data("6x45.txt");
    struct Case {
        QStringList args;
        const char *says; // a part of the error text
    } cases[] = {
        {{}, "FILE and COMMAND are required"},
        {{file}, "FILE and COMMAND are required"},
        {{file, "nosuch"}, "unknown command \"nosuch\""},
        {{"--lang", "fr", file, "check"}, "--lang takes eng or rus"},
        {{"--format", "xml", file, "draws"}, "--format takes text, ansi, html or json"},
        {{"--draw", "abc", file, "check"}, "--draw takes a whole number"},
        {{"--draw", "1000", file, "check"}, "--draw 1000 is outside the draws of the file: 1001 .. 1013"},
        {{"--draw", "1014", file, "check"}, "--draw 1014 is outside"},
        {{"--draw", "99999999999", file, "check"}, "--draw 99999999999 is outside"},
        {{"--set", "noSuchControl=1", file, "check"}, "unknown control \"noSuchControl\""},
        {{"--set", "seSettingsFilter1", file, "check"}, "--set takes CONTROL=VALUE"},
        {{"--set", "seSettingsFilter1=many", file, "check"}, "takes a whole number"},
        {{"--draw", "1005", "--set", "seNextTira=1006", file, "check"}, "the draw is given twice"},
        {{file, "check", "--sorted"}, "--sorted is not an option of command check"},
        {{file, "draws", "extra"}, "unexpected argument \"extra\""},
        {{"--no-such-option", file, "check"}, "no-such-option"},
    };
    for (const Case &c : cases) {
        const CliRun r = RunCli(c.args);
        EXPECT_EQ(r.code, 2) << S(c.args.join(' '));
        EXPECT_EQ(S(r.out), "") << S(c.args.join(' '));
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << S(c.args.join(' ')) << "\n" << S(r.err);
        EXPECT_TRUE(r.err.contains("--help")) << S(r.err);
    }
}

// None of these inputs changes the check line, including --available with 0, 99 and a duplicate 3.
TEST(Cli, AcceptedDrawsAndControls)
{
    const QString file = Data("6x45.txt");
    // The draw may be any from the first to the last + 1; controls are accepted by name.
    for (const QStringList &args : {QStringList{"--draw", "1001", file, "check"},
                                    QStringList{"--draw", "1013", file, "check"},
                                    QStringList{"--set", "seNextTira=1005", file, "check"},
                                    QStringList{"--set", "seSettingsFilter1=40", "--set", "poleSharyEnable=1 2 3",
                                                file, "check"},
                                    QStringList{"--available", "0 3 3 99 2", file, "check"}}) {
        const CliRun r = RunCli(args);
        EXPECT_EQ(r.code, 0) << S(args.join(' ')) << S(r.err);
        EXPECT_EQ(S(r.out), "OK: 6 of 45, 12 draws, 1001 - 1012.\n") << S(args.join(' '));
    }
}

TEST(Cli, HelpListsCommandsAndDefaultFormatIsPlainOffTerminal)
{
    // The help must name each option, the commands, and the default that depends on the lottery.
    const CliRun h = RunCli({"--help"});
    EXPECT_EQ(h.code, 0);
    for (const char *word : {"--lang", "--draw", "--available", "--set", "--format", "Commands:", "  check",
                             "  draws [--sorted]", "In numerical order", "  karnauh-history",
                             // a default the start sequence derives from the lottery says so
                             "1..9999, default Round(10N/K)"})
        EXPECT_TRUE(h.out.contains(QString::fromUtf8(word))) << word;

    // Output to a pipe is plain text even without NO_COLOR; with NO_COLOR too.
    for (const QStringList &env : {QStringList{}, QStringList{"NO_COLOR=1"}}) {
        const CliRun r = RunCli({Data("6x45.txt"), "draws"}, env);
        EXPECT_EQ(r.code, 0);
        // 0x1B is ESC, which starts ANSI colour codes; output to a pipe must contain none, whether
        // or not NO_COLOR is set.
        EXPECT_FALSE(r.out.contains(QChar(0x1B)));
    }
}
