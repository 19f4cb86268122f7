// Games between two computer players without the window: the players'
// descriptions and the play of one game, kept apart from the command line so
// that tests can drive them directly.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "search.h"
#include "settings.h"
#include "sides.h"

// Numbers on the command line are decimal, as a user writes them: left to
// itself the option parser reads 010 as octal 8 and 0x10 as 16. Takes an
// optional '-' and digits, drops leading zeros from text and returns "", or
// returns what is wrong.
std::string decimal(std::string &text);

// Reads "H<1-5>[:<plies>][,noopt][,nosort][,nobest]" (also "opt", "sort",
// "best" to say the default aloud). On failure returns nothing and says why
// in error.
std::optional<playersettings> parseplayer(std::string_view text, std::string &error);

// The short form of a player, the one parseplayer reads: "H4:3",
// "H3:5,noopt,nobest", "H1" (a random player's search settings are unused).
std::string playername(const playersettings &p);

struct sidestats {
    int moves = 0;  // moves the player chose itself (opening plies not counted)
    int passes = 0; // turns on which the side had no move
    long long nodes = 0;
    std::chrono::steady_clock::duration time{}; // spent choosing those moves
};

struct gameresult {
    int winner = -1; // 0 Player 1, 1 Player 2, -1 unfinished
    int moves = 0;   // turns played, opening and passes included
    std::vector<piecemove> played; // every move on the board, in order
    sidestats side[2];
    // Positions of the game's searches that met the limit of 100 successors
    // ("Movegen overflow"), counted instead of reported one by one.
    nodecount overflows = 0;
};

// Plays one game from the initial position, Player 1 first: openingplies
// random plies, then each side's moves chosen as the computer player chooses
// them, until a side fills its goal camp or maxmoves turns have been played.
// Random numbers come from gen. Calls progress, when given, after every turn
// with the number of turns so far. Touches no global: games can be played on
// several threads at once.
gameresult playgame(const playersettings (&players)[2], int maxmoves, int openingplies,
                    std::mt19937 &gen, const std::function<void(int)> &progress = {});

// The same with search, which another thread may stop: the game then ends
// at the stopped move, a result of no use.
gameresult playgame(searcher &search, const playersettings (&players)[2], int maxmoves,
                    int openingplies, std::mt19937 &gen, const std::function<void(int)> &progress = {});

struct playersummary {
    int wins = 0;
    int unfinished = 0;
    double meanmovestowin = 0;  // game length of the games won; 0 without a win
    double meannodespermove = 0;
    double meanmspermove = 0;
};

// The record of one side (0 Player 1, 1 Player 2) over a match.
playersummary summarize(const std::vector<gameresult> &games, int side);

// The random generator of game number game (1, 2, ...) of a match with the
// given seed. Each game has its own, so that games can be played in any
// order and on any thread and still be the same games.
std::mt19937 gamegenerator(std::uint32_t seed, int game);

// A match's result from one side, unfinished games counted as draws, as an
// Elo difference under the logistic model with the half-width of its 95 %
// confidence interval. The difference is infinite when the side won or lost
// every game; the half-width is infinite when the interval reaches a score
// of 0 or 1, and NaN without any game.
struct elodifference {
    int wins = 0, losses = 0, draws = 0;
    double score = 0; // (wins + draws / 2) / games
    double difference = 0;
    double margin = 0;
};
elodifference elo(int wins, int losses, int draws);

// The Elo result of Player 1's side over games.
elodifference player1elo(const std::vector<gameresult> &games);

double milliseconds(std::chrono::steady_clock::duration d);

// What a match plays: the two players and the games' shape.
struct matchsetup {
    playersettings players[2];
    int maxmoves = 400;
    int openingplies = 0;
    std::uint32_t seed = 1; // of all random moves
};

// The match as `match --json` prints it: the setup, every game with its
// sides' figures, and the summary per player; times in milliseconds.
nlohmann::ordered_json matchjson(const matchsetup &setup, const std::vector<gameresult> &games);
