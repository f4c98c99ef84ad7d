#pragma once
// Hot, warm and cold numbers (unit HotCold, analysis mode 2, CLI command `hotcold`).
//
// The classification of the numbers 1..N of a lottery into hot, warm and cold, seen from an
// analysed draw (only the draws before it count), is a reusable core function: the report of
// this unit, the forecast's hot/cold filter and WinCodes and the Karnauh table's group choice
// all call ClassifyHotWarmCold.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"
#include "common/controls.h"

#include <cstdint>
#include <vector>

// The three groups of one analysed draw, each a set (ascending, no duplicates). Together they
// hold every number 1..N exactly once.
struct HotWarmCold {
    iArray hot;
    iArray warm;
    iArray cold;
    bool operator==(const HotWarmCold &) const = default;
};

// The windows of the rule: scale S = MeanIntervalX10(1, 1) = Round(10*N/K), long window
// L = Round(S/2), short window R = Round(S/10) (halves to even). 5 of 36: 72, 36, 7;
// 6 of 45: 75, 38, 8. All 0 for a lottery without K or N.
struct HotColdWindows {
    int scale = 0;
    int longWindow = 0;
    int shortWindow = 0;
};
int HotColdScale(const Lottery &lottery);
HotColdWindows HotColdWindowsOf(int scale);
inline HotColdWindows HotColdWindowsOf(const Lottery &lottery) { return HotColdWindowsOf(HotColdScale(lottery)); }

// The rule for one number, given its counts in the long (cL) and short (cR) windows:
// hot if cL > 5 and cR >= 1; cold if cL <= 5 and cR == 0; warm otherwise.
enum class Heat : std::uint8_t { Hot = 0, Warm = 1, Cold = 2 };
constexpr Heat HeatOfCounts(int countLong, int countShort)
{
    if (countLong > 5 && countShort >= 1) return Heat::Hot;
    if (countLong <= 5 && countShort == 0) return Heat::Cold;
    return Heat::Warm;
}

// The three groups for the analysed draw `draw`, computed from the draws draw-1, draw-2, ...
// only (missing draws contain no number). Any draw number is accepted: a draw at or before the
// first draw of the file has no history, so every number is cold.
HotWarmCold ClassifyHotWarmCold(const Lottery &lottery, int draw);

// The heat of every number for the analysed draw: element v (1..N) is the class of v; element 0
// is unused (Warm). Same rule as ClassifyHotWarmCold, handy for per-combination tests.
std::vector<Heat> HeatOfNumbers(const Lottery &lottery, int draw);

// The two tests of the rule for one number, with the given scale S (the windows are
// Round(S/2) and Round(S/10) draws before `draw`).
bool IsHotNumber(const Lottery &lottery, int number, int draw, int scale);
bool IsColdNumber(const Lottery &lottery, int number, int draw, int scale);

// The classification of `count` consecutive analysed draws newestDraw, newestDraw-1, ...,
// newestDraw-count+1 (element 0 = newestDraw), each from the draws before it. Equal to calling
// ClassifyHotWarmCold for each, but the window counts slide from draw to draw instead of being
// rescanned (O(count*K + count*N)). An empty result for count <= 0.
std::vector<HotWarmCold> ClassifyHotWarmColdHistory(const Lottery &lottery, int newestDraw, int count);

// ---- the report

// Options of the report, read from PanelHotCold.
struct HotColdOptions {
    int okno = 21;        // seHotColdOkno: window W of the ball frequency table
    int history = 100;    // seHotColdHistory: depth H
    bool frequency = false; // checkHotColdFrequencyTable
    bool sort = false;      // checkHotColdSort
    bool markov = false;    // checkHotColdMarkov
    bool winCode = false;   // checkHotColdWinCode

    static HotColdOptions FromValues(const ControlValues &values);
};

// The whole report for the analysed draw `draw` (the window's next draw): the current
// classification, the Win.Total history and the option blocks, in this fixed order.
Report HotColdReport(const Lottery &lottery, Lang lang, int draw, const HotColdOptions &options);

// The report's bilingual texts, ids 180..205; empty for any other id.
QString HotColdText(int id, Lang lang);

// ---- the panel and the window's glue

constexpr int HotColdAnalysisMode = 2;
inline constexpr const char *HotColdCommand = "hotcold";

// PanelHotCold as data ("Hot. Warm. Cold." / "Горячие. Теплые. Холодные."): seHotColdOkno
// (1..9999, 21 in the form), seHotColdHistory (1..9999, 100), checkHotColdFrequencyTable,
// checkHotColdSort, checkHotColdMarkov, checkHotColdWinCode, with their labels.
const PanelDef &HotColdPanelDef();

// The value every Restart gives seHotColdOkno: MeanIntervalX10(1, 1) = Round(10*N/K) (72 for
// 5 of 36), clamped into the spin's range 1..9999; 21 (the form's value) without a lottery.
int HotColdOknoDefault(const Lottery &lottery);
