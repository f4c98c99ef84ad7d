#pragma once
// The window's dispatch as data: table A (menu commands), table B (buttons), table C (option
// controls that re-run the current analysis), table D (AnalysisMode -> report), and the small
// tables of prCheckBoxClick, prComboChange and the other control events. Each later feature adds
// its rows here; the window only looks rows up and runs them.
//
// A row's `runs` names what is run: a report of the reports table (lower-case command name,
// reports.h) or a window action (CamelCase, registered by the window: SaveDrawsFile,
// ReopenFile0..4, SwitchLanguage, ...). A name that is registered nowhere yet (its feature is not
// built) runs nothing.
#include <QString>
#include <vector>

constexpr int KeepMode = -1; // "—" in the mode column: AnalysisMode keeps its value

enum MenuFlag : unsigned {
    SetsNextMax = 1u,      // seNextTira.MaxValue := NextDrawMax, value reassigned (clamped)
    ClearsAgain = 2u,      // clears the results view once more after showing its panels
    ForecastControls = 4u, // shows the forecast block of PanelMain (ShowForecastControls)
};

// Table A. Every command first runs prHideAll; then AnalysisMode, ArrangePanels, the panels,
// the flags, then `runs`.
struct MenuCommand {
    const char *menu;
    int mode = KeepMode;
    std::vector<const char *> panels;
    const char *runs = "";
    unsigned flags = 0;
};
const std::vector<MenuCommand> &MenuTable();
const MenuCommand *FindMenuCommand(const QString &menu); // nullptr: only prHideAll

// Table B. Buttons neither hide panels nor clear the view unless their routine does.
struct ButtonCommand {
    const char *button;
    const char *panel;
    int mode = KeepMode;
    const char *runs = ""; // "" for the inert buttons
};
const std::vector<ButtonCommand> &ButtonTable();
const ButtonCommand *FindButtonCommand(const QString &button);

// Table C: a change of any of these re-runs the report of the CURRENT AnalysisMode (table D),
// whatever panel the control is on and even when the results view is hidden.
const std::vector<const char *> &RefreshControls();
bool IsRefreshControl(const QString &name);

// Table D.
struct ModeReport {
    int mode;
    const char *runs;
};
const std::vector<ModeReport> &ModeTable();
QString RunsOfMode(int mode); // "" when the mode re-runs nothing

// prCheckBoxClick: a click of `check` runs `runs`; when it becomes checked, `unchecks` is
// unchecked (the two forecast filters exclude each other).
struct CheckBoxRule {
    const char *check;
    const char *runs = "";
    const char *unchecks = "";
};
const std::vector<CheckBoxRule> &CheckBoxTable();

// prComboChange and the other control events (value change or click of `control` runs `runs`).
struct ControlEvent {
    const char *control;
    const char *runs;
};
const std::vector<ControlEvent> &ControlEventTable();
