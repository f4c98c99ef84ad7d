// The start sequence over a scripted fake of the prompts and an isolated settings store.
#include "fake_prompts.h"
#include "shell/drawsfile.h"
#include "shell/restart.h"
#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace {

// Adds a Shell that prompts through the fixture's scripted prompts. The base is built first, so
// the Shell gets prompts that each test then fills with answers. An empty answer queue acts as a
// cancelled dialog, and every prompt shown is appended to prompts.log.
class RestartTest : public StoreTest {
protected:
    Shell shell{prompts};
};

} // namespace

TEST_F(RestartTest, FirstStartWithEmptyStore)
{
    // ReopenFile(1) on an empty store runs a full start. The language is asked first, then the
    // file. The missing file still leaves an empty lottery whose K and N match the name 6x45.txt.
    const QString path = dir.filePath("6x45.txt"); // does not exist
    prompts.languages.push_back("eng");
    prompts.opens.push_back(path);
    shell.ReopenFile(1);

    const QStringList expected = {
        "language",
        "msg:Select the draw results file.",
        "open",
        "msg:The draw results file \"" + path + "\" is not found. \r Enter the draw results to the "
            "table \"In draw order\" and click button Save.",
        "msg:Error in source data. The draw results not loaded. \rCorrect the error and click button Save.",
    };
    EXPECT_EQ(prompts.log, expected);
    const ShellState &s = shell.State();
    EXPECT_EQ(ReadSetting("Language"), "eng");
    EXPECT_EQ(ReadSetting("Reopen01"), path);
    EXPECT_EQ(s.reopenCaptions.value(0), "1: " + path);
    EXPECT_EQ(s.lottery.K, 6);
    EXPECT_EQ(s.lottery.N, 45);
    EXPECT_TRUE(s.lottery.draws.empty());
    EXPECT_TRUE(s.memoLines.isEmpty());
    // With no draws the range for the next draw falls to 1..1.
    EXPECT_EQ(s.nextMin, 1);
    EXPECT_EQ(s.nextMax, 1);
    EXPECT_EQ(s.nextValue, 1);
    EXPECT_EQ(s.title, "Drawmancer 3.13 -- Lottery \"6x45\"");
    EXPECT_FALSE(s.quit);
    // The filters were created with their defaults.
    EXPECT_EQ(ReadIntSetting("Filter3", "Settings\\FirstLastAuto"), 40);
}

TEST_F(RestartTest, CancelledDialogAtFirstStartRunsWithoutLottery)
{
    // Only the language is answered, so the open dialog counts as cancelled. No lottery is set (K
    // is 0), and the available-numbers text is a single space.
    prompts.languages.push_back("rus");
    shell.Restart();
    EXPECT_EQ(prompts.log, QStringList({"language", "msg:" + DrawsFileMessage(101, Lang::Rus), "open"}));
    EXPECT_EQ(shell.State().lang, Lang::Rus);
    EXPECT_EQ(shell.State().lottery.K, 0);
    EXPECT_EQ(shell.State().nextValue, 1);
    EXPECT_EQ(shell.State().availableText, " ");
}

TEST_F(RestartTest, LanguageOfOtherCaseAsksAgainAndEscChoosesRussian)
{
    // A stored language counts only in its exact lower-case form, so "RUS" asks again and the
    // answer is stored as "rus". No file prompt follows, because slot 1 holds a valid file.
    WriteSetting("Language", "RUS");
    WriteSetting("Reopen01", Valid5x36("5x36.txt"));
    prompts.languages.push_back("rus"); // Esc / close box / "Русский"
    shell.Restart();
    EXPECT_EQ(prompts.log, QStringList({"language"}));
    EXPECT_EQ(ReadSetting("Language"), "rus");
    EXPECT_EQ(shell.State().lang, Lang::Rus);
}

TEST_F(RestartTest, ValidFileGivesDerivedValuesAndMenus)
{
    WriteSetting("Language", "eng");
    // Two draws numbered 100 and 101 of a 7x49 lottery. The next-draw range runs from the first
    // number to one past the last, 100..102, and starts at 102.
    WriteSetting("Reopen01", MakeFile("7x49.txt", {"100 1 2 3 4 5 6 7", "101 8 9 10 11 12 13 14"}));
    shell.Restart();
    EXPECT_TRUE(prompts.log.isEmpty());
    const ShellState &s = shell.State();
    EXPECT_TRUE(s.drawsValid);
    EXPECT_EQ(s.lottery.draws.size(), 2u);
    EXPECT_EQ(s.nextMin, 100);
    EXPECT_EQ(s.nextMax, 102);
    EXPECT_EQ(s.nextValue, 102);
    // For 7 of 49 these size-dependent menus are on and the caterpillar menu is off.
    EXPECT_TRUE(s.menu49s);
    EXPECT_TRUE(s.menuPrognozCombi); // C(49,7) = 85,900,584
    EXPECT_TRUE(s.menuFilterFromLast);
    EXPECT_FALSE(s.menuCaterpillar);
    EXPECT_EQ(s.memoLines.size(), 2);
    // availableText lists 49 numbers, one per number of the 1..49 range.
    EXPECT_EQ(s.availableText.split(' ', Qt::SkipEmptyParts).size(), 49);
    bool okno = false;
    // The last seHotColdOkno pair in afterLoadValues decides; its value must be the text 70.
    for (const auto &[name, value] : s.afterLoadValues)
        if (name == "seHotColdOkno") okno = value == "70";
    EXPECT_TRUE(okno);
}

// MainBonusTable: made anew by every Restart, for the next draw of that moment.
TEST_F(RestartTest, EveryRestartMakesANewBonusTableForTheNextDraw)
{
    WriteSetting("Language", "eng");
    WriteSetting("Reopen01", MakeFile("7x49.txt", {"100 1 2 3 4 5 6 7", "101 8 9 10 11 12 13 14"}));
    shell.Restart();
    // The first table is kept to compare identities. Moving it to draw 101 must not carry into the
    // next Restart. The second Restart builds a new object with Next 8, one past the only draw 7,
    // and Even sized 6 for K = 5.
    const std::shared_ptr<TBonusTable> first = shell.State().mainBonusTable;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Computed());
    EXPECT_EQ(first->Next, 102);
    EXPECT_EQ(first->Even.size(), 8u); // 0 .. K
    first->SetNext(shell.State().lottery, 101);
    WriteSetting("Reopen01", MakeFile("5x36.txt", {"7 1 2 3 4 5"}));
    shell.Restart();
    const std::shared_ptr<TBonusTable> second = shell.State().mainBonusTable;
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Next, 8);
    EXPECT_EQ(second->Even.size(), 6u);
}

TEST_F(RestartTest, LargeLotteryDisablesCombinations)
{
    WriteSetting("Language", "eng");
    // One draw of an 8x49 lottery turns all three size-dependent menus off.
    WriteSetting("Reopen01", MakeFile("8x49.txt", {"1 1 2 3 4 5 6 7 8"}));
    shell.Restart();
    EXPECT_FALSE(shell.State().menuPrognozCombi);
    EXPECT_FALSE(shell.State().menuFilterFromLast);
    EXPECT_FALSE(shell.State().menu49s);
}

TEST_F(RestartTest, RefusedFileNameEndsWithNothingAfter)
{
    WriteSetting("Language", "eng");
    // The picked name Lotto.txt fails the file-name check, so slot 1 stays empty and quit is set.
    prompts.opens.push_back(dir.filePath("Lotto.txt"));
    shell.Restart();
    EXPECT_EQ(prompts.log, QStringList({"msg:Select the draw results file.", "open",
                                        "msg:" + FileNameErrorMessage(Lang::Eng)}));
    EXPECT_TRUE(shell.State().quit);
    EXPECT_EQ(ReadSetting("Reopen01"), "");
    // Nothing of the sequence runs any more.
    const int restarts = shell.State().restarts;
    shell.ReopenFile(1);
    shell.SwitchLanguage();
    EXPECT_EQ(shell.State().restarts, restarts);
    EXPECT_EQ(prompts.log.size(), 3);
}

TEST_F(RestartTest, ReopenRotations)
{
    WriteSetting("Language", "eng");
    const QString a = Valid5x36("a 5x36.txt"), b = Valid5x36("b 5x36.txt"), c = Valid5x36("c 5x36.txt"),
                  d = Valid5x36("d 5x36.txt");
    // Each ReopenFile reorders the slots, so all four are written again before every case.
    auto setSlots = [&] {
        WriteSetting("Reopen01", a);
        WriteSetting("Reopen02", b);
        WriteSetting("Reopen03", c);
        WriteSetting("Reopen04", d);
    };
    setSlots();
    // Opening slot n moves its file to slot 1 and shifts the slots above n down by one; the slots
    // below n stay. So 3 gives c a b d, 4 gives d a b c, 2 gives b a c d, and 1 keeps the order.
    // Every slot holds a valid file, so no prompt appears.
    shell.ReopenFile(3);
    EXPECT_EQ(Slots(), QStringList({c, a, b, d}));
    EXPECT_EQ(shell.State().reopenCaptions, QStringList({"1: " + c, "2: " + a, "3: " + b, "4: " + d}));
    EXPECT_EQ(shell.State().path, c);
    setSlots();
    shell.ReopenFile(4);
    EXPECT_EQ(Slots(), QStringList({d, a, b, c}));
    setSlots();
    shell.ReopenFile(2);
    EXPECT_EQ(Slots(), QStringList({b, a, c, d}));
    setSlots();
    shell.ReopenFile(1);
    EXPECT_EQ(Slots(), QStringList({a, b, c, d}));
    EXPECT_TRUE(prompts.log.isEmpty());
}

TEST_F(RestartTest, NewLotteryShiftsAndAsksForAFile)
{
    WriteSetting("Language", "eng");
    const QString a = Valid5x36("a 5x36.txt");
    WriteSetting("Reopen01", a);
    WriteSetting("Reopen02", "B");
    WriteSetting("Reopen03", "C");
    WriteSetting("Reopen04", "D");
    shell.Restart();
    // A value set between restarts is checked after the Restart that ReopenFile(0) runs.
    shell.State().analysisMode = 11;
    const QString fresh = dir.filePath("6x45.txt");
    prompts.opens.push_back(fresh);
    // ReopenFile(0) starts a new lottery. The slots shift down, which drops the old slot 4, and
    // the open dialog is asked before loading.
    shell.ReopenFile(0);
    EXPECT_EQ(Slots(), QStringList({fresh, a, "B", "C"})); // the chosen file replaces slot 1 only
    EXPECT_EQ(prompts.log.value(0), "msg:Select the draw results file.");
    EXPECT_EQ(prompts.log.value(1), "open");
    // N = 45 comes from the name of the picked file, which does not exist.
    EXPECT_EQ(shell.State().lottery.N, 45);
    EXPECT_EQ(shell.State().analysisMode, 11); // survives Restart
}

TEST_F(RestartTest, NewLotteryWithEmptySlotOneMovesNothing)
{
    WriteSetting("Language", "eng");
    WriteSetting("Reopen02", "B");
    // With slot 1 empty nothing shifts, and the cancelled dialog leaves slot 1 empty.
    shell.ReopenFile(0);
    EXPECT_EQ(Slots(), QStringList({"", "B", "", ""}));
}

TEST_F(RestartTest, NewLotteryCancelledKeepsLotteryAndReportsMissingFile)
{
    WriteSetting("Language", "eng");
    WriteSetting("Reopen01", Valid5x36("5x36.txt"));
    shell.Restart();
    // After the cancel the sizes of the earlier lottery remain but its draws are gone. Message 0
    // is the prompt to pick a file. Messages 1 and 2 report the empty path as not found and the
    // data as not loaded.
    shell.ReopenFile(0); // dialog cancelled
    const ShellState &s = shell.State();
    EXPECT_EQ(s.lottery.K, 5);
    EXPECT_EQ(s.lottery.N, 36);
    EXPECT_TRUE(s.lottery.draws.empty());
    EXPECT_EQ(prompts.messages.value(1), FileNotFoundMessage("", Lang::Eng));
    EXPECT_EQ(prompts.messages.value(2), NotLoadedMessage(Lang::Eng));
}

TEST_F(RestartTest, SwitchLanguage)
{
    WriteSetting("Language", "eng");
    WriteSetting("Reopen01", Valid5x36("5x36.txt"));
    shell.Restart();
    // Each switch flips the stored language and runs a Restart, so with the first Restart the
    // count reaches 3.
    shell.SwitchLanguage();
    EXPECT_EQ(ReadSetting("Language"), "rus");
    EXPECT_EQ(shell.State().lang, Lang::Rus);
    shell.SwitchLanguage();
    EXPECT_EQ(ReadSetting("Language"), "eng");
    EXPECT_EQ(shell.State().restarts, 3);
}

TEST_F(RestartTest, SettingsSaveStoresThenRestartRepairs)
{
    WriteSetting("Language", "eng");
    WriteSetting("Reopen01", Valid5x36("5x36.txt"));
    shell.Restart();
    // The settings panel shows the defaults of the three filters.
    EXPECT_EQ(shell.SettingsPanelTexts(), QStringList({"25", "35", "40"}));
    // Capture what SaveSettings stored before its Restart repairs it.
    int stored = -1;
    // onRestartBegin hooks run at the start of each Restart. The guard keeps only the first
    // reading, which is the Restart that SaveSettings runs.
    shell.onRestartBegin.push_back([&](ShellState &) {
        if (stored < 0) stored = ReadIntSetting("Filter2", "Settings\\FirstLastAuto");
    });
    // 0 is stored as given and the following Restart turns it back to the default 35. After it the
    // third field shows 40 and 50 is kept.
    shell.SaveSettings({"50", "0", "abc"});
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(shell.SettingsPanelTexts(), QStringList({"50", "35", "40"}));
}

TEST_F(RestartTest, SaveValidDrawsWritesAndRestarts)
{
    WriteSetting("Language", "eng");
    const QString path = Valid5x36("5x36.txt");
    WriteSetting("Reopen01", path);
    shell.Restart();
    const int restarts = shell.State().restarts;
    // Fields are split by spaces or by semicolons. The file is written with CRLF line ends, then
    // reloaded and shown as padded columns.
    const QString memo = "1 1 2 3 4 5\n2;6;7;8;9;10\n3 36 35 34 33 32\n4 5 4 3 2 1\n";
    EXPECT_EQ(shell.SaveDrawsFile(memo), SaveOutcome::Saved);
    EXPECT_EQ(prompts.log, QStringList({"msg:The draw results successfully saved."}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("1 1 2 3 4 5\r\n2;6;7;8;9;10\r\n3 36 35 34 33 32\r\n4 5 4 3 2 1\r\n"));
    EXPECT_EQ(shell.State().restarts, restarts + 1);
    // The last draw is 4, so nextMax is one past it, 5.
    EXPECT_EQ(shell.State().nextMax, 5);
    EXPECT_EQ(shell.State().memoLines.value(1), "    2      6   7   8   9  10");
}

TEST_F(RestartTest, SaveInvalidDrawsKeepsFileAndReports)
{
    WriteSetting("Language", "eng");
    const QString path = Valid5x36("5x36.txt");
    WriteSetting("Reopen01", path);
    shell.Restart();
    const int restarts = shell.State().restarts;
    // The third line holds six numbers for K = 5. The file keeps its old text, the loaded draws
    // and upper memo lines are cleared, and no Restart runs.
    EXPECT_EQ(shell.SaveDrawsFile("1 1 2 3 4 5\n2 6 7 8 9 10\n3 1 2 3 4 5 6\n"), SaveOutcome::Invalid);
    EXPECT_EQ(prompts.log,
              QStringList({"msg:Error at line 3: (Draw number 3). Numbers more than 5.",
                           "msg:The draw results not saved. \rCorrect the errors in the source data and "
                           "click button Save."}));
    EXPECT_TRUE(shell.State().lottery.draws.empty());
    EXPECT_TRUE(shell.State().memoUpLines.isEmpty());
    EXPECT_EQ(shell.State().restarts, restarts);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The old file still begins with the three draws it had before the failed save.
    EXPECT_TRUE(f.readAll().startsWith("1 1 2 3 4 5\r\n2 6 7 8 9 10\r\n3 36"));
}

TEST_F(RestartTest, SaveWrittenNowhereKeepsEditsAndDoesNotRestart)
{
    WriteSetting("Language", "eng");
    WriteSetting("Reopen01", Valid5x36("5x36.txt"));
    shell.Restart();
    // Slot 1 now names a file in a folder that does not exist: the write fails.
    WriteSetting("Reopen01", dir.filePath("gone/5x36.txt"));
    const int restarts = shell.State().restarts;
    EXPECT_EQ(shell.SaveDrawsFile("1 1 2 3 4 5\n"), SaveOutcome::NotWritten); // dialog cancelled
    // When slot 1 cannot be written the save dialog opens. Cancelled, it ends with the not-saved
    // message, which carries the system's reason after its fixed start.
    ASSERT_EQ(prompts.log.size(), 2);
    EXPECT_EQ(prompts.log[0], "save");
    EXPECT_TRUE(prompts.log[1].startsWith("msg:The draw results not saved. "));
    EXPECT_GT(prompts.log[1].size(), QString("msg:The draw results not saved. ").size()); // system text
    EXPECT_EQ(shell.State().restarts, restarts);
    EXPECT_EQ(shell.State().lottery.draws.size(), 3u); // nothing reloaded over the edits

    // The dialog's file cannot be written either.
    prompts.log.clear();
    // A picked path in the missing folder fails as well: the same two entries appear and no
    // Restart runs.
    prompts.saves.push_back(dir.filePath("gone/too.txt"));
    EXPECT_EQ(shell.SaveDrawsFile("1 1 2 3 4 5\n"), SaveOutcome::NotWritten);
    EXPECT_EQ(prompts.log.size(), 2);
    EXPECT_EQ(shell.State().restarts, restarts);
}

TEST_F(RestartTest, SaveFallsBackToTheSaveDialog)
{
    WriteSetting("Language", "eng");
    WriteSetting("Reopen01", Valid5x36("5x36.txt"));
    shell.Restart();
    const QString gone = dir.filePath("gone/5x36.txt");
    WriteSetting("Reopen01", gone);
    const QString other = dir.filePath("other 5x36.txt");
    // When slot 1 cannot be written, the text goes to the file picked in the save dialog instead.
    prompts.saves.push_back(other);
    EXPECT_EQ(shell.SaveDrawsFile("1 1 2 3 4 5\n"), SaveOutcome::Saved);
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_EQ(prompts.log.value(0), "save");
    EXPECT_EQ(prompts.log.value(1), "msg:The draw results successfully saved.");
    EXPECT_EQ(ReadSetting("Reopen01"), gone); // slot 1 is not changed by the fallback
}

TEST(MemoTextLines, FinalLineEndAddsNoLine)
{
    // Lines split at LF or CRLF. A final line end adds no empty line, an inner empty line is kept,
    // and empty text gives no lines.
    EXPECT_EQ(Shell::MemoTextLines("a\nb\n"), QStringList({"a", "b"}));
    EXPECT_EQ(Shell::MemoTextLines("a\r\nb"), QStringList({"a", "b"}));
    EXPECT_EQ(Shell::MemoTextLines("a\n\nb"), QStringList({"a", "", "b"}));
    EXPECT_TRUE(Shell::MemoTextLines("").isEmpty());
}

TEST_F(RestartTest, FileFromCommandLineIsTakenAsIfPicked)
{
    WriteSetting("Language", "eng");
    const QString a = Valid5x36("a 5x36.txt");
    WriteSetting("Reopen01", a);
    WriteSetting("Reopen02", "B");
    const QString given = Valid5x36("given 5x36.txt");
    // A path given this way is taken as if picked in the open dialog, with no prompt. It replaces
    // slot 1 outright, so the old slot 1 is dropped and B stays in slot 2.
    shell.OpenOnNextRestart(given);
    shell.ReopenFile(1);
    EXPECT_TRUE(prompts.log.isEmpty());
    EXPECT_EQ(Slots(), QStringList({given, "B", "", ""}));
    EXPECT_EQ(shell.State().lottery.draws.size(), 3u);
    // Only once.
    shell.ReopenFile(1);
    EXPECT_EQ(shell.State().path, given);
}
