// Where the board view draws the cells.
#include <algorithm>

#include <gtest/gtest.h>

#include "boardgeometry.h"
#include "testboard.h"

namespace {

TEST(boardgeometry, CellxyGivesTheTopLeftCornerOfTheBox)
{
    // The cases fit x = 142 + 24·column − 12·row and y = 12 + 24·row, with row = index / 17 and
    // column = index % 17; 144 is row 8, column 8, so x = 142 + 192 − 96 = 238 and y = 204.
    struct {
        int index, x, y;
    } const cases[] = {
        {4, 238, 12},  {144, 238, 204}, {284, 238, 396}, {68, 94, 108},
        {220, 382, 300}, {0, 142, 12},  {272, -50, 396},
    };
    for (const auto &c : cases) {
        int x = 0, y = 0;
        cellxy(c.index, x, y);
        EXPECT_EQ(x, c.x) << "index " << c.index;
        EXPECT_EQ(y, c.y) << "index " << c.index;
    }
}

TEST(boardgeometry, BoxesOfTheStarLieWithinTheBoardImage)
{
    int minx = 1000, maxx = -1000, miny = 1000, maxy = -1000;
    for (int i = 0; i < boardsize; ++i) {
        int x = 0, y = 0;
        cellxy(i, x, y);
        // −50 is row 16, column 0, and 526 is row 0, column 16, the extremes of any cell.
        EXPECT_GE(x, -50);
        EXPECT_LE(x, 526);
        if (!isstarcell(i))
            continue;
        minx = std::min(minx, x);
        maxx = std::max(maxx, x);
        miny = std::min(miny, y);
        maxy = std::max(maxy, y);
    }
    EXPECT_EQ(minx, 94);
    EXPECT_EQ(maxx, 382);
    EXPECT_EQ(miny, 12);
    EXPECT_EQ(maxy, 396);
}

} // namespace
