#pragma once
// Two small tools over series of integers that the user types or pastes (a "range", for example
// a history line copied from another report), independent of the draws table:
//  - the range statistic: the frequency table of one series and, optionally, its Markov table
//    (value -> next value);
//  - Markov chains for two ranges: the two series paired element by element in one table.
// A range is read with ParseNumbers: every maximal run of decimal digits is one number, in order
// (a minus sign separates, so values are never negative; a run above 2^31 - 1 is skipped);
// repeats and order stay as typed; values are not limited to 1..N. A series is read newest
// first: its first number is the most recent value.
//
// Any text is safe: the cost is linear in the text, the tables are sparse (frequency) or refused
// above their limits with their own message (a Markov table of more than MaxMarkovCells cells,
// a frequency text above MaxFrequencyChars).
#include "common/report.h"
#include "common/types.h"

#include <utility>
#include <vector>

class ControlValues;
struct PanelDef;

// ---- options, reports ------------------------------------------------------------------------

struct RangeStatOptions {
    QString source;          // poleRangeStatSource
    bool sort = false;       // checkRangeStatSort: frequency table by count
    bool series = false;     // checkRangeStatSeries: series strings
    bool steps = false;      // checkRangeStatSteps: steps
    bool stepsSort = false;  // checkRangeStatStepsSort: the gaps after the first sorted
    bool markov = false;     // checkRangeStatMarkov: adds the Markov table
    static RangeStatOptions FromValues(const ControlValues &values);
};

// PrintRangeStatistic: the range, its count, its frequency table and optionally its Markov
// table. The caret stays at the end of the view.
Report RangeStatReport(Lang lang, const RangeStatOptions &options);

struct RangesMarkovOptions {
    QString range1; // poleMarkovRange1
    QString range2; // poleMarkovRange2
    static RangesMarkovOptions FromValues(const ControlValues &values);
};

// PrintRangesMarkov: both ranges (right-aligned in the width of the largest number + 1), their
// lengths and the Markov table of the pairs (R1[i], R2[i]) up to the shorter length. The caret
// stays at the end of the view.
Report RangesMarkovReport(Lang lang, const RangesMarkovOptions &options);

// The bilingual texts (ids 1..16, see RangeStat.cpp); empty for any other id.
QString RangeStatText(int id, Lang lang);

// ---- the edit buttons ---------------------------------------------------------------------------

// The buttons that only rewrite an edit of these panels: "X" empties it (ClearEdit), "Reverse"
// writes its numbers back in reverse order as a blank followed by each number and one blank
// (ReverseEditNumbers: " 1 2 3 " reversed is " 3 2 1 "; any other text is dropped).
struct RangeEditButton {
    const char *button;
    const char *edit;
    bool reverse; // false: clear
};
const std::vector<RangeEditButton> &RangeEditButtons();
// The window's range edits take this many characters: a pasted history line of tens of thousands
// of values. A single-line edit lays out its whole text on every paint, so a longer text would
// stall the window; the reports themselves take any length (the command line, the benchmarks).
constexpr int RangeEditMaxLength = 262144;
// The edit and its new text when `button` is clicked with the current `values`; empty for a
// button that is not one of these.
std::vector<std::pair<QString, QString>> RangeEditButtonValues(const QString &button,
                                                               const ControlValues &values);

// ---- the panels and the window's glue

// menuRangeStat and menuMarkovChains set AnalysisMode 0: the check boxes of PanelRangeStat are
// re-run controls, so they re-run the mode-0 nothing; "Обновить" prints the report.
// CLI commands and report names (shell/reports.cpp).
inline constexpr const char *RangeStatCommand = "rangestat";         // btnRangeStatRefresh
inline constexpr const char *RangesMarkovCommand = "markov-ranges";  // btnMarkovRefresh

// PanelRangeStat ("Range statistic." / "Статистика ряда.") and PanelMarkov ("Markov Chains." /
// "Цепи Маркова.") as data.
const PanelDef &RangeStatPanelDef();
const PanelDef &MarkovPanelDef();
