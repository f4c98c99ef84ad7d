// Save and load under real faults: a full disk, special files behind the draws path, memos the
// load would refuse, names the system cannot look at, and a settings store that cannot be written.
#include "common/arrays.h"
#include "fake_prompts.h"
#include "shell/drawsfile.h"
#include "shell/restart.h"
#include "shell/safe_write.h"
#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// Readable failure output for the logs compared below.
static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

std::string S(const QString &s) { return s.toStdString(); }

QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
    return f.readAll();
}

QByteArray Encode(const QString &path) { return QFile::encodeName(path); }

// `count` valid 5 of 36 draws from draw 1 on, one a line.
QString Draws5x36(int count)
{
    QString text;
    for (int i = 1; i <= count; ++i) text += QStringLiteral("%1 1 2 3 4 5\n").arg(i);
    return text;
}

class SaveFaults : public StoreTest {
protected:
    Shell shell{prompts};

    // Loads `path` as the slot-1 file; returns after the start sequence with an empty log.
    void Open(const QString &path)
    {
        WriteSetting("Language", "eng");
        WriteSetting("Reopen01", path);
        shell.Restart();
        prompts.log.clear();
        prompts.messages.clear();
    }
    // No temporary file was left beside the target.
    void ExpectOnlyFiles(const QString &folder, const QStringList &names)
    {
        QStringList found = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        found.sort();
        QStringList want = names;
        want.sort();
        EXPECT_EQ(found, want) << S(folder);
    }
};

// A 16 KiB tmpfs: the old file takes one page, a filler two, so one page (4 KiB) is free.
class FullDisk : public SaveFaults {
protected:
    void SetUp() override
    {
        SaveFaults::SetUp();
        ASSERT_TRUE(disk.isValid());
        if (::mount("tmpfs", Encode(disk.path()).constData(), "tmpfs", 0, "size=16k") != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here (needs root or CAP_SYS_ADMIN): "
                         << std::strerror(errno);
        mounted = true;
    }
    void TearDown() override
    {
        if (mounted) ::umount2(Encode(disk.path()).constData(), MNT_DETACH);
        SaveFaults::TearDown();
    }
    QTemporaryDir disk;
    bool mounted = false;
};

} // namespace

TEST_F(FullDisk, SaveOnAFullDiskKeepsTheOldFileAndTheMemo)
{
    const QString path = disk.filePath("5x36.txt");
    const QByteArray old = Draws5x36(3).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toLatin1();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(old), old.size());
        QFile filler(disk.filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        ASSERT_EQ(filler.write(QByteArray(8192, 'x')), 8192);
    }
    Open(path);
    ASSERT_EQ(shell.State().lottery.draws.size(), 3u);

    // About 6 KiB: more than the disk has free, less than a write buffer holds.
    const QString memo = Draws5x36(500);
    EXPECT_EQ(shell.SaveDrawsFile(memo), SaveOutcome::NotWritten);
    // The save dialog was offered (and cancelled), then 110 with the system's text.
    EXPECT_EQ(prompts.log, QStringList({"save", "msg:The draw results not saved. " + path +
                                                    ": No space left on device"}));
    EXPECT_EQ(ReadBytes(path), old);
    ExpectOnlyFiles(disk.path(), {"5x36.txt", "filler"});
    EXPECT_EQ(shell.State().lottery.draws.size(), 3u); // nothing reloaded, the memo stays as typed

    // The same through the writer itself, and a save that fits succeeds.
    QString error;
    EXPECT_FALSE(WriteFileAtomic(path, QByteArray(6000, '1'), &error));
    EXPECT_EQ(S(error), S(path + ": No space left on device"));
    EXPECT_EQ(ReadBytes(path), old);
    prompts.log.clear();
    EXPECT_EQ(shell.SaveDrawsFile(Draws5x36(4)), SaveOutcome::Saved);
    EXPECT_EQ(prompts.log.value(0), "msg:The draw results successfully saved.");
    EXPECT_EQ(shell.State().lottery.draws.size(), 4u);
}

TEST_F(SaveFaults, SaveWritesOnlyOverARegularFile)
{
    const QString file = Valid5x36();
    Open(file);
    const QString fifo = dir.filePath("pipe 5x36.txt");
    ASSERT_EQ(::mkfifo(Encode(fifo).constData(), 0600), 0);
    const QString toFifo = dir.filePath("link to pipe 5x36.txt");
    ASSERT_TRUE(QFile::link(fifo, toFifo));
    const QString loop = dir.filePath("loop 5x36.txt");
    ASSERT_TRUE(QFile::link(loop, loop));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder 5x36.txt"));
    const QString folder = dir.filePath("folder 5x36.txt");

    struct Case {
        QString path, why;
    } refused[] = {
        {fifo, fifo + ": Not a regular file"},
        {toFifo, toFifo + ": Not a regular file"},
        {loop, loop + ": Too many levels of symbolic links"},
        {folder, folder + ": Is a directory"},
    };
    for (const Case &c : refused) {
        WriteSetting("Reopen01", c.path);
        prompts.log.clear();
        EXPECT_EQ(shell.SaveDrawsFile(Draws5x36(4)), SaveOutcome::NotWritten) << S(c.path);
        EXPECT_EQ(prompts.log, QStringList({"save", "msg:The draw results not saved. " + c.why}));
    }
    struct stat st {};
    ASSERT_EQ(::lstat(Encode(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::lstat(Encode(toFifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // A link to a regular file, or to a name not yet there, is written through; it stays a link.
    const QString link = dir.filePath("link 5x36.txt");
    ASSERT_TRUE(QFile::link(file, link));
    const QString dangling = dir.filePath("new link 5x36.txt");
    const QString fresh = dir.filePath("fresh 5x36.txt");
    ASSERT_TRUE(QFile::link(fresh, dangling));
    for (const auto &[path, target] : {std::pair{link, file}, std::pair{dangling, fresh}}) {
        WriteSetting("Reopen01", path);
        prompts.log.clear();
        EXPECT_EQ(shell.SaveDrawsFile(Draws5x36(4)), SaveOutcome::Saved) << S(path);
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        EXPECT_EQ(ReadBytes(target), Draws5x36(4).replace("\n", "\r\n").toLatin1());
    }
}

TEST_F(SaveFaults, SaveRefusesWhatTheLoadWouldRefuse)
{
    const QString path = Valid5x36();
    const QByteArray old = ReadBytes(path);
    Open(path);
    struct Case {
        const char *what;
        QString memo, message;
    } cases[] = {
        {"more lines with numbers than a draws file may hold", Draws5x36(MaxDrawsRows + 1),
         TooManyRowsMessage(path, Lang::Eng)},
        // Valid draws padded with blanks past the size limit.
        {"more bytes than a draws file may have",
         Draws5x36(2) + QString(int(MaxDrawsFileBytes), QLatin1Char(' ')) + QStringLiteral("\n3 1 2 3 4 5\n"),
         TooLargeMessage(path, MaxDrawsFileBytes + 41, Lang::Eng)},
    };
    for (const Case &c : cases) {
        prompts.log.clear();
        EXPECT_EQ(shell.SaveDrawsFile(c.memo), SaveOutcome::NotWritten) << c.what;
        EXPECT_EQ(S(prompts.log.join('|')), S("msg:The draw results not saved. \r" + c.message)) << c.what;
        EXPECT_EQ(ReadBytes(path), old) << c.what;
        EXPECT_EQ(shell.State().lottery.draws.size(), 3u) << c.what;
    }
}

TEST_F(SaveFaults, NamesTheSystemCannotLookAtGiveItsErrorText)
{
    const QString loop = dir.filePath("loop 5x36.txt");
    ASSERT_TRUE(QFile::link(loop, loop));
    const LoadResult r = LoadDrawsFile(loop, 5, 36, Lang::Eng);
    EXPECT_EQ(r.messages, QStringList({loop + ": Too many levels of symbolic links", NotLoadedMessage(Lang::Eng)}));
    // In slot 1 it is there too: loaded (and refused with the reason), no file dialog.
    WriteSetting("Language", "eng");
    WriteSetting("Reopen01", loop);
    shell.Restart();
    EXPECT_EQ(prompts.log, QStringList({"msg:" + r.messages[0], "msg:" + r.messages[1]}));

    // A folder on the way without search permission (root searches everything).
    if (::geteuid() != 0) {
        ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
        const QString inside = dir.filePath("locked/5x36.txt");
        ASSERT_TRUE(QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const LoadResult l = LoadDrawsFile(inside, 5, 36, Lang::Eng);
        EXPECT_EQ(l.messages.value(0), inside + ": Permission denied");
        QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST_F(SaveFaults, UnwritableSettingsStoreStillOpensTheGivenFile)
{
    const QString file = Valid5x36();
    // The store's file is a folder; its folder is a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("store-folder.ini"));
    QFile plain(dir.filePath("config"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const struct {
        QString store, why;
    } cases[] = {
        {dir.filePath("store-folder.ini"), ": Is a directory"},
        {dir.filePath("config/Drawmancer.ini"), ": Not a directory"},
    };
    for (const auto &c : cases) {
        UseSettingsFile(c.store);
        prompts.log.clear();
        Shell s(prompts);
        s.OpenOnNextRestart(file);
        s.ReopenFile(1);
        EXPECT_EQ(prompts.log, QStringList({"language", "msg:The settings cannot be stored (" + c.store + c.why +
                                                            "). They apply until the program ends."}))
            << S(c.store);
        EXPECT_EQ(s.State().path, file);
        EXPECT_EQ(s.State().lottery.draws.size(), 3u);
        // Said once: the next start sequence asks nothing and says nothing.
        prompts.log.clear();
        s.ReopenFile(1);
        EXPECT_TRUE(prompts.log.isEmpty()) << S(prompts.log.join("|"));
        EXPECT_EQ(s.State().lottery.draws.size(), 3u);
    }
}

TEST_F(SaveFaults, StoredNumbersThatAreNoDwordAreRepaired)
{
    const QString key = QString::fromLatin1(FirstLastAutoKey);
    {
        QSettings raw(dir.filePath("store.ini"), QSettings::IniFormat);
        raw.setValue("Settings/FirstLastAuto/Filter1", "4294967321"); // 2^32 + 25
        raw.setValue("Settings/FirstLastAuto/Filter2", "99999999999999999999");
        raw.setValue("Settings/FirstLastAuto/Filter3", "4294967295"); // a DWORD: -1 as an int
    }
    EXPECT_EQ(ReadIntSetting("Filter1", key), 0);
    EXPECT_EQ(ReadIntSetting("Filter2", key), 0);
    EXPECT_EQ(ReadIntSetting("Filter3", key), -1);
    InitSettings();
    EXPECT_EQ(ReadIntSetting("Filter1", key), 25);
    EXPECT_EQ(ReadIntSetting("Filter2", key), 35);
    EXPECT_EQ(ReadIntSetting("Filter3", key), 40);
}

TEST(MemoMeasure, AgreesWithWhatSaveWritesAndLoadReads)
{
    const QString texts[] = {"", "1 2 3", "1 2 3\n", "1\r\n\r\n2\r3", "\n\n", QString::fromUtf8("Тираж 5\n6 7"),
                             "x 99999999999\n7 8", "00000000000000000007 1", QString::fromUtf8("\xF0\x9F\x98\x80 1\r\n")};
    for (const QString &t : texts) {
        const QStringList lines = Shell::MemoTextLines(t);
        const MemoMeasure m = MeasureMemoText(t);
        EXPECT_EQ(m.fileBytes, DrawsFileBytes(lines).size()) << S(t);
        EXPECT_EQ(m.rows, qint64(ParseLinesToTable(lines).size())) << S(t);
    }
}
