#pragma once
// The draws map (unit TiraMap, analysis mode 1): a grid with one column per lottery number and
// one row per draw, the drawn numbers painted green. Rows 0..19 are the 20 draws before the next
// draw P (P-20 .. P-1, the newest at the bottom of the block); rows 20..29 are the draws
// P .. P+9, painted only with "Show next".
//
// This unit holds what the map shows as plain data (no painting): the grid's size, fixed by the
// lottery and rebuilt only by Restart, and the content for a next draw. The picture is painted
// from it by picture/drawsmap_paint.h, for the window and for drawmancer-cli alike.
#include "common/lottery.h"
#include "common/types.h"

#include <array>

struct PanelDef;

constexpr int DrawsMapRows = 30;
constexpr int DrawsMapHistoryRows = 20;

// 1 when 40 <= N <= 50, 2 when 30 <= N <= 39, 0 otherwise.
int DrawsMapScale(int lottoN);

// The grid built for a lottery: C = N columns (30 when N <= 0) of S x S cells, S = 20 pixels
// when DrawsMapScale is 1 or 2 (30 <= N <= 50), else 14. Cell (i, j) lies at left
// 50 + j * (S + 1), top S + i * (S + 1).
struct DrawsMapGrid {
    int columns = 30;
    int cellSize = 14;
    bool operator==(const DrawsMapGrid &) const = default;
};
DrawsMapGrid BuildDrawsMapGrid(int lottoN);

// What the grid shows for a next draw (ShowDrawsMap). `shown` is false when the grid does not
// have exactly N columns (built for another lottery, or no lottery): the map then stays cleared
// (white numbered history cells, empty next rows, no row labels).
struct DrawsMapContent {
    bool shown = false;
    std::array<int, DrawsMapRows> rowDraw{};     // the draw number of each row (its label)
    std::array<iArray, DrawsMapRows> painted;    // painted columns of each row, 1-based, file order
};
DrawsMapContent ShowDrawsMap(const Lottery &lottery, const DrawsMapGrid &grid, int nextDraw, bool showNext);

// The window's glue: menuTiraMap sets mode 1 and shows the map; prRefreshResults in mode 1 (every
// change of seNextTira) and checkTiraMapShowNext repaint it; Restart rebuilds the grid.
constexpr int DrawsMapAnalysisMode = 1;
inline constexpr const char *DrawsMapCommand = "drawsmap";

// PanelTiraMap's one option as data, so the command line takes it by name: checkTiraMapShowNext
// ("Show next" / "Показывать следующие", checked at start). The map itself is a picture.
const PanelDef &TiraMapPanelDef();
