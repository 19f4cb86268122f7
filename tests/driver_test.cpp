#include <set>
#include <vector>

#include "testboard.h"

namespace {

struct statsline {
    char side;
    nodecount nodes, totalnodes;
    int movecount, movetime, totaltime;
};

class drivertest : public enginetest {
protected:
    static inline std::vector<statsline> shown;
    static inline std::vector<testboard> blinked; // the game's board while each move blinks
    static inline gamestate game;

    void SetUp() override
    {
        enginetest::SetUp();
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
        curplies = searchplies;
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

TEST_F(drivertest, ChoosemoveLeavesCellsAsItFoundIt)
{
    curplies = 3;
    int from = -1, to = -1;
    ASSERT_TRUE(choosemove('o', 3, randomgen, from, to));
    EXPECT_EQ(piecemove(from, to), piecemove(248, 214));
    EXPECT_EQ(nodes, 810);
    EXPECT_EQ(live(), initialposition());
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
    std::set<piecemove> drawn;
    for (int k = 0; k < 20000; ++k) {
        nodes = 7;
        int from = -1, to = -1;
        ASSERT_TRUE(choosemove('r', 0, gen, from, to));
        ASSERT_TRUE(legal.count({from, to})) << from << " to " << to;
        ASSERT_EQ(nodes, 0);
        drawn.insert({from, to});
    }
    EXPECT_EQ(drawn, legal);
    EXPECT_EQ(live(), b);
}

TEST_F(drivertest, RandomMovesRepeatFromTheSameGeneratorState)
{
    std::mt19937 first, second;
    for (int k = 0; k < 50; ++k) {
        int f1 = -1, t1 = -1, f2 = -1, t2 = -1;
        ASSERT_TRUE(choosemove('o', 0, first, f1, t1));
        ASSERT_TRUE(choosemove('o', 0, second, f2, t2));
        EXPECT_EQ(piecemove(f1, t1), piecemove(f2, t2));
    }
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
    setcells(b);
    curoptmovegen = true;
    int from = 77, to = 77;
    EXPECT_FALSE(choosemove('o', 3, randomgen, from, to));
    EXPECT_EQ(piecemove(from, to), piecemove(77, 77));
    EXPECT_EQ(live(), b);

    computerturn(0, 3, 3);
    game.cells = b;
    EXPECT_FALSE(computermove(game));
    EXPECT_EQ(game.cells, b);
    EXPECT_TRUE(blinked.empty());

    // Nothing to draw from at all: the random player gives up instead of
    // drawing for ever.
    const testboard hemmed = withpieces({4}, {21, 22, 38, 40});
    setcells(hemmed);
    EXPECT_FALSE(choosemove('o', 0, randomgen, from, to));
    EXPECT_EQ(live(), hemmed);
}

TEST_F(drivertest, ElapsedMillisecondsAcrossASecondBoundary)
{
    EXPECT_EQ(elapsedms(10, 900, 11, 50), 150);
    EXPECT_EQ(elapsedms(10, 900, 10, 900), 0);
    EXPECT_EQ(elapsedms(59, 999, 61, 0), 1001);
}

} // namespace
