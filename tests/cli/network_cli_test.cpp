// drawmancer-cli: the network commands repeat with --seed; past matches read a source file or
// standard input with its caps, and refuse what cannot be read.
#include "forecast/past_matches.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

const QString kFile = QStringLiteral(TEST_DATA_DIR "/fwin/5x36.txt");

struct CliRun {
    int code = -1;
    QString out, err;
};

CliRun Cli(const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.start(QStringLiteral(CLI_PATH), QStringList{"--format", "text"} + args);
    if (!input.isEmpty()) p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(NetworkCli, SeedRepeatsTheNetwork)
{
    const QStringList small = {"--set", "seEpochs=2", "--set", "seNetKadrWidth=3", "--set", "seNetKadrHeight=2"};
    const CliRun a = Cli(small + QStringList{kFile, "nn-forecast", "--seed", "9"});
    const CliRun b = Cli(small + QStringList{kFile, "nn-forecast", "--seed", "9"});
    EXPECT_EQ(a.code, 0) << a.err.toStdString();
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.out.count('\n'), 36);
    const CliRun c = Cli(small + QStringList{kFile, "nn-show", "--seed", "10"});
    EXPECT_NE(c.out, Cli(small + QStringList{kFile, "nn-show", "--seed", "11"}).out);
    const CliRun bad = Cli({kFile, "nn-object", "--seed", "-1"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.err.contains("--seed takes a whole number")) << bad.err.toStdString();
}

// Garbage, a line of many numbers and more lines than the limit: no crash, the caps with their
// message; a source that cannot be read is an error (exit 1).
TEST(NetworkCli, PastMatchesSourceIsBounded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray garbage(300000, '\0');
    std::mt19937 gen(1);
    for (char &ch : garbage) ch = char(gen() % 256);
    QByteArray text = garbage + "\n";
    for (int i = 0; i < 200; ++i) text += QByteArray::number(i % 40) + ' ';
    text += "\n";
    for (qint64 i = 0; i < PastMatchesRowsLimit + 5; ++i) text += "1 2 3 4 5\n";
    const QString path = dir.filePath("tickets.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    const CliRun r = Cli({kFile, "past-matches-filter", "--source", path, "--set", "seFilterFromLastOkno=3",
                       "--set", "checkFilterFromLastFilter=1", "--set", "poleFilterFromLastFilter=/ / / / / / 1"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("the first 1.000.000 are taken")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Lines of more than 64 numbers keep their first 64."));
    // No ticket has a counter for 6 matches: only the title and the head are printed.
    EXPECT_TRUE(r.out.startsWith("Фильтрация исходной Таблицы по совпадению в прошедших 3 тиражах."));
    EXPECT_EQ(r.out.count('\n'), 2);

    const CliRun stdinRun = Cli({kFile, "past-matches", "--source", "-"}, "5 6 7\n\n8 9\n");
    EXPECT_EQ(stdinRun.code, 0);
    EXPECT_EQ(stdinRun.out, QStringLiteral("Исходная таблица для фильтрации из Буфера обмена. Всего строк 2.\n"
                                           "   5   6   7\n   8   9\n"));
    const CliRun empty = Cli({kFile, "past-matches", "--source", "-"}, "no numbers here\n");
    EXPECT_EQ(empty.out, QStringLiteral("Подходящей таблицы для фильтрации в Буфере обмена нет.\n"));

    const CliRun missing = Cli({kFile, "past-matches", "--source", dir.filePath("none.txt")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains("The source cannot be read")) << missing.err.toStdString();
}
