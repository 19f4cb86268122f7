/*
 * Checks the board's basic tables and helpers: the initial letters, a fresh and a built gamestate,
 * the camp lists, which indices are star holes, neighbour arithmetic, and copyboard's exact
 * extent.
 */
#include <algorithm>
#include <cstring>

#include "gamestate.h"
#include "testboard.h"

namespace {

using boardtest = testing::Test;

TEST_F(boardtest, InitialPositionHasTheCampsFilledAndTheRestOfTheStarEmpty)
{
    char cells[boardsize];
    // Any cell that initboard leaves unwritten stays 'x' and breaks the counts below.
    std::memset(cells, 'x', boardsize);
    initboard(cells);

    EXPECT_EQ(tolive(cells), initialposition());
    // 10 + 10 + 101 + 168 = 289: every cell is accounted for, and the 101 empty holes are the
    // star's 121 less the two camps.
    EXPECT_EQ(std::count(cells, cells + boardsize, 'r'), 10);
    EXPECT_EQ(std::count(cells, cells + boardsize, 'o'), 10);
    EXPECT_EQ(std::count(cells, cells + boardsize, 'c'), 101);
    EXPECT_EQ(std::count(cells, cells + boardsize, '0'), 168);
}

// The game as the window starts it: the initial position, Player 1 to
// move, nothing selected, every flag clear, no statistics; and one line
// builds any other.
TEST_F(boardtest, AGameStartsFromTheInitialPositionWithNothingSelected)
{
    const gamestate start;
    const clickstate clicks;
    EXPECT_EQ(start.cells(), initialposition());
    EXPECT_EQ(start.currentplayer(), 0);
    EXPECT_EQ(start.humanpiece, 0);
    EXPECT_EQ(start.computerpiece, 0);
    EXPECT_EQ(clicks.selectedcell, -1);
    EXPECT_EQ(clicks.fromcell, -1);
    EXPECT_FALSE(clicks.acceptclicks || clicks.pieceselected || clicks.humanmoved ||
                 start.gameinprogress || start.paused);
    EXPECT_EQ(start.nodes + start.movetime + start.totalnodes[0] + start.totalnodes[1] +
                  start.movecount[0] + start.movecount[1] + start.totaltime[0] + start.totaltime[1],
              0);

    const testboard b = withpieces({144}, {127});
    // Sets paused in the first base through a designated initializer, with a board holding one
    // piece at 144 and one at 127, and player 1 to move.
    const gamestate built{{.paused = true}, game(b, 1)};
    EXPECT_EQ(built.cells(), b);
    EXPECT_EQ(built.currentplayer(), 1);
    EXPECT_TRUE(built.paused);
    EXPECT_NE(built, start);
    EXPECT_EQ(gamestate(built), built);
}

TEST_F(boardtest, CampTablesListTheTopAndBottomPoints)
{
    EXPECT_TRUE(std::equal(topcamp, topcamp + 10, topcampcells));
    EXPECT_TRUE(std::equal(bottomcamp, bottomcamp + 10, bottomcampcells));
}

TEST_F(boardtest, InstarHoldsForExactlyThe121HolesOfTheStar)
{
    int holes = 0;
    for (int i = 0; i < boardsize; ++i) {
        EXPECT_EQ(instar(i), isstarcell(i)) << "index " << i;
        holes += instar(i);
    }
    EXPECT_EQ(holes, 121);
}

TEST_F(boardtest, NextcellAddsTheDirectionsOffsetWithoutRangeTest)
{
    // From 144 the six directions add −18, −17, +1, +18, +17 and −1; 4 + (−18) gives −14 and 284 +
    // 18 gives 302, both past the array, returned unchecked; directions outside 1 to 6 give −1.
    struct {
        int index, direction, expected;
    } const cases[] = {
        {144, 1, 126}, {144, 2, 127}, {144, 3, 145}, {144, 4, 162}, {144, 5, 161},
        {144, 6, 143}, {4, 1, -14},   {284, 4, 302}, {144, 0, -1},  {144, 7, -1},
        {144, -1, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nextcell(c.index, c.direction), c.expected)
            << "nextcell(" << c.index << ", " << c.direction << ")";
}

// A step or a jump that runs off the end of a grid row must land outside the
// star or outside the array, so that the rules need no column test.
TEST_F(boardtest, StepsAndJumpsNeverWrapOntoAnotherRowOfTheStar)
{
    // Row and column change of one step in each direction 1 to 6 on the 17-wide grid; direction 1
    // is −1 row and −1 column, which is −18.
    const int drow[7] = {0, -1, -1, 0, 1, 1, 0};
    const int dcolumn[7] = {0, -1, 0, 1, 1, 0, -1};
    for (int i = 0; i < boardsize; ++i) {
        if (!isstarcell(i))
            continue;
        for (int d = 1; d <= 6; ++d) {
            int n = i;
            for (int distance = 1; distance <= 2; ++distance) {
                n = nextcell(n, d);
                // Landings outside the array or star are skipped; one on the star must have moved
                // exactly distance times the step in row and column, so a wrap onto another row
                // fails.
                if (n < 0 || n >= boardsize || !isstarcell(n))
                    continue;
                EXPECT_EQ(n / 17 - i / 17, distance * drow[d]) << i << " direction " << d;
                EXPECT_EQ(n % 17 - i % 17, distance * dcolumn[d]) << i << " direction " << d;
            }
        }
    }
}

TEST_F(boardtest, CopyboardCopiesExactly289Letters)
{
    // One guard byte on each side of each buffer; copying into the middle shows any write past the
    // 289 letters.
    char source[boardsize + 2], destination[boardsize + 2];
    std::memset(source, 'x', sizeof source);
    std::memset(destination, '#', sizeof destination);
    copyboard(source + 1, destination + 1);
    EXPECT_EQ(destination[0], '#');
    EXPECT_EQ(destination[boardsize + 1], '#');
    EXPECT_EQ(std::count(destination + 1, destination + 1 + boardsize, 'x'), boardsize);

    const testboard other = withpieces({144}, {127});
    testboard copy{};
    copyboard(other.data(), copy.data());
    EXPECT_EQ(copy, other);
}

} // namespace
