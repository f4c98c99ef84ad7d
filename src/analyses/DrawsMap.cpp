// The draws map as data.
#include "analyses/DrawsMap.h"

#include "common/controls.h"
#include "common/history.h"

#include <algorithm>
#include <climits>

int DrawsMapScale(int lottoN)
{
    // Ranges of N: 40..50 gives 1, 30..39 gives 2, any other N (including 0 or negative) gives 0.
    // BuildDrawsMapGrid uses the result only to choose the cell size.
    if (lottoN >= 40 && lottoN <= 50) return 1;
    if (lottoN >= 30 && lottoN <= 39) return 2;
    return 0;
}

DrawsMapGrid BuildDrawsMapGrid(int lottoN)
{
    DrawsMapGrid g;
    // Without a lottery the grid gets 30 columns; ShowDrawsMap then finds columns != N and leaves
    // the map cleared.
    g.columns = lottoN > 0 ? lottoN : 30;
    const int scale = DrawsMapScale(lottoN);
    g.cellSize = scale == 1 || scale == 2 ? 20 : 14;
    return g;
}

DrawsMapContent ShowDrawsMap(const Lottery &lottery, const DrawsMapGrid &grid, int nextDraw, bool showNext)
{
    DrawsMapContent c;
    if (lottery.N <= 0 || grid.columns != lottery.N) return c;
    c.shown = true;
    for (int i = 0; i < DrawsMapRows; ++i) {
        // Row i shows draw nextDraw - 20 + i: row 0 is P-20, row 19 is P-1, row 20 is P.
        const qint64 d = qint64(nextDraw) + i - DrawsMapHistoryRows;
        // Clamped so that the row label fits an int even when nextDraw is near the ends of the int
        // range.
        c.rowDraw[size_t(i)] = int(std::clamp<qint64>(d, INT_MIN, INT_MAX));
        // Next rows keep their label but get no painted cells without "Show next".
        if (i >= DrawsMapHistoryRows && !showNext) continue;
        // Balls outside 1..columns are dropped, so no painted cell falls outside the grid.
        for (int b : GetDrawBalls(lottery, d))
            if (b >= 1 && b <= grid.columns) c.painted[size_t(i)].push_back(b);
    }
    return c;
}

const PanelDef &TiraMapPanelDef()
{
    static const PanelDef def{
        "PanelTiraMap", "Draws map.", "Карта тиражей.",
        {
            {.name = "checkTiraMapShowNext", .kind = CtlKind::Check, .def = "1", .eng = "Show next",
             .rus = "Показывать следующие"},
        }};
    return def;
}
