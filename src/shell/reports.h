#pragma once
// The one table of reports shared by the window and drawmancer-cli: each row names a report by
// its command name, the AnalysisMode it serves (table D of Part 1.3, -1 when it is started only
// by a button or the command line), the panels whose controls it reads, and the function that
// computes it. An analysis adds ONE row in reports.cpp (AllReports).
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"
#include "shell/panels.h"
#include <QString>
#include <QStringList>
#include <functional>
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
};

// Every report, in one list.
const std::vector<ReportDef> &AllReports();
const ReportDef *FindReport(const QString &name);
