#include "gui/forecastcontroller.h"

#include "common/arrays.h"
#include "forecast/prognoz_panel.h"
#include "forecast/prognoz_report.h"
#include "forecast/prognoz_sources.h"
#include "gui/busy.h"
#include "gui/mainform.h"
#include "gui/panelbuilder.h"
#include "gui/reportview.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSpinBox>

namespace {
const QString kPanelPrognoz = QStringLiteral("PanelPrognoz");
} // namespace

ForecastController::ForecastController(MainForm &form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("ForecastController"));
    // The names the button table runs.
    form_.RegisterAction(QStringLiteral("forecast-new"), [this] { New(); });
    form_.RegisterAction(QStringLiteral("forecast-show"), [this] { Show(); });
    form_.RegisterAction(QStringLiteral("ForecastFiltersClear"), [this] { ClearFilters(); });
    // Every Restart starts without a forecast: the old one belongs to the previous lottery.
    form_.TheShell().onRestartBegin.push_back([this](ShellState &) {
        prognoz_.Clear();
        filtersStatistic_ = Report();
    });
}

bool ForecastController::HasLottery() const
{
    const Lottery &l = form_.State().lottery;
    return l.K > 0 && l.N > 0;
}

void ForecastController::New()
{
    if (form_.Busy().IsBusy() || !HasLottery()) return;
    const ShellState &s = form_.State();
    const Lottery &lottery = s.lottery;
    const Lang lang = s.lang;

    // The shared inputs: the available numbers (normalised and written back) and the draw.
    iArray available;
    if (auto *field = qobject_cast<QLineEdit *>(form_.Control(QStringLiteral("poleSharyEnable")))) {
        const Edited<iArray> edited = GetAvailableNumbers(field->text(), lottery.N);
        available = edited.value;
        if (field->text() != edited.text) {
            const QSignalBlocker block(field);
            field->setText(edited.text);
            field->setCursorPosition(0);
        }
    } else {
        available = GetAvailableNumbers(QString(), lottery.N).value;
    }
    auto *nextSpin = qobject_cast<QSpinBox *>(form_.Control(QStringLiteral("seNextTira")));
    const int nextTira = nextSpin ? nextSpin->value() : lottery.nextDrawMax;
    const ControlValues values = form_.CurrentValues();

    // The view is cleared and gets the head line while the enumeration runs.
    const QString head = NewPrognozHeadLine(nextTira, lang);
    Report headReport;
    headReport.Add(head);
    form_.ResultView()->ShowReport(headReport);

    const FilterSources sources = MakeFilterSources(lottery, ReadFirstLastAutoPercents());
    PrognozNewOutput out;
    out.run = PrognozRun::Cancelled;
    form_.RunLongWork(form_.Panel(kPanelPrognoz), head, [&](const ProgressFn &progress) {
        out = RunNewPrognoz(prognoz_, lottery, lang, nextTira, available, values, sources, progress, engine_);
    });

    // The filter texts in their normal form, whether or not the run finished.
    for (auto it = out.rewritten.constBegin(); it != out.rewritten.constEnd(); ++it)
        if (QWidget *w = form_.Control(it.key())) {
            const QSignalBlocker block(w);
            SetWidgetValueText(w, it.value());
        }

    if (out.run == PrognozRun::Cancelled) {
        // The previous forecast and its statistics stay; "Show" shows them again.
        form_.TheShell().Ask().Message(
            Tr(lang, "Cancelled. The previous results are kept.", "Отменено. Прежние результаты сохранены."));
        return;
    }
    for (const QString &m : out.messages) form_.TheShell().Ask().Message(m);
    filtersStatistic_ = std::move(out.filtersStatistic);
    Show();
}

void ForecastController::Show()
{
    if (form_.Busy().IsBusy() || !HasLottery()) return;
    const ShellState &s = form_.State();
    ReportView *view = form_.ResultView();
    view->ClearView();

    int numCombAuto = 20;
    if (auto *spin = qobject_cast<QSpinBox *>(form_.Control(QStringLiteral("sePrognozNumCombiShow"))))
        numCombAuto = spin->value();
    bool autoChoice = false;
    if (auto *box = qobject_cast<QAbstractButton *>(form_.Control(QStringLiteral("cbPrognozAuto"))))
        autoChoice = box->isChecked();
    const std::uint32_t seed = seedSource_ ? seedSource_() : Lcg32::ClockSeed();

    QWidget *panel = form_.Panel(kPanelPrognoz);
    PrognozShowOutput out;
    {
        BusyGuard busy(form_.Busy(), panel);
        out = RunShowPrognoz(prognoz_, s.lottery, s.lang, numCombAuto, autoChoice, seed, filtersStatistic_);
    }
    // Message 108 comes before the automatic choice, 109 instead of a report.
    for (const QString &m : out.messages) form_.TheShell().Ask().Message(m);
    if (out.report.LineCount() == 0) return;
    BusyGuard busy(form_.Busy(), panel);
    view->ShowReport(out.report);
}

void ForecastController::ClearFilters()
{
    for (const auto &[name, value] : PrognozFiltersClearedValues())
        if (QWidget *w = form_.Control(name)) SetWidgetValueText(w, value);
}
