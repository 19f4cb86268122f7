/*
 * Helpers behind matchtesting.h: each builds its player, game or board on the spot, and problems
 * are reported through gtest expectations and assertions rather than return values, except for
 * replay, which returns whether every move was taken.
 */
#include "matchtesting.h"

#include <string>

#include <gtest/gtest.h>

#include "board.h"
#include "game.h"
#include "player.h"

playersettings notation(const char *text)
{
    std::string error;
    const auto p = parseplayer(text, error);
    // A bad notation fails the test but not the call: the default settings returned let the test
    // carry on.
    EXPECT_TRUE(p) << text << ": " << error;
    return p.value_or(playersettings{});
}

gameresult playmatchgame(const matchsetup &setup, int game)
{
    matchplayers players(setup);
    return playmatchgame(players, setup, game);
}

bool replay(const std::vector<piecemove> &moves, char *board)
{
    game g;
    auto next = moves.begin();
    bool good = true;
    playturns(
        g,
        [&](const game &g) -> std::optional<piecemove> {
            if (next == moves.end())
                return std::nullopt;
            // good is left false at the first illegal move, which next does not pass, so replay's
            // result is false.
            good = g.legal(*next);
            return good ? std::optional(*next++) : std::nullopt;
        },
        [](const game &) {});
    // The board is copied whether or not every move was played.
    copyboard(g.board289(), board);
    return good && next == moves.end();
}

void expectsamegames(const std::vector<gameresult> &a, const std::vector<gameresult> &b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        EXPECT_EQ(a[i].number, b[i].number);
        EXPECT_EQ(a[i].opening, b[i].opening);
        EXPECT_EQ(a[i].swapped, b[i].swapped);
        EXPECT_EQ(a[i].openingmoves, b[i].openingmoves);
        EXPECT_EQ(a[i].winner, b[i].winner);
        EXPECT_EQ(a[i].end, b[i].end);
        EXPECT_EQ(a[i].moves, b[i].moves);
        EXPECT_EQ(a[i].played, b[i].played);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(a[i].side[k].moves, b[i].side[k].moves);
            EXPECT_EQ(a[i].side[k].nodes, b[i].side[k].nodes);
        }
        EXPECT_EQ(a[i].overflows, b[i].overflows);
    }
}
