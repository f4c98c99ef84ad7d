// The eight first analyses in the window: each menu command shows its panels, sets its mode and
// prints the report the core computes for the same inputs, which is also what drawmancer-cli
// prints; option controls re-run the CURRENT mode; the Karnauh parsec sets the window; the two
// Karnauh reports run as long work that can be cancelled.
#include "window_fixture.h"
#include "gui/mainform.h"
#include "gui/panelbuilder.h"
#include "gui/reportview.h"
#include "analyses/ChetnieAndSleepy.h"
#include "analyses/Difference.h"
#include "analyses/FirstLastBall.h"
#include "analyses/HotCold.h"
#include "analyses/Karnauh.h"
#include "analyses/SummaBallsTira.h"
#include "common/arrays.h"
#include "shell/dispatch.h"
#include "shell/drawsfile.h"
#include "shell/reports.h"
#include "shell/settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

using CoreReport = std::function<Report(const Lottery &, int draw, const ControlValues &)>;

Report KarnauhCore(const Lottery &l, int draw, const ControlValues &v, bool history)
{
    KarnauhOptions o = KarnauhOptions::FromValues(v);
    o.available = AllNumbers(l.N);
    return history ? KarnauhHistoryReport(l, Lang::Eng, draw, o) : KarnauhReport(l, Lang::Eng, draw, o);
}

// One analysis: its menu command, mode and panel, its report computed straight by the
// analysis' own function (not through the reports table), and an option control with a value
// that changes the report.
struct AnalysisCase {
    const char *menu;
    int mode;
    const char *panel;
    const char *command; // the drawmancer-cli command
    CoreReport core;
    const char *option;
    const char *value;
};

const std::vector<AnalysisCase> &Cases()
{
    static const std::vector<AnalysisCase> cases = {
        {"menuHotCold", 2, "PanelHotCold", "hotcold",
         [](const Lottery &l, int d, const ControlValues &v) {
             return HotColdReport(l, Lang::Eng, d, HotColdOptions::FromValues(v));
         },
         "seHotColdHistory", "7"},
        {"menuEven", 7, "PanelEven", "even",
         [](const Lottery &l, int d, const ControlValues &v) {
             return EvenReport(l, Lang::Eng, d, EvenOptions::FromValues(v));
         },
         "seEvenHistory", "9"},
        {"menuSleepy", 9, "PanelSleepy", "sleepy",
         [](const Lottery &l, int d, const ControlValues &v) {
             return ConsecutiveReport(l, Lang::Eng, d, ConsecutiveOptions::FromValues(v));
         },
         "seSleepyHistory", "9"},
        {"menuSummaBalls", 11, "PanelSummaBalls", "sum",
         [](const Lottery &l, int d, const ControlValues &v) {
             return SumReport(l, Lang::Eng, d, SummaBallsOptions::FromValues(v));
         },
         "checkSummaBallsSort", "0"},
        {"menuSumForBets", 19, "PanelSumForBets", "sumforbets",
         [](const Lottery &l, int d, const ControlValues &v) {
             return SumForBetsReport(l, Lang::Eng, d, SumForBetsOptions::FromValues(v));
         },
         "seSumForBetsHistory", "8"},
        {"menuFirstBall", 10, "PanelFirstBall", "firstlast",
         [](const Lottery &l, int d, const ControlValues &v) {
             return FirstLastBallReport(l, Lang::Eng, d, FirstLastBallOptions::FromValues(v));
         },
         "checkFirstBallMarkov", "1"},
        {"menuDifference", 13, "PanelDifference", "differences",
         [](const Lottery &l, int d, const ControlValues &v) {
             return DifferencesReport(l, Lang::Eng, d, DifferenceOptions::FromValues(v));
         },
         "checkDifferenceWinCode", "1"},
        {"menuKarnauh", 5, "PanelKarnauh", "karnauh",
         [](const Lottery &l, int d, const ControlValues &v) { return KarnauhCore(l, d, v, false); },
         "comboKarnauhHotCold", "2"},
    };
    return cases;
}

QString ViewText(const Report &r) { return r.Lines().join(QLatin1Char('\n')); }

class AnalysesWindow : public WindowTest {
protected:
    static constexpr int kDraw = 90; // a past draw: its balls are hits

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
        Spin("seNextTira")->setValue(kDraw); // mode 0 after the start: nothing runs
    }
    template <typename T = QWidget> T *W(const QString &name) const
    {
        T *w = form->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QSpinBox *Spin(const QString &name) const { return W<QSpinBox>(name); }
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
    QString Shown() const { return form->ResultView()->PlainText(); }
    // The controls the window holds after its start, plus `set` (as the command line fills them).
    ControlValues Values(const std::vector<std::pair<QString, QString>> &set) const
    {
        ControlValues v;
        for (const auto &[name, value] : set) v.Set(name, value);
        ApplyStartControlValues(lottery, v);
        return v;
    }
    // drawmancer-cli's standard output, built next to the test programs.
    QString Cli(const QString &command, int draw, const std::vector<std::pair<QString, QString>> &set) const
    {
        const QString cli = QStringLiteral(CLI_PATH);
        if (!QFileInfo::exists(cli)) {
            ADD_FAILURE() << "drawmancer-cli is not built: " << cli.toStdString();
            return {};
        }
        QStringList args = {"--format", "text", "--draw", QString::number(draw)};
        for (const auto &[name, value] : set) args << "--set" << name + "=" + value;
        args << file << command;
        QProcess p;
        p.start(cli, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    void Snapshot(const QString &name) const
    {
        const QString out = qEnvironmentVariable("DRAWMANCER_SNAPSHOT_DIR");
        if (out.isEmpty()) return;
        QCoreApplication::processEvents();
        form->grab(QRect(0, 0, form->width(), 300)).save(out + "/" + name + ".png"); // menu and panels
    }

    const QString file = QStringLiteral(TEST_DATA_DIR "/an3_draws/5x36.txt");
    Lottery lottery;
};

TEST_F(AnalysesWindow, EachAnalysisOpensFromItsMenuAndRerunsOnItsOption)
{
    form->showNormal();
    form->resize(1280, 900);
    for (const AnalysisCase &c : Cases()) {
        SCOPED_TRACE(c.menu);
        Trigger(c.menu);
        QStringList panels = {"PanelMain", c.panel, "PanelShowResult"};
        panels.sort();
        EXPECT_EQ(VisiblePanels(), panels);
        EXPECT_EQ(form->AnalysisMode(), c.mode);
        EXPECT_EQ(Spin("seNextTira")->value(), kDraw);
        const Report before = c.core(lottery, kDraw, Values({}));
        EXPECT_EQ(Shown().toStdString(), ViewText(before).toStdString());
        EXPECT_EQ(Cli(c.command, kDraw, {}).toStdString(), before.Text().toStdString());
        Snapshot(QString::fromLatin1(c.panel));

        const QString option = QString::fromLatin1(c.option), value = QString::fromLatin1(c.value);
        Set(option, value);
        const Report after = c.core(lottery, kDraw, Values({{option, value}}));
        ASSERT_NE(ViewText(after), ViewText(before)) << "the option must change the report";
        EXPECT_EQ(Shown().toStdString(), ViewText(after).toStdString());
        EXPECT_EQ(Cli(c.command, kDraw, {{option, value}}).toStdString(), after.Text().toStdString());
        Set(option, QString::fromUtf8(FindControlDef(option)->def)); // back for the next case
    }
}

// Every option control of table C and the next-draw spin re-run the report of the current mode,
// whatever panel they are on.
TEST_F(AnalysesWindow, ControlsOfAnyPanelRerunTheCurrentMode)
{
    const AnalysisCase &even = Cases()[1];
    Trigger(even.menu);
    std::vector<std::pair<QString, QString>> set;
    for (const AnalysisCase &other : Cases()) {
        if (!IsRefreshControl(QString::fromLatin1(other.option))) continue;
        SCOPED_TRACE(other.option);
        form->ResultView()->ClearView();
        Set(other.option, other.value);
        set.push_back({other.option, other.value});
        EXPECT_EQ(Shown(), ViewText(even.core(lottery, kDraw, Values(set))));
    }
    Spin("seNextTira")->setValue(kDraw - 3);
    EXPECT_EQ(Shown(), ViewText(even.core(lottery, kDraw - 3, Values(set))));
    // Window and history of the Karnauh panel re-run nothing.
    form->ResultView()->ClearView();
    Set("seKarnauhOkno", "33");
    Set("seKarnauhHistory", "44");
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(form->AnalysisMode(), even.mode);
}

TEST_F(AnalysesWindow, KarnauhParsecSetsTheWindowAndReruns)
{
    EXPECT_EQ(Spin("seKarnauhParsec")->value(), 1);
    EXPECT_EQ(Spin("seKarnauhOkno")->value(), 72); // the start ran the parsec's handler: 1 * 10N/K
    Trigger("menuKarnauh");
    Set("seKarnauhParsec", "2");
    EXPECT_EQ(Spin("seKarnauhOkno")->value(), 144);
    const Report r = KarnauhCore(lottery, kDraw, Values({{"seKarnauhParsec", "2"}}), false);
    EXPECT_EQ(Shown(), ViewText(r));
    EXPECT_EQ(Cli("karnauh", kDraw, {{"seKarnauhParsec", "2"}}), r.Text());
    // A window given beside the parsec wins on the command line, as a later edit in the window.
    EXPECT_EQ(Cli("karnauh", kDraw, {{"seKarnauhParsec", "2"}, {"seKarnauhOkno", "50"}}),
              KarnauhCore(lottery, kDraw, Values({{"seKarnauhOkno", "50"}}), false).Text());
    // In another mode the parsec still sets the window and re-runs that mode.
    Trigger("menuSummaBalls");
    form->ResultView()->ClearView();
    Set("seKarnauhParsec", "3");
    EXPECT_EQ(Spin("seKarnauhOkno")->value(), 216);
    EXPECT_EQ(Shown(), ViewText(SumReport(lottery, Lang::Eng, kDraw, SummaBallsOptions::FromValues(Values({})))));
}

TEST_F(AnalysesWindow, KarnauhReportsRunAsLongWorkAndCancelKeepsTheView)
{
    Trigger("menuKarnauh");
    Set("checkKarnauhShowWin", "1");
    const QString shown = Shown();
    EXPECT_EQ(shown, ViewText(KarnauhCore(lottery, kDraw, Values({{"checkKarnauhShowWin", "1"}}), false)));
    // The Win.Total history: its own button, mode 0.
    W<QAbstractButton>("btnKarnauhWinTotalHistory")->click();
    EXPECT_EQ(form->AnalysisMode(), 0);
    const QString history = Shown();
    EXPECT_EQ(history, ViewText(KarnauhCore(lottery, kDraw, Values({{"checkKarnauhShowWin", "1"}}), true)));
    // Cancel at the first progress report: the view keeps what it had and the user is told.
    for (const char *button : {"btnKarnauhRefresh", "btnKarnauhWinTotalHistory"}) {
        SCOPED_TRACE(button);
        // Waits for the progress dialog of the running work (the busy state lets events run
        // before the work starts), then presses its Cancel.
        bool busyDuringWork = false;
        QTimer cancel;
        cancel.setInterval(0);
        QObject::connect(&cancel, &QTimer::timeout, form.get(), [&] {
            auto *dlg = form->findChild<QProgressDialog *>(QStringLiteral("ProgressDialog"));
            if (!dlg) return;
            busyDuringWork = form->Busy().IsBusy() && !form->menuBar()->isEnabled();
            dlg->cancel();
            cancel.stop();
        });
        cancel.start();
        prompts.messages.clear();
        W<QAbstractButton>(QString::fromLatin1(button))->click();
        EXPECT_TRUE(busyDuringWork);
        EXPECT_EQ(Shown(), history);
        EXPECT_EQ(prompts.messages, QStringList({"Cancelled. The previous results are kept."}));
        EXPECT_FALSE(form->Busy().IsBusy());
        EXPECT_TRUE(form->menuBar()->isEnabled());
    }
    EXPECT_EQ(form->AnalysisMode(), 0); // the cancelled history's button set it
}

TEST_F(AnalysesWindow, LanguageSwitchResetsTheKarnauhNumbersAndTheWindow)
{
    Set("comboKarnauhHotCold", "3");
    Set("seKarnauhParsec", "4");
    Trigger("menuLanguage");
    auto *combo = W<QComboBox>("comboKarnauhHotCold");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Доступные"));
    EXPECT_EQ(Spin("seKarnauhParsec")->value(), 1);
    EXPECT_EQ(Spin("seKarnauhOkno")->value(), 72);
    form->showNormal();
    form->resize(1280, 900);
    Trigger("menuKarnauh");
    Snapshot(QStringLiteral("PanelKarnauh_rus"));
}

} // namespace
