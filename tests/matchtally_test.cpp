#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "matchtally.h"

TEST(MatchTally, AddsUpPlayersNotSides)
{
    using namespace std::chrono_literals;
    // Three pairs: the first player wins both games of the first, the
    // second game of the second pair is unfinished, and the third pair is
    // split; the colours swap in every even game, and Player 2's side wins
    // both games of the third pair.
    struct {
        int winner; // side
        int moves;
    } games[6] = {{0, 100}, {1, 121}, {0, 110}, {-1, 400}, {1, 90}, {1, 95}};
    matchtally t;
    for (int i = 0; i < 6; ++i)
        t.add({.number = i + 1,
               .swapped = (i + 1) % 2 == 0,
               .winner = games[i].winner,
               .moves = games[i].moves,
               .side = {{.moves = 10, .passes = 0, .nodes = 1000, .time = 2ms},
                        {.moves = 20, .passes = 1, .nodes = 3000, .time = 1ms}}});
    EXPECT_EQ(t.games, 6);
    // First player: wins games 1 (side 0), 2 (side 1, swapped), 3 and 6
    // (swapped); loses game 5.
    EXPECT_EQ(t.player[0].wins, 4);
    EXPECT_EQ(t.player[0].losses, 1);
    EXPECT_EQ(t.player[0].unfinished, 1);
    EXPECT_EQ(t.player[0].wonmoves, 100 + 121 + 110 + 95);
    EXPECT_EQ(t.player[1].wins, 1);
    EXPECT_EQ(t.player[1].losses, 4);
    EXPECT_EQ(t.player[1].wonmoves, 90);
    // Sides: Player 1 won games 1, 3; Player 2 games 2, 5, 6.
    EXPECT_EQ(t.sidewins[0], 2);
    EXPECT_EQ(t.sidewins[1], 3);
    EXPECT_EQ(t.unfinished, 1);
    // Each player had side 0 in three games and side 1 in three.
    for (const playertally &p : t.player) {
        EXPECT_EQ(p.chosen, 3 * 10 + 3 * 20);
        EXPECT_EQ(p.nodes, 3 * 1000 + 3 * 3000);
        EXPECT_EQ(p.microseconds, 3 * 2000 + 3 * 1000);
    }
    // Pairs by the first player's half points: 4 (two wins), 3 (a win and
    // a draw), 2 (a loss and a win).
    EXPECT_EQ(t.pairs, (pentanomial{0, 0, 1, 1, 1}));
    EXPECT_TRUE(t.halfpairs.empty());
    EXPECT_DOUBLE_EQ(firstplayerelo(t).score, 0.75);
    const elodifference f = firstmoveelo(t);
    EXPECT_EQ(f.wins, 2);
    EXPECT_EQ(f.losses, 3);
    EXPECT_EQ(f.draws, 1);
}

// A player's results from either side and over several opponents, and the
// figures made of them.
TEST(MatchTally, ResultsTurnAndAddUp)
{
    matchtally t;
    // Game 1 won by the first player, game 2 unfinished, game 3 lost: one
    // pair of three half points for the first player, and half a pair.
    for (const auto &[number, winner] : {std::pair{1, 0}, {2, -1}, {3, 1}})
        t.add({.number = number, .swapped = number % 2 == 0, .winner = winner, .end = gameend::won});
    const results first = t.of(0), second = t.of(1);
    EXPECT_EQ(first, (results{.wins = 1, .losses = 1, .unfinished = 1, .pairs = {0, 0, 0, 1, 0}}));
    EXPECT_EQ(second, (results{.wins = 1, .losses = 1, .unfinished = 1, .pairs = {0, 1, 0, 0, 0}}));
    EXPECT_EQ(~first, second);
    EXPECT_EQ(~~first, first);
    EXPECT_EQ(first.games(), 3);
    EXPECT_EQ(first.completepairs(), 1);
    EXPECT_DOUBLE_EQ(first.score(), 0.5);
    // The Elo comes from the pair, not from the games: 3/4 of the points.
    EXPECT_DOUBLE_EQ(first.elo().score, 0.75);

    results field = first;
    field += second;
    field += results{.wins = 2, .pairs = {0, 0, 0, 0, 1}};
    EXPECT_EQ(field, (results{.wins = 4, .losses = 2, .unfinished = 2, .pairs = {0, 1, 0, 1, 1}}));
    EXPECT_EQ(field.completepairs(), 3);
    EXPECT_DOUBLE_EQ(field.score(100), 62.5);

    // Without a complete pair, from the games one by one; without a game,
    // nothing.
    const results half{.wins = 1, .losses = 0, .unfinished = 1};
    EXPECT_DOUBLE_EQ(half.elo().score, 0.75);
    EXPECT_TRUE(std::isnan(results{}.elo().difference));
    EXPECT_TRUE(std::isnan(results{}.score()));
}

TEST(MatchTally, EloText)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        eloestimate elo;
        int decimals;
        const char *between, *text;
    } cases[] = {
        {{.difference = 190.849, .margin = 67.25}, 1, " +/- ", "+190.8 +/- 67.2"},
        {{.difference = -126.968, .margin = 67.207}, 0, " ± ", "-127 ± 67"},
        {{.difference = 0, .margin = 0}, 1, " +/- ", "+0.0 +/- 0.0"},
        {{.difference = inf, .margin = inf}, 1, " +/- ", "+inf +/- inf"},
        {{.difference = -inf, .margin = inf}, 0, " ± ", "-inf ± inf"},
        {{.difference = nan, .margin = nan}, 0, " ± ", "- ± -"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(elotext(c.elo, c.decimals, c.between), c.text);
}
