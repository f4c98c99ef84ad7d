/*
 * Serves the Intervals panel's actions: run the report, load a stored set into the edits, and
 * store the edits as a numbered set. Report runs the report definition found for IntervalsCommand
 * and then stores the edits as set 0. SaveSet stores them under the spin box's number. SaveSetNo
 * reads every edit, lets SaveIntervalsSet normalise and store the texts, writes back the ones that
 * changed and shows any error.
 */
#include "gui/intervalscontroller.h"

#include "gui/mainform.h"
#include "gui/panelbuilder.h"
#include "shell/intervals_store.h"

#include <QLineEdit>
#include <QSpinBox>

IntervalsController::IntervalsController(MainForm &form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("IntervalsController"));
    form_.RegisterAction(QStringLiteral("intervals"), [this] { Report(); });
    form_.RegisterAction(QStringLiteral("IntervalsSetLoad"), [this] { LoadSet(); });
    form_.RegisterAction(QStringLiteral("IntervalsSetSave"), [this] { SaveSet(); });
    if (auto *width = qobject_cast<QSpinBox *>(form_.Control(QStringLiteral("seKadryWidth")))) width->setSingleStep(2);
}

void IntervalsController::Report()
{
    const Lottery &l = form_.State().lottery;
    const ReportDef *def = FindReport(QLatin1String(IntervalsCommand));
    // Without the report definition or a lottery nothing runs, and set 0 is not stored either.
    if (!def || l.K <= 0 || l.N <= 0) return;
    form_.RunReport(*def);
    SaveSetNo(0);
}

void IntervalsController::LoadSet()
{
    const ControlValues values = form_.CurrentValues();
    // Only the names that resolve to line edits are filled; the report is not run again.
    for (const auto &[name, text] : ControlHandlerValues(QStringLiteral("seIntervalsSet"), values, form_.State().lottery))
        if (auto *edit = qobject_cast<QLineEdit *>(form_.Control(name))) {
            edit->setText(text);
            edit->setCursorPosition(0);
        }
}

void IntervalsController::SaveSet()
{
    const auto *spin = qobject_cast<QSpinBox *>(form_.Control(QStringLiteral("seIntervalsSet")));
    // A missing spin box stores set 0.
    SaveSetNo(spin ? spin->value() : 0);
}

void IntervalsController::SaveSetNo(int setNo)
{
    const ShellState &s = form_.State();
    IntervalTexts texts;
    // A missing edit stays null here and leaves its text empty in texts.
    QLineEdit *edits[IntervalCount] = {};
    for (int i = 1; i <= IntervalCount; ++i) {
        edits[i - 1] = qobject_cast<QLineEdit *>(form_.Control(IntervalEditName(i)));
        if (edits[i - 1]) texts[size_t(i - 1)] = edits[i - 1]->text();
    }
    const IntervalsSetSaved saved = SaveIntervalsSet(setNo, texts, s.lottery.N, s.lang);
    // Only edits whose text changed are rewritten, so unchanged fields keep their cursor position.
    for (int i = 0; i < IntervalCount; ++i)
        if (edits[i] && edits[i]->text() != saved.texts[size_t(i)]) {
            edits[i]->setText(saved.texts[size_t(i)]);
            edits[i]->setCursorPosition(0);
        }
    if (!saved.error.isEmpty()) form_.TheShell().Ask().Message(saved.error);
}
