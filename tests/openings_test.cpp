/*
 * Checks the built-in opening suite: fifty openings, each replaying legally from the initial
 * position to a position that is not over, and no two ending on the same board.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "board.h"
#include "matchtesting.h"
#include "openings.h"
#include "rules.h"

TEST(OpeningSuite, EveryOpeningIsLegalAndNew)
{
    const auto suite = openingsuite();
    EXPECT_EQ(suite.size(), 50u);
    std::set<std::string> positions;
    for (std::size_t k = 0; k < suite.size(); ++k) {
        SCOPED_TRACE("opening " + std::to_string(k + 1));
        const std::vector<piecemove> moves(std::begin(suite[k].moves), std::end(suite[k].moves));
        char board[boardsize];
        ASSERT_TRUE(replay(moves, board));
        EXPECT_FALSE(gameover(board));
        // Keying the set by the whole board makes a repeated position fail its insert.
        EXPECT_TRUE(positions.insert(std::string(board, boardsize)).second);
    }
}
