// The forecast in the window under the offscreen platform: "New" and "Show" against the core
// report, the filter texts written back, Cancel and the refusal leaving the window usable, the
// two first/last boxes, the clear button and Restart.
#include "common/arrays.h"
#include "window_fixture.h"
#include "forecast/prognoz_panel.h"
#include "forecast/prognoz_report.h"
#include "forecast/prognoz_sources.h"
#include "gui/forecastcontroller.h"
#include "gui/mainform.h"
#include "gui/panelbuilder.h"
#include "gui/reportview.h"
#include "shell/settings.h"
#include "shell/firstlast_settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressDialog>
#include <QSettings>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ForecastWindow : public WindowTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        if (HasFatalFailure()) return;
        WriteSetting("Language", "eng");
    }
    // Opens a draws file (K and N from its name) and enters the forecast mode.
    void Open(const QString &name, const QStringList &lines)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        f.close();
        WriteSetting("Reopen01", path);
        form = std::make_unique<MainForm>(&prompts);
        form->StartUp();
        QCoreApplication::processEvents();
        form->MenuClick("menuPrognozCombi");
        controller = form->findChild<ForecastController *>();
        ASSERT_NE(controller, nullptr);
        controller->SetSeedSource([this] { return seed; });
    }
    void OpenFixture(const char *name)
    {
        QFile f(QStringLiteral(TEST_DATA_DIR "/fwin/") + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        Open(QLatin1String(name), QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts));
    }
    QWidget *W(const QString &name) const
    {
        QWidget *w = form->Control(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void Set(const QString &name, const QString &value) { ASSERT_TRUE(SetWidgetValueText(W(name), value)) << name.toStdString(); }
    QString Value(const QString &name) const { return WidgetValueText(W(name)); }
    void Click(const char *name) { qobject_cast<QAbstractButton *>(W(QLatin1String(name)))->click(); }
    QString ViewText() const { return form->ResultView()->PlainText(); }
    // Every named widget's enabled state, and the menu bar's.
    std::string EnabledStates() const
    {
        QStringList s;
        for (QWidget *w : form->centralWidget()->findChildren<QWidget *>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
                s << w->objectName() + (w->isEnabled() ? "+" : "-");
        s << QStringLiteral("menu") + (form->menuBar()->isEnabled() ? "+" : "-");
        return s.join(' ').toStdString();
    }
    // What the core (and the command line) gives for the same inputs: "New" then "Show".
    PrognozRunOutput CoreRun(const ControlValues &values, const QString &availableText) const
    {
        const ShellState &s = form->State();
        const iArray available = GetAvailableNumbers(availableText, s.lottery.N).value;
        return RunPrognoz(s.lottery, s.lang, values.Int("seNextTira"), available, values, ReadFirstLastAutoPercents(),
                          seed);
    }

    // drawmancer-cli's `forecast` over the same file, controls and seed (built next to the tests).
    QString Cli(const QString &file, int draw, const QList<QPair<QString, QString>> &set, int count, bool autoChoice) const
    {
        const QString cli = QStringLiteral(CLI_PATH);
        if (!QFileInfo::exists(cli)) {
            ADD_FAILURE() << "drawmancer-cli is not built: " << cli.toStdString();
            return {};
        }
        const FirstLastAutoPercents p = ReadFirstLastAutoPercents();
        QStringList args = {"--format", "text", "--draw", QString::number(draw)};
        for (const auto &[name, value] : set) args << "--set" << name + "=" + value;
        args << file << "forecast" << "--seed" << QString::number(seed) << "--count" << QString::number(count)
             << "--firstlast-auto" << QStringLiteral("%1,%2,%3").arg(p.filter1).arg(p.filter2).arg(p.filter3);
        if (autoChoice) args << "--auto";
        QProcess proc;
        proc.start(cli, args);
        EXPECT_TRUE(proc.waitForFinished(120000));
        EXPECT_EQ(proc.exitCode(), 0) << proc.readAllStandardError().toStdString();
        return QString::fromUtf8(proc.readAllStandardOutput());
    }

    ForecastController *controller = nullptr;
    std::uint32_t seed = 20240611u;
};

// C(n, k).
qint64 C(int n, int k) { return BinomialInt(k, n); }

// The colour of the character at (line, col) of a report shown in the view: in the editor found by
// its position in the text, in the view of long reports asked of it.
QColor ForegroundAt(const ReportView *view, const QStringList &lines, int line, int col)
{
    if (view->IsLarge()) return view->LargeView()->FormatAt(line, col).foreground().color();
    int pos = 0;
    for (int i = 0; i < line; ++i) pos += int(lines[i].size()) + 1;
    QTextCursor c(view->TextEdit()->document());
    c.setPosition(pos + col + 1); // the format of the character before the cursor
    return c.charFormat().foreground().color();
}

} // namespace

// "New" (which ends with "Show") and a later "Show" print exactly what the core prints for the
// same inputs and seed, colours included; the shown table is kept as the export table.
TEST_F(ForecastWindow, NewAndShowGiveTheCoreReport)
{
    struct Case {
        const char *what;
        int draw;       // the forecast draw (80 = the last in the file, 81 = not drawn yet)
        bool autoChoice;
        QList<QPair<QString, QString>> settings;
    };
    const Case cases[] = {
        {"all kept rows, draw known, even and sum", 60, false,
         {{"checkFilterEven", "1"}, {"poleFilterChetnie", " 2 .. 3"}, {"checkFilterSumBalls", "1"},
          {"poleFilterSumBalls", " 80 .. 100"}, {"checkFilterFirstBall", "1"}, {"poleFilterFirstBall", " 1 .. 5 / 30 .. 36"}}},
        {"automatic choice, next draw, hot/cold, differences and first/last auto", 81, true,
         {{"checkFilterHotCold", "1"}, {"checkFilterDifferences", "1"}, {"checkFilterFirstLastAuto", "1"},
          {"checkFilterAnyRange3", "1"}, {"poleFilterAnyRange3", " 1 .. 9"}, {"poleFilterAnyRange3Win", " 0 1"},
          {"sePrognozNumCombiShow", "37"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OpenFixture("5x36.txt");
        Set("seNextTira", QString::number(c.draw));
        Set("cbPrognozAuto", c.autoChoice ? "1" : "0");
        for (const auto &[name, value] : c.settings) Set(name, value);
        const ControlValues values = form->CurrentValues();
        const PrognozRunOutput core = CoreRun(values, Value("poleSharyEnable"));
        ASSERT_GT(core.report.LineCount(), 20);

        Click("btnPrognozNew");
        EXPECT_EQ(prompts.messages, core.messages);
        EXPECT_EQ(ViewText(), core.report.Lines().join('\n'));
        EXPECT_EQ(Cli(dir.filePath("5x36.txt"), c.draw, c.settings, values.Int("sePrognozNumCombiShow"), c.autoChoice).toStdString(),
                  core.report.Text().toStdString());
        // The drawn numbers are red in the window as in the report.
        int checked = 0;
        for (const Span &s : core.report.Spans()) {
            if (s.style != HlStyle::Hit || ++checked > 300) continue;
            EXPECT_EQ(ForegroundAt(form->ResultView(), core.report.Lines(), s.line, s.col), QColor(255, 0, 0)) << s.line << ":" << s.col;
        }
        EXPECT_EQ(checked > 0, c.draw <= 80);

        // The export table is the table shown: every row of it is in the view, in order.
        const iArray2D shown = controller->Prognoz().ExportTable();
        ASSERT_FALSE(shown.empty());
        if (c.autoChoice) EXPECT_EQ(qint64(shown.size()), std::min<qint64>(37, controller->Prognoz().NumCombFiltered));
        else EXPECT_EQ(qint64(shown.size()), controller->Prognoz().NumCombFiltered);
        const QStringList lines = ViewText().split('\n');
        int from = 0;
        for (const iArray &row : shown) {
            QString numbers;
            for (int v : row) numbers += FormatInt(4, v);
            while (from < lines.size() && !lines[from].contains("      " + numbers)) ++from;
            ASSERT_LT(from, lines.size()) << numbers.toStdString();
        }

        // "Show" again with another seed: a new choice, the same enumeration and statistics.
        const QString afterNew = ViewText();
        prompts.messages.clear();
        seed = 7;
        const PrognozRunOutput again = CoreRun(values, Value("poleSharyEnable"));
        Click("btnPrognozShow");
        EXPECT_EQ(ViewText(), again.report.Lines().join('\n'));
        EXPECT_EQ(ViewText() != afterNew, c.autoChoice);
        prompts.messages.clear();
        seed = 20240611u;
        form.reset();
    }
}

// "New" writes the filter texts back in their normal form, the Win texts of the free ranges even
// when their box is off; the available numbers are written back too.
TEST_F(ForecastWindow, NewWritesFilterTextsInNormalForm)
{
    OpenFixture("5x36.txt");
    struct Case {
        const char *field, *typed, *normal;
    };
    const Case cases[] = {
        {"poleFilterChetnie", " 1 .. 4", " 1 ... 4"},
        {"poleFilterSumBalls", "100..90  72 73 74", " 72 ... 74 90 ... 100"},
        {"poleFilterFirstBall", "1..10/25..36", " 1 ... 10 /  25 ... 36"},
        {"poleFilterHotCold", "212 1x2", "212  1X2  "},
        {"poleFilterAnyRange7Win", "1 0", " 0 1"},
    };
    for (const char *box : {"checkFilterEven", "checkFilterSumBalls", "checkFilterFirstBall", "checkFilterHotCold"})
        Set(box, "1");
    for (const Case &c : cases) Set(c.field, c.typed);
    Set("poleSharyEnable", "36 1 2 99 2 3 4 5 6 7 8 9 10 11 12");
    Click("btnPrognozNew");
    for (const Case &c : cases) EXPECT_EQ(Value(c.field), c.normal) << c.field;
    EXPECT_EQ(Value("poleSharyEnable"), " 1 2 3 4 5 6 7 8 9 10 11 12 36 ");
    EXPECT_EQ(controller->Prognoz().NumCombTotal, C(13, 5));
}

// Cancel while "New" enumerates: the previous forecast, its statistics and the export table stay,
// the window says so, and every control is as enabled as before.
TEST_F(ForecastWindow, CancelDuringNewKeepsThePreviousForecast)
{
    OpenFixture("7x49.txt");
    Set("poleSharyEnable", " 1 2 3 4 5 6 7 8 9 10 11 12 ");
    Click("btnPrognozNew");
    ASSERT_TRUE(prompts.messages.isEmpty());
    const QString firstReport = ViewText();
    const iArray2D firstTable = controller->Prognoz().ExportTable();
    const QStringList firstStatistic = controller->FiltersStatistic().Lines();
    ASSERT_EQ(qint64(firstTable.size()), C(12, 7));
    const std::string states = EnabledStates();

    // All 49 numbers (85,900,584 combinations, few of them kept); Cancel as soon as the
    // progress dialog is there. The enumeration runs in pieces in this thread with progress after
    // each piece, so Cancel comes in however fast the engine is.
    EngineOptions pieces;
    pieces.threads = 1;
    pieces.progressMs = 0;
    controller->SetEngineOptions(pieces);
    Set("poleSharyEnable", "");
    Set("checkFilterEven", "1");
    Set("poleFilterChetnie", "0");
    int cancels = 0;
    QTimer timer;
    timer.setInterval(2);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto *d = form->findChild<QProgressDialog *>("ProgressDialog")) {
            d->cancel();
            ++cancels;
        }
    });
    timer.start();
    Click("btnPrognozNew");
    timer.stop();
    EXPECT_GE(cancels, 1);
    EXPECT_EQ(prompts.messages, QStringList{"Cancelled. The previous results are kept."});
    EXPECT_EQ(ViewText(), NewPrognozHeadLine(form->State().lottery.nextDrawMax, Lang::Eng));
    EXPECT_FALSE(form->Busy().IsBusy());
    EXPECT_EQ(EnabledStates(), states);
    EXPECT_EQ(Value("poleFilterChetnie"), " 0");
    EXPECT_EQ(controller->Prognoz().NumCombTotal, C(12, 7));
    EXPECT_EQ(controller->Prognoz().ExportTable(), firstTable);
    EXPECT_EQ(controller->FiltersStatistic().Lines(), firstStatistic);

    // "Show" shows the kept forecast as before.
    prompts.messages.clear();
    Click("btnPrognozShow");
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(ViewText(), firstReport);
}

// More than 100,000,000 combinations: the Russian refusal, then message 109 from "Show"; the
// window stays usable and a smaller forecast runs afterwards.
TEST_F(ForecastWindow, RefusalLeavesTheWindowUsable)
{
    Open("8x49.txt", {"1 1 2 3 4 5 6 7 8", "2 9 10 11 12 13 14 15 16", "3 41 42 43 44 45 46 47 48"});
    const std::string states = EnabledStates();
    Click("btnPrognozNew");
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(prompts.messages[0], PrognozRefusalMessage(C(49, 8)));
    EXPECT_TRUE(prompts.messages[0].startsWith(QString::fromUtf8("Всего возможных комбинаций: 450.978.066\r")));
    EXPECT_EQ(prompts.messages[1], ShowPrognozMessage(109, Lang::Eng, controller->Prognoz()));
    EXPECT_TRUE(ViewText().isEmpty());
    EXPECT_FALSE(form->Busy().IsBusy());
    EXPECT_EQ(EnabledStates(), states);
    EXPECT_TRUE(controller->Prognoz().ExportTable().empty());

    prompts.messages.clear();
    Set("poleSharyEnable", " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20");
    const PrognozRunOutput core = CoreRun(form->CurrentValues(), Value("poleSharyEnable"));
    Click("btnPrognozNew");
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(controller->Prognoz().NumCombFiltered, C(20, 8));
    EXPECT_TRUE(ViewText().startsWith("4\n\n")); // the draw number of the "all rows" layout
    EXPECT_EQ(ViewText(), core.report.Lines().join('\n'));
}

// More than 1,000,000 kept combinations without the automatic choice: message 108 first, then
// the automatic choice is shown and kept as the export table.
TEST_F(ForecastWindow, OverAMillionKeptShowsTheAutomaticChoice)
{
    Open("6x45.txt", {"1 1 2 3 4 5 6", "2 7 8 9 10 11 12", "3 40 41 42 43 44 45"});
    Set("sePrognozNumCombiShow", "25");
    Click("btnPrognozNew");
    ASSERT_EQ(controller->Prognoz().NumCombFiltered, C(45, 6));
    EXPECT_EQ(prompts.messages, QStringList{ShowPrognozMessage(108, Lang::Eng, controller->Prognoz())});
    EXPECT_TRUE(prompts.messages.value(0).contains("Filtered 8.145.060\r"));
    EXPECT_TRUE(ViewText().startsWith("The Draw # 4\n\nTotal filtered statistic:"));
    EXPECT_EQ(controller->Prognoz().ExportTable().size(), 25u);
}

// checkFilterFirstBall and checkFilterFirstLastAuto exclude each other when checked; unchecking
// changes nothing.
TEST_F(ForecastWindow, FirstLastBoxesExcludeEachOther)
{
    OpenFixture("5x36.txt");
    struct Step {
        const char *click;
        bool firstBall, firstLastAuto;
    };
    const Step steps[] = {
        {"checkFilterFirstBall", true, false},     {"checkFilterFirstLastAuto", false, true},
        {"checkFilterFirstBall", true, false},     {"checkFilterFirstBall", false, false},
        {"checkFilterFirstLastAuto", false, true}, {"checkFilterFirstLastAuto", false, false},
    };
    int i = 0;
    for (const Step &s : steps) {
        Click(s.click);
        EXPECT_EQ(Value("checkFilterFirstBall"), s.firstBall ? "1" : "0") << "step " << i;
        EXPECT_EQ(Value("checkFilterFirstLastAuto"), s.firstLastAuto ? "1" : "0") << "step " << i;
        ++i;
    }
}

// "X" unchecks every filter box and empties every filter text; the First/Last Auto settings and
// the filters-history spin are not filters and stay.
TEST_F(ForecastWindow, ClearButtonClearsEveryFilter)
{
    OpenFixture("5x36.txt");
    const QList<QPair<QString, QString>> cleared = PrognozFiltersClearedValues();
    for (const auto &[name, value] : cleared) Set(name, value == "0" ? "1" : " 5 6");
    Set("seFiltersHistory", "42");
    const QString filter2 = ReadSetting("Filter2", FirstLastAutoKey);
    Click("btnPrognozFiltersClear");
    for (const auto &[name, value] : cleared) EXPECT_EQ(Value(name), value) << name.toStdString();
    EXPECT_EQ(Value("seFiltersHistory"), "42");
    EXPECT_EQ(ReadSetting("Filter2", FirstLastAutoKey), filter2);
}

// Restart (here Reopen) empties the forecast: "Show" then gives message 109.
TEST_F(ForecastWindow, RestartClearsTheForecast)
{
    OpenFixture("5x36.txt");
    Set("poleSharyEnable", " 1 2 3 4 5 6 7 ");
    Click("btnPrognozNew");
    ASSERT_EQ(controller->Prognoz().NumCombFiltered, C(7, 5));
    form->Run("ReopenFile1");
    EXPECT_EQ(controller->Prognoz().NumCombTotal, 0);
    EXPECT_TRUE(controller->Prognoz().ExportTable().empty());
    EXPECT_EQ(controller->FiltersStatistic().LineCount(), 0);
    form->MenuClick("menuPrognozCombi");
    prompts.messages.clear();
    Click("btnPrognozShow");
    EXPECT_EQ(prompts.messages, QStringList{ShowPrognozMessage(109, Lang::Eng, controller->Prognoz())});
    EXPECT_TRUE(ViewText().isEmpty());
}

// Long reports (the forecast lists up to a million rows) go into the light view; the text and the
// colours are those of the report, overlapping spans resolved as in short ones.
TEST(ResultsView, LongReportsKeepTheirTextAndColours)
{
    for (const int count : {50, 30000}) {
        SCOPED_TRACE(count);
        Report r;
        for (int i = 0; i < count; ++i) r.Add(i % 7 == 3 ? QString() : QStringLiteral("%1   12  34  56").arg(i, 8));
        const int last = count - 1;
        r.HighlightText(0, 11, 2, HlStyle::Hit);
        r.HighlightText(count / 2, 10, 8, HlStyle::Hit);
        r.HighlightText(count / 2, 15, 2, HlStyle::Marked); // later span wins
        r.HighlightText(last, 0, 200, HlStyle::Marked);     // clipped to the line
        r.HighlightLine(18, HlStyle::Grey);
        ReportView view;
        view.resize(400, 300);
        view.ShowReport(r);
        EXPECT_EQ(view.IsLarge(), count > 20000);
        EXPECT_EQ(view.PlainText(), r.Lines().join('\n'));
        const QStringList &l = r.Lines();
        const QColor red(255, 0, 0), blue(0, 0, 255), black = QTextCharFormat().foreground().color();
        struct Probe {
            int line, col;
            QColor colour;
        };
        const Probe probes[] = {{0, 10, black},         {0, 11, red},           {0, 12, red},           {0, 13, black},
                                {count / 2, 10, red},   {count / 2, 14, red},   {count / 2, 15, blue},  {count / 2, 16, blue},
                                {count / 2, 17, red},   {count / 2 + 1, 11, black}, {last, 0, blue}, {last, int(l[last].size()) - 1, blue}};
        for (const Probe &p : probes)
            EXPECT_EQ(ForegroundAt(&view, l, p.line, p.col), p.colour) << p.line << ":" << p.col;
        if (view.IsLarge()) {
            EXPECT_EQ(view.LargeView()->FormatAt(18, 3).background().color(), QColor(230, 230, 230));
            EXPECT_EQ(view.LargeView()->FormatAt(count / 2, 15).fontWeight(), QFont::Bold);
            EXPECT_NE(view.LargeView()->FormatAt(0, 10).fontWeight(), QFont::Bold);
            continue;
        }
        int pos = 0;
        for (int i = 0; i < 18; ++i) pos += int(l[i].size()) + 1;
        QTextCursor c(view.TextEdit()->document());
        c.setPosition(pos + 3);
        EXPECT_EQ(c.charFormat().background().color(), QColor(230, 230, 230));
    }
}

namespace {
void KeyTo(QWidget *w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &e);
}

// A mouse event with the left button held (pressed, moved) or just released.
void MouseTo(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

// The light view of a long report goes to its end at once with Ctrl+End, selects by line and
// column with the keyboard and the mouse, and copies plain text; a short report after it is shown
// in the editor again, and a clear empties the view.
TEST(ResultsView, LongReportsGoToTheirEndAndCopy)
{
    Report r;
    const int count = 100000;
    for (int i = 0; i < count; ++i) r.Add(QStringLiteral("%1   12  34  56").arg(i, 8));
    r.Add(QStringLiteral("the last and longest line of the report ").repeated(6));
    r.HighlightText(count, 4, 4, HlStyle::Hit);
    ReportView view;
    view.resize(400, 300);
    view.show();
    view.ShowReport(r);
    ASSERT_TRUE(view.IsLarge());
    LargeReportView *large = view.LargeView();
    EXPECT_EQ(view.Current(), large);
    EXPECT_EQ(view.PlainText(), r.Lines().join('\n'));
    EXPECT_EQ(large->Lines(), r.Lines());
    EXPECT_EQ(large->TopLine(), 0);
    EXPECT_EQ(large->verticalScrollBar()->maximum() + large->verticalScrollBar()->pageStep(), count + 1);
    EXPECT_EQ(large->horizontalScrollBar()->maximum() + large->horizontalScrollBar()->pageStep(), int(r.Lines().last().size()));

    KeyTo(large, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(large->verticalScrollBar()->value(), large->verticalScrollBar()->maximum());
    EXPECT_GT(large->TopLine(), count - 100);
    // Shift+Home selects the last line; Ctrl+Home goes back to the start.
    KeyTo(large, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(large->SelectedText(), r.Lines().last());
    KeyTo(large, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(large->TopLine(), 0);
    EXPECT_TRUE(large->SelectedText().isEmpty());
    KeyTo(large, Qt::Key_PageDown);
    EXPECT_GT(large->TopLine(), 0);
    KeyTo(large, Qt::Key_PageUp);
    EXPECT_EQ(large->TopLine(), 0);

    // A drag from line 1, column 3 to line 2, column 10.
    const QFontMetrics fm(large->font());
    const int w = fm.horizontalAdvance(QLatin1Char('0')), h = fm.lineSpacing();
    auto at = [&](int col, int line) { return QPoint(2 + col * w + 1, 2 + line * h + h / 2); };
    MouseTo(large->viewport(), QEvent::MouseButtonPress, at(3, 1), Qt::LeftButton);
    MouseTo(large->viewport(), QEvent::MouseMove, at(10, 2), Qt::NoButton);
    MouseTo(large->viewport(), QEvent::MouseButtonRelease, at(10, 2), Qt::LeftButton);
    EXPECT_EQ(large->SelectedText(), r.Lines()[1].mid(3) + '\n' + r.Lines()[2].left(10));
    KeyTo(large, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), r.Lines()[1].mid(3) + '\n' + r.Lines()[2].left(10));
    KeyTo(large, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(large->SelectedText(), r.Lines().join('\n'));

    Report small;
    small.Add(QStringLiteral("short"));
    view.ShowReport(small);
    EXPECT_FALSE(view.IsLarge());
    EXPECT_EQ(view.Current(), view.TextEdit());
    EXPECT_EQ(view.PlainText(), "short");
    EXPECT_TRUE(large->Lines().isEmpty());
    view.ShowReport(r, true); // shown at its end
    EXPECT_EQ(large->verticalScrollBar()->value(), large->verticalScrollBar()->maximum());
    view.ClearView();
    EXPECT_FALSE(view.IsLarge());
    EXPECT_TRUE(view.PlainText().isEmpty());
}
