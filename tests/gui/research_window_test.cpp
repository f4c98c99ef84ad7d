// The research reports in the window: each panel opens from its menu with its mode, its buttons
// print what the core computes for the same inputs (the triplets' source with a fixed seed, as
// drawmancer-cli --seed), the X and Reverse buttons rewrite their edits, and the slices run as
// long work that Cancel stops with the view kept.
#include "window_fixture.h"
#include "gui/mainform.h"
#include "gui/panelbuilder.h"
#include "gui/reportview.h"
#include "analyses/RangeStat.h"
#include "analyses/Roots.h"
#include "analyses/Slice.h"
#include "analyses/Triplets.h"
#include "common/arrays.h"
#include "shell/drawsfile.h"
#include "shell/settings.h"
#include "tools/random_numbers.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressDialog>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Joins the report lines with '\n', the form the view's PlainText is compared in.
QString ViewText(const Report &r) { return r.Lines().join(QLatin1Char('\n')); }

// The fixture loads the draws file itself, so expected reports are computed on the same Lottery
// the form reopens from Reopen01.
class ResearchWindow : public WindowTest {
protected:
    // Placed in seNextTira in SetUp. Every expected report below is computed for this draw.
    static constexpr int kDraw = 30; // a past draw of the 40

    void SetUp() override
    {
        StoreTest::SetUp();
        // After a fatal failure in the base setup, the form is never built.
        if (HasFatalFailure()) return;
        WriteSetting("Language", "eng");
        WriteSetting("Reopen01", file);
        const LoadResult load = LoadDrawsFile(file, 6, 45, Lang::Eng);
        ASSERT_TRUE(load.valid);
        lottery = load.lottery;
        form = std::make_unique<MainForm>(&prompts);
        form->StartUp();
        QCoreApplication::processEvents();
        W<QSpinBox>("seNextTira")->setValue(kDraw);
    }
    template <typename T = QWidget> T *W(const QString &name) const
    {
        T *w = form->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void Set(const QString &control, const QString &value) const
    {
        // A failing ASSERT here returns only from Set, not from the test that calls it.
        ASSERT_TRUE(SetWidgetValueText(W(control), value)) << control.toStdString();
    }
    void Trigger(const QString &menu) const
    {
        // Several actions can share one object name. The one without a submenu is the command, and
        // only the first such action is triggered.
        for (QAction *a : form->findChildren<QAction *>(menu))
            if (!a->menu()) return a->trigger();
        ADD_FAILURE() << menu.toStdString();
    }
    void Click(const QString &button) const { W<QAbstractButton>(button)->click(); }
    QString Shown() const { return form->ResultView()->PlainText(); }
    QString Edit(const QString &name) const { return W<QLineEdit>(name)->text(); }
    // Opens a menu command: its panels are shown and the view is empty.
    void Open(const QString &menu, const QString &panel) const
    {
        Trigger(menu);
        // The expected list is sorted, so VisiblePanels must give its names in sorted order for
        // the comparison to pass.
        QStringList panels = {"PanelMain", panel, "PanelShowResult"};
        panels.sort();
        EXPECT_EQ(VisiblePanels(), panels);
        EXPECT_TRUE(Shown().isEmpty());
    }

    // With DRAWMANCER_SNAPSHOT_DIR set, a picture of the menu and panels for looking at them.
    void Snapshot(const QString &name) const
    {
        const QString out = qEnvironmentVariable("DRAWMANCER_SNAPSHOT_DIR");
        if (out.isEmpty()) return;
        QCoreApplication::processEvents();
        // Only the top 300 pixels are grabbed, which hold the menu and the panels.
        form->grab(QRect(0, 0, form->width(), 300)).save(out + "/" + name + ".png");
    }

    const QString file = QStringLiteral(TEST_DATA_DIR "/an3_draws/6x45.txt");
    Lottery lottery;
};

// The research panels in both languages: the translated ones (range statistic, Markov chains)
// relabel, the others keep their design captions.
TEST_F(ResearchWindow, PanelsInBothLanguages)
{
    // The window is shown and sized so that snapshots have a real layout.
    form->showNormal();
    form->resize(1280, 900);
    const std::pair<const char *, const char *> panels[] = {{"menuRangeStat", "PanelRangeStat"},
                                                            {"menuMarkovChains", "PanelMarkov"},
                                                            {"menuSlice", "PanelSlice"},
                                                            {"menuTriplets", "PanelTriplets"},
                                                            {"menuKorni", "PanelKorni"}};
    for (const char *lang : {"eng", "rus"}) {
        for (const auto &[menu, panel] : panels) {
            Open(QString::fromLatin1(menu), QString::fromLatin1(panel));
            Snapshot(QString::fromLatin1(panel) + "_" + lang);
        }
        // Only the translated panels relabel. Reverse changes with the language, while the Slice
        // and Triplets captions stay the same in both passes.
        EXPECT_EQ(W<QAbstractButton>("btnRangeStatReverse")->text(), QString::fromUtf8(lang == QLatin1String("eng") ? "Reverse" : "Реверс"));
        EXPECT_EQ(W<QAbstractButton>("btnSliceShow")->text(), QStringLiteral("Show"));
        EXPECT_EQ(W<QAbstractButton>("btnTripletsShow")->text(), QStringLiteral("Обновить"));
        // This switches the language, so the second pass checks the Russian captions.
        Trigger("menuLanguage");
    }
}

TEST_F(ResearchWindow, RangeToolsOpenFromTheirMenusAndRewriteTheirEdits)
{
    // Mode 7 is set first to show that the range statistic resets it to 0, unlike the triplets
    // below.
    form->SetAnalysisMode(7);
    Open("menuRangeStat", "PanelRangeStat");
    EXPECT_EQ(form->AnalysisMode(), 0);
    Set("poleRangeStatSource", "1 2, 3 x 2");
    Click("btnRangeStatReverse");
    // For "1 2, 3 x 2", the comma and "x" are dropped, the numbers 1 2 3 2 are reversed, and each
    // number is written with spaces around it.
    EXPECT_EQ(Edit("poleRangeStatSource"), QStringLiteral(" 2 3 2 1 "));
    // Toggling this box re-runs nothing in mode 0, so the view stays empty until Refresh.
    Set("checkRangeStatMarkov", "1"); // a re-run control of mode 0: nothing runs
    EXPECT_TRUE(Shown().isEmpty());
    Click("btnRangeStatRefresh");
    RangeStatOptions o;
    o.source = QStringLiteral(" 2 3 2 1 ");
    o.markov = true;
    EXPECT_EQ(Shown(), ViewText(RangeStatReport(Lang::Eng, o)));
    Click("btnRangeStatClear");
    EXPECT_EQ(Edit("poleRangeStatSource"), QString());

    Open("menuMarkovChains", "PanelMarkov");
    Set("poleMarkovRange1", "4 5 6");
    Set("poleMarkovRange2", "7 8");
    Click("btnMarkovReversRange1");
    Click("btnMarkovClearRange2");
    EXPECT_EQ(Edit("poleMarkovRange1"), QStringLiteral(" 6 5 4 "));
    EXPECT_EQ(Edit("poleMarkovRange2"), QString());
    // Duplicates survive reversal: "1 1 2" becomes " 2 1 1 ".
    Set("poleMarkovRange2", "1 1 2");
    Click("btnMarkovReversRange2");
    Click("btnMarkovRefresh");
    RangesMarkovOptions m;
    m.range1 = QStringLiteral(" 6 5 4 ");
    m.range2 = QStringLiteral(" 2 1 1 ");
    EXPECT_EQ(Shown(), ViewText(RangesMarkovReport(Lang::Eng, m)));
    Click("btnMarkovClearRange1");
    EXPECT_EQ(Edit("poleMarkovRange1"), QString());
}

TEST_F(ResearchWindow, SlicesTripletsAndRootsRunFromTheirButtons)
{
    Open("menuSlice", "PanelSlice");
    EXPECT_EQ(form->AnalysisMode(), 0);
    Set("seSliceHistory", "9");
    Set("seSliceSize", "5");
    Set("seSliceMaxSkip", "7");
    EXPECT_TRUE(Shown().isEmpty());
    SliceOptions so;
    so.history = 9;
    so.size = 5;
    so.maxSkip = 7;
    Click("btnSliceShow");
    EXPECT_EQ(Shown(), ViewText(SliceReport(lottery, Lang::Eng, kDraw, so)));
    Click("btnSliceTotalWinHistory");
    EXPECT_EQ(Shown(), ViewText(SliceHistoryReport(lottery, kDraw, so)));

    form->SetAnalysisMode(7);
    Open("menuTriplets", "PanelTriplets");
    EXPECT_EQ(form->AnalysisMode(), 7); // the triplets keep the mode
    Set("seTripletsOkno", "8");
    // A fixed report seed makes the triplets' random source reproducible. The expected source is
    // built with the same seed and a window of 8.
    form->SetReportSeed(41);
    Click("btnTripletsShow");
    const iArray source = GetRandomNumbers(8, AllNumbers(45), true, true, SeedSequence(41));
    EXPECT_EQ(Shown(), ViewText(TripletTicketsReport(lottery, Lang::Eng, kDraw, source)));
    Set("seTripletsHistory", "15");
    Click("btnTripletsWinHistory");
    TripletsOptions to;
    to.history = 15;
    EXPECT_EQ(Shown(), ViewText(TripletStatisticsReport(lottery, Lang::Eng, kDraw, to)));

    Open("menuKorni", "PanelKorni");
    EXPECT_EQ(form->AnalysisMode(), 7);
    Click("btnKorniShow");
    EXPECT_EQ(Shown(), ViewText(RootsReport(lottery, Lang::Eng, kDraw)));
}

TEST_F(ResearchWindow, SlicesRunAsLongWorkAndCancelKeepsTheView)
{
    Open("menuSlice", "PanelSlice");
    // The history is large enough that both slice buttons run as long work with a progress dialog
    // the timer can cancel.
    Set("seSliceHistory", "9999");
    // The roots report fills the view, giving the cancel something to keep.
    Click("btnKorniShow"); // something in the view to keep
    const QString kept = Shown();
    ASSERT_FALSE(kept.isEmpty());
    for (const char *button : {"btnSliceShow", "btnSliceTotalWinHistory"}) {
        SCOPED_TRACE(button);
        bool busyDuringWork = false;
        QTimer cancel;
        // With a zero interval, the timer fires each time the event loop is idle, which during the
        // work happens inside the progress dialog's event processing.
        cancel.setInterval(0);
        QObject::connect(&cancel, &QTimer::timeout, form.get(), [&] {
            auto *dlg = form->findChild<QProgressDialog *>(QStringLiteral("ProgressDialog"));
            if (!dlg) return;
            // These are read before cancelling: during the work, the form must report busy and the
            // menu bar must be disabled.
            busyDuringWork = form->Busy().IsBusy() && !form->menuBar()->isEnabled();
            dlg->cancel();
            cancel.stop();
        });
        cancel.start();
        // Cleared so that the message compared below is the only one from this run.
        prompts.messages.clear();
        Click(QString::fromLatin1(button));
        EXPECT_TRUE(busyDuringWork);
        EXPECT_EQ(Shown(), kept);
        EXPECT_EQ(prompts.messages, QStringList({"Cancelled. The previous results are kept."}));
        EXPECT_FALSE(form->Busy().IsBusy());
    }
}

} // namespace
