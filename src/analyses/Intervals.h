#pragma once
// Intervals (unit Intervals, analysis mode 4, CLI command `intervals`).
//
// Up to twelve user-defined sets of numbers (intervals, "1 ... 9" or the numbers of one column of
// a ticket). For each interval the report shows how many of its numbers the analysed draw holds,
// the history of that count over the draws before it, the frequency table of the counts and,
// optionally, a Markov table of them.
//
// The interval definitions can be kept in ten stored sets; the store belongs to the shell
// (shell/intervals_store.h). Nothing here reads a widget, a global or the store: the edits'
// texts come in as values and their normal forms go back out.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"

#include <array>

class ControlValues;
struct PanelDef;

constexpr int IntervalCount = 12;

// "editInterval01" .. "editInterval12" for i = 1..12.
QString IntervalEditName(int i);

// Options of the report, read from PanelIntervals.
struct IntervalsOptions {
    int history = 100;                          // seIntervalsHistory, 1..9999
    std::array<QString, IntervalCount> texts;   // editInterval01..12 as typed
    bool markov = false;                        // checkIntervalsMarkov

    static IntervalsOptions FromValues(const ControlValues &values);
};

// One interval read from its edit: the numbers (range syntax, only 1..N, no duplicates,
// ascending) and the compact text written back into the edit.
struct IntervalDef {
    iArray numbers;
    QString text;
};
std::array<IntervalDef, IntervalCount> ReadIntervals(const IntervalsOptions &options, int lottoN);

// The Win of `interval` in the draws draw-1, draw-2, ..., draw-depth (newest first); 0 for
// draws outside the table.
iArray IntervalWinHistory(const Lottery &lottery, const iArray &interval, int draw, int depth);

// PrintIntervalsReport for the analysed draw `draw`. `normalTexts` (optional) receives the
// compact text of every edit, for the window to write back and for the stored set 0.
Report IntervalsReport(const Lottery &lottery, Lang lang, int draw, const IntervalsOptions &options,
                       std::array<QString, IntervalCount> *normalTexts = nullptr);

// The report's bilingual texts: 0 title, 1 "Interval ", 2 history ending, 3 frequency title,
// 4 Markov title, 5 "Previous", 6 "Next"; empty for any other id.
QString IntervalsText(int id, Lang lang);

// ---- the panel and the window's glue

constexpr int IntervalsAnalysisMode = 4; // menuIntervals; no re-run on option changes
// menuIntervals and btnIntervalsRefresh and a click on checkIntervalsMarkov print the report;
// the window then stores the edits as set 0. seIntervalsSet loads a stored set into the edits
// (no reprint); btnIntervalsSetSave stores the edits as that set.
inline constexpr const char *IntervalsCommand = "intervals";

// PanelIntervals as data ("Intervals." / "Интервалы.").
const PanelDef &IntervalsPanelDef();
