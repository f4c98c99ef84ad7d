/*
 * Connects the past-matches panel to the core filter. The constructor registers five named actions
 * with the form. FromClipboard and FromForecast replace source_, Filter runs the core filter over
 * source_ as long work and keeps its table in filtered_, and ToClipboard puts filtered_ on the
 * clipboard. FromClipboard, FromForecast, Filter and ToClipboard each return at once while the
 * form is busy. Filter also needs a lottery with K and N above zero.
 */
#include "gui/pastmatchescontroller.h"

#include "common/arrays.h"
#include "forecast/past_matches.h"
#include "gui/forecastcontroller.h"
#include "gui/mainform.h"
#include "gui/panelbuilder.h"
#include "gui/reportview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSpinBox>

namespace {
const QString kPanel = QStringLiteral("PanelFilterFromLast");
} // namespace

PastMatchesController::PastMatchesController(MainForm &form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("PastMatchesController"));
    form_.RegisterAction(QStringLiteral("PastMatchesFromClipboard"), [this] { FromClipboard(); });
    form_.RegisterAction(QStringLiteral("pastmatches-from-forecast"), [this] { FromForecast(); });
    form_.RegisterAction(QStringLiteral("pastmatches"), [this] { Filter(); });
    form_.RegisterAction(QStringLiteral("PastMatchesToClipboard"), [this] { ToClipboard(); });
    form_.RegisterAction(QStringLiteral("pastmatches-history"),
                         [this] { form_.Run(QLatin1String(PastMatchesHistoryCommand)); });
    // The groups of the filter take room: "0 / 1 .. 3 / 2 / ...".
    if (QWidget *field = form_.Control(QStringLiteral("poleFilterFromLastFilter"))) field->setMinimumWidth(260);
}

bool PastMatchesController::HasLottery() const
{
    const Lottery &l = form_.State().lottery;
    // A zero or negative K or N counts as no lottery, and Filter then does nothing.
    return l.K > 0 && l.N > 0;
}

void PastMatchesController::FromClipboard()
{
    if (form_.Busy().IsBusy()) return;
    BusyGuard busy(form_.Busy(), form_.Panel(kPanel));
    PastMatchesSource source = PastMatchesTableFromText(QGuiApplication::clipboard()->text());
    // The cap message is taken from the parsed source before its rows are moved out, and it is
    // shown only when it is not empty.
    const QString cap = PastMatchesCapMessage(source, form_.State().lang);
    source_ = std::move(source.rows);
    if (!cap.isEmpty()) form_.TheShell().Ask().Message(cap);
    form_.ResultView()->ShowReport(ShowFilterSource(source_, PastMatchesOrigin::Clipboard));
}

void PastMatchesController::FromForecast()
{
    if (form_.Busy().IsBusy()) return;
    BusyGuard busy(form_.Busy(), form_.Panel(kPanel));
    // The table the forecast showed last, as the export takes it.
    auto *forecast = form_.findChild<ForecastController *>(QStringLiteral("ForecastController"));
    // Without a ForecastController child the source becomes an empty table.
    source_ = forecast ? forecast->Prognoz().ExportTable() : iArray2D();
    form_.ResultView()->ShowReport(ShowFilterSource(source_, PastMatchesOrigin::Forecast));
}

void PastMatchesController::Filter()
{
    if (form_.Busy().IsBusy() || !HasLottery()) return;
    const ShellState &s = form_.State();
    const ControlValues values = form_.CurrentValues();
    const PastMatchesOptions o = PastMatchesOptions::FromValues(values);
    auto *spin = qobject_cast<QSpinBox *>(form_.Control(QStringLiteral("seNextTira")));
    // The draw comes from the seNextTira spin when there is one, otherwise from the lottery's
    // nextDrawMax.
    const int draw = spin ? spin->value() : s.lottery.nextDrawMax;
    std::optional<PastMatchesFilterOutput> out;
    // The lambda runs with the form's progress callback. out stays empty when the filter never
    // returned, so both done and out are checked below.
    const bool done = form_.RunLongWork(form_.Panel(kPanel), Tr(s.lang, "Past matches", "Совпадения в прошедших тиражах"),
                                        [&](const ProgressFn &progress) {
                                            out = FilterByPastMatches(s.lottery, draw, source_, o, progress);
                                        });
    // On a cancel or a failed run, source_, filtered_ and the shown report are left as they were.
    if (!done || !out) {
        form_.TheShell().Ask().Message(
            Tr(s.lang, "Cancelled. The previous results are kept.", "Отменено. Прежние результаты сохранены."));
        return;
    }
    if (out->filterText)
        if (QWidget *w = form_.Control(QStringLiteral("poleFilterFromLastFilter"))) {
            // Signals are blocked so that writing the filter text the core returned back into the
            // field does not fire the field's change handlers.
            const QSignalBlocker block(w);
            SetWidgetValueText(w, *out->filterText);
        }
    filtered_ = std::move(out->filtered);
    // The busy guard is taken only after the long work, around showing the new report.
    BusyGuard busy(form_.Busy(), form_.Panel(kPanel));
    form_.ResultView()->ShowReport(out->report);
}

void PastMatchesController::ToClipboard()
{
    if (form_.Busy().IsBusy()) return;
    BusyGuard busy(form_.Busy(), form_.Panel(kPanel));
    // The filtered table becomes text with CR LF between its lines.
    QGuiApplication::clipboard()->setText(TableToText(filtered_, QStringLiteral("\r\n")));
}
