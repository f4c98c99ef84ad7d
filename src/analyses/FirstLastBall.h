#pragma once
// First and last ball.
//
// The first ball of a draw is its smallest number, the last ball its largest (not the first and
// last in drawing order). A draw outside the table has first = last = 0; so has an empty array.
//
// Two groups of operations:
//  - the first/last statistics that the forecast's "First / Last Auto" filter (filter
//    08) reads. They take the percentages Filter1..3 as plain integers: the caller reads them
//    from the settings store ("Settings\FirstLastAuto") at its edge. Only 1..99
//    switches a sub-filter on; anything else (0 = absent, 100, negative) switches it off.
//  - the report of analysis mode 10 (panel PanelFirstBall, CLI command `firstlast`).
//
// Every Round is half-to-even. The operations keep no state; each reads the lottery afresh.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"
#include "common/controls.h"


// ---- points of draws and combinations --------------------------------------------------------

// First / last ball of draw `tira`; 0 when the draw is not in the table.
int GetFirstBall(const Lottery &lot, int tira);
int GetLastBall(const Lottery &lot, int tira);
// First / last of an array of numbers (a combination, a ball list): smallest / largest element,
// 0 for an empty array.
int FirstOfNumbers(const iArray &numbers);
int LastOfNumbers(const iArray &numbers);
// last - first of Combi (0 for an empty array).
int GetFirstLastSize(const iArray &combi);
// Round(sqrt((first2 - first1)^2 + (last2 - last1)^2)).
int GetPointDistance(int first1, int last1, int first2, int last2);
// GetPointDistance of the point of Combi and the point of TiraBalls (an empty list is (0, 0)).
int GetFirstLastDistance(const iArray &combi, const iArray &tiraBalls);

// False if any of the draws tira-1 .. tira-minSkip has first ball `first` and last ball `last`;
// True otherwise, and True when minSkip <= 0. A draw outside the table never matches.
bool TestFirstLastMinSkip(const Lottery &lot, int tira, int first, int last, int minSkip);
// Draws back from `tira` to the most recent earlier draw with the same (first, last) pair as draw
// tira (1 = tira-1); the search stops at the first draw not in the table; 0 if none is found.
int GetFirstLastPairSkip(const Lottery &lot, int tira);

// ---- the First / Last Auto statistics (Filter1..3 as parameters) ------------------------------

// W10 = MeanIntervalX10(1, 1) = Round(10 N / K): 72 for 5 of 36; 0 when there is no lottery.
int FirstLastW10(const Lottery &lot);
// The automatic window: 10 * W10 draws (720 for 5 of 36).
int FirstLastAutoWindow(const Lottery &lot);
// 0 unless 1 <= percent <= 99, else Round(2 W10 (1 - percent/100)); 5 of 36 with 25 gives 108.
// (Computed in exact integer arithmetic, so a mathematically exact half rounds to even.)
int GetFirstLastMinSkip(const Lottery &lot, int percent);
// The most frequent sizes (last - first) of the 10*W10 draws before `tira` (draws outside the
// table count as size 0; the window is not shortened), in frequency order (most frequent first,
// equal counts by ascending value), the first Max(1, Round(L * percent / 100)) of the L distinct
// values. Empty unless 1 <= percent <= 99. The forecast passes Filter2.
iArray GetFirstLastSizeAuto(const Lottery &lot, int tira, int percent);
// The same for the distances between the points of draws tira-1-j and tira-2-j,
// j = 0 .. 10*W10 - 1 (a draw outside the table is the point (0, 0)). The forecast passes Filter3.
iArray GetFirstLastDistanceAuto(const Lottery &lot, int tira, int percent);

// The three percentages of the settings store "Settings\FirstLastAuto": Filter1 (minimum skip),
// Filter2 (sizes), Filter3 (distances). The shell reads them from the store and passes them in
// (a missing value reads as 0, which switches its sub-filter off).
// (The forecast keeps a struct of the same three fields, FirstLastAutoPercents in
// forecast/prognoz_filters.h; whoever wires the two copies filter1..3 across.)
struct FirstLastAutoSettings {
    int filter1 = 0;
    int filter2 = 0;
    int filter3 = 0;
};

// Everything filter 08 needs for the forecast draw `tira` (SetFilters step 8):
// minSkip = GetFirstLastMinSkip(filter1), sizes = GetFirstLastSizeAuto(tira, filter2),
// distances = GetFirstLastDistanceAuto(tira, filter3), previousBalls = GetDrawBalls(tira - 1).
struct FirstLastAutoFilter {
    int minSkip = 0;
    iArray sizes;
    iArray distances;
    iArray previousBalls;
};
FirstLastAutoFilter GetFirstLastAutoFilter(const Lottery &lot, int tira, const FirstLastAutoSettings &percents);

// ---- the report of mode 10 -------------------------------------------------------------------

// The panel PanelFirstBall ("First Ball / Last Ball." / "Первый Шар / Последний Шар.") as data.
const PanelDef &FirstBallPanelDef();

struct FirstLastBallOptions {
    int history = 100;    // seFirstBallHistory, 1..9999
    bool sort = false;    // checkFirstBallSort
    bool series = false;  // checkFirstBallSeriesShow
    bool markov = false;  // checkFirstBallMarkov
    static FirstLastBallOptions FromValues(const ControlValues &values);
};

// PrintFirstLastBall: the whole report for the analysed draw `draw` (the window's next draw).
Report FirstLastBallReport(const Lottery &lottery, Lang lang, int draw, const FirstLastBallOptions &options);

// ---- the window's glue

constexpr int FirstBallAnalysisMode = 10; // AnalysisMode of menuFirstBall
inline constexpr const char *FirstLastCommand = "firstlast"; // FirstLastBallReport
