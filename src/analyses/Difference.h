#pragma once
// Differences and zone codes (unit Difference, analysis mode 13).
//
// The K numbers of a draw sit on the circle 1..N; of the K gaps between neighbours (the last
// one wrapping from the largest number round to the smallest) the largest is dropped and the
// other K-1, ascending, are the draw's differences. Each difference lies in one of three fixed
// zones (1..3, 4..7, 8..N); the three counts form the zone code, a WinCode.
// Example, 6 of 45: 3 11 12 25 30 41 -> differences 1 5 7 8 11 -> zone code [1, 2, 2] ("122").
//
// GetDifferences, GetDifferenceZones and the zone-code counting are shared with the forecast's
// filter 06, which applies them to every candidate combination.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"
#include "common/combi_counters.h"

class ControlValues;
struct PanelDef;

// ---- core computation ----------------------------------------------------------------------
// GetDifferences(combi, lottoN, keepLargest), GetDifferenceZones(lottoN) and
// GetDifferencesWinCode(differences, zones), the zone-code counting, are the forecast's combination
// counters (common/combi_counters.h): one copy serves the filter and this report.

// GetTiraDifferences(Tira): the differences of draw `tira` (largest gap dropped); empty for a
// missing draw.
iArray GetTiraDifferences(const Lottery &lottery, int tira);
// GetTiraDifferencesWinCode(Tira): the zone code of draw `tira`; empty for a missing draw.
iArray GetTiraDifferencesWinCode(const Lottery &lottery, int tira);
// Integer form of a zone code for frequency tables: c1*100 + c2*10 + c3; -1 when the code has
// fewer than three entries or any entry is outside 0..9. (Text form: WinCodeToText.)
int DifferencesWinCodeInt(const iArray &code);

// ---- options, report, panel ------------------------------------------------------------------

struct DifferenceOptions {
    int history = 100;     // seDifferenceHistory, 1..2000 (H)
    bool winCode = false;  // checkDifferenceWinCode: zone-code history and its frequency
    bool source = false;   // checkDifferenceSource: frequency of single differences, zones
    static DifferenceOptions FromValues(const ControlValues &values);
};

// PrintDifferences: the whole report for the analysed draw `draw`.
Report DifferencesReport(const Lottery &lottery, Lang lang, int draw, const DifferenceOptions &options);

// The report's bilingual texts (ids 1..20, see Difference.cpp); empty for any other id.
QString DifferenceText(int id, Lang lang);

// ---- the panel and the window's glue

constexpr int DifferenceAnalysisMode = 13; // menuDifference; NextDrawMax limits seNextTira
// Re-run: every control of the panel -> prRefreshResults.
// CLI command and report name (shell/reports.cpp, cli/commands.cpp).
inline constexpr const char *DifferenceCommand = "differences";

// PanelDifference as data ("Differences." / "Разницы."): Label167 + seDifferenceHistory
// (1..2000, 100), checkDifferenceWinCode, checkDifferenceSource.
const PanelDef &DifferencePanelDef();
