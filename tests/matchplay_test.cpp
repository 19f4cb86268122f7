#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "board.h"
#include "matchplay.h"
#include "matchtesting.h"
#include "openings.h"
#include "rules.h"

namespace {

std::vector<gameresult> playmatch(const char *p1, const char *p2, int games, int maxmoves,
                                  int opening, unsigned seed)
{
    const playersettings players[2] = {notation(p1), notation(p2)};
    const gamerules rules{.maxplies = maxmoves};
    std::mt19937 gen(seed);
    std::vector<gameresult> results;
    for (int i = 0; i < games; ++i) {
        const std::vector<piecemove> moves = randomopening(rules, opening, gen).played();
        results.push_back(playgame(players, rules, moves, gen));
    }
    return results;
}

} // namespace

TEST(PlayGame, SameMatchPlaysTheSameGames)
{
    const auto first = playmatch("H4:2", "H3:2,nosort", 2, 300, 0, 7);
    const auto second = playmatch("H4:2", "H3:2,nosort", 2, 300, 0, 7);
    expectsamegames(first, second);
    // Two searching players from the same start play the same game each time.
    expectsamegames({first[0]}, {first[1]});
    ASSERT_GE(first[0].winner, 0);
    EXPECT_EQ(static_cast<int>(first[0].played.size()), first[0].moves);
    EXPECT_EQ(first[0].side[0].moves + first[0].side[1].moves, first[0].moves);
    EXPECT_GT(first[0].side[0].nodes, 0);
    EXPECT_GT(first[0].side[1].nodes, 0);
}

TEST(PlayGame, RandomOpeningsDependOnTheSeedOnly)
{
    constexpr int opening = 6;
    const auto a = playmatch("H3:1", "H2:1", 3, 200, opening, 11);
    const auto b = playmatch("H3:1", "H2:1", 3, 200, opening, 11);
    const auto c = playmatch("H3:1", "H2:1", 3, 200, opening, 12);
    expectsamegames(a, b);

    const auto openingof = [](const gameresult &g) {
        return std::vector<piecemove>(g.played.begin(), g.played.begin() + opening);
    };
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        EXPECT_NE(openingof(a[i]), openingof(c[i]));
        // The opening's moves are nobody's choice: they are not in the sides' counts.
        EXPECT_EQ(a[i].side[0].moves + a[i].side[1].moves + opening, a[i].moves);
    }
    // The generator runs on from game to game, so the games of one match differ too.
    EXPECT_NE(openingof(a[0]), openingof(a[1]));
    EXPECT_NE(openingof(a[1]), openingof(a[2]));
}

TEST(PlayGame, RandomPlayerNeverBeatsH4)
{
    // H1 on either side. H4 wins where it can; H1's pieces left in their home
    // camp, walled in by H4's, can keep the goal from filling, and such a game
    // stays unfinished.
    int h4wins = 0;
    for (const bool randomfirst : {true, false}) {
        SCOPED_TRACE(randomfirst ? "H1 moves first" : "H4:3 moves first");
        const auto games = randomfirst ? playmatch("H1", "H4:3", 3, 250, 0, 3)
                                       : playmatch("H4:3", "H1", 3, 250, 0, 3);
        const int randomside = randomfirst ? 0 : 1;
        for (const gameresult &g : games) {
            EXPECT_NE(g.winner, randomside);
            h4wins += g.winner == 1 - randomside;
            EXPECT_EQ(g.side[randomside].nodes, 0);
            EXPECT_GT(g.side[1 - randomside].nodes, 0);
        }
    }
    EXPECT_GT(h4wins, 0);
}

TEST(PlayGame, WinEndsTheGameAtTheWinningMove)
{
    const auto games = playmatch("H5:2", "H2:2", 1, 400, 0, 1);
    const gameresult &g = games[0];
    ASSERT_GE(g.winner, 0);
    char board[boardsize];
    ASSERT_TRUE(replay(g.played, board));
    EXPECT_TRUE(gameover(board));
    EXPECT_EQ(g.winner, (g.moves - 1) % 2);
    // The winner's goal camp is full of its own pieces.
    const int *goal = g.winner == 0 ? topcamp : bottomcamp;
    const char letter = sideletter(g.winner);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(board[goal[i]], letter) << goal[i];
}

TEST(PlayGame, GameWithoutWinnerAtTheLimitIsUnfinished)
{
    const auto games = playmatch("H4:2", "H1", 2, 7, 3, 5);
    for (const gameresult &g : games) {
        EXPECT_EQ(g.winner, -1);
        EXPECT_EQ(g.moves, 7);
        EXPECT_EQ(g.played.size(), 7u);
        // After three opening moves, turns 5 and 7 are Player 1's own, 4 and 6
        // Player 2's.
        EXPECT_EQ(g.side[0].moves, 2);
        EXPECT_EQ(g.side[1].moves, 2);
    }
    EXPECT_EQ(games[0].end, gameend::movelimit);
}

// Games a one-ply player once kept from ending: its last piece stayed in the
// Expert's goal, walled in by the Expert's own pieces, and neither side ever
// moved to free it.
TEST(PlayGame, ExpertLeavesAStragglerAWayOut)
{
    const struct {
        const char *opponent;
        int game;
    } cases[] = {{"H2:1", 2}, {"H2:1", 20}, {"H2:1", 28}, {"H2:1", 38}, {"H3:1", 28}, {"H3:1", 32}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.opponent) + " game " + std::to_string(c.game));
        const matchsetup setup{.players = {notation("H6:8,nodes=20000"), notation(c.opponent)}};
        const gameresult g = playmatchgame(setup, c.game);
        EXPECT_EQ(g.end, gameend::won);
        EXPECT_EQ(g.winner, g.swapped ? 1 : 0) << "the Expert is Player " << (g.swapped ? 2 : 1);
    }
}

// Pair p plays opening p twice, the first player on Player 1's side in its
// first game and on Player 2's in the other.
TEST(MatchGames, EachOpeningOnceFromEachSide)
{
    matchsetup setup{.players = {notation("H4:1"), notation("H1")}, .maxmoves = suiteplies + 4};
    const auto suite = openingsuite();
    const int ngames = 2 * static_cast<int>(suite.size());
    std::vector<int> sides[2];
    for (int n = 1; n <= ngames; ++n) {
        SCOPED_TRACE("game " + std::to_string(n));
        const gameresult g = playmatchgame(setup, n);
        EXPECT_EQ(g.number, n);
        EXPECT_EQ(g.swapped, n % 2 == 0);
        ASSERT_EQ(g.opening, (n - 1) / 2);
        ASSERT_EQ(g.openingmoves, suiteplies);
        const suiteopening &o = suite[g.opening];
        EXPECT_EQ(std::vector<piecemove>(g.played.begin(), g.played.begin() + suiteplies),
                  std::vector<piecemove>(std::begin(o.moves), std::end(o.moves)));
        // The random player searches nothing: its side shows which it had.
        const int randomside = g.swapped ? 0 : 1;
        EXPECT_EQ(g.side[randomside].nodes, 0);
        EXPECT_GT(g.side[1 - randomside].nodes, 0);
        sides[g.swapped].push_back(g.opening);
    }
    for (const std::vector<int> &played : sides) {
        std::vector<int> expected(suite.size());
        for (std::size_t k = 0; k < expected.size(); ++k)
            expected[k] = static_cast<int>(k);
        EXPECT_EQ(played, expected);
    }
    // After the last opening, the first again, with a random move a side
    // that makes it new, the same for both games of the pair.
    const gameresult again[2] = {playmatchgame(setup, ngames + 1), playmatchgame(setup, ngames + 2)};
    for (const gameresult &g : again) {
        EXPECT_EQ(g.opening, 0);
        ASSERT_EQ(g.openingmoves, suiteplies + 2);
        EXPECT_EQ(std::vector<piecemove>(g.played.begin(), g.played.begin() + suiteplies),
                  std::vector<piecemove>(std::begin(suite[0].moves), std::end(suite[0].moves)));
        EXPECT_EQ(std::vector<piecemove>(g.played.begin(), g.played.begin() + suiteplies + 2),
                  std::vector<piecemove>(again[0].played.begin(), again[0].played.begin() + suiteplies + 2));
    }
    char board[boardsize];
    EXPECT_TRUE(replay({again[0].played.begin(), again[0].played.begin() + suiteplies + 2}, board));
    const gameresult third = playmatchgame(setup, 2 * ngames + 1);
    EXPECT_NE(std::vector<piecemove>(third.played.begin(), third.played.begin() + suiteplies + 2),
              std::vector<piecemove>(again[0].played.begin(), again[0].played.begin() + suiteplies + 2));
    // Random openings: one per pair, the same for both of its games.
    setup.openingplies = 5;
    const gameresult a = playmatchgame(setup, 3), b = playmatchgame(setup, 4), c = playmatchgame(setup, 5);
    EXPECT_EQ(a.opening, -1);
    EXPECT_EQ(std::vector<piecemove>(a.played.begin(), a.played.begin() + 5),
              std::vector<piecemove>(b.played.begin(), b.played.begin() + 5));
    EXPECT_NE(std::vector<piecemove>(a.played.begin(), a.played.begin() + 5),
              std::vector<piecemove>(c.played.begin(), c.played.begin() + 5));
}
