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

#include <array>

class ControlValues;
struct PanelDef;

// ---- core computation ----------------------------------------------------------------------

// GetDifferences(Combi, KeepLargest) for a lottery of N numbers. Empty if combi has fewer than
// two numbers. Otherwise the gaps |b[i+1] - b[i]| of the sorted copy; if its largest number is
// not above N, the wrap-around gap |b[0] + N - b[K-1]| is appended, all K gaps are sorted
// ascending and, unless keepLargest, the last (largest) is removed. If the largest number is
// above N, the K-1 neighbour gaps are returned as they are. (Every caller passes False.)
iArray GetDifferences(const iArray &combi, bool keepLargest, int lottoN);
// GetTiraDifferences(Tira): the differences of draw `tira`; empty for a missing draw.
iArray GetTiraDifferences(const Lottery &lottery, int tira);

// GetDifferenceZones(out Zone1, Zone2, Zone3): zone 1 = 1, 2, 3; zone 2 = 4, 5, 6, 7;
// zone 3 = 8, then every number 9..N (just [8] for N < 8). Each ascending.
using DifferenceZones = std::array<iArray, 3>;
DifferenceZones GetDifferenceZones(int lottoN);

// The zone of one difference value: 0 for 1..3, 1 for 4..7, 2 for 8 and 9..N; -1 for any other
// value (never counted). Equal to membership in GetDifferenceZones(lottoN).
inline int DifferenceZoneOf(int difference, int lottoN)
{
    if (difference >= 1 && difference <= 3) return 0;
    if (difference >= 4 && difference <= 7) return 1;
    if (difference == 8 || (difference >= 9 && difference <= lottoN)) return 2;
    return -1;
}

// The raw counts per zone, ci = CountMatches(differences, zone i) (each entry counted once per
// occurrence), not capped: the forecast's filter 06 compares them as they are.
std::array<int, 3> CountDifferencesInZones(const iArray &differences, const DifferenceZones &zones);

// GetDifferencesWinCode(Differences): the zone code [c1, c2, c3], each count outside 0..9
// replaced by -1; empty when differences is empty (a missing draw).
iArray GetDifferencesWinCode(const iArray &differences, const DifferenceZones &zones);
inline iArray GetDifferencesWinCode(const iArray &differences, int lottoN)
{
    return GetDifferencesWinCode(differences, GetDifferenceZones(lottoN));
}
// GetTiraDifferencesWinCode(Tira).
iArray GetTiraDifferencesWinCode(const Lottery &lottery, int tira);
// Integer form of a zone code for frequency tables: c1*100 + c2*10 + c3; -1 when the code has
// fewer than three entries or any entry is outside 0..9.
int DifferencesWinCodeInt(const iArray &code);
// Text form: three characters, a digit for 0..9 and "x" otherwise; "xxx" for fewer than three.
QString DifferencesWinCodeText(const iArray &code);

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
// CLI command: `differences`. Re-run: every control of the panel -> prRefreshResults.

// PanelDifference as data ("Differences." / "Разницы."): Label167 + seDifferenceHistory
// (1..2000, 100), checkDifferenceWinCode, checkDifferenceSource.
const PanelDef &DifferencePanelDef();
