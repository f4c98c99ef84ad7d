// The draws map as data: the grid's size per lottery and what it shows around the next draw.
#include "analyses/DrawsMap.h"
#include "test_lottery.h"

#include "common/history.h"

#include <gtest/gtest.h>

using namespace testlot;

TEST(DrawsMap, GridSizePerLottery)
{
    const struct {
        int N, scale, columns, cell;
    } cases[] = {{36, 2, 36, 20}, {30, 2, 30, 20}, {39, 2, 39, 20}, {40, 1, 40, 20}, {45, 1, 45, 20},
                 {50, 1, 50, 20}, {52, 0, 52, 14}, {80, 0, 80, 14}, {29, 0, 29, 14}, {0, 0, 30, 14}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.N);
        EXPECT_EQ(DrawsMapScale(c.N), c.scale);
        const DrawsMapGrid g = BuildDrawsMapGrid(c.N);
        EXPECT_EQ(g.columns, c.columns);
        EXPECT_EQ(g.cellSize, c.cell);
    }
}

TEST(DrawsMap, RowsAroundTheNextDraw)
{
    const Lottery l = RandomLottery(5, 36, 40, 9, 101); // draws 101 .. 140
    const DrawsMapGrid g = BuildDrawsMapGrid(36);

    // Next draw = NextDrawMax: row 19 is the last draw, rows 20..29 stay unpainted.
    const DrawsMapContent last = ShowDrawsMap(l, g, l.nextDrawMax, true);
    ASSERT_TRUE(last.shown);
    EXPECT_EQ(last.rowDraw[19], 140);
    EXPECT_EQ(last.rowDraw[0], 121);
    EXPECT_EQ(last.rowDraw[29], 150);
    EXPECT_EQ(last.painted[19], GetDrawBalls(l, 140));
    for (int i = 20; i < 30; ++i) EXPECT_TRUE(last.painted[size_t(i)].empty());

    // Next draw 5 above the first: rows 0..14 are draws before the file, labelled, unpainted.
    const DrawsMapContent early = ShowDrawsMap(l, g, 106, true);
    EXPECT_EQ(early.rowDraw[0], 86);
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(early.painted[size_t(i)].empty()) << i;
    EXPECT_EQ(early.painted[15], GetDrawBalls(l, 101));
    EXPECT_EQ(early.painted[20], GetDrawBalls(l, 106)); // the next draw itself, with "Show next"
    EXPECT_EQ(early.painted[29], GetDrawBalls(l, 115));
    // Without "Show next" the next rows keep their labels but no colour.
    const DrawsMapContent hidden = ShowDrawsMap(l, g, 106, false);
    EXPECT_EQ(hidden.rowDraw[25], 111);
    for (int i = 20; i < 30; ++i) EXPECT_TRUE(hidden.painted[size_t(i)].empty());
    EXPECT_EQ(hidden.painted[19], early.painted[19]);

    // A grid built for another N shows nothing.
    EXPECT_FALSE(ShowDrawsMap(l, BuildDrawsMapGrid(45), 120, true).shown);
    EXPECT_FALSE(ShowDrawsMap(Lottery{}, BuildDrawsMapGrid(0), 1, true).shown);
}
