// The play of a match's games: what a match plays (its setup), one game
// between two players from an opening, and game number n of a match with
// its opening, its colours and its random numbers, the same game on
// whichever thread plays it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "counts.h"
#include "game.h"
#include "player.h"
#include "rules.h"
#include "settings.h"
#include "sides.h"

struct sidestats {
    int moves = 0;  // moves the player chose itself (opening plies not counted)
    int passes = 0; // turns on which the side had no move
    long long nodes = 0;
    std::chrono::steady_clock::duration time{}; // spent choosing those moves
};

double milliseconds(std::chrono::steady_clock::duration d);

// How a game ended: a side filled its goal camp, or the move limit came
// first; under the Tournament rules also the anti-block win and the rules'
// draws (ending in game.h); and the loss of an outside engine that gave no
// move it may play (a forfeit).
enum class gameend { won, movelimit, antiblock, equalturns, repetition, nomoves, forfeit };

// Whether a game that ended so has no winner.
constexpr bool isdraw(gameend e)
{
    return e == gameend::movelimit || e == gameend::equalturns || e == gameend::repetition ||
           e == gameend::nomoves;
}

// The end of a match's game as the game object says it.
gameend endof(ending how);

struct gameresult {
    int number = 1;       // the game's number in the whole match, from 1
    int opening = -1;     // its opening's index in the suite, from 0; -1 for a random one
    bool swapped = false; // the second player plays Player 1 (the even games)
    int openingmoves = 0; // the opening's turns, at the start of played
    int winner = -1;      // the side: 0 Player 1, 1 Player 2, -1 unfinished
    gameend end = gameend::movelimit;
    int moves = 0;        // turns played, opening and passes included
    // Every turn in order, the opening's first; a pass is {-1, -1}.
    std::vector<piecemove> played{};
    // A forfeit's reason, with the text of the move the engine answered.
    std::string forfeit{};
    sidestats side[2]{};
    // Positions of the game's searches that met the limit of 100 successors
    // ("Movegen overflow"), counted instead of reported one by one.
    nodecount overflows = 0;
};

// What a match plays: two players on colour-swapped game pairs. Pair p
// (1, 2, ...) is games 2p - 1 and 2p, both from the same opening; the first
// player is Player 1 in the first of them, the second player in the other.
struct matchsetup {
    playersettings players[2]; // the first player, the second
    // An outside engine in place of a player: the command that starts it
    // (ccpreferee.h), which then plays within players[k]'s opponent's
    // limits; empty for our own player.
    std::string engines[2]{};
    ruleprofile profile = ruleprofile::classic;
    int maxmoves = 400;
    // The opening of each pair: -1 the built-in suite, in its order, and
    // after its last opening the suite again, each opening followed by two
    // random plies drawn for the pair; otherwise that many random plies,
    // drawn for the pair.
    int openingplies = -1;
    std::uint32_t seed = 1; // of all random moves
    int firstgame = 1;      // the number in the whole match of this run's first game

    // The rules every game of the match is played and checked by: the
    // profile's, with maxmoves as their move limit.
    gamerules rules() const;
    // The name of player k (0 the first) in the texts and the records:
    // its notation, "ccp:COMMAND" for an engine.
    std::string name(int k) const;
    // Whether other describes the same match, whatever games it plays.
    bool samematch(const matchsetup &other) const;
};

// Sets player k (0 the first) of setup from its name: a player's notation
// (parseplayer) or "ccp:COMMAND", an outside engine. Returns what is
// wrong, or "".
std::string setplayer(matchsetup &setup, int k, const std::string &name);

// The random generator of game number game (1, 2, ...) of a match with the
// given seed. Each game has its own, so that games can be played in any
// order and on any thread and still be the same games.
std::mt19937 gamegenerator(std::uint32_t seed, int game);

// A game from the initial position under rules after plies random moves
// drawn from gen, as they would be played (a side without a move passes);
// fewer when a side wins on the way.
game randomopening(const gamerules &rules, int plies, std::mt19937 &gen);

// Plays one game from the initial position under rules, Player 1 first:
// the opening's moves, then each side's moves as its player chooses them
// (players[0] plays Player 1), each within the limits its settings give
// (the game's time where an Expert gives none), until the game is over.
// Random numbers come from gen.
gameresult playgame(const playersettings (&players)[2], const gamerules &rules,
                    const std::vector<piecemove> &opening, std::mt19937 &gen);

// The two players of a match as one thread plays them, made once and kept
// from game to game, and the flag that stops the game under way.
struct matchplayers {
    explicit matchplayers(const matchsetup &setup);
    std::unique_ptr<player> players[2]; // the first player, the second
    std::atomic<bool> stop{false};
};

// Game number game (from 1) of the whole match: its opening, its colours,
// its random numbers, played by the players of a thread. Calls progress,
// when given, after every turn with the number of turns so far. Once the
// players' stop is set the game ends at the move under way, a result of no
// use. Touches no global: games can be played on several threads at once.
gameresult playmatchgame(matchplayers &players, const matchsetup &setup, int game,
                         const std::function<void(int)> &progress = {});
