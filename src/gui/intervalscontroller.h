#pragma once
// The Intervals and Frames panels in the window. The reports are core functions of the reports
// table; this class adds what only the window does:
//  - "intervals" (menuIntervals, btnIntervalsRefresh, a click on checkIntervalsMarkov): the
//    report, then the edits are stored as set 0, so the intervals last used come back at the
//    next start;
//  - "IntervalsSetLoad" (a change of seIntervalsSet): the stored set into the edits, no reprint;
//  - "IntervalsSetSave" (btnIntervalsSetSave): the edits, normalised, stored as that set.
// A set that cannot be stored is reported with the system's error.
// It also makes seKadryWidth step by 2 (3, 5, ... 25).
#include <QObject>

class MainForm;

class IntervalsController : public QObject {
    Q_OBJECT
public:
    explicit IntervalsController(MainForm &form);
    void Report();
    void LoadSet();
    void SaveSet();

private:
    void SaveSetNo(int setNo);
    MainForm &form_;
};
