#pragma once
// The one table of reports shared by the window and drawmancer-cli: each row names a report by
// its command name, the AnalysisMode it serves (the mode table of shell/dispatch.h re-runs it;
// -1 when it is started only by a button or the command line), the panels whose controls it
// reads, and the function that computes it. An analysis adds ONE row in reports.cpp
// (AllReports); the window runs it from its menu, buttons and option controls, and
// drawmancer-cli offers it as a command of the same name.
//
// The control values that the start sequence derives from the lottery live here too
// (StartControlValues), so that the window's Restart and the command line set them alike.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"
#include "shell/panels.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What a report reads: the lottery, the language, the next draw D (seNextTira), the available
// numbers (GetAvailableNumbers of poleSharyEnable, already normalised: empty field = 1..N) and
// the controls of its panels by name. `progress` may be empty; a long report calls it at a
// coarse grain and stops when it returns false.
struct AnalysisInput {
    const Lottery &lottery;
    Lang lang = Lang::Eng;
    int draw = 1;
    iArray available;
    const ControlValues &controls;
    ProgressFn progress = {};
    // The seeds of a report that draws random numbers, one call per reseed; empty = the
    // high-resolution clock, as the window does (drawmancer-cli --seed N gives N, N + 1, ...).
    std::function<std::uint32_t()> reseed = {};
    // The seed of the random selection of reports that draw random numbers (--seed): the k-th
    // reseed of one run takes seed + k; without it, the high-resolution clock.
    std::optional<std::uint32_t> seed = {};
};

// What a report gives back. A function returning a plain Report converts implicitly.
struct AnalysisOutput {
    AnalysisOutput() = default;
    AnalysisOutput(Report r) : report(std::move(r)) {} // NOLINT: implicit on purpose
    Report report;
    // Edit fields rewritten in their normal form (name -> text); the window writes them back.
    std::vector<std::pair<QString, QString>> rewrite;
    // Message boxes to show before the report (the CLI prints them on standard error).
    QStringList messages;
    // True when nothing is to be shown (the results view keeps what it had).
    bool keepView = false;
    // The view shows the start of the text, or the end for the few reports that say so.
    bool caretAtEnd = false;
};

using ReportFn = std::function<AnalysisOutput(const AnalysisInput &)>;

struct ReportDef {
    const char *name;                 // command name: "hotcold", "even", ...
    int mode;                         // AnalysisMode re-run by prRefreshResults, or -1
    std::vector<const char *> panels; // panels whose controls it reads (PanelMain implied)
    const char *eng;                  // one-line description for --help
    const char *rus;
    ReportFn fn;
    bool longWork = false;            // run with progress and Cancel in the window
    bool random = false;              // draws random numbers: repeatable only with a seed
};

// Every report, in one list.
const std::vector<ReportDef> &AllReports();
const ReportDef *FindReport(const QString &name);

// ---- lottery-dependent control values ---------------------------------------------------------

// The control values that the start sequence sets after every load, in the order it sets them:
// seHotColdOkno := Round(10 N / K); seKarnauhParsec := 2 and then 1, so that its change handler
// runs with the new lottery; sePositionsNumber := 1; editInterval01..12 from the stored
// interval set 0. The window writes them into its controls (Restart); the command line takes
// them through ApplyStartControlValues.
std::vector<std::pair<QString, QString>> StartControlValues(const Lottery &lottery);

// What the change handler of `control` writes into other controls, given the current values:
// seKarnauhParsec sets seKarnauhOkno to parsec * Round(10 N / K). Empty for a control without
// such a handler. The window's handler and the command line both use it.
std::vector<std::pair<QString, QString>> ControlHandlerValues(const QString &control, const ControlValues &values,
                                                              const Lottery &lottery);
// True for a button that the command line can click (--set BUTTON=1): its click only writes other
// controls (ControlHandlerValues), like btnSkipsParsec.
bool IsClickableButton(const QString &button);

// For a front end without widgets: `values` holds what the user set; every other control takes
// the value the window shows right after its start sequence (StartControlValues with the change
// handlers run). A value the user set is never replaced, but its handler runs (a parsec given
// without a window sets the window, as turning the spin does).
void ApplyStartControlValues(const Lottery &lottery, ControlValues &values);

// The buttons that only rewrite edits of their panel (the range tools' "X" and "Reverse"): what
// a click of `button` writes, given the current values; empty for any other button. The window's
// handler and drawmancer-cli's `--set BUTTON=1` (a click at that point of the command line) both
// use it.
std::vector<std::pair<QString, QString>> ButtonEditValues(const QString &button, const ControlValues &values);
bool IsEditButton(const QString &button);

// How the start sequence derives a control's value from the lottery, for help texts
// ("Round(10N/K)"); empty for a control that keeps its described default.
QString StartValueRule(const QString &control);
