// The filters history, the random number generator and the 5 of 36 even panel in the window:
// each opens from its menu, runs from its button and shows what the core computes and
// drawmancer-cli prints for the same controls (and, for the random reports, the same seeds).
#include "window_fixture.h"
#include "common/arrays.h"
#include "forecast/filters_history.h"
#include "gui/mainform.h"
#include "gui/panelbuilder.h"
#include "gui/reportview.h"
#include "shell/drawsfile.h"
#include "shell/firstlast_settings.h"
#include "shell/settings.h"
#include "tools/random_numbers.h"
#include "tools/random_pool.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QProcess>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// Joins a report's lines with newlines, the same shape as the result view's plain text, so the two
// can be compared as whole strings.
QString ViewText(const Report &r) { return r.Lines().join(QLatin1Char('\n')); }

class ToolsWindow : public WindowTest {
protected:
    // The same draw is passed as --draw to the command line, so the window, the core calls and the
    // CLI all report on one draw.
    static constexpr int kDraw = 90; // a past draw: its balls are hits

    void SetUp() override
    {
        // StoreTest's own SetUp runs first so the settings below go to its temporary store; a
        // fatal failure there ends SetUp before any form is built.
        StoreTest::SetUp();
        if (HasFatalFailure()) return;
        // The settings are written before the form exists because StartUp, called below, only runs
        // after them.
        WriteSetting("Language", "eng");
        WriteSetting("Reopen01", file);
        // The fixture file is loaded directly with K 5 and N 36; the resulting lottery is what the
        // core report calls receive, and SetUp stops if it does not load.
        const LoadResult load = LoadDrawsFile(file, 5, 36, Lang::Eng);
        ASSERT_TRUE(load.valid);
        lottery = load.lottery;
        form = std::make_unique<MainForm>(&prompts);
        form->StartUp();
        // Lets events queued during StartUp run before the test starts touching widgets.
        QCoreApplication::processEvents();
        // Every report in these tests is made for draw kDraw.
        W<QSpinBox>("seNextTira")->setValue(kDraw);
    }
    template <typename T = QWidget> T *W(const QString &name) const
    {
        // A missing child records a non-fatal failure naming the widget and yields null.
        T *w = form->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void Set(const QString &control, const QString &value) const
    {
        // The assertion leaves only this helper, but its message names the control that could not
        // be set.
        ASSERT_TRUE(SetWidgetValueText(W(control), value)) << control.toStdString();
    }
    void Click(const QString &button) const { W<QAbstractButton>(button)->click(); }
    void Trigger(const QString &menu) const
    {
        // Menu entries that open a submenu are skipped, so only a command action is triggered;
        // when no such action exists the test fails with the menu name.
        for (QAction *a : form->findChildren<QAction *>(menu))
            if (!a->menu()) return a->trigger();
        ADD_FAILURE() << menu.toStdString();
    }
    QStringList Panels(QStringList names) const
    {
        // Sorted so an expected list compares equal to VisiblePanels, which sorts its names the
        // same way.
        names.sort();
        return names;
    }
    QString Shown() const { return form->ResultView()->PlainText(); }
    // With DRAWMANCER_SNAPSHOT_DIR set, a picture of the menu, the panels and the report's start.
    void Snapshot(const QString &name) const
    {
        const QString out = qEnvironmentVariable("DRAWMANCER_SNAPSHOT_DIR");
        // Without the variable nothing is written, so ordinary runs leave no files.
        if (out.isEmpty()) return;
        QCoreApplication::processEvents();
        // Grabs the full window width but only its top 560 pixels.
        form->grab(QRect(0, 0, form->width(), 560)).save(out + "/" + name + ".png");
    }
    QString Cli(const QStringList &args) const
    {
        QProcess p;
        // Text format and the draw number always come first, so every CLI run matches the window's
        // next-draw setting; the test's own arguments follow.
        p.start(QStringLiteral(CLI_PATH), QStringList{"--format", "text", "--draw", QString::number(kDraw)} + args);
        // Waits at most 60 seconds; on a non-zero exit the CLI's stderr is shown in the failure.
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The name 5x36 agrees with the K and N given to LoadDrawsFile in SetUp.
    const QString file = QStringLiteral(TEST_DATA_DIR "/an3_draws/5x36.txt");
    Lottery lottery;
};

TEST_F(ToolsWindow, RandomGeneratorsOpenFromTheirMenusAndRunFromGo)
{
    form->showNormal();
    // A fixed window size keeps the snapshot area the same from run to run.
    form->resize(1280, 900);
    Trigger("menuRandomNumberGenerator");
    // Only the main panel, the generator panel and the result panel are visible after the menu
    // command; the analysis mode is 0 and no result is shown yet.
    EXPECT_EQ(VisiblePanels(), Panels({"PanelMain", "PanelRandomNumberGenerator", "PanelShowResult"}));
    EXPECT_EQ(form->AnalysisMode(), 0);
    EXPECT_TRUE(Shown().isEmpty());
    // Only the first generator type can be chosen.
    EXPECT_TRUE(W<QAbstractButton>("radioRandomGenerator")->isChecked());
    // Each of the other generator types stays disabled.
    for (const char *radio : {"radioSmartRangeGenerator", "radioTicketsGenerator", "radioWheelsGenerator",
                              "radioTableTestGenerator"})
        EXPECT_FALSE(W(QLatin1String(radio))->isEnabled()) << radio;

    Set("seRNGRangeSize", "7");
    Set("seRNGPoolSize", "40");
    // A fixed seed of 5 makes the window's pool reproducible, matching SeedSequence(5) in the core
    // call and --seed 5 on the command line.
    form->SetReportSeed(5);
    Click("btnRandomNumberGenerator");
    // Range size 7 and pool size 40 in the panel correspond to the {7, 40} passed here over all 36
    // numbers.
    const std::optional<Report> core =
        RandomGeneratorReport(lottery, Lang::Eng, kDraw, AllNumbers(36), {7, 40}, SeedSequence(5));
    ASSERT_TRUE(core);
    // Compared as std::string so a mismatch prints both texts.
    EXPECT_EQ(Shown().toStdString(), ViewText(*core).toStdString());
    Snapshot("PanelRandomNumberGenerator");
    // The CLI receives the same values by widget name through --set; its output is compared with
    // the report's Text() rather than its view lines.
    EXPECT_EQ(Cli({"--set", "seRNGRangeSize=7", "--set", "seRNGPoolSize=40", "--seed", "5", file, "rng"}),
              core->Text());
    // A second "Go!" with the same fixed seed draws the same pool; from the clock it differs.
    Click("btnRandomNumberGenerator");
    EXPECT_EQ(Shown(), ViewText(*core));
    // Clearing the seed makes the next "Go!" seed from the clock, so its pool no longer matches
    // the seeded report.
    form->SetReportSeed(std::nullopt);
    Click("btnRandomNumberGenerator");
    EXPECT_NE(Shown(), ViewText(*core));

    Trigger("menuEven5x36");
    EXPECT_EQ(VisiblePanels(), Panels({"PanelMain", "PanelEven5x36", "PanelShowResult"}));
    EXPECT_TRUE(Shown().isEmpty());
    // On the even panel, the balanced-draw button stays disabled.
    EXPECT_FALSE(W("btnGenerateBalancedTira")->isEnabled());
    Click("btnEven5x36RNG");
    // The core even report takes no language and empty options, the same as a bare "even5x36"
    // command on the CLI.
    const Report even = Even5x36Report(lottery, kDraw, AllNumbers(36), {});
    EXPECT_EQ(Shown(), ViewText(even));
    Snapshot("PanelEven5x36");
    EXPECT_EQ(Cli({file, "even5x36"}), even.Text());
}

// "Show" of the forecast panel and "Show" of the filters history panel run the same history over
// the forecast panel's filters; the filter texts are written back in their normal form.
TEST_F(ToolsWindow, FiltersHistoryFromTheForecastPanelAndFromItsMenu)
{
    form->showNormal();
    form->resize(1280, 900);
    // Opens the forecast panel; the non-zero analysis mode set next is expected to be reset to 0
    // by the history button.
    Trigger("menuPrognozCombi");
    form->SetAnalysisMode(7);
    Set("checkFilterEven", "1");
    // Two dots with a leading space: after the run the field shows three dots, the normal form
    // checked below.
    Set("poleFilterChetnie", " 1 .. 3");
    Set("checkFilterHotCold", "1");
    Set("checkFilterFirstLastAuto", "1");
    Set("checkKarnauhAutoFilter2", "1");
    // A history depth of 75 draws, passed as --history 75 on the command line.
    Set("seFiltersHistory", "75");
    Click("btnFiltersShowHistory");
    EXPECT_EQ(form->AnalysisMode(), 0);
    EXPECT_EQ(WidgetValueText(W("poleFilterChetnie")), QStringLiteral(" 1 ... 3"));

    // The automatic first/last percentages come from the settings store; both the core call and
    // the CLI's --firstlast-auto receive the same three values.
    const FirstLastAutoPercents pc = ReadFirstLastAutoPercents();
    ControlValues panel;
    for (const char *name : {"checkFilterEven", "checkFilterHotCold", "checkFilterFirstLastAuto", "checkKarnauhAutoFilter2"})
        panel.Set(QLatin1String(name), "1");
    // The core receives the raw two-dot text, the same as the CLI, so it must produce the same
    // report as the normalised field.
    panel.Set("poleFilterChetnie", " 1 .. 3");
    panel.Set("seFiltersHistory", "75");
    const FiltersHistoryOutput core = FiltersHistoryReport(lottery, Lang::Eng, kDraw, panel, pc);
    ASSERT_TRUE(core.report);
    // The report for these four filters over 75 draws has 7 lines.
    EXPECT_EQ(core.report->LineCount(), 7);
    EXPECT_EQ(Shown().toStdString(), ViewText(*core.report).toStdString());
    Snapshot("FiltersHistoryFromPanelPrognoz");
    EXPECT_EQ(Cli({"--set", "checkFilterEven=1", "--set", "poleFilterChetnie= 1 .. 3", "--set", "checkFilterHotCold=1",
                   "--set", "checkFilterFirstLastAuto=1", "--set", "checkKarnauhAutoFilter2=1", file,
                   "filters-history", "--history", "75", "--firstlast-auto",
                   QStringLiteral("%1,%2,%3").arg(pc.filter1).arg(pc.filter2).arg(pc.filter3)}),
              core.report->Text());

    Trigger("menuFiltersHistory");
    EXPECT_EQ(VisiblePanels(), Panels({"PanelMain", "PanelFiltersHistory", "PanelShowResult"}));
    // Opening the history panel clears the result view.
    EXPECT_TRUE(Shown().isEmpty());
    Click("btnShowFiltersHistory");
    // The history panel's "Show" reruns the history over the forecast panel's filters, which are
    // still set, so it shows the same report.
    EXPECT_EQ(Shown(), ViewText(*core.report));
    Snapshot("PanelFiltersHistory");
    EXPECT_EQ(form->AnalysisMode(), 0);
}

} // namespace
