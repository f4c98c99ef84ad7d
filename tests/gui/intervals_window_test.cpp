// Intervals, Frames and the draws map in the window: each opens from its menu and prints what
// the core and drawmancer-cli give for the same inputs; the interval sets are loaded by the
// set spin and by every Restart and stored by Save (a store that cannot be written says why);
// the map is one painted widget whose cells have the given colours, repaints on the next draw,
// keeps its grid until a Restart and saves the same PNG as the command line.
#include "window_fixture.h"

#include "analyses/DrawsMap.h"
#include "analyses/Intervals.h"
#include "analyses/Kadry.h"
#include "common/arrays.h"
#include "common/history.h"
#include "gui/drawsmap.h"
#include "gui/panelbuilder.h"
#include "gui/reportview.h"
#include "picture/drawsmap_paint.h"
#include "shell/drawsfile.h"
#include "shell/reports.h"
#include "shell/settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString ViewText(const Report &r) { return r.Lines().join(QLatin1Char('\n')); }

class IntervalsWindow : public WindowTest {
protected:
    static constexpr int kDraw = 70;

    void SetUp() override
    {
        StoreTest::SetUp();
        if (HasFatalFailure()) return;
        WriteSetting("Language", "eng");
        WriteSetting("Reopen01", file);
        const LoadResult load = LoadDrawsFile(file, 5, 36, Lang::Eng);
        ASSERT_TRUE(load.valid);
        lottery = load.lottery;
        form = std::make_unique<MainForm>(&prompts);
        form->StartUp();
        QCoreApplication::processEvents();
        Spin("seNextTira")->setValue(kDraw);
    }
    template <typename T = QWidget> T *W(const QString &name) const
    {
        T *w = form->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QSpinBox *Spin(const QString &name) const { return W<QSpinBox>(name); }
    QLineEdit *Edit(int i) const { return W<QLineEdit>(IntervalEditName(i)); }
    void Set(const QString &control, const QString &value) const
    {
        ASSERT_TRUE(SetWidgetValueText(W(control), value)) << control.toStdString();
    }
    void Trigger(const QString &menu) const
    {
        for (QAction *a : form->findChildren<QAction *>(menu))
            if (!a->menu()) return a->trigger();
        ADD_FAILURE() << menu.toStdString();
    }
    void Click(const QString &button) const { W<QPushButton>(button)->click(); }
    QString Shown() const { return form->ResultView()->PlainText(); }
    // drawmancer-cli over a copy of this test's store, so it starts from what the window holds.
    QString Cli(const QStringList &args, int *code = nullptr) const
    {
        QTemporaryDir config;
        QDir().mkpath(config.filePath("Drawmancer"));
        QFile::copy(SettingsLocation(), config.filePath("Drawmancer/Drawmancer.ini"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(CLI_PATH), QStringList{"--format", "text"} + args);
        EXPECT_TRUE(p.waitForFinished(60000));
        if (code) *code = p.exitCode();
        else EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    IntervalsOptions OptionsFromWindow() const { return IntervalsOptions::FromValues(form->CurrentValues()); }

    QString file = QStringLiteral(TEST_DATA_DIR "/an3_draws/5x36.txt");
    Lottery lottery;
};

} // namespace

// The menu shows the panel, sets mode 4 and prints; the edits come back compact and are stored
// as set 0; the Markov box and Refresh reprint; the next draw re-runs nothing in mode 4.
TEST_F(IntervalsWindow, IntervalsRunFromMenuButtonAndMarkovBox)
{
    Edit(1)->setText("9 1 .. 5 99");
    Edit(4)->setText("30 ... 36");
    Edit(7)->setText("letters only");
    const IntervalsOptions typed = OptionsFromWindow();
    Trigger("menuIntervals");
    EXPECT_EQ(VisiblePanels(), QStringList({"PanelIntervals", "PanelMain", "PanelShowResult"}));
    EXPECT_EQ(form->AnalysisMode(), IntervalsAnalysisMode);
    EXPECT_EQ(Shown(), ViewText(IntervalsReport(lottery, Lang::Eng, kDraw, typed)));
    EXPECT_EQ(Edit(1)->text(), QStringLiteral(" 1 ... 5 9"));
    EXPECT_EQ(Edit(4)->text(), QStringLiteral(" 30 ... 36"));
    EXPECT_EQ(Edit(7)->text(), QString());
    EXPECT_EQ(ReadSetting("Interval_01", "Intervals\\Set00"), QStringLiteral(" 1 ... 5 9"));
    EXPECT_EQ(ReadSetting("Interval_04", "Intervals\\Set00"), QStringLiteral(" 30 ... 36"));
    // The command line prints the same for the same edits.
    EXPECT_EQ(Cli({"--draw", QString::number(kDraw), file, "intervals"}).toStdString(),
              IntervalsReport(lottery, Lang::Eng, kDraw, typed).Text().toStdString());

    W<QAbstractButton>("checkIntervalsMarkov")->click();
    IntervalsOptions markov = OptionsFromWindow();
    ASSERT_TRUE(markov.markov);
    EXPECT_EQ(Shown(), ViewText(IntervalsReport(lottery, Lang::Eng, kDraw, markov)));

    form->ResultView()->ClearView();
    Spin("seNextTira")->setValue(kDraw + 1); // mode 4 has no re-run
    EXPECT_TRUE(Shown().isEmpty());
    Click("btnIntervalsRefresh");
    EXPECT_EQ(Shown(), ViewText(IntervalsReport(lottery, Lang::Eng, kDraw + 1, markov)));
}

// Save stores the edits as the set of the spin; turning the spin loads a set (an unsaved one
// empties the edits) without reprinting; every Restart loads set 0; the command line's
// --set seIntervalsSet=N loads the same set, and an edit set after it on the line wins.
TEST_F(IntervalsWindow, StoredSetsLoadAndSave)
{
    Trigger("menuIntervals");
    Edit(2)->setText("5, 6, 7, 8");
    Edit(12)->setText("1 36");
    Spin("seIntervalsSet")->setValue(3);
    EXPECT_EQ(Edit(2)->text(), QString()); // set 3 was never saved
    Edit(2)->setText("5, 6, 7, 8");
    Edit(12)->setText("1 36");
    const QString before = Shown();
    Click("btnIntervalsSetSave");
    EXPECT_EQ(Shown(), before); // saving prints nothing
    EXPECT_EQ(Edit(2)->text(), QStringLiteral(" 5 ... 8"));
    EXPECT_EQ(ReadSetting("Interval_12", "Intervals\\Set03"), QStringLiteral(" 1 36"));

    Spin("seIntervalsSet")->setValue(5);
    EXPECT_EQ(Edit(12)->text(), QString());
    Spin("seIntervalsSet")->setValue(3);
    EXPECT_EQ(Edit(2)->text(), QStringLiteral(" 5 ... 8"));
    EXPECT_EQ(Shown(), before);
    const IntervalsOptions set3 = OptionsFromWindow();
    EXPECT_EQ(Cli({"--draw", "60", "--set", "seIntervalsSet=3", file, "intervals"}).toStdString(),
              IntervalsReport(lottery, Lang::Eng, 60, set3).Text().toStdString());
    IntervalsOptions changed = set3;
    changed.texts[1] = QStringLiteral("20");
    EXPECT_EQ(Cli({"--draw", "60", "--set", "seIntervalsSet=3", "--set", "editInterval02=20", file, "intervals"})
                  .toStdString(),
              IntervalsReport(lottery, Lang::Eng, 60, changed).Text().toStdString());
    EXPECT_EQ(Cli({"--draw", "60", "--set", "editInterval02=20", "--set", "seIntervalsSet=3", file, "intervals"})
                  .toStdString(),
              IntervalsReport(lottery, Lang::Eng, 60, set3).Text().toStdString());

    // Restart (Reopen 1) loads set 0 into the edits.
    WriteSetting("Interval_01", "7 .. 9", "Intervals\\Set00");
    Trigger("menuReopen01");
    EXPECT_EQ(Edit(1)->text(), QStringLiteral("7 .. 9")); // loaded as stored, not normalised
    EXPECT_EQ(Edit(2)->text(), QString());
}

TEST_F(IntervalsWindow, SavingToAnUnwritableStoreSaysWhy)
{
    Trigger("menuIntervals");
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    UseSettingsFile(dir.filePath("blocker/store.ini"));
    Edit(1)->setText("1 2 3");
    Spin("seIntervalsSet")->setValue(2);
    Edit(1)->setText("1 2 3");
    prompts.messages.clear();
    Click("btnIntervalsSetSave");
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith("The interval set 2 was not saved.\r")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(prompts.messages[0].contains("Not a directory"));
    // The report still prints; storing set 0 fails the same way and says so.
    prompts.messages.clear();
    Click("btnIntervalsRefresh");
    EXPECT_FALSE(Shown().isEmpty());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith("The interval set 0 was not saved."));
}

// Frames: the menu prints, the three frame spins re-run, the history spin does not, the Show
// button prints; the width steps by 2; the command line prints the same.
TEST_F(IntervalsWindow, FramesRunFromMenuOptionsAndButton)
{
    Set("seKadryHistory", "30");
    Trigger("menuKadry");
    EXPECT_EQ(VisiblePanels(), QStringList({"PanelKadry", "PanelMain", "PanelShowResult"}));
    EXPECT_EQ(form->AnalysisMode(), KadryAnalysisMode);
    auto frames = [&] { return ViewText(FramesReport(lottery, Lang::Eng, kDraw, KadryOptions::FromValues(form->CurrentValues()))); };
    EXPECT_EQ(Shown(), frames());
    Set("seKadryMass", "3");
    EXPECT_EQ(Shown(), frames());
    Spin("seKadryWidth")->stepBy(1);
    EXPECT_EQ(Spin("seKadryWidth")->value(), 7);
    EXPECT_EQ(Shown(), frames());
    form->ResultView()->ClearView();
    Set("seKadryHistory", "12");
    EXPECT_TRUE(Shown().isEmpty());
    Click("btnKadryShow");
    EXPECT_EQ(Shown(), frames());
    EXPECT_EQ(Cli({"--draw", QString::number(kDraw), "--set", "seKadryHistory=12", "--mass", "3", "--width", "7", file,
                   "frames"})
                  .toStdString(),
              FramesReport(lottery, Lang::Eng, kDraw, KadryOptions::FromValues(form->CurrentValues())).Text().toStdString());
}

// ---- the draws map ------------------------------------------------------------------------------

namespace {
QColor Pixel(const QImage &img, const QRect &cell) { return img.pixelColor(cell.x() + 1, cell.y() + 1); }
} // namespace

// The map: history cells white or green, next rows button face (green with "Show next"), black
// outlines, at the Part's positions; a new next draw repaints; "Show next" off clears the next
// rows; the window's picture is the command line's PNG, pixel for pixel; "Save image..."
// writes it too.
TEST_F(IntervalsWindow, DrawsMapCellsRepaintAndMatchTheCommandLine)
{
    Trigger("menuTiraMap");
    EXPECT_EQ(VisiblePanels(), QStringList({"PanelEmpty", "PanelMain", "PanelTiraMap"}));
    DrawsMap *map = W<DrawsMap>("DrawsMap");
    ASSERT_TRUE(map);
    const DrawsMapGrid grid = map->Grid();
    EXPECT_EQ(grid, BuildDrawsMapGrid(36));
    EXPECT_EQ(DrawsMapCellRect(grid, 0, 0), QRect(50, 20, 20, 20));
    EXPECT_EQ(DrawsMapCellRect(grid, 29, 35), QRect(50 + 35 * 21, 20 + 29 * 21, 20, 20));

    const QImage shown = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), DrawsMapPictureSize(grid));
    const iArray before = GetDrawBalls(lottery, kDraw - 1); // row 19
    const iArray next = GetDrawBalls(lottery, kDraw);       // row 20
    for (int b = 1; b <= 36; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(Pixel(shown, DrawsMapCellRect(grid, 19, b - 1)), InArray(b, before) ? DrawsMapGreen : DrawsMapWhite);
        EXPECT_EQ(Pixel(shown, DrawsMapCellRect(grid, 20, b - 1)), InArray(b, next) ? DrawsMapGreen : DrawsMapButtonFace);
        EXPECT_EQ(Pixel(shown, DrawsMapCellRect(grid, 29, b - 1)), InArray(b, GetDrawBalls(lottery, kDraw + 9))
                                                                        ? DrawsMapGreen
                                                                        : DrawsMapButtonFace);
    }
    const QRect corner = DrawsMapCellRect(grid, 5, 5);
    EXPECT_EQ(shown.pixelColor(corner.topLeft()), DrawsMapOutline);
    EXPECT_EQ(shown.pixelColor(corner.bottomRight()), DrawsMapOutline);

    // The command line's PNG is the same picture.
    QTemporaryDir out;
    const QString png = out.filePath("map.png");
    Cli({"--draw", QString::number(kDraw), file, "drawsmap", "--output", png});
    QImage cli(png);
    ASSERT_FALSE(cli.isNull());
    EXPECT_TRUE(cli.convertToFormat(QImage::Format_RGB32) == shown);

    // "Save image..." writes the same file; a folder that does not exist says why.
    prompts.saves = {out.filePath("fromwindow"), out.filePath("missing/map.png")};
    ASSERT_TRUE(form->Run("TiraMapSaveImage"));
    QImage saved(out.filePath("fromwindow.png"));
    EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == shown);
    prompts.messages.clear();
    ASSERT_TRUE(form->Run("TiraMapSaveImage"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("No such file or directory")) << prompts.messages[0].toStdString();

    // The next draw repaints (mode 1 re-runs the map), "Show next" clears the next rows.
    Spin("seNextTira")->setValue(kDraw + 5);
    EXPECT_EQ(map->Content().rowDraw[0], kDraw + 5 - 20);
    EXPECT_EQ(map->Content().painted[19], GetDrawBalls(lottery, kDraw + 4));
    W<QAbstractButton>("checkTiraMapShowNext")->click();
    for (int i = 20; i < 30; ++i) EXPECT_TRUE(map->Content().painted[size_t(i)].empty());
    const QImage hidden = map->grab().toImage();
    for (int b = 1; b <= 36; ++b) EXPECT_EQ(Pixel(hidden, DrawsMapCellRect(grid, 20, b - 1)), DrawsMapButtonFace);
    EXPECT_TRUE(hidden.convertToFormat(QImage::Format_RGB32) ==
                DrawsMapImage(grid, ShowDrawsMap(lottery, grid, kDraw + 5, false)).convertToFormat(QImage::Format_RGB32));
}

// A Restart with another lottery gives the grid its new size and nothing else; 20 of 80 uses
// 14-pixel cells.
TEST_F(IntervalsWindow, RestartRebuildsOnlyTheGridSize)
{
    Trigger("menuTiraMap");
    DrawsMap *map = W<DrawsMap>("DrawsMap");
    const DrawsMap *same = map;
    const QString keno = QStringLiteral(TEST_DATA_DIR "/an3_draws/20x80.txt");
    WriteSetting("Reopen01", keno);
    Trigger("menuReopen01");
    EXPECT_EQ(W<DrawsMap>("DrawsMap"), same); // the same widget
    EXPECT_EQ(map->Grid(), BuildDrawsMapGrid(80));
    EXPECT_EQ(map->Grid().cellSize, 14);
    EXPECT_FALSE(map->Content().shown); // cleared until shown
    Trigger("menuTiraMap");
    const Lottery l = LoadDrawsFile(keno, 20, 80, Lang::Eng).lottery;
    EXPECT_EQ(map->Content().painted[19], GetDrawBalls(l, l.LastDraw()));
    const QImage img = map->grab().toImage();
    const iArray last = GetDrawBalls(l, l.LastDraw());
    for (int b = 1; b <= 80; ++b)
        EXPECT_EQ(Pixel(img, DrawsMapCellRect(map->Grid(), 19, b - 1)), InArray(b, last) ? DrawsMapGreen : DrawsMapWhite);
}
