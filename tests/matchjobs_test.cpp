#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchjobs.h"
#include "matchtally.h"
#include "matchtesting.h"

// A match split into shards plays the same games as one run: the shards'
// tallies add up to the run's.
TEST(PlayGames, ShardsPlayTheGamesOfOneRun)
{
    matchsetup setup{.players = {notation("H3:2"), notation("H1")}, .maxmoves = 200};
    const auto run = [&](int first, int ngames, std::vector<gameresult> &games, matchtally &tally) {
        setup.firstgame = first;
        std::string error;
        ASSERT_TRUE(playgames(
            setup, ngames, 2,
            [&](int, const gameresult &g) {
                games.push_back(g);
                tally.add(g);
                return true;
            },
            [](int) {}, error))
            << error;
    };
    std::vector<gameresult> whole, shards;
    matchtally one, merged;
    run(1, 9, whole, one);
    // Shards cut through a pair (games 3 and 4) and end on a half pair.
    run(1, 3, shards, merged);
    run(4, 6, shards, merged);
    expectsamegames(whole, shards);
    EXPECT_EQ(merged.pairs, one.pairs);
    EXPECT_EQ(merged.halfpairs, one.halfpairs);
    EXPECT_EQ(one.halfpairs.size(), 1u); // game 9 waits for game 10
    EXPECT_EQ(merged.player[0].wins, one.player[0].wins);
    EXPECT_EQ(merged.player[1].nodes, one.player[1].nodes);
}

// Games shared out over workers are the games of one job, handed back in
// their order, whatever order the workers finish them in.
TEST(PlayGames, WorkersPlayTheSameGamesInTheSameOrder)
{
    const matchsetup setup{.players = {notation("H4:2"), notation("H1")}, .maxmoves = 120, .openingplies = 4, .seed = 5};
    constexpr int ngames = 7;
    std::vector<gameresult> byjobs[3];
    const int jobs[3] = {1, 3, 12};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("jobs " + std::to_string(jobs[k]));
        std::vector<int> order;
        int lastdone = 0;
        std::string error;
        ASSERT_TRUE(playgames(
            setup, ngames, jobs[k],
            [&](int n, const gameresult &g) {
                order.push_back(n);
                byjobs[k].push_back(g);
                return true;
            },
            [&](int done) {
                EXPECT_GE(done, lastdone);
                lastdone = done;
            },
            error))
            << error;
        EXPECT_EQ(order, std::vector<int>({1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(lastdone, ngames);
    }
    expectsamegames(byjobs[0], byjobs[1]);
    expectsamegames(byjobs[0], byjobs[2]);
    // Game n is the same game in a match of any length.
    std::vector<gameresult> three;
    std::string error;
    ASSERT_TRUE(playgames(
        setup, 3, 2,
        [&](int, const gameresult &g) {
            three.push_back(g);
            return true;
        },
        [](int) {}, error));
    expectsamegames(three, {byjobs[0].begin(), byjobs[0].begin() + 3});
    // Each game has its own random moves.
    EXPECT_NE(byjobs[0][0].played, byjobs[0][1].played);
}

// The caller can stop a match after any game: no later game is handed over.
TEST(PlayGames, StopsWhenTheCallerSaysSo)
{
    const matchsetup setup{.players = {notation("H3:1"), notation("H1")}, .maxmoves = 60};
    for (int jobs : {1, 3}) {
        SCOPED_TRACE("jobs " + std::to_string(jobs));
        std::vector<int> order;
        std::string error;
        EXPECT_FALSE(playgames(
            setup, 8, jobs,
            [&](int n, const gameresult &) {
                order.push_back(n);
                return n < 2;
            },
            [](int) {}, error));
        EXPECT_EQ(error, "");
        EXPECT_EQ(order, std::vector<int>({1, 2}));
    }
}
