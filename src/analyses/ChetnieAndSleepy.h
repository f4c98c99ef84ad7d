#pragma once
// Even and consecutive numbers (unit ChetnieAndSleepy; analysis modes 7 and 9, CLI commands
// `even` and `sleepy`).
//
// The counters work on the balls of a draw in any order (draws keep their drawing order); the
// forecast filters and the bonus table may call them on candidate combinations too.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"
#include "common/controls.h"

// The counters are the forecast's combination counters CountEven and CountSleepy; they take the
// balls in any order. EvenCount is the number of even elements (0 for an empty array);
// ConsecutiveCount sorts, counts the neighbouring pairs that differ by 1 and adds 1 when the
// smallest ball is 1 and the largest is lottoN (N and 1 are neighbours). A run of three
// consecutive numbers counts 2. [3,4,5,20,30] -> 2; [1,9,17,25,36] with N = 36 -> 1.
int EvenCount(const iArray &balls);
int ConsecutiveCount(const iArray &balls, int lottoN);

// Both members of every consecutive pair (and 1 and N for the wrap-around pair), sorted
// ascending; a number in two pairs appears twice. [3,4,5,20,30] -> [3,4,4,5].
iArray ConsecutiveNumbers(const iArray &balls, int lottoN);

// ---- the reports

// The number of draws listed at the top of each report.
constexpr int EvenConsecutiveListedDraws = 20;

struct EvenOptions {
    int history = 100; // seEvenHistory
    static EvenOptions FromValues(const ControlValues &values);
};
struct ConsecutiveOptions {
    int history = 100; // seSleepyHistory
    static ConsecutiveOptions FromValues(const ControlValues &values);
};

// The reports for the analysed draw `draw` (the window's next draw).
Report EvenReport(const Lottery &lottery, Lang lang, int draw, const EvenOptions &options);
Report ConsecutiveReport(const Lottery &lottery, Lang lang, int draw, const ConsecutiveOptions &options);

// The reports' bilingual texts: ids 150..158 and 170..177, 180; empty for any other id.
QString EvenConsecutiveText(int id, Lang lang);

// ---- the panels and the window's glue

constexpr int EvenAnalysisMode = 7;
constexpr int ConsecutiveAnalysisMode = 9;
inline constexpr const char *EvenCommand = "even";
inline constexpr const char *ConsecutiveCommand = "sleepy";

// PanelEven ("Even." / "Четные."): Label132 + seEvenHistory (1..9999, 100).
const PanelDef &EvenPanelDef();
// PanelSleepy ("Consecutive numbers." / "Слипы."): Label133 + seSleepyHistory (1..9999, 100).
const PanelDef &SleepyPanelDef();
