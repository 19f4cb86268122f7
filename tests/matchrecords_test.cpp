/*
 * Checks that game records hold their games whole: games are played with playmatchgame, written as
 * one JSON line each by gamerecord, read back by readrecord and replayed move by move to the same
 * final position. checkgame is then fed records whose figures were changed one at a time and must
 * name each mismatch. Tallies built from read records must equal the tallies of the live games,
 * and records with a single bad field must be refused with a message that says which field is
 * wrong.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "board.h"
#include "matchrecords.h"
#include "matchtally.h"
#include "matchtesting.h"
#include "openings.h"
#include "rules.h"
#include "sides.h"

TEST(Records, ReplayToTheFinalPosition)
{
    // The setup leaves the openings unset, so games come from the suite. That is why the record
    // reads back with openingplies -1 and suiteplies opening moves.
    const matchsetup setup{.players = {notation("H5:2,nosort"), notation("H3:2")}};
    // Games 5 and 6 are won, game 4 reaches the move limit.
    for (const int n : {4, 5, 6}) {
        SCOPED_TRACE("game " + std::to_string(n));
        const gameresult g = playmatchgame(setup, n);
        ASSERT_EQ(g.end, n == 4 ? gameend::movelimit : gameend::won);
        // The final position, the game's moves played one by one.
        char board[boardsize];
        initboard(board);
        for (const piecemove &m : g.played)
            if (m.from >= 0)
                applymove(board, m);
        const std::string final(board, boardsize);
        const std::string line = gamerecord(setup, g).dump();
        // A record must fit on one line to be one line of a JSON-lines file.
        ASSERT_EQ(line.find('\n'), std::string::npos); // one line per game

        matchsetup readsetup;
        gameresult read;
        ASSERT_EQ(readrecord(nlohmann::json::parse(line), readsetup, read), "");
        EXPECT_EQ(readsetup.players[0], setup.players[0]);
        EXPECT_EQ(readsetup.players[1], setup.players[1]);
        EXPECT_EQ(readsetup.openingplies, -1);
        EXPECT_EQ(read.played, g.played);
        EXPECT_EQ(read.openingmoves, suiteplies);
        EXPECT_EQ(read.opening, (n - 1) / 2);
        EXPECT_EQ(read.swapped, n % 2 == 0);
        EXPECT_EQ(read.winner, g.winner);

        // Filling the board with 'x' makes sure that replay writes every square itself.
        std::memset(board, 'x', boardsize);
        ASSERT_TRUE(replay(read.played, board));
        EXPECT_EQ(std::string(board, boardsize), final);
        EXPECT_EQ(gameover(board), n != 4);
        if (read.winner >= 0) {
            EXPECT_TRUE(hasfilledgoal(board, sideletter(read.winner)));
        }

        EXPECT_EQ(checkgame(readsetup, read), "");
        // A record whose figures are not its moves' is found out.
        gameresult other = read;
        // An unfinished game is given Player 1 as its winner, and a won game is given the loser.
        other.winner = read.winner < 0 ? 0 : 1 - read.winner;
        EXPECT_NE(checkgame(readsetup, other).find("has not won this game"), std::string::npos);
        if (n != 4) {
            other = read;
            other.winner = -1;
            EXPECT_NE(checkgame(readsetup, other).find("before the move limit"), std::string::npos);
        }
        other = read;
        ++other.moves;
        EXPECT_NE(checkgame(readsetup, other).find("\"moves\" is"), std::string::npos);
        other = read;
        // Turns alternate from Player 1, so turn 10 belongs to Player 2. An empty move there is
        // not one of that side's moves.
        other.played[9] = {};
        EXPECT_EQ(checkgame(readsetup, other), "turn 10 is not a move of Player 2");
        // A turn after the winning move, or after the move limit.
        other = read;
        // The move two turns back belongs to the side whose turn would come next. The move count
        // is raised with it, so the only fault left is that the turn comes after the end.
        other.played.push_back(read.played[read.played.size() - 2]);
        ++other.moves;
        EXPECT_EQ(checkgame(readsetup, other),
                  "turn " + std::to_string(read.moves + 1) + " comes after the end of the game");

        // A move the side cannot make, or one after the game is over, is
        // found out.
        std::vector<piecemove> wrong = read.played;
        // Reversing from and to in turn 11 gives a move that replay refuses.
        std::swap(wrong[10].from, wrong[10].to);
        EXPECT_FALSE(replay(wrong, board));
        if (n != 4) {
            wrong = read.played;
            // A move added after the winning move must be refused as well.
            wrong.push_back(wrong[wrong.size() - 2]);
            EXPECT_FALSE(replay(wrong, board));
        }
    }
}

TEST(Records, ReadBackAsTheSameTally)
{
    const matchsetup setup{.players = {notation("H4:2"), notation("H1")}, .maxmoves = 150};
    matchtally live, read;
    for (int n = 1; n <= 6; ++n) {
        // Games 1 to 6 are three whole pairs, so the pair counts are compared over complete pairs.
        const gameresult g = playmatchgame(setup, n);
        live.add(g);
        matchsetup m;
        gameresult r;
        ASSERT_EQ(readrecord(nlohmann::json::parse(gamerecord(setup, g).dump()), m, r), "");
        read.add(r);
    }
    EXPECT_EQ(read.pairs, live.pairs);
    EXPECT_EQ(read.sidewins[0], live.sidewins[0]);
    EXPECT_EQ(read.unfinished, live.unfinished);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(read.player[k].wins, live.player[k].wins);
        EXPECT_EQ(read.player[k].nodes, live.player[k].nodes);
        EXPECT_EQ(read.player[k].microseconds, live.player[k].microseconds);
    }
}

TEST(Records, BadRecordsSayWhatIsWrong)
{
    matchsetup setup;
    gameresult g{.number = 2, .winner = 1, .end = gameend::won};
    // A record that reads back; each case changes one key of it.
    const nlohmann::json good = gamerecord(setup, g);
    struct {
        const char *key;
        nlohmann::json value;
        const char *reason;
    } cases[] = {
        {"players", {"H4:3"}, "two players"},
        {"players", {"H4:3", "H9"}, "bad player 'H9'"},
        {"game", 0, "1 or more"},
        {"winner", 3, "1, 2 or null"},
        {"end", "resigned", "unknown \"end\" 'resigned'"},
        {"end", "move limit", "disagree"},
        {"played", {{1, 2, 3}}, "\"played\" must be"},
        {"played", {{300, 2}}, "\"played\" must be"},
        {"sides", nlohmann::json::array(), "two sides"},
        {"seed", "one", "seed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
        nlohmann::json bad = good;
        bad[c.key] = c.value;
        matchsetup m;
        gameresult r;
        const std::string error = readrecord(bad, m, r);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    nlohmann::json missing = good;
    // A record without max_moves is refused, and the message names the missing key.
    missing.erase("max_moves");
    EXPECT_NE(readrecord(missing, setup, g).find("max_moves"), std::string::npos);
}
