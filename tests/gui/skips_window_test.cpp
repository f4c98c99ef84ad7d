// Repeats, Skips, KENO and Treble in the window: each panel opens from its menu, each button
// prints what drawmancer-cli prints for the same controls (buttons clicked at the same point),
// Parsec sets the History, the skip filter is written back in its normal form.
#include "window_fixture.h"
#include "gui/mainform.h"
#include "gui/panelbuilder.h"
#include "gui/reportview.h"
#include "analyses/Skips.h"
#include "shell/drawsfile.h"
#include "shell/settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

class SkipsWindow : public WindowTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        if (HasFatalFailure()) return;
        WriteSetting("Language", "eng");
        WriteSetting("Reopen01", file);
        const LoadResult load = LoadDrawsFile(file, 20, 80, Lang::Eng);
        ASSERT_TRUE(load.valid);
        lottery = load.lottery;
        draw = lottery.nextDrawMax - 2;
        form = std::make_unique<MainForm>(&prompts);
        form->StartUp();
        QCoreApplication::processEvents();
        W<QSpinBox>("seNextTira")->setValue(draw);
    }
    template <typename T = QWidget> T *W(const QString &name) const
    {
        T *w = form->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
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
    void Click(const QString &button) const { W<QAbstractButton>(button)->click(); }
    QString Shown() const { return form->ResultView()->PlainText(); }
    QString Cli(const QString &command, const QStringList &set) const
    {
        QStringList args = {"--format", "text", "--draw", QString::number(draw)};
        for (const QString &s : set) args << "--set" << s;
        args << file << command;
        QProcess p;
        p.start(QStringLiteral(CLI_PATH), args);
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QString out = QString::fromUtf8(p.readAllStandardOutput());
        out.chop(1); // the view has no line feed after its last line
        return out;
    }
    // With DRAWMANCER_SNAPSHOT_DIR set, a picture of the window for looking at the panel.
    void Snapshot(const QString &name) const
    {
        const QString out = qEnvironmentVariable("DRAWMANCER_SNAPSHOT_DIR");
        if (out.isEmpty()) return;
        form->showNormal();
        form->resize(1280, 800);
        QCoreApplication::processEvents();
        form->grab().save(out + "/" + name + ".png");
    }
    QStringList Panels(std::initializer_list<const char *> names) const
    {
        QStringList l;
        for (const char *n : names) l << QString::fromLatin1(n);
        l.sort();
        return l;
    }

    const QString file = QStringLiteral(TEST_DATA_DIR "/skips/20x80.txt");
    Lottery lottery;
    int draw = 0;
};

TEST_F(SkipsWindow, RepeatsFromItsMenuRerunsOnItsOptionsAndPrintsItsStatistic)
{
    Trigger("menuRepeats");
    EXPECT_EQ(VisiblePanels(), Panels({"PanelMain", "PanelLastTira", "PanelShowResult"}));
    EXPECT_EQ(form->AnalysisMode(), 8);
    EXPECT_EQ(Shown(), Cli("repeats", {}));
    Set("seRepeatsCount", "2");
    EXPECT_EQ(Shown(), Cli("repeats", {"seRepeatsCount=2"}));
    Set("seRepeatsNumOtstup", "4"); // no re-run
    EXPECT_EQ(Shown(), Cli("repeats", {"seRepeatsCount=2"}));
    Snapshot(QStringLiteral("PanelLastTira"));
    Click("btnRepeatsStatistic");
    EXPECT_EQ(form->AnalysisMode(), 8);
    EXPECT_EQ(Shown(), Cli("repeats-statistic", {"seRepeatsCount=2", "seRepeatsNumOtstup=4"}));
}

TEST_F(SkipsWindow, SkipsButtonsParsecAndFilter)
{
    Trigger("menuSkips");
    EXPECT_EQ(VisiblePanels(), Panels({"PanelMain", "PanelSkips", "PanelShowResult"}));
    EXPECT_EQ(form->AnalysisMode(), 24);
    EXPECT_TRUE(Shown().isEmpty()); // nothing until a button is pressed
    Click("btnSkipsRefresh");
    EXPECT_EQ(Shown(), Cli("skips", {}));
    Snapshot(QStringLiteral("PanelSkips"));
    // Parsec: Double of 20 of 80 waits 166 draws; the frequency then covers them.
    Click("btnSkipsParsec");
    EXPECT_EQ(W<QSpinBox>("seSkipsHistory")->value(), SkipsParsec(1, 20, 80));
    EXPECT_EQ(W<QSpinBox>("seSkipsHistory")->value(), 166);
    Click("btnSkipsFrequency");
    EXPECT_EQ(Shown(), Cli("skips-frequency", {"seSkipsHistory=5", "btnSkipsParsec=1"}));
    // A later History wins over the click, as typing after it would.
    EXPECT_EQ(Cli("skips-frequency", {"seSkipsHistory=166"}), Cli("skips-frequency", {"btnSkipsParsec=1", "seSkipsHistory=166"}));
    EXPECT_NE(Cli("skips-frequency", {"seSkipsHistory=166"}), Cli("skips-frequency", {"btnSkipsParsec=1", "seSkipsHistory=7"}));
    // The filter edit is read in the signed range syntax and written back in its normal form.
    Set("checkSkipsLastFiltered", "1");
    Set("poleSkipsLastFilter", "3 1 2 . 2");
    Set("checkSkipsLastSort", "1");
    Click("btnSkipsRefresh");
    EXPECT_EQ(W<QLineEdit>("poleSkipsLastFilter")->text(), QStringLiteral(" 1 ... 3"));
    EXPECT_EQ(Shown(), Cli("skips", {"seSkipsHistory=166", "checkSkipsLastFiltered=1",
                                     "poleSkipsLastFilter=3 1 2 . 2", "checkSkipsLastSort=1"}));
    // Option controls of the panel re-run nothing (mode 24 has no re-run).
    form->ResultView()->ClearView();
    Set("cbSkipsDrop", "0");
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(SkipsWindow, KenoAndTrebleButtons)
{
    Trigger("menuHotCold");
    Trigger("menuKENO");
    EXPECT_EQ(VisiblePanels(), Panels({"PanelMain", "PanelKENO", "PanelShowResult"}));
    EXPECT_EQ(form->AnalysisMode(), 2); // KENO keeps the mode
    Set("seKENOOkno", "40");
    Click("btnKENOTriplets");
    EXPECT_EQ(Shown(), Cli("keno-triplets", {}));
    Snapshot(QStringLiteral("PanelKENO"));
    Click("btnKENOTripletSkipsStatistic");
    EXPECT_EQ(Shown(), Cli("keno-triplet-skips", {"seKENOOkno=40"}));
    Set("comboKENOFotonTypeStat", "4");
    Click("btnKENORepeatsStatistic");
    EXPECT_EQ(Shown(), Cli("keno-repeats", {"comboKENOFotonTypeStat=4"}));
    Click("btnKENOPrognozAuto"); // random groups from the clock: only its shape is fixed
    EXPECT_TRUE(Shown().section(QLatin1Char('\n'), -1).startsWith(QStringLiteral("TotalWinCode= ")));

    Trigger("menuTreble");
    EXPECT_EQ(VisiblePanels(), Panels({"PanelMain", "PanelTreble", "PanelShowResult"}));
    EXPECT_EQ(form->AnalysisMode(), 75);
    EXPECT_TRUE(Shown().isEmpty());
    Set("checkKENOTripletsSort", "1");
    Click("btnTrebleForecast");
    Snapshot(QStringLiteral("PanelTreble"));
    EXPECT_EQ(Shown(), Cli("keno-triplets", {"checkKENOTripletsSort=1"}));
}

} // namespace
