// The window on large histories: times each user action from the click to the view being filled
// and painted, and the longest time the event loop did not run meanwhile (the window could not
// repaint). Runs under the offscreen platform with scripted prompts.
//   window_bench DRAWS_FILE [forecast]
// DRAWS_FILE is named as the program expects (20x80.txt, 6x49.txt); "forecast" adds the forecast
// New and Show runs (for lotteries with up to a few tens of millions of combinations).
#include "bench_window.h"
#include "gui/mainform.h"
#include "gui/reportview.h"
#include "shell/panels.h"
#include "shell/settings.h"
#include "gui/panelbuilder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

// A 10 ms timer notes each time the event loop runs; the longest gap between two runs (from the
// action's start to its end and the paint after it) is the time the window could not repaint.
struct StallMeter {
    QElapsedTimer clock;
    qint64 last = 0, worst = 0;
    QTimer timer;
    StallMeter()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
    }
    void Tick()
    {
        const qint64 now = clock.elapsed();
        worst = std::max(worst, now - last);
        last = now;
    }
};

// How long the window stays idle after an action before the user goes to the end of the report
// (WINDOW_BENCH_IDLE_MS, 300 by default); the view lays out the rest of a long report meanwhile.
int IdleMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("WINDOW_BENCH_IDLE_MS", &ok);
    return ok ? ms : 300;
}

MainForm *form = nullptr;
ScriptedPrompts *prompts = nullptr;

void Measure(const char *name, const std::function<void()> &action)
{
    StallMeter m;
    prompts->messages.clear();
    m.clock.start();
    m.timer.start();
    action();
    const qint64 acted = m.clock.elapsed();
    form->repaint(); // the first paint of the new content
    QApplication::processEvents();
    m.Tick();
    const qint64 total = m.clock.elapsed();
    // Deferred work (the rest of the document's layout) runs while the window is idle; then the
    // user goes to the end of the report.
    for (QElapsedTimer idle; !idle.isValid() || idle.elapsed() < IdleMs();) {
        if (!idle.isValid()) idle.start();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    auto *view = form->ResultView();
    QElapsedTimer end;
    end.start();
    // Ctrl+End, as the user types it, to whichever view shows the report.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(view->Current(), &press);
    view->repaint();
    const qint64 toEnd = end.elapsed();
    QApplication::processEvents();
    m.Tick();
    std::printf("%-38s action %5lld ms  +paint %5lld ms  max stall %5lld ms  to end %5lld ms  view %7d %s  %s\n",
                name, (long long)acted, (long long)total, (long long)m.worst, (long long)toEnd,
                view->IsLarge() ? int(view->LargeView()->Lines().size()) : view->TextEdit()->document()->blockCount(),
                view->IsLarge() ? "lines " : "blocks",
                qPrintable(prompts->messages.join(QStringLiteral(" | "))));
    std::fflush(stdout);
}

void Trigger(const QString &menu)
{
    for (QAction *a : form->findChildren<QAction *>(menu))
        if (!a->menu()) return a->trigger();
    std::printf("no menu %s\n", qPrintable(menu));
}

void Click(const QString &button)
{
    if (auto *b = form->findChild<QAbstractButton *>(button)) b->click();
    else std::printf("no button %s\n", qPrintable(button));
}

void Set(const QString &name, const QString &value)
{
    QWidget *w = form->findChild<QWidget *>(name);
    const QSignalBlocker block(w);
    if (!w || !SetWidgetValueText(w, value)) std::printf("cannot set %s\n", qPrintable(name));
}

// Every spin of the panel at its largest value, every box checked, every list at its last item.
void Maximise(const char *panel)
{
    const PanelDef *def = FindPanelDef(QString::fromLatin1(panel));
    for (const ControlDef &c : def->controls) {
        QWidget *w = form->findChild<QWidget *>(QString::fromLatin1(c.name));
        if (!w) continue;
        const QSignalBlocker block(w);
        if (auto *s = qobject_cast<QSpinBox *>(w)) s->setValue(s->maximum());
        else if (auto *b = qobject_cast<QAbstractButton *>(w); b && c.kind == CtlKind::Check) b->setChecked(true);
        else if (auto *cb = qobject_cast<QComboBox *>(w)) cb->setCurrentIndex(cb->count() - 1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_bench DRAWS_FILE [forecast]\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const bool forecast = argc > 2 && QByteArray(argv[2]) == "forecast";
    QTemporaryDir dir;
    UseSettingsFile(dir.filePath(QStringLiteral("store.ini")));
    WriteSetting(QStringLiteral("Language"), QStringLiteral("eng"));
    WriteSetting(QStringLiteral("Reopen01"), file);

    ScriptedPrompts p;
    prompts = &p;
    MainForm f(&p);
    form = &f;
    // The start sequence runs at the first show.
    Measure("start sequence (draws memos)", [] {
        form->resize(1280, 900);
        form->showNormal();
        QApplication::processEvents();
    });
    if (auto *memo = f.findChild<QPlainTextEdit *>(QStringLiteral("MemoTirazhi")))
        std::printf("  memo lines %d\n", memo->document()->blockCount());

    const std::pair<const char *, const char *> analyses[] = {
        {"menuHotCold", "PanelHotCold"},     {"menuEven", "PanelEven"},         {"menuSleepy", "PanelSleepy"},
        {"menuSummaBalls", "PanelSummaBalls"}, {"menuSumForBets", "PanelSumForBets"},
        {"menuFirstBall", "PanelFirstBall"}, {"menuKarnauh", "PanelKarnauh"},   {"menuDifference", "PanelDifference"}};
    for (const auto &[menu, panel] : analyses) {
        const QByteArray n = QByteArray(menu) + " default";
        Measure(n.constData(), [m = menu] { Trigger(QString::fromLatin1(m)); });
    }
    Measure("Karnauh Win.Total history default", [] { Click(QStringLiteral("btnKarnauhWinTotalHistory")); });
    for (const auto &[menu, panel] : analyses) {
        Maximise(panel);
        const QByteArray n = QByteArray(menu) + " largest";
        Measure(n.constData(), [m = menu] { Trigger(QString::fromLatin1(m)); });
    }
    Measure("Karnauh Win.Total history largest", [] { Click(QStringLiteral("btnKarnauhWinTotalHistory")); });

    // Frames, Intervals (twelve intervals) and the draws map.
    for (int i = 1; i <= 12; ++i)
        Set(QStringLiteral("editInterval%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("%1 .. %2").arg(i * 3).arg(i * 3 + 9));
    Measure("menuKadry default", [] { Trigger(QStringLiteral("menuKadry")); });
    Measure("menuIntervals default", [] { Trigger(QStringLiteral("menuIntervals")); });
    Maximise("PanelKadry");
    Measure("menuKadry largest", [] { Trigger(QStringLiteral("menuKadry")); });
    Maximise("PanelIntervals");
    Measure("menuIntervals largest", [] { Trigger(QStringLiteral("menuIntervals")); });
    Measure("menuTiraMap", [] { Trigger(QStringLiteral("menuTiraMap")); });
    Measure("draws map, next draw - 1", [] {
        if (auto *s = form->findChild<QSpinBox *>(QStringLiteral("seNextTira"))) s->setValue(s->value() - 1);
    });
    // Repeats, Skips and the KENO researches: the Skips report of type Four over every number
    // (1,581,581 lines on 20 of 80), the frequency and the KENO reports at their largest.
    Trigger(QStringLiteral("menuRepeats"));
    Maximise("PanelLastTira");
    Measure("menuRepeats largest", [] { Trigger(QStringLiteral("menuRepeats")); });
    Measure("Repeats Statistic largest", [] { Click(QStringLiteral("btnRepeatsStatistic")); });
    Trigger(QStringLiteral("menuSkips"));
    Set(QStringLiteral("cbSkipsDrop"), QStringLiteral("3"));
    Measure("Skips Four, History 100", [] { Click(QStringLiteral("btnSkipsRefresh")); });
    Set(QStringLiteral("seSkipsHistory"), QStringLiteral("9999"));
    Measure("Skips Frequency Four, History 9999", [] { Click(QStringLiteral("btnSkipsFrequency")); });
    Trigger(QStringLiteral("menuKENO"));
    Maximise("PanelKENO");
    Set(QStringLiteral("comboKENOFotonTypeStat"), QStringLiteral("3"));
    for (const char *b : {"btnKENOTriplets", "btnKENOTripletSkipsStatistic", "btnKENOPrognozAuto", "btnKENORepeatsStatistic"})
        Measure((QByteArray(b) + " largest").constData(), [b] { Click(QString::fromLatin1(b)); });
    // The filters history with every row the window allows (First/Last Ball and its Auto exclude
    // each other: Auto, the costlier one) over 9999 draws, and the largest random pool.
    Trigger(QStringLiteral("menuPrognozCombi"));
    for (const char *box : {"checkFilterEven", "checkFilterSleepy", "checkFilterSumBalls", "checkFilterHotCold",
                            "checkFilterDifferences", "checkKarnauhAutoFilter2", "checkKarnauhAutoFilter3",
                            "checkFilterFirstLastAuto"})
        Set(QString::fromLatin1(box), QStringLiteral("1"));
    Set(QStringLiteral("seFiltersHistory"), QStringLiteral("9999"));
    Measure("filters history, every row, 9999 draws", [] { Click(QStringLiteral("btnFiltersShowHistory")); });
    Trigger(QStringLiteral("menuRandomNumberGenerator"));
    Set(QStringLiteral("seRNGRangeSize"), QStringLiteral("25"));
    Set(QStringLiteral("seRNGPoolSize"), QStringLiteral("9999"));
    Measure("random number generator 9999 x 25", [] { Click(QStringLiteral("btnRandomNumberGenerator")); });
    // The research reports at their largest settings (slices: history 9999, size 20, max skip
    // 100; triplets: history 9999).
    Trigger(QStringLiteral("menuSlice"));
    Maximise("PanelSlice");
    Measure("Slice largest", [] { Click(QStringLiteral("btnSliceShow")); });
    Measure("Slice TotalWin history largest", [] { Click(QStringLiteral("btnSliceTotalWinHistory")); });
    Trigger(QStringLiteral("menuTriplets"));
    Set(QStringLiteral("seTripletsHistory"), QStringLiteral("9999"));
    Measure("Triplets statistics largest", [] { Click(QStringLiteral("btnTripletsWinHistory")); });
    Trigger(QStringLiteral("menuKorni"));
    Measure("Roots", [] { Click(QStringLiteral("btnKorniShow")); });
    // Frames, Intervals (twelve intervals) and the draws map.
    for (int i = 1; i <= 12; ++i)
        Set(QStringLiteral("editInterval%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("%1 .. %2").arg(i * 3).arg(i * 3 + 9));
    Measure("menuKadry default", [] { Trigger(QStringLiteral("menuKadry")); });
    Measure("menuIntervals default", [] { Trigger(QStringLiteral("menuIntervals")); });
    Maximise("PanelKadry");
    Measure("menuKadry largest", [] { Trigger(QStringLiteral("menuKadry")); });
    Maximise("PanelIntervals");
    Measure("menuIntervals largest", [] { Trigger(QStringLiteral("menuIntervals")); });
    Measure("menuTiraMap", [] { Trigger(QStringLiteral("menuTiraMap")); });
    Measure("draws map, next draw - 1", [] {
        if (auto *s = form->findChild<QSpinBox *>(QStringLiteral("seNextTira"))) s->setValue(s->value() - 1);
    });

    if (forecast) {
        Trigger(QStringLiteral("menuPrognozCombi"));
        Set(QStringLiteral("cbPrognozAuto"), QStringLiteral("0"));
        Measure("forecast New, no filter", [] { Click(QStringLiteral("btnPrognozNew")); });
        Measure("forecast Show, no filter", [] { Click(QStringLiteral("btnPrognozShow")); });
        Set(QStringLiteral("checkFilterEven"), QStringLiteral("1"));
        Set(QStringLiteral("poleFilterChetnie"), QStringLiteral("3"));
        Set(QStringLiteral("checkFilterSumBalls"), QStringLiteral("1"));
        Set(QStringLiteral("poleFilterSumBalls"), QString::fromLocal8Bit(qgetenv("SUMRANGE").isEmpty() ? "140 .. 156" : qgetenv("SUMRANGE")));
        Set(QStringLiteral("checkFilterFirstBall"), QStringLiteral("1"));
        Set(QStringLiteral("poleFilterFirstBall"), QStringLiteral("1 .. 15 / 35 .. 49"));
        Measure("forecast New, filters", [] { Click(QStringLiteral("btnPrognozNew")); });
        Measure("forecast Show, filters", [] { Click(QStringLiteral("btnPrognozShow")); });
    }
    return 0;
}
