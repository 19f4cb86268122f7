#include <set>
#include <vector>

#include "testboard.h"

namespace {

struct statsline {
    char side;
    nodecount nodes, totalnodes;
    int movecount, movetime, totaltime;
};

class drivertest : public windowtest {
protected:
    static inline std::vector<statsline> shown;
    static inline std::vector<testboard> blinked; // the game's board while each move blinks
    static inline gamestate game;

    void SetUp() override
    {
        windowtest::SetUp();
        shown.clear();
        blinked.clear();
        game = gamestate{};
        hooks.blinkmove = [] { blinked.push_back(game.cells); };
        hooks.showstats = [](char side, nodecount n, nodecount total, int count, int time,
                             int totaltime) {
            shown.push_back({side, n, total, count, time, totaltime});
        };
    }

    static void computerturn(int player, int heuristicsetting, int searchplies)
    {
        game.currentplayer = player;
        game.computerpiece = sideletter(player);
        heuristic[player] = heuristicsetting;
        plies[player] = searchplies;
    }
};

TEST_F(drivertest, ComputermoveAppliesExactlyTheSearchedMove)
{
    computerturn(0, 3, 3);
    ASSERT_TRUE(computermove(game));

    const testboard expected = moved(initialposition(), 248, 214);
    EXPECT_EQ(game.cells, expected) << "whatever the search left in cells";
    EXPECT_EQ(game.movefrom, 248);
    EXPECT_EQ(game.moveto, 214);
    EXPECT_EQ(game.nodes, 810);
    ASSERT_EQ(blinked.size(), 1u);
    EXPECT_EQ(blinked[0], expected) << "the move is applied before it blinks";

    EXPECT_EQ(game.totalnodes[0], 810);
    EXPECT_EQ(game.movecount[0], 1);
    EXPECT_EQ(game.totaltime[0], game.movetime);
    EXPECT_GE(game.movetime, 0);
    EXPECT_EQ(game.totalnodes[1] + game.movecount[1] + game.totaltime[1], 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].side, 'o');
    EXPECT_EQ(shown[0].nodes, 810);
    EXPECT_EQ(shown[0].totalnodes, 810);
    EXPECT_EQ(shown[0].movecount, 1);
    EXPECT_EQ(shown[0].movetime, game.movetime);
    EXPECT_EQ(shown[0].totaltime, game.movetime);
}

TEST_F(drivertest, StatisticsAccumulateForTheMoverOnly)
{
    nodecount sumnodes = 0;
    int sumtime = 0;
    for (int searchplies : {1, 2, 3}) {
        computerturn(1, 3, searchplies);
        const testboard before = game.cells;
        ASSERT_TRUE(computermove(game));
        EXPECT_EQ(movebetween(before.data(), game.cells.data()), piecemove(game.movefrom, game.moveto));
        sumnodes += game.nodes;
        sumtime += game.movetime;
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().side, 'r');
        EXPECT_EQ(shown.back().nodes, game.nodes);
        EXPECT_EQ(shown.back().totalnodes, sumnodes);
        EXPECT_EQ(shown.back().totaltime, sumtime);
    }
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.back().movecount, 3);
    EXPECT_EQ(game.totalnodes[1], sumnodes);
    EXPECT_EQ(game.movecount[1], 3);
    EXPECT_EQ(game.totaltime[1], sumtime);
    EXPECT_EQ(game.totalnodes[0] + game.movecount[0] + game.totaltime[0], 0);
}

TEST_F(drivertest, ChoosemoveLeavesItsBoardAsItFoundIt)
{
    const testboard b = initialposition();
    searcher search;
    const searchresult r = search.choosemove(b.data(), 'o', playersettings{}, randomgen);
    EXPECT_EQ(r.move, piecemove(248, 214));
    EXPECT_EQ(r.nodes, 810);
    EXPECT_EQ(search.nodes, 810);
    EXPECT_EQ(r.overflows, 0);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(b, initialposition());
}

// r on 231 stands in o's camp with 232 free: the searched moves leave out
// 231-232 and the backward steps, a random move may be any of them.
TEST_F(drivertest, RandomMoveIsAnyLegalMoveOfAnyPiece)
{
    const testboard b = withpieces({230, 233, 248, 249, 250, 266, 267, 284, 140, 141},
                                   {231, 4, 21, 22, 38, 39, 40, 55, 56, 57});
    const std::vector<piecemove> moves = legalmoves(b, 'r');
    const std::set<piecemove> legal(moves.begin(), moves.end());
    ASSERT_TRUE(legal.count({231, 232}) && legal.count({231, 213}));

    std::mt19937 gen;
    searcher search;
    std::set<piecemove> drawn;
    for (int k = 0; k < 20000; ++k) {
        search.nodes = 7;
        const searchresult r = search.choosemove(b.data(), 'r', {.heuristic = 0}, gen);
        ASSERT_TRUE(legal.count(r.move)) << r.move.from << " to " << r.move.to;
        ASSERT_EQ(r.nodes, 0);
        ASSERT_EQ(search.nodes, 0);
        drawn.insert(r.move);
    }
    EXPECT_EQ(drawn, legal);
}

TEST_F(drivertest, RandomMovesRepeatFromTheSameGeneratorState)
{
    std::mt19937 first, second;
    searcher search;
    for (int k = 0; k < 50; ++k)
        EXPECT_EQ(search.choosemove(initialposition().data(), 'o', {.heuristic = 0}, first).move,
                  search.choosemove(initialposition().data(), 'o', {.heuristic = 0}, second).move);
}

TEST_F(drivertest, RandomComputerMoveCountsNoNodes)
{
    computerturn(1, 0, 3);
    ASSERT_TRUE(computermove(game));
    EXPECT_EQ(game.nodes, 0);
    EXPECT_EQ(movebetween(initialposition().data(), game.cells.data()), piecemove(game.movefrom, game.moveto));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].nodes, 0);
    EXPECT_EQ(shown[0].totalnodes, 0);
    EXPECT_EQ(game.movecount[1], 1);
}

TEST_F(drivertest, SideWithoutAMoveLeavesTheBoardAlone)
{
    // With Optimize Movegen a full goal camp has nowhere to go.
    const testboard b = withpieces({4, 21, 22, 38, 39, 40, 55, 56, 57, 58},
                                   {140, 141, 142, 143, 144, 145, 146, 147, 148, 157});
    searcher search;
    const searchresult r = search.choosemove(b.data(), 'o', playersettings{}, randomgen);
    EXPECT_EQ(r.move, piecemove(-1, -1));
    EXPECT_FALSE(r.stopped);

    computerturn(0, 3, 3);
    game.cells = b;
    EXPECT_FALSE(computermove(game));
    EXPECT_EQ(game.cells, b);
    EXPECT_TRUE(blinked.empty());

    // Nothing to draw from at all: the random player gives up instead of
    // drawing for ever.
    const testboard hemmed = withpieces({4}, {21, 22, 38, 40});
    EXPECT_EQ(search.choosemove(hemmed.data(), 'o', {.heuristic = 0}, randomgen).move, piecemove(-1, -1));
}

TEST_F(drivertest, ElapsedMillisecondsAcrossASecondBoundary)
{
    EXPECT_EQ(elapsedms(10, 900, 11, 50), 150);
    EXPECT_EQ(elapsedms(10, 900, 10, 900), 0);
    EXPECT_EQ(elapsedms(59, 999, 61, 0), 1001);
}

} // namespace
