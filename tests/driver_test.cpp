#include <set>
#include <vector>

#include "gamestate.h"
#include "testboard.h"

namespace {

class drivertest : public testing::Test {
protected:
    std::mt19937 gen;

    // One computer move of game for the side to move, as the window plays
    // it: the search on a copy of the board, then the move, then its count,
    // then the turn handed over.
    bool computerturn(gamestate &game, const playersettings &settings, int movetime = 7)
    {
        game.computerpiece = sideletter(game.currentplayer());
        const testboard copy = game.cells();
        const choice r = choosefor(*makeplayer(settings), copy, game.computerpiece, gen);
        if (r.move.from < 0)
            return false;
        playcomputermove(game, r.move, r.nodes);
        countcomputermove(game, movetime);
        game.moved = false;
        return true;
    }

    // The game of board with side to move, its statistics as they were.
    static void tomove(gamestate &game, int side) { game.game = ::game(game.cells(), side); }
};

TEST_F(drivertest, ComputerMoveAppliesExactlyTheSearchedMoveAndCountsIt)
{
    gamestate game;
    ASSERT_TRUE(computerturn(game, playersettings{}, 12));

    EXPECT_EQ(game.cells(), moved(initialposition(), 248, 214));
    EXPECT_EQ(game.movefrom, 248);
    EXPECT_EQ(game.moveto, 214);
    EXPECT_EQ(game.nodes, 810);
    EXPECT_EQ(game.movetime, 12);
    EXPECT_EQ(game.totalnodes[0], 810);
    EXPECT_EQ(game.movecount[0], 1);
    EXPECT_EQ(game.totaltime[0], 12);
    EXPECT_EQ(game.totalnodes[1] + game.movecount[1] + game.totaltime[1], 0);
}

// The move is on the board before it is counted: the window blinks it in
// between, and a Start during the blink drops it uncounted.
TEST_F(drivertest, PlayingAMoveCountsNothingYet)
{
    gamestate game{{.computerpiece = 'o', .totalnodes = {5, 6}, .movecount = {1, 2}}, ::game()};
    const gamestate before = game;
    playcomputermove(game, {248, 214}, 810);
    EXPECT_EQ(game.cells(), moved(initialposition(), 248, 214));
    EXPECT_EQ(piecemove(game.movefrom, game.moveto), piecemove(248, 214));
    EXPECT_EQ(game.nodes, 810);
    EXPECT_EQ(game.movecount[0], before.movecount[0]);
    EXPECT_EQ(game.totalnodes[0], before.totalnodes[0]);
}

TEST_F(drivertest, StatisticsAccumulateForTheMoverOnly)
{
    gamestate game;
    nodecount sumnodes = 0;
    int sumtime = 0;
    for (int searchplies : {1, 2, 3}) {
        tomove(game, 1);
        const testboard before = game.cells();
        ASSERT_TRUE(computerturn(game, {.plies = searchplies}, searchplies * 10));
        EXPECT_EQ(movebetween(before.data(), game.cells().data()), piecemove(game.movefrom, game.moveto));
        sumnodes += game.nodes;
        sumtime += game.movetime;
        EXPECT_EQ(game.totalnodes[1], sumnodes);
        EXPECT_EQ(game.totaltime[1], sumtime);
    }
    EXPECT_EQ(game.movecount[1], 3);
    EXPECT_EQ(game.totalnodes[0] + game.movecount[0] + game.totaltime[0], 0);
}

TEST_F(drivertest, ChooseReadsAndWritesNothingButItsArguments)
{
    const game g;
    const std::unique_ptr<player> computer = playerof("H4:3");
    const choice r = computer->choose(g, {.depth = 3}, gen, nostop());
    EXPECT_EQ(r.move, piecemove(248, 214));
    EXPECT_EQ(r.nodes, 810);
    EXPECT_EQ(r.overflows, 0);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(g, game());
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

    const std::unique_ptr<player> random = playerof("H1");
    std::set<piecemove> drawn;
    for (int k = 0; k < 20000; ++k) {
        const choice r = choosefor(*random, b, 'r', gen);
        ASSERT_TRUE(legal.count(r.move)) << r.move.from << " to " << r.move.to;
        ASSERT_EQ(r.nodes, 0);
        drawn.insert(r.move);
    }
    EXPECT_EQ(drawn, legal);
}

TEST_F(drivertest, RandomMovesRepeatFromTheSameGeneratorState)
{
    std::mt19937 first, second;
    const std::unique_ptr<player> random = playerof("H1");
    for (int k = 0; k < 50; ++k)
        EXPECT_EQ(choosefor(*random, initialposition(), 'o', first).move,
                  choosefor(*random, initialposition(), 'o', second).move);
}

TEST_F(drivertest, RandomComputerMoveCountsNoNodes)
{
    gamestate game;
    tomove(game, 1);
    ASSERT_TRUE(computerturn(game, {.heuristic = playerkind::random}));
    EXPECT_EQ(game.nodes, 0);
    EXPECT_EQ(movebetween(initialposition().data(), game.cells().data()),
              piecemove(game.movefrom, game.moveto));
    EXPECT_EQ(game.totalnodes[1], 0);
    EXPECT_EQ(game.movecount[1], 1);
}

TEST_F(drivertest, SideWithoutAMoveLeavesTheGameAlone)
{
    // With Optimize Movegen a full goal camp has nowhere to go.
    const testboard b = withpieces({4, 21, 22, 38, 39, 40, 55, 56, 57, 58},
                                   {140, 141, 142, 143, 144, 145, 146, 147, 148, 157});
    const choice r = choosefor(*playerof("H4:3"), b, 'o', gen);
    EXPECT_EQ(r.move, piecemove(-1, -1));
    EXPECT_FALSE(r.stopped);

    gamestate game{{}, ::game(b, 0)};
    const gamestate before = game;
    EXPECT_FALSE(computerturn(game, playersettings{}));
    game.computerpiece = before.computerpiece;
    EXPECT_EQ(game, before);

    // Nothing to draw from at all: the random player gives up instead of
    // drawing for ever.
    const testboard hemmed = withpieces({4}, {21, 22, 38, 40});
    EXPECT_EQ(choosefor(*playerof("H1"), hemmed, 'o', gen).move, piecemove(-1, -1));
}

} // namespace
