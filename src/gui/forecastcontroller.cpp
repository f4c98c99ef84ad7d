#include "gui/forecastcontroller.h"

#include "common/arrays.h"
#include "forecast/prognoz_panel.h"
#include "forecast/prognoz_report.h"
#include "forecast/prognoz_sources.h"
#include "gui/busy.h"
#include "gui/mainform.h"
#include "gui/panelbuilder.h"
#include "gui/reportview.h"
#include "shell/firstlast_settings.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QString kPanelPrognoz = QStringLiteral("PanelPrognoz");

// The name of the "Win" label beside free range i: the label that follows the range's text field
// in the panel's table.
QString WinLabelName(int i)
{
    const auto &controls = PrognozPanelDef().controls;
    const QString edit = AnyRangeEditName(i);
    for (size_t k = 0; k < controls.size(); ++k)
        if (edit == QLatin1String(controls[k].name))
            for (size_t j = k + 1; j < controls.size() && controls[j].sameRow; ++j)
                if (controls[j].kind == CtlKind::Label) return QString::fromLatin1(controls[j].name);
    return {};
}

// The filter panel laid out as a grid: the six filters with their texts aligned and the Karnauh
// boxes with "X" on the left; the ten free ranges in two blocks of five on the right, each block
// headed by one "Win" over its column of Win fields, with the filters history below them. The
// panel has the height of PanelMain and fits the work area of a 1280-pixel screen in both
// languages; where the window is narrower than every text field needs, the panel scrolls instead
// of letting its controls overlap.
void LayOutPrognozPanel(QGroupBox *panel)
{
    if (!panel) return;
    // Only controls not yet placed: a placed one belongs to the grid's widget.
    auto find = [panel](const QString &name) { return panel->findChild<QWidget *>(name); };
    delete panel->layout(); // the generic rows; the widgets stay children of the panel

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("PanelPrognozContent"));
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    QList<QWidget *> placed;
    auto put = [&](const QString &name, int row, int col, int rowSpan = 1, int colSpan = 1) {
        QWidget *w = find(name);
        if (!w) return static_cast<QWidget *>(nullptr);
        grid->addWidget(w, row, col, rowSpan, colSpan);
        placed << w;
        return w;
    };
    // Several controls side by side in one cell, kept to the left; `right` goes to the cell's
    // right edge.
    auto putSideBySide = [&](std::initializer_list<const char *> names, int row, int col, int colSpan,
                             const char *right = nullptr) {
        auto *box = new QHBoxLayout;
        box->setSpacing(6);
        for (const char *n : names)
            if (QWidget *w = find(QLatin1String(n))) {
                box->addWidget(w);
                placed << w;
            }
        box->addStretch(1);
        if (right)
            if (QWidget *w = find(QLatin1String(right))) {
                box->addWidget(w);
                placed << w;
            }
        grid->addLayout(box, row, col, 1, colSpan);
    };
    auto minWidth = [](QWidget *w, int width) {
        if (w) w->setMinimumWidth(width);
    };

    // Left: the filters (columns 0..2). The texts span columns 1 and 2, except that of First /
    // Last Ball, which leaves column 2 to its "Auto" box.
    using namespace PrognozCtl;
    const std::pair<const char *, const char *> filters[] = {{CheckEven, EditEven},         {CheckSleepy, EditSleepy},
                                                             {CheckSum, EditSum},           {CheckFirstBall, EditFirstBall},
                                                             {CheckHotCold, EditHotCold},   {CheckDifferences, EditDifferences}};
    int row = 0;
    for (const auto &[box, edit] : filters) {
        put(QLatin1String(box), row, 0);
        const bool firstLast = QLatin1String(edit) == QLatin1String(EditFirstBall);
        minWidth(put(QLatin1String(edit), row, 1, 1, firstLast ? 1 : 2), firstLast ? 72 : 110);
        ++row;
    }
    put(QLatin1String(CheckFirstLastAuto), 3, 2);
    put(QStringLiteral("lbKarnauhAutoFilter"), row, 0);
    if (QWidget *clear = find(QLatin1String(ButtonClear))) clear->setFixedWidth(28);
    putSideBySide({CheckKarnauh2, CheckKarnauh3}, row, 1, 2, ButtonClear);

    // Right: the free ranges (columns 4..6 and 8..10) below a head row with "Win", the filters
    // history below them. One "Win" heads each block; the labels of the other rows say the same
    // and stay hidden.
    constexpr int kRangeCols[2] = {4, 8};
    for (int i = 0; i < 10; ++i) {
        const int r = 1 + i % 5, c = kRangeCols[i / 5];
        put(AnyRangeCheckName(i), r, c);
        minWidth(put(AnyRangeEditName(i), r, c + 1), 50);
        minWidth(put(AnyRangeWinName(i), r, c + 2), 36);
        if (i % 5 == 0) {
            if (auto *head = qobject_cast<QLabel *>(put(WinLabelName(i), 0, c + 2)))
                head->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        } else if (QWidget *win = find(WinLabelName(i))) {
            win->hide();
            placed << win;
        }
    }
    put(QLatin1String("lbFiltersHistory"), 6, kRangeCols[0]);
    putSideBySide({SpinFiltersHistory, ButtonFiltersHistory}, 6, kRangeCols[0] + 1, kRangeCols[1] + 3 - kRangeCols[0] - 1);
    // Controls added to the panel's table later go below the filters.
    int extra = qMax(row + 1, 7);
    for (const ControlDef &c : PrognozPanelDef().controls)
        if (QWidget *w = find(QLatin1String(c.name)); w && !placed.contains(w)) grid->addWidget(w, extra++, 0, 1, 3);

    // Gaps between the three groups; the text fields take the spare width.
    grid->setColumnMinimumWidth(3, 6);
    grid->setColumnMinimumWidth(7, 4);
    grid->setColumnStretch(1, 3);
    for (int c : kRangeCols) {
        grid->setColumnStretch(c + 1, 2);
        grid->setColumnStretch(c + 2, 1);
    }
    grid->setRowStretch(extra, 1);

    auto *scroll = new QScrollArea(panel);
    scroll->setObjectName(QStringLiteral("PanelPrognozScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(content);
    content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto *outer = new QVBoxLayout(panel);
    outer->setContentsMargins(8, 4, 8, 4);
    outer->addWidget(scroll);
}
} // namespace

ForecastController::ForecastController(MainForm &form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("ForecastController"));
    LayOutPrognozPanel(qobject_cast<QGroupBox *>(form_.Panel(kPanelPrognoz)));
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
            if (auto *edit = qobject_cast<QLineEdit *>(w)) edit->setCursorPosition(0); // show its start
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
