#pragma once
// The busy state (SetBusy), safe against early exits and re-entry: the enabled states of
// the fixed list (and of the menu bar) are saved at the start and restored at the end, never
// inverted, so an early exit cannot leave the window half-disabled; nested calls count.
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class BusyState {
public:
    explicit BusyState(QWidget *window) : window_(window) {}
    // Busy = true: lets pending events run, shows the hourglass, saves and disables the list.
    // Busy = false: restores what was saved. Unbalanced "false" calls do nothing.
    void SetBusy(QWidget *panel, bool busy);
    bool IsBusy() const { return depth_ > 0; }
    // The fixed list of shared controls, in order. Controls that do not exist (yet) are skipped.
    static const QStringList &ControlList();

private:
    QWidget *window_;
    int depth_ = 0;
    QHash<QString, QPair<QPointer<QWidget>, bool>> saved_;
    QPointer<QWidget> menuBar_;
    bool menuBarEnabled_ = true;
};

// Calls SetBusy(panel, true) now and SetBusy(panel, false) when it goes out of scope, whatever
// way the routine leaves.
class BusyGuard {
public:
    BusyGuard(BusyState &state, QWidget *panel) : state_(state), panel_(panel) { state_.SetBusy(panel_, true); }
    ~BusyGuard() { state_.SetBusy(panel_, false); }
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

private:
    BusyState &state_;
    QWidget *panel_;
};
