#pragma once
// Sum of numbers and sum for bets (unit SummaBallsTira; analysis modes 11 and 19).
//
// The sum of a draw is the sum of its K numbers. "Sum" (mode 11, panel PanelSummaBalls, CLI
// `sum`) lists the sums of the last twenty draws, the sum of the analysed draw, the history of
// sums and their frequency table. "Sum for Bets" (mode 19, panel PanelSumForBets, CLI
// `sumforbets`) turns the history of sums into a win/lost series against a level; its texts are
// English in both languages.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"
#include "common/controls.h"

// The sum of a draw is GetDrawSum (common/history.h); both reports pass dropLast = false.

// 1 if high and sum >= level, or if !high and sum <= level; otherwise 0. A sum equal to the level
// wins on both sides.
int SumForBetsWin(int sum, int level, bool high);

// The sums of the draws newest, newest-1, ..., newest-count+1 (element 0 = newest); 0 for a draw
// outside the table. Empty for count <= 0. Only the stored part of the span is read, so a huge
// count before the first draw costs no scanning, only its zeros.
iArray DrawSumHistory(const Lottery &lottery, int newest, int count);

// ---- the reports

// The number of draws listed at the top of the Sum report.
constexpr int SumListedDraws = 20;

struct SummaBallsOptions {
    int history = 100; // seSummaBallsHistory, 1..9999
    bool sort = true;  // checkSummaBallsSort
    static SummaBallsOptions FromValues(const ControlValues &values);
};

struct SumForBetsOptions {
    int history = 100; // seSumForBetsHistory, 1..9999
    int level = 82;    // seSumForBetsLevel, 5..300
    bool high = false; // rbSumForBetsHighLevel checked (otherwise rbSumForBetsLowLevel)
    static SumForBetsOptions FromValues(const ControlValues &values);
};

// The reports for the analysed draw `draw` (the window's next draw). The Sum for Bets texts are
// English in both languages (`lang` is taken only for the common signature).
Report SumReport(const Lottery &lottery, Lang lang, int draw, const SummaBallsOptions &options);
Report SumForBetsReport(const Lottery &lottery, Lang lang, int draw, const SumForBetsOptions &options);

// ---- the panels and the window's glue

constexpr int SumAnalysisMode = 11;       // menuSummaBalls (Analysis menu); next-draw max := NextDrawMax
constexpr int SumForBetsAnalysisMode = 19; // menuSumForBets (Researches menu); next-draw max unchanged
inline constexpr const char *SumCommand = "sum";               // SumReport
inline constexpr const char *SumForBetsCommand = "sumforbets"; // SumForBetsReport

// PanelSummaBalls ("Sum." / "Сумма Шаров."): Label1 + seSummaBallsHistory (1..9999, 100),
// checkSummaBallsSort (checked).
const PanelDef &SummaBallsPanelDef();
// PanelSumForBets ("Sum for Bets" in both languages): seSumForBetsHistory (1..9999, 100),
// seSumForBetsLevel (5..300, 82), radio group rbSumForBetsLowLevel (checked) /
// rbSumForBetsHighLevel. Only the history re-runs the report; the level and the radio buttons
// take effect at the next reprint.
const PanelDef &SumForBetsPanelDef();
