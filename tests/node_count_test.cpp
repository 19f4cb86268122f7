// Node counts in 64 bits. On a crowded mid-game position a search without
// the speed options creates about thirty times more positions with every
// ply: 3.1e8 at five plies, beyond 2^32 at six and seven, which took the
// 32-bit counter negative. Such a search takes minutes, so the tests here
// run the same counting code past the 32-bit limit by starting the counters
// near it, and check the exact counts of shallower searches against the
// reference player.
#include <climits>
#include <type_traits>

#include "gamestate.h"
#include "reference.h"
#include "testboard.h"

namespace {

static_assert(std::is_same_v<decltype(searcher::nodes), nodecount> && sizeof(nodecount) == 8);
static_assert(std::is_same_v<decltype(choice::nodes), nodecount>);
static_assert(std::is_same_v<decltype(gamestate::nodes), nodecount>);
static_assert(std::is_same_v<std::remove_extent_t<decltype(gamestate::totalnodes)>, nodecount>);
static_assert(sizeof(reference::nodes) == 8);

// Player 2's pieces spread over the middle: Player 1, to move, has 97 moves
// with "Optimize Movegen" off, most of them chains of jumps.
testboard crowded()
{
    return withpieces({140, 142, 145, 158, 163, 179, 183, 194, 198, 213},
                      {87, 104, 106, 112, 130, 160, 161, 195, 199, 200});
}

constexpr nodecount nearlimit = INT_MAX - 40;

class nodecounttest : public enginetest {
protected:
    // Nodes of one bestmove by 'o' on the crowded position at plies with
    // the speed options as given, counted from start.
    nodecount searchfrom(nodecount start, int plies, bool options)
    {
        search.usesettings({.plies = plies, .optmovegen = options, .sortmoves = options, .bestmovefirst = options});
        search.nodes = start;
        char result[boardsize];
        search.bestmove(crowded().data(), 0, 'o', 3, result);
        return search.nodes;
    }

    static nodecount referencesearch(int plies)
    {
        reference::curplies = plies;
        reference::curoptmovegen = reference::cursortmoves = reference::curbestmovefirst = false;
        reference::nodes = 0;
        char result[boardsize];
        reference::bestmove(crowded().data(), 0, 'o', 3, result);
        return reference::nodes;
    }
};

TEST_F(nodecounttest, CrowdedPositionExactCounts)
{
    const nodecount expected[] = {97, 6621, 265715};
    for (int plies = 1; plies <= 3; ++plies) {
        SCOPED_TRACE(plies);
        EXPECT_EQ(searchfrom(0, plies, false), expected[plies - 1]);
        EXPECT_EQ(referencesearch(plies), expected[plies - 1]);
    }
    // Some positions two plies down have more than 100 moves: both count
    // the first 100 alone.
    EXPECT_GT(boxes, 0);
}

// Every place that adds to the counter goes on past 2^31 - 1: the levels
// above the leaves, the last level, and the last level's counts taken over
// from two plies up (ordering on, three plies and more).
TEST_F(nodecounttest, SearchCountsPastTheThirtyTwoBitLimit)
{
    const struct {
        int plies;
        bool options;
    } cases[] = {{1, false}, {2, false}, {3, false}, {3, true}, {4, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.plies << " plies, options " << c.options);
        const nodecount fromzero = searchfrom(0, c.plies, c.options);
        EXPECT_EQ(searchfrom(nearlimit, c.plies, c.options), nearlimit + fromzero);
        EXPECT_GT(nearlimit + fromzero, INT_MAX);
    }
}

// The game's totals of a side, which the commentary shows.
TEST(drivercount, GameTotalsPastTheThirtyTwoBitLimit)
{
    gamestate game{{.computerpiece = 'o'}, ::game(crowded(), 0)};
    game.totalnodes[0] = nearlimit;
    std::mt19937 gen;
    const choice r = choosefor(*playerof("H4:2,noopt,nosort,nobest"), game.cells(), 'o', gen);
    ASSERT_GE(r.move.from, 0);
    playcomputermove(game, r.move, r.nodes);
    countcomputermove(game, 0);
    EXPECT_EQ(game.nodes, 6621);
    EXPECT_EQ(game.totalnodes[0], nearlimit + 6621);
}

} // namespace
