#pragma once
// Roots (research, "Корни"): the root of a number x at draw d is how many of x-1, x and x+1 (on
// the circle 1..N, so 1 and N are neighbours) were drawn in draw d-1; a draw's roots are the
// roots of its K numbers, sorted ascending. The report lists the last twenty draws before the
// next draw with their numbers and roots.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"

struct PanelDef;

// GetRootsTable(d): N entries, entry x-1 = how many of x-1, x, x+1 are among the numbers of draw
// d-1 (x-1 = N for x = 1, x+1 = 1 for x = N); all 0 when draw d-1 is not in the table.
iArray GetRootsTable(const Lottery &lottery, int draw);
// GetDrawRoots(Numbers, Table): the table entry of each number (0 for a number outside 1..N),
// sorted ascending.
iArray GetDrawRoots(const iArray &numbers, const iArray &table);

// PrintRootsReport for the next draw `draw`: texts by language; the caret goes to the top.
Report RootsReport(const Lottery &lottery, Lang lang, int draw);

// menuKorni: neither the analysis mode nor the next-draw limit changes; PanelMain +
// PanelShowResult + PanelKorni. btnKorniShow prints the report.
inline constexpr const char *RootsCommand = "roots";

// PanelKorni as data ("Корни" in both languages).
const PanelDef &KorniPanelDef();
