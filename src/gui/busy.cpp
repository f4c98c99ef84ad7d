/*
 * Holds the fixed list of shared controls by object name and the busy switch that disables and
 * later restores them. ControlList builds the list once, on its first call. SetBusy counts nesting
 * in depth_, so only the outermost busy/unbusy pair touches the widgets. The saved states are
 * keyed by name and held through QPointer, so a control destroyed while busy is skipped on
 * restore.
 */
#include "gui/busy.h"

#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QMenuBar>

const QStringList &BusyState::ControlList()
{
    // A function-local static is built once, on the first call, and the same list is returned
    // afterwards.
    static const QStringList list = [] {
        QStringList l = {
            "seNextTira", "lbTirazhNext", "poleSharyEnable", "btnSharyEnableAll", "btnSharyEnableClear",
            "lbSharyEnable", "seRNGRangeSize", "seRNGPoolSize", "btnRandomNumberGenerator", "Label99",
            "btnPrognozNew", "btnPrognozShow", "sePrognozNumCombiShow", "cbPrognozAuto", "Label240",
            "checkFilterEven", "poleFilterChetnie", "checkFilterSleepy", "poleFilterSleepy",
            "checkFilterSumBalls", "poleFilterSumBalls", "checkFilterFirstBall", "poleFilterFirstBall",
            "checkFilterFirstLastAuto", "checkFilterHotCold", "poleFilterHotCold", "checkFilterDifferences",
            "poleFilterDifferences", "lbKarnauhAutoFilter", "checkKarnauhAutoFilter2",
            "checkKarnauhAutoFilter3", "btnPrognozFiltersClear", "lbFiltersHistory", "seFiltersHistory",
            "btnFiltersShowHistory"};
        const char *rangeLabels[10] = {"Label108", "Label107", "Label109", "Label110", "Label8",
                                       "Label111", "Label112", "Label114", "Label113", "Label131"};
        // Each of the ten ranges adds four names: check box, field, win field and the label taken
        // from rangeLabels at the same index.
        for (int i = 0; i < 10; ++i)
            l << QStringLiteral("checkFilterAnyRange%1").arg(i) << QStringLiteral("poleFilterAnyRange%1").arg(i)
              << QStringLiteral("poleFilterAnyRange%1Win").arg(i) << QString::fromLatin1(rangeLabels[i]);
        l << "btnFilterFromLastFromClipboard" << "btnFilterFromLastFromPrognoz" << "btnFilterFromLastToClipboard"
          << "btnFilterFromLastRefresh" << "btnFilterFromLastShowHistory" << "btnSkipsRefresh" << "seSkipsHistory"
          << "cbSkipsDrop" << "checkSkipsLastSort" << "checkSkipsLastFiltered" << "poleSkipsLastFilter"
          << "btnSkipsFrequency" << "checkSkipsFreqShow20" << "checkSkipsFreqSort" << "btnSkipsParsec"
          << "Label281" << "Label282" << "Label35" << "seSummaBallsHistory" << "checkSummaBallsSort" << "Label1"
          << "seDifferenceHistory" << "Label167" << "checkDifferenceWinCode" << "checkDifferenceSource"
          << "seIntervalsHistory" << "Label115";
        // j = 1 gives "editInterval01" and "Label116"; j = 12 gives "editInterval12" and
        // "Label127".
        for (int j = 1; j <= 12; ++j)
            l << QStringLiteral("editInterval%1").arg(j, 2, 10, QLatin1Char('0')) << QStringLiteral("Label%1").arg(115 + j);
        l << "btnIntervalsRefresh" << "checkIntervalsMarkov";
        return l;
    }();
    return list;
}

void BusyState::SetBusy(QWidget *panel, bool busy)
{
    Q_UNUSED(panel);
    if (busy) {
        // Pending events run before the depth check, so nested busy calls also let them through.
        QCoreApplication::processEvents();
        // Post-increment: only the call that finds depth_ at 0 saves and disables.
        if (depth_++ > 0) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        saved_.clear();
        for (const QString &name : ControlList()) {
            // A name that appears twice is saved once; a second pass would record the state just
            // forced off.
            if (saved_.contains(name)) continue;
            if (QWidget *w = window_->findChild<QWidget *>(name)) {
                // The control's own state, not the one it inherits from a disabled parent.
                saved_.insert(name, {QPointer<QWidget>(w), !w->testAttribute(Qt::WA_ForceDisabled)});
                w->setEnabled(false);
            }
        }
        // Menus could run Restart and replace the draws under the running work: blocked too.
        if (auto *mw = qobject_cast<QMainWindow *>(window_)) {
            // Only a QMainWindow has a menu bar to block; otherwise menuBar_ stays null.
            menuBar_ = mw->menuBar();
            menuBarEnabled_ = !menuBar_->testAttribute(Qt::WA_ForceDisabled);
            menuBar_->setEnabled(false);
        }
        return;
    }
    // An unbalanced "false" call changes nothing.
    if (depth_ == 0) return;
    // Only the call that brings depth_ back to 0 restores.
    if (--depth_ > 0) return;
    for (auto it = saved_.cbegin(); it != saved_.cend(); ++it)
        if (it->first) it->first->setEnabled(it->second);
    saved_.clear();
    if (menuBar_) menuBar_->setEnabled(menuBarEnabled_);
    QApplication::restoreOverrideCursor();
    QCoreApplication::processEvents();
}
