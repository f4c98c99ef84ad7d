#pragma once
// The player's tools in the window that are not reports: the combinations calculator
// (UpdateCalculator), run by its menu command and by every change of its three spins. The
// martingale table is a report of the reports table (btnDogonStart runs it).
#include <QObject>

class MainForm;

class ToolsController : public QObject {
    Q_OBJECT
public:
    // Registers the action "calculator" with `form`; a child of `form`.
    explicit ToolsController(MainForm &form);

    // UpdateCalculator: lbNumbOfCombi from seCalculatorDraw, seCalculatorLotto and
    // seCalculatorBalls, with the system's thousands separator.
    void UpdateCalculator();

private:
    MainForm &form_;
};
