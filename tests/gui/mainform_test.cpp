// The window under the offscreen platform: start-up, menus, Draws panel, Settings, layout, busy
// state. Prompts are scripted; the settings store is a temporary INI file.
#include "window_fixture.h"
#include "gui/mainform.h"
#include "gui/reportview.h"
#include "shell/drawsfile.h"
#include "shell/settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Extends the WindowTest fixture with helpers that build and start the window and look up its
// named widgets and menu actions. The form, prompt script, settings store and temporary folder all
// come from the fixture.
class Window : public WindowTest {
protected:
    // Writes "eng" only when the store holds no language, so a language a test has already stored
    // is kept. Start(false) leaves the store empty, and the start-up then asks for a language,
    // which shows up as "language" in the prompt log. processEvents lets work queued during
    // StartUp finish before the test checks anything.
    void Start(bool english = true)
    {
        if (english && ReadSetting("Language").isEmpty()) WriteSetting("Language", "eng");
        form = std::make_unique<MainForm>(&prompts);
        form->StartUp();
        QCoreApplication::processEvents();
    }
    // Looks the widget up by object name anywhere under the form. When nothing matches, it records
    // a non-fatal failure naming the widget and returns nullptr, so the test goes on to its later
    // checks.
    template <typename T = QWidget> T *W(const char *name) const
    {
        T *w = form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Returns the first match. findChildren is asked for QAction only, so a QMenu of the same name
    // never comes back. With no match, it records a non-fatal failure and returns nullptr.
    QAction *Menu(const char *name) const
    {
        // The action of a plain item (a sub-menu header's QMenu has the same name).
        for (QAction *a : form->findChildren<QAction *>(QString::fromLatin1(name)))
            return a;
        ADD_FAILURE() << name;
        return nullptr;
    }
    // isVisible is true only when the panel and all its ancestors are shown, so this also needs
    // the window itself to be visible.
    bool Shown(const char *panel) const { return W(panel)->isVisible(); }
};

} // namespace

// With nothing stored, the start-up asks for the language first, then asks for a file. The
// scripted answer is a file that does not exist, so the memo stays empty and editable.
TEST_F(Window, FirstStartWithEmptyStore)
{
    const QString path = dir.filePath("6x45.txt"); // a new file name
    prompts.languages.push_back("eng");
    prompts.opens.push_back(path);
    Start(false);
    // The order matters. The language prompt comes first, then the hint and the open dialog, then
    // the two failure messages for the missing file.
    const QStringList expected = {
        "language",
        "msg:Select the draw results file.",
        "open",
        "msg:" + FileNotFoundMessage(path, Lang::Eng),
        "msg:" + NotLoadedMessage(Lang::Eng),
    };
    EXPECT_EQ(prompts.log, expected);
    EXPECT_EQ(VisiblePanels(), QStringList({"PanelTirazhi"}));
    EXPECT_TRUE(W<QPlainTextEdit>("MemoTirazhi")->toPlainText().isEmpty());
    EXPECT_FALSE(W<QPlainTextEdit>("MemoTirazhi")->isReadOnly());
    // The lottery name in the title is the file's base name without its extension, here "6x45".
    EXPECT_EQ(form->windowTitle(), "Drawmancer 3.13 -- Lottery \"6x45\"");
    // The chosen path goes into reopen slot 1 even though the file could not be loaded.
    EXPECT_EQ(Menu("menuReopen01")->text(), "1: " + path);
    // With no draws loaded, the next-draw field falls back to 1.
    EXPECT_EQ(W<QSpinBox>("seNextTira")->value(), 1);
    // The start sequence ran once, and only once.
    QCoreApplication::processEvents();
    // A second StartUp after the events have run must not restart again, so the restart count
    // stays at 1.
    form->StartUp();
    EXPECT_EQ(form->State().restarts, 1);
}

TEST_F(Window, ValidFileFillsBothMemos)
{
    // The two lines use different separators (spaces and semicolons), and both must load.
    WriteSetting("Reopen01", MakeFile("6x45.txt", {"1001 3 17 25 31 40 44", "1002;9;12;13;28;37;45"}));
    Start();
    EXPECT_TRUE(prompts.log.isEmpty());
    // Each line is rewritten with right-aligned columns, whatever separator was read. The balls
    // are already ascending, so the numerical-order memo shows the same text.
    EXPECT_EQ(W<QPlainTextEdit>("MemoTirazhi")->toPlainText(),
              " 1001      3  17  25  31  40  44\n 1002      9  12  13  28  37  45");
    EXPECT_EQ(W<QPlainTextEdit>("MemoTirazhiUp")->toPlainText(),
              " 1001      3  17  25  31  40  44\n 1002      9  12  13  28  37  45");
    // The spin range runs from the first draw to one past the last: 1001..1002 gives a maximum of
    // 1003. The value starts at that next draw.
    EXPECT_EQ(W<QSpinBox>("seNextTira")->minimum(), 1001);
    EXPECT_EQ(W<QSpinBox>("seNextTira")->maximum(), 1003);
    EXPECT_EQ(W<QSpinBox>("seNextTira")->value(), 1003);
    // A 6x45 lottery offers all 45 numbers in the available-numbers field.
    EXPECT_EQ(W<QLineEdit>("poleSharyEnable")->text().split(' ', Qt::SkipEmptyParts).size(), 45);
    EXPECT_EQ(W<QLabel>("lbTirazhi")->text(), "In draw order");
    EXPECT_EQ(W<QLabel>("lbTirazhiUp")->text(), "In numerical order");
    EXPECT_EQ(W<QPushButton>("btnSaveTirazhi")->text(), "Save");
}

// SetStartFile must come before StartUp. The given file then stands in for the stored one.
TEST_F(Window, CommandLineFileIsOpenedAsIfPicked)
{
    WriteSetting("Reopen01", Valid5x36("a 5x36.txt"));
    WriteSetting("Reopen02", "B");
    const QString given = Valid5x36("given 5x36.txt");
    WriteSetting("Language", "eng");
    form = std::make_unique<MainForm>(&prompts);
    form->SetStartFile(given);
    form->StartUp();
    EXPECT_TRUE(prompts.log.isEmpty());
    // The given file replaces slot 1 rather than pushing the old entry down. "a 5x36.txt" is
    // dropped, and "B" stays in slot 2.
    EXPECT_EQ(Slots(), QStringList({given, "B", "", ""}));
    EXPECT_EQ(form->windowTitle(), "Drawmancer 3.13 -- Lottery \"given 5x36\"");
}

// Nothing is stored in slot 1, so the start-up asks for a file. The name given, "Lotto.txt", is
// refused, and the program asks to exit.
TEST_F(Window, RefusedFileNameEndsTheProgram)
{
    prompts.opens.push_back(dir.filePath("Lotto.txt"));
    WriteSetting("Language", "eng");
    form = std::make_unique<MainForm>(&prompts);
    int exits = 0;
    QObject::connect(form.get(), &MainForm::ExitRequested, [&] { ++exits; });
    form->StartUp();
    // ExitRequested is emitted exactly once. The window is not shown, and the refused name is not
    // stored.
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(prompts.log.last(), "msg:" + FileNameErrorMessage(Lang::Eng));
    EXPECT_EQ(prompts.log.size(), 3); // 101, the dialog, 105/106: nothing after it
    EXPECT_EQ(ReadSetting("Reopen01"), "");
    EXPECT_FALSE(form->isVisible());
    // Once the exit has been asked for, menu commands add nothing to the prompt log.
    form->MenuClick("menuLottoNew"); // nothing runs any more
    EXPECT_EQ(prompts.log.size(), 3);
}

// Picking a reopen slot moves that file to the top. The entries above it shift down one place, and
// those below it stay where they are.
TEST_F(Window, ReopenRotationsFromTheMenu)
{
    const QString a = Valid5x36("a 5x36.txt"), b = Valid5x36("b 5x36.txt"), c = Valid5x36("c 5x36.txt"),
                  d = Valid5x36("d 5x36.txt");
    WriteSetting("Reopen01", a);
    WriteSetting("Reopen02", b);
    WriteSetting("Reopen03", c);
    WriteSetting("Reopen04", d);
    Start();
    EXPECT_EQ(Menu("menuReopen03")->text(), "3: " + c);
    // Starting from {a, b, c, d}, picking slot 3 gives {c, a, b, d}: c moves up, a and b shift
    // down, and d keeps slot 4.
    Menu("menuReopen03")->trigger();
    EXPECT_EQ(Slots(), QStringList({c, a, b, d}));
    EXPECT_EQ(Menu("menuReopen01")->text(), "1: " + c);
    EXPECT_EQ(Menu("menuReopen02")->text(), "2: " + a);
    EXPECT_EQ(form->windowTitle(), "Drawmancer 3.13 -- Lottery \"c 5x36\"");
    // Slot 4 (d) then gives {d, c, a, b}. Slot 2 (c) afterwards gives {c, d, a, b}.
    Menu("menuReopen04")->trigger();
    EXPECT_EQ(Slots(), QStringList({d, c, a, b}));
    Menu("menuReopen02")->trigger();
    EXPECT_EQ(Slots(), QStringList({c, d, a, b}));
    EXPECT_TRUE(prompts.log.isEmpty());
    EXPECT_EQ(VisiblePanels(), QStringList({"PanelTirazhi"}));
}

TEST_F(Window, NewLotteryAsksForAFile)
{
    const QString a = Valid5x36("a 5x36.txt");
    WriteSetting("Reopen01", a);
    WriteSetting("Reopen02", "B");
    WriteSetting("Reopen03", "C");
    WriteSetting("Reopen04", "D");
    Start();
    // The hot/cold mode (2) is set first, so the test can check that it survives the new file's
    // restart.
    form->MenuClick("menuHotCold");
    ASSERT_EQ(form->AnalysisMode(), 2);
    const QString fresh = dir.filePath("6x45.txt");
    prompts.opens.push_back(fresh);
    Menu("menuLottoNew")->trigger();
    // The new file takes slot 1 and the other entries shift down. "D" falls out of the four slots.
    EXPECT_EQ(Slots(), QStringList({fresh, a, "B", "C"}));
    // Only the first two entries are compared. The missing file adds its own failure messages
    // after them.
    EXPECT_EQ(prompts.log.mid(0, 2), QStringList({"msg:Select the draw results file.", "open"}));
    EXPECT_EQ(form->AnalysisMode(), 2); // survives Restart
    EXPECT_EQ(VisiblePanels(), QStringList({"PanelTirazhi"}));
    EXPECT_TRUE(W<QPlainTextEdit>("MemoTirazhi")->toPlainText().isEmpty());
}

TEST_F(Window, SaveEditedDraws)
{
    // The default example file holds draws 1 to 3. The appended draw 4 mixes commas, semicolons, a
    // space and a hyphen as separators.
    const QString path = Valid5x36();
    WriteSetting("Reopen01", path);
    Start();
    auto *memo = W<QPlainTextEdit>("MemoTirazhi");
    memo->setPlainText(memo->toPlainText() + "\n4, 5, 4; 3 2-1");
    W<QPushButton>("btnSaveTirazhi")->click();
    EXPECT_EQ(prompts.log, QStringList({"msg:The draw results successfully saved."}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The earlier lines are written back in their formatted form. The new line is stored exactly
    // as typed, and every line ends in CRLF.
    EXPECT_TRUE(f.readAll().endsWith("    3     36  35  34  33  32\r\n4, 5, 4; 3 2-1\r\n"));
    // Reloaded and re-formatted in both memos.
    EXPECT_TRUE(memo->toPlainText().endsWith("    4      5   4   3   2   1"));
    EXPECT_TRUE(W<QPlainTextEdit>("MemoTirazhiUp")->toPlainText().endsWith("    4      1   2   3   4   5"));
    // The next draw becomes 4 + 1 = 5.
    EXPECT_EQ(W<QSpinBox>("seNextTira")->value(), 5);
}

TEST_F(Window, SaveInvalidDrawsKeepsTheText)
{
    const QString path = Valid5x36();
    WriteSetting("Reopen01", path);
    Start();
    auto *memo = W<QPlainTextEdit>("MemoTirazhi");
    const QString edited = memo->toPlainText() + "\n5 1 2 3 4 5";
    memo->setPlainText(edited);
    W<QPushButton>("btnSaveTirazhi")->click();
    EXPECT_EQ(prompts.log,
              QStringList({"msg:Error at line 4: Draw number error 5", "msg:" + NotSavedMessage(Lang::Eng)}));
    // On a failed save, the edited text stays in the memo and the numerical memo empties. The
    // loaded draws are cleared, and no restart runs, so the count stays at 1.
    EXPECT_EQ(memo->toPlainText(), edited);
    EXPECT_TRUE(W<QPlainTextEdit>("MemoTirazhiUp")->toPlainText().isEmpty());
    EXPECT_TRUE(form->State().lottery.draws.empty());
    EXPECT_EQ(form->State().restarts, 1);
}

TEST_F(Window, SaveWrittenNowhereKeepsTheEdits)
{
    WriteSetting("Reopen01", Valid5x36());
    Start();
    // The slot is changed after loading, so the save targets a folder that does not exist. The
    // save dialog is offered as a fallback.
    WriteSetting("Reopen01", dir.filePath("gone/5x36.txt")); // cannot be written
    auto *memo = W<QPlainTextEdit>("MemoTirazhi");
    const QString edited = memo->toPlainText() + "\n4 1 2 3 4 5";
    memo->setPlainText(edited);
    W<QPushButton>("btnSaveTirazhi")->click(); // the save dialog is cancelled
    // Two entries are expected: the save dialog, then the not-saved message with its reason
    // appended. The edits survive, and no restart runs.
    ASSERT_EQ(prompts.log.size(), 2);
    EXPECT_EQ(prompts.log[0], "save");
    EXPECT_TRUE(prompts.log[1].startsWith("msg:The draw results not saved. "));
    EXPECT_EQ(memo->toPlainText(), edited);
    EXPECT_EQ(form->State().restarts, 1);
}

TEST_F(Window, SettingsSaveRepairsZero)
{
    WriteSetting("Reopen01", Valid5x36());
    Start();
    Menu("menuSettings")->trigger();
    EXPECT_EQ(VisiblePanels(), QStringList({"PanelSettings"}));
    EXPECT_EQ(W<QGroupBox>("PanelSettings")->title(), "Settings.");
    // The stored defaults for the first two filters are 25 and 35.
    EXPECT_EQ(W<QSpinBox>("seSettingsFilter1")->text(), "25");
    EXPECT_EQ(W<QSpinBox>("seSettingsFilter2")->text(), "35");
    W<QSpinBox>("seSettingsFilter2")->findChild<QLineEdit *>()->setText("0");
    int stored = -1;
    // The hook runs at the start of each restart. The "stored < 0" guard keeps only the first
    // call, which captures what Save wrote before the start sequence repairs it.
    form->TheShell().onRestartBegin.push_back([&](ShellState &) {
        if (stored < 0) stored = ReadIntSetting("Filter2", "Settings\\FirstLastAuto");
    });
    W<QPushButton>("btnSettingsSave")->click();
    // Save writes the 0 unchanged. The restart then replaces it with the default 35 and returns to
    // the Draws panel.
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(ReadIntSetting("Filter2", "Settings\\FirstLastAuto"), 35);
    EXPECT_EQ(VisiblePanels(), QStringList({"PanelTirazhi"}));
    // Cancel writes nothing.
    Menu("menuSettings")->trigger();
    W<QSpinBox>("seSettingsFilter1")->findChild<QLineEdit *>()->setText("60");
    // Cancel leaves Filter1 at 25, even though 60 was typed.
    W<QPushButton>("btnSettingsCancel")->click();
    EXPECT_FALSE(Shown("PanelSettings"));
    EXPECT_EQ(ReadIntSetting("Filter1", "Settings\\FirstLastAuto"), 25);
}

// Typing into a Settings filter and pressing Save with the mouse, as a user does: the field
// keeps what was typed when the focus moves to the button, Save stores it unchecked (the default
// for a field without a number), and the start sequence repairs values outside 1..100.
TEST_F(Window, SettingsFieldsKeepWhatWasTyped)
{
    // Each case stores a value, opens Settings, types a text, saves with the mouse, then checks
    // the stored value before and after the restart's repair.
    struct Case {
        const char *filter;
        int before;       // stored before the panel opens
        const char *typed;
        int saved;        // what Save writes
        int after;        // after the start sequence's repair
    };
    // Examples: Filter1 holding 60 with 0 typed is saved as 0 and repaired to the default 25, not
    // back to 60. An empty Filter3 is saved as its default 40. A typed 99 lies inside 1..100 and
    // is kept.
    const Case cases[] = {
        {"Filter2", 35, "0", 0, 35},
        {"Filter1", 60, "0", 0, 25},
        {"Filter1", 25, "150", 150, 25},
        {"Filter3", 70, "", 40, 40},
        {"Filter1", 25, "99", 99, 99},
    };
    WriteSetting("Reopen01", Valid5x36());
    Start();
    // The window has to be shown and active before focus and key events can reach the spin box.
    form->showNormal();
    form->activateWindow();
    QCoreApplication::processEvents();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " typed \"" + c.typed + "\"");
        // Writing the value before opening the panel shows that the panel reads the store each
        // time it opens.
        WriteIntSetting(c.filter, c.before, "Settings\\FirstLastAuto");
        Menu("menuSettings")->trigger();
        auto *spin = W<QSpinBox>(("seSettings" + std::string(c.filter)).c_str());
        EXPECT_EQ(spin->text(), QString::number(c.before));
        spin->setFocus();
        // Selecting all and then pressing Delete empties the field, so the typed digits replace
        // the old value instead of being added to it.
        spin->selectAll();
        QWidget *field = QApplication::focusWidget();
        ASSERT_NE(field, nullptr);
        {
            QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(field, &del);
        }
        for (const QChar ch : QString::fromLatin1(c.typed)) {
            // Only digits are typed, so '5' maps to Qt::Key_5. An empty text sends no keys and
            // leaves the field empty.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (ch.unicode() - '0'), Qt::NoModifier, QString(ch));
            QApplication::sendEvent(field, &key);
        }
        // The field shows exactly what was typed, even a value outside the spin range such as 150.
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.typed));
        int saved = -1;
        form->TheShell().onRestartBegin.push_back([&](ShellState &) {
            if (saved < 0) saved = ReadIntSetting(c.filter, "Settings\\FirstLastAuto");
        });
        auto *save = W<QPushButton>("btnSettingsSave");
        // A real press and release at the button's centre is used instead of click(), which sends
        // no mouse events. The release carries NoButton because no button is held once it is done.
        const QPointF at(save->width() / 2.0, save->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, save->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, save->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(save, &press);
        QApplication::sendEvent(save, &release);
        form->TheShell().onRestartBegin.pop_back();
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(ReadIntSetting(c.filter, "Settings\\FirstLastAuto"), c.after);
        EXPECT_EQ(VisiblePanels(), QStringList({"PanelTirazhi"}));
    }
    // The arrows keep to 1..100 whatever the field holds.
    Menu("menuSettings")->trigger();
    auto *spin = W<QSpinBox>("seSettingsFilter1");
    // Stepping up from 100 or from 150 gives 100, and stepping down from 1 or from 0 gives 1. The
    // arrows always land inside 1..100.
    const std::pair<const char *, int> steps[] = {{"100", 1}, {"150", 1}, {"1", -1}, {"0", -1}};
    for (const auto &[text, step] : steps) {
        spin->findChild<QLineEdit *>()->setText(QString::fromLatin1(text));
        spin->stepBy(step);
        EXPECT_EQ(spin->text(), step > 0 ? "100" : "1") << text;
    }
}

TEST_F(Window, MenuCommandsShowTheirPanels)
{
    WriteSetting("Reopen01", Valid5x36());
    Start();
    Menu("menuHotCold")->trigger();
    // The panel names are compared as a list: the hot/cold set is its own panel plus PanelMain and
    // PanelShowResult. The "new" forecast button is hidden outside combination mode.
    EXPECT_EQ(VisiblePanels(), QStringList({"PanelHotCold", "PanelMain", "PanelShowResult"}));
    EXPECT_EQ(form->AnalysisMode(), 2);
    EXPECT_FALSE(W("btnPrognozNew")->isVisible());
    Menu("menuPrognozCombi")->trigger();
    EXPECT_EQ(VisiblePanels(), QStringList({"PanelMain", "PanelPrognoz", "PanelShowResult"}));
    EXPECT_EQ(form->AnalysisMode(), 0);
    // These forecast controls are shown only in combination mode, checked here right after
    // switching into it.
    for (const char *n : {"Label99", "Label240", "btnPrognozNew", "btnPrognozShow", "cbPrognozAuto",
                          "sePrognozNumCombiShow", "Bevel83"})
        EXPECT_TRUE(W(n)->isVisible()) << n;
    Menu("menuKarnauh")->trigger();
    EXPECT_FALSE(W("btnPrognozNew")->isVisible());
    EXPECT_EQ(form->AnalysisMode(), 5);
    // The calculator changes the panels but leaves the analysis mode at 5.
    Menu("menuCalculator")->trigger(); // keeps the mode
    EXPECT_EQ(form->AnalysisMode(), 5);
    EXPECT_EQ(VisiblePanels(), QStringList({"PanelCalculator", "PanelMain", "PanelShowResult"}));
    Menu("menuTiraMap")->trigger();
    EXPECT_EQ(VisiblePanels(), QStringList({"PanelEmpty", "PanelMain", "PanelTiraMap"}));
    Menu("menuAbout")->trigger();
    EXPECT_EQ(VisiblePanels(), QStringList({"PanelAbout"}));
    // Closing About leaves no panel shown. menuCodes runs no command and keeps that empty window.
    W<QPushButton>("btnAboutOK")->click();
    EXPECT_TRUE(VisiblePanels().isEmpty());
    Menu("menuCodes")->trigger(); // no command: the empty window
    EXPECT_TRUE(VisiblePanels().isEmpty());
    Menu("menuTirazhi")->trigger();
    EXPECT_EQ(VisiblePanels(), QStringList({"PanelTirazhi"}));
    // Every table-A command shows its panels.
    const QStringList commands = {"menuEven", "menuSleepy", "menuFirstBall", "menuSummaBalls", "menuKadry",
                                  "menuIntervals", "menuRepeats", "menuDifference", "menuRandomNumberGenerator",
                                  "menuDogon", "menuSkips", "menuRangeStat", "menuMarkovChains",
                                  "menuBasesUpload", "menuTriplets", "menuKorni", "menuKENO", "menuSlice",
                                  "menuField", "menuNeuralNet", "menuTreble", "menuPositions",
                                  "menuFilterFromLast", "menuSumForBets", "menuIntervalsProf", "menuTest",
                                  "menuEven5x36", "menuActivity", "menuFiltersHistory"};
    // Each command in this list shows PanelMain plus exactly two other panels.
    for (const QString &m : commands) {
        form->MenuClick(m);
        EXPECT_TRUE(Shown("PanelMain")) << m.toStdString();
        EXPECT_EQ(VisiblePanels().size(), 3) << m.toStdString();
    }
    // The last command in the list, menuFiltersHistory, leaves mode 0.
    EXPECT_EQ(form->AnalysisMode(), 0); // menuFiltersHistory
}

TEST_F(Window, MenuTreeStates)
{
    WriteSetting("Reopen01", Valid5x36());
    Start();
    EXPECT_FALSE(Menu("menuKarusel")->isEnabled());
    EXPECT_FALSE(Menu("menuSumPairs")->isEnabled());
    EXPECT_FALSE(Menu("menuHiLo")->isVisible());
    EXPECT_FALSE(Menu("menuPrognozKarnauh")->isVisible());
    EXPECT_FALSE(Menu("menuCaterpillar")->isEnabled());
    // The 49s item needs a 7-of-49 lottery, so it stays disabled for 5 of 36.
    EXPECT_FALSE(Menu("menu49s")->isEnabled()); // 5 of 36
    EXPECT_TRUE(Menu("menuPrognozCombi")->isEnabled());
    EXPECT_FALSE(Menu("menuSpacer")->isEnabled());
    // The spacer is a disabled item of nine spaces. It pushes the language item to the end of the
    // menu bar.
    EXPECT_EQ(Menu("menuSpacer")->text(), "         ");
    // The menu bar ends with the spacer and the language item.
    const QList<QAction *> top = form->menuBar()->actions();
    ASSERT_GE(top.size(), 2);
    EXPECT_EQ(top.last()->objectName(), "menuLanguage");
    EXPECT_EQ(top[top.size() - 2]->objectName(), "menuSpacer");
    // The language item is labelled with the other language's name, so in English it reads
    // "Русский".
    EXPECT_EQ(top.last()->text(), QString::fromUtf8("Русский"));
    QStringList heads;
    for (QAction *a : top) heads << a->text();
    EXPECT_EQ(heads.mid(0, 7),
              QStringList({"File", "Draws", "Analysis", "Forecast", "Advanced", "Researches", "Help"}));
}

TEST_F(Window, SeventhOfFortyNineEnablesLotto49s)
{
    WriteSetting("Reopen01", MakeFile("7x49.txt", {"1 1 2 3 4 5 6 7"}));
    Start();
    // The item is enabled after the start-up and stays enabled after the same file is reopened.
    EXPECT_TRUE(Menu("menu49s")->isEnabled());
    Menu("menuReopen01")->trigger();
    EXPECT_TRUE(Menu("menu49s")->isEnabled());
}

TEST_F(Window, TwentyOfEightyDisablesCombinations)
{
    // A 20-of-80 lottery disables the combination forecast and the filter-from-last item.
    WriteSetting("Reopen01", MakeFile("20x80.txt", {"1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"}));
    Start();
    EXPECT_FALSE(Menu("menuPrognozCombi")->isEnabled());
    EXPECT_FALSE(Menu("menuFilterFromLast")->isEnabled());
}

TEST_F(Window, LanguageSwitchRelabels)
{
    WriteSetting("Reopen01", Valid5x36());
    Start();
    Menu("menuLanguage")->trigger();
    // The switch is stored in the settings, and the item then names the language to switch back
    // to.
    EXPECT_EQ(ReadSetting("Language"), "rus");
    EXPECT_EQ(Menu("menuLanguage")->text(), "English");
    EXPECT_EQ(form->menuBar()->actions().first()->text(), QString::fromUtf8("Файл"));
    EXPECT_EQ(W<QGroupBox>("PanelTirazhi")->title(), QString::fromUtf8("Результаты тиражей."));
    EXPECT_EQ(W<QPushButton>("btnSaveTirazhi")->text(), QString::fromUtf8("Сохранить"));
    EXPECT_EQ(W<QPushButton>("btnSharyEnableAll")->text(), QString::fromUtf8("Все"));
    EXPECT_EQ(W<QLabel>("lbTirazhNext")->text(), QString::fromUtf8("Тираж"));
    // The hidden Settings panel is relabelled too. The visible panels stay as they were.
    EXPECT_EQ(W<QGroupBox>("PanelSettings")->title(), QString::fromUtf8("Настройки."));
    EXPECT_EQ(Menu("menuBasesUpload")->text(), QString::fromUtf8("Обновление баз"));
    EXPECT_EQ(VisiblePanels(), QStringList({"PanelTirazhi"}));
    Menu("menuLanguage")->trigger();
    EXPECT_EQ(Menu("menuLanguage")->text(), QString::fromUtf8("Русский"));
    EXPECT_EQ(W<QLabel>("lbTirazhNext")->text(), "Next Draw");
}

TEST_F(Window, Layout1024x768)
{
    WriteSetting("Reopen01", Valid5x36());
    Start();
    form->showNormal();
    form->resize(1024, 768);
    QCoreApplication::processEvents();
    // The outer size is 1024 x 768 (the frame included).
    const QSize frame = form->frameGeometry().size() - form->size();
    form->resize(QSize(1024, 768) - frame);
    QCoreApplication::processEvents();
    ASSERT_EQ(form->frameGeometry().size(), QSize(1024, 768));
    EXPECT_EQ(W("PanelEmpty")->geometry(), QRect(341, 8, 667, 249));
    EXPECT_EQ(W("PanelShowResult")->geometry(), QRect(8, 265, 1000, 407));
    EXPECT_EQ(W("RichEditShowResult")->geometry(), QRect(8, 8, 984, 391));
    EXPECT_EQ(W("PanelMain")->geometry(), QRect(8, 8, 329, 249));
    EXPECT_EQ(W("PanelHotCold")->geometry(), QRect(341, 8, 667, 249));
    EXPECT_EQ(W("PanelTest")->geometry(), QRect(341, 8, 667, 249));
    EXPECT_EQ(W("PanelTirazhi")->geometry(), QRect(8, 8, 1000, 712));
    EXPECT_EQ(W("PanelSettings")->geometry(), QRect(90, 90, 329, 215));
    EXPECT_EQ(W("PanelAbout")->geometry(), QRect(300, 300, 400, 177));
    EXPECT_EQ(W("PanelTiraMap")->geometry(), QRect(8, 265, 1000, 700));
    const QRect memo = W("MemoTirazhi")->geometry();
    const QRect save = W("btnSaveTirazhi")->geometry();
    EXPECT_EQ(memo.topLeft(), QPoint(24, 32));
    EXPECT_EQ(memo.width(), 580);
    // The memo fills the panel height below its top at 32, minus the Save button and a 16-pixel
    // margin.
    EXPECT_EQ(memo.height(), 712 - 32 - save.height() - 16);
    // The second memo starts at 24 + 580 + 24 = 628, the same gap as the first memo keeps from the
    // panel edge.
    EXPECT_EQ(W("MemoTirazhiUp")->geometry(), QRect(628, 32, 580, memo.height()));
    EXPECT_EQ(save.topLeft(), QPoint(24, memo.y() + memo.height() + 8));
    const QRect lb = W("lbTirazhi")->geometry();
    // The caption ends at the memo's right edge and sits 4 pixels above the memo.
    EXPECT_EQ(lb.x() + lb.width(), memo.x() + memo.width());
    EXPECT_EQ(lb.y() + lb.height() + 4, memo.y());
}

TEST_F(Window, RefreshRerunsTheCurrentMode)
{
    WriteSetting("Reopen01", Valid5x36());
    Start();
    int hot = 0, sum = 0;
    // The registered actions count their runs in place of the real reports.
    form->RegisterAction("hotcold", [&] { ++hot; });
    form->RegisterAction("sum", [&] { ++sum; });
    form->MenuClick("menuSummaBalls");
    EXPECT_EQ(sum, 1);
    // The Draws panel keeps mode 11, so changing the next draw reruns the sum report (sum goes
    // from 1 to 2) and never the hot/cold one.
    form->MenuClick("menuTirazhi"); // mode 11 is kept
    W<QSpinBox>("seNextTira")->setValue(2);
    EXPECT_EQ(sum, 2);
    EXPECT_EQ(hot, 0);
    // After Reopen the mode is still 11.
    form->MenuClick("menuReopen01");
    EXPECT_EQ(form->AnalysisMode(), 11);
    W<QSpinBox>("seNextTira")->setValue(3);
    EXPECT_EQ(sum, 3);
}

TEST_F(Window, AvailableNumberButtons)
{
    WriteSetting("Reopen01", Valid5x36());
    Start();
    auto *field = W<QLineEdit>("poleSharyEnable");
    W<QPushButton>("btnSharyEnableClear")->click();
    EXPECT_EQ(field->text(), "");
    W<QPushButton>("btnSharyEnableAll")->click();
    // "All" writes every number from 1 to 36, each surrounded by spaces: " 1 2 3 ... 36 ".
    EXPECT_TRUE(field->text().startsWith(" 1 2 3 "));
    EXPECT_TRUE(field->text().endsWith(" 36 "));
}

TEST_F(Window, BusyStateRestoresEveryControl)
{
    WriteSetting("Reopen01", Valid5x36());
    Start();
    form->MenuClick("menuPrognozCombi");
    W("btnPrognozShow")->setEnabled(false); // disabled before the work
    const int mode = form->AnalysisMode();
    // WA_ForceDisabled is set only on a widget disabled by its own setEnabled(false), not on one
    // disabled through its parent. The snapshot therefore records each control's own state.
    auto states = [&] {
        QStringList s;
        for (const QString &n : BusyState::ControlList())
            if (QWidget *w = form->findChild<QWidget *>(n))
                s << n + (w->testAttribute(Qt::WA_ForceDisabled) ? ":off" : ":on");
        return s;
    };
    const QStringList before = states();
    // At least ten named controls must exist for the check to mean anything.
    ASSERT_GE(before.size(), 10);
    {
        // The guard disables the controls and the menu bar for its scope. A menu command is
        // ignored meanwhile, so the mode and the panels stay the same.
        BusyGuard guard(form->Busy(), W("PanelPrognoz"));
        EXPECT_FALSE(W("seNextTira")->isEnabled());
        EXPECT_FALSE(W("poleSharyEnable")->isEnabled());
        EXPECT_FALSE(form->menuBar()->isEnabled());
        form->MenuClick("menuHotCold"); // blocked: no Restart or new work under the running one
        EXPECT_EQ(form->AnalysisMode(), mode);
        EXPECT_TRUE(W("PanelPrognoz")->isVisible());
    }
    EXPECT_EQ(states(), before);
    EXPECT_TRUE(form->menuBar()->isEnabled());
    // A control that was disabled before the work is still disabled afterwards; the guard does not
    // simply enable everything.
    EXPECT_FALSE(W("btnPrognozShow")->isEnabled()); // restored, not inverted

    // An early exit (an exception out of the work) restores the states too.
    try {
        // The exception escapes RunLongWork, and the busy state must be undone on the way out.
        form->RunLongWork(nullptr, "work", [&](const ProgressFn &progress) {
            progress(1, 10);
            throw std::runtime_error("early exit");
        });
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(states(), before);
    EXPECT_FALSE(form->Busy().IsBusy());
    // Unbalanced "not busy" calls change nothing.
    form->SetBusy(nullptr, false);
    EXPECT_EQ(states(), before);
}

TEST_F(Window, LongWorkCancelAndBlockedCommands)
{
    WriteSetting("Reopen01", Valid5x36());
    Start();
    form->MenuClick("menuPrognozCombi");
    int calls = 0;
    // At step 5 the work starts a menu command and closes the window. The next progress call
    // returns false and the work stops.
    const bool done = form->RunLongWork(nullptr, "work", [&](const ProgressFn &progress) {
        for (int i = 0; i < 1000; ++i) {
            ++calls;
            if (i == 5) {
                form->MenuClick("menuLottoNew"); // blocked while busy
                form->close();                   // the close box asks the work to stop
            }
            if (!progress(i, 1000)) return;
            QThread::msleep(i < 5 ? 45 : 1);
        }
    });
    // RunLongWork reports the stop as false. The close only stops the work: the window and its
    // panel stay shown, and the blocked command writes no prompt.
    EXPECT_FALSE(done);
    EXPECT_LT(calls, 1000);
    EXPECT_EQ(prompts.log.size(), 0); // menuLottoNew did not run
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(W("PanelPrognoz")->isVisible());
    // A run to the end.
    EXPECT_TRUE(form->RunLongWork(nullptr, "work", [&](const ProgressFn &progress) {
        for (int i = 0; i <= 10; ++i) progress(i, 10);
    }));
}

TEST_F(Window, ResultsViewShowsReportsWithColours)
{
    WriteSetting("Reopen01", Valid5x36());
    Start();
    Report r;
    r.Add("  1   2   3");
    r.Add("plain");
    r.Add("grey row");
    r.HighlightText(0, 2, 1, HlStyle::Hit);
    r.HighlightText(0, 6, 1, HlStyle::Marked);
    r.HighlightLine(2, HlStyle::Grey);
    ReportView *view = form->ResultView();
    view->ShowReport(r);
    EXPECT_EQ(view->PlainText(), "  1   2   3\nplain\ngrey row");
    EXPECT_FALSE(view->IsLarge());
    QTextEdit *edit = view->TextEdit();
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_TRUE(QFontInfo(edit->font()).fixedPitch());
    auto formatAt = [&](int block, int col) {
        QTextCursor c(edit->document()->findBlockByNumber(block));
        c.setPosition(c.position() + col + 1); // the format of the character before the cursor
        return c.charFormat();
    };
    // Column 1 is a space before the hit and must not be bold.
    EXPECT_EQ(formatAt(0, 2).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatAt(0, 2).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(0, 6).foreground().color(), QColor(0, 0, 255));
    EXPECT_NE(formatAt(0, 1).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(2, 3).background().color(), QColor(230, 230, 230));
    // After a report is shown, the cursor is left at the top.
    EXPECT_EQ(edit->textCursor().position(), 0);
    // A large report loads in one step.
    Report big;
    // With 20000 lines, each with a highlight, the whole report must load at once: IsLarge stays
    // false and every line becomes a block.
    for (int i = 0; i < 20000; ++i) {
        big.Add(QStringLiteral("%1   1   2   3   4   5").arg(i, 5));
        big.HighlightText(i, 9, 1, HlStyle::Hit);
    }
    view->ShowReport(big);
    EXPECT_FALSE(view->IsLarge());
    EXPECT_EQ(edit->document()->blockCount(), 20000);
    // Every menu command clears it.
    form->MenuClick("menuDogon");
    EXPECT_TRUE(view->PlainText().isEmpty());
}

TEST_F(Window, AboutPanelLinks)
{
    WriteSetting("Reopen01", Valid5x36());
    Start();
    Menu("menuAbout")->trigger();
    EXPECT_EQ(W<QGroupBox>("PanelAbout")->title(), "Drawmancer");
    EXPECT_EQ(W<QLabel>("labelWebSite")->text(), "WWW:");
    EXPECT_EQ(W<QLabel>("labelEMail")->text(), "E-mail:");
    EXPECT_TRUE(W<QLabel>("labelWebSiteLink")->text().contains("href=\"https://drawmancer.test\""));
    EXPECT_TRUE(W<QLabel>("labelEMailLink")
                    ->text()
                    .contains("href=\"mailto:mail@drawmancer.test?subject=about_Drawmancer\""));
    EXPECT_TRUE(W<QLabel>("labelWebSiteLink")->openExternalLinks());
    // The title column starts at x = 184. The link sits 8 pixels to the right of its title, and
    // the e-mail row sits 8 pixels below the web row.
    EXPECT_EQ(W("labelWebSite")->pos(), QPoint(184, 56));
    EXPECT_EQ(W("labelNotice")->pos(), QPoint(184, 107));
    const QRect web = W("labelWebSite")->geometry();
    EXPECT_EQ(W("labelWebSiteLink")->x(), web.x() + web.width() + 8);
    EXPECT_LE(W("labelEMailLink")->geometry().right(), W("PanelAbout")->width());
    EXPECT_EQ(W("labelEMail")->y(), web.y() + web.height() + 8);
    // Each address stands at the top of its title, in 10 points, and fits the panel.
    for (const char *title : {"labelWebSite", "labelEMail"}) {
        SCOPED_TRACE(title);
        QWidget *link = W((std::string(title) + "Link").c_str());
        EXPECT_EQ(link->y(), W(title)->y());
        EXPECT_EQ(link->font().pointSize(), 10);
        // A link at least as wide as its size hint shows its whole address.
        EXPECT_GE(link->width(), link->sizeHint().width());
        EXPECT_LE(link->geometry().right(), W("PanelAbout")->width());
    }
}

// At 1280 x 900, in both languages, every caption of the shown panels is whole and every control
// lies inside its panel (the forecast filters among them, without scrolling); fields of rows that
// belong together line up, and the "Next Draw" field does not line up with the hidden forecast
// block's caption.
TEST_F(Window, PanelsShowWholeCaptionsInBothLanguages)
{
    // EXAMPLES_DIR is a build-time path to the sample draw files.
    WriteSetting("Reopen01", QStringLiteral(EXAMPLES_DIR "/5x36.txt"));
    Start();
    form->showNormal();
    form->resize(1280, 900);
    const char *menus[] = {"menuHotCold", "menuKarnauh", "menuSumForBets", "menuEven", "menuPrognozCombi", "menuSettings"};
    for (const char *lang : {"eng", "rus"}) {
        // The language is toggled only when the store holds the other one, so each pass runs in
        // the language it names.
        if (ReadSetting("Language") != QLatin1String(lang)) form->MenuClick("menuLanguage");
        ASSERT_EQ(ReadSetting("Language"), lang);
        for (const char *menu : menus) {
            SCOPED_TRACE(std::string(lang) + " " + menu);
            form->MenuClick(menu);
            QCoreApplication::processEvents();
            for (const QString &name : VisiblePanels()) {
                QWidget *panel = W(name.toLatin1().constData());
                const QRect inside = panel->contentsRect();
                for (QWidget *w : panel->findChildren<QWidget *>()) {
                    // Widgets without a name, or hidden within the panel, are skipped.
                    if (w->objectName().isEmpty() || !w->isVisibleTo(panel)) continue;
                    // Check boxes, radio buttons and labels that do not wrap carry captions, and
                    // they must be at least as wide as their size hint. Line edits and spin boxes
                    // only have to lie inside the panel.
                    const bool captioned = qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) ||
                                           (qobject_cast<QLabel *>(w) && !qobject_cast<QLabel *>(w)->wordWrap());
                    if (!captioned && !qobject_cast<QLineEdit *>(w) && !qobject_cast<QSpinBox *>(w)) continue;
                    // The widget's corner is mapped into panel coordinates so it can be compared
                    // with the panel's contents rectangle, which leaves out the frame.
                    const QRect r(w->mapTo(panel, QPoint(0, 0)), w->size());
                    EXPECT_TRUE(inside.contains(r)) << name.toStdString() << " " << w->objectName().toStdString();
                    if (captioned)
                        EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
                }
            }
            if (QLatin1String(menu) == QLatin1String("menuHotCold"))
                EXPECT_EQ(W("seHotColdOkno")->x(), W("seHotColdHistory")->x());
            if (QLatin1String(menu) == QLatin1String("menuKarnauh"))
                EXPECT_EQ(W("seKarnauhHistory")->x(), W("seKarnauhParsec")->x());
            // In combination mode the next-draw field must stand left of the forecast count field,
            // not in line with it.
            if (QLatin1String(menu) == QLatin1String("menuPrognozCombi"))
                EXPECT_LT(W("seNextTira")->x(), W("sePrognozNumCombiShow")->x());
        }
    }
}

// Pictures of the window for a look by eye: set DRAWMANCER_SNAPSHOT_DIR to a folder.
TEST_F(Window, AnalysisReportRunsIntoTheResultsView)
{
    WriteSetting("Reopen01", QStringLiteral(EXAMPLES_DIR "/5x36.txt"));
    Start();
    auto *okno = W<QSpinBox>("seHotColdOkno");
    ASSERT_NE(okno, nullptr) << "the hot/cold panel is missing";
    // The window size defaults to 10 × 36 / 5 = 72 once a 5-of-36 file is loaded.
    EXPECT_EQ(okno->value(), 72); // SetUpAfterLoad: Round(10 * 36 / 5)
    // The text mixes a comma and spaces, repeats 3 and includes 99, which is outside 1..36.
    W<QLineEdit>("poleSharyEnable")->setText("5,3 3 99");
    Menu("menuHotCold")->trigger();
    EXPECT_FALSE(form->ResultView()->PlainText().isEmpty());
    // The number list is written back sorted, with the repeat and the out-of-range 99 dropped: " 3
    // 5 ".
    EXPECT_EQ(W<QLineEdit>("poleSharyEnable")->text(), " 3 5 "); // written back in normal form
    // Another mode's control re-runs the current mode's report.
    form->MenuClick("menuTirazhi");
    EXPECT_FALSE(W("PanelShowResult")->isVisible());
    // The results panel is hidden in the Draws view. Changing the next draw still reruns the
    // hot/cold report into that hidden view.
    W<QSpinBox>("seNextTira")->setValue(W<QSpinBox>("seNextTira")->value() - 1);
    EXPECT_FALSE(form->ResultView()->PlainText().isEmpty()); // the hidden view was rewritten
}
