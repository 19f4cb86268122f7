// Games between two computer players without the window: the players'
// descriptions, the play of one game, the colour-swapped pairs on the
// opening suite, their summary and the games' records, kept apart from the
// command line so that tests can drive them directly.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "elo.h"
#include "game.h"
#include "player.h"
#include "settings.h"
#include "sides.h"

struct sidestats {
    int moves = 0;  // moves the player chose itself (opening plies not counted)
    int passes = 0; // turns on which the side had no move
    long long nodes = 0;
    std::chrono::steady_clock::duration time{}; // spent choosing those moves
};

// How a game ended: a side filled its goal camp, or the move limit came first.
enum class gameend { won, movelimit };

struct gameresult {
    int number = 1;       // the game's number in the whole match, from 1
    int opening = -1;     // its opening's index in the suite, from 0; -1 for a random one
    bool swapped = false; // the second player plays Player 1 (the even games)
    int openingmoves = 0; // the opening's turns, at the start of played
    int winner = -1;      // the side: 0 Player 1, 1 Player 2, -1 unfinished
    gameend end = gameend::movelimit;
    int moves = 0;        // turns played, opening and passes included
    // Every turn in order, the opening's first; a pass is {-1, -1}.
    std::vector<piecemove> played;
    sidestats side[2];
    // Positions of the game's searches that met the limit of 100 successors
    // ("Movegen overflow"), counted instead of reported one by one.
    nodecount overflows = 0;
};

// Plays one game from the initial position, Player 1 first: the opening's
// moves, then each side's moves as its player chooses them (sides[0] plays
// Player 1), each within the limits its settings give (the game's time
// where an Expert gives none), until a side fills its goal camp or maxmoves
// turns have been played. Random numbers come from gen. Calls progress, when
// given, after every turn with the number of turns so far. Once stop is set
// the game ends at the move under way, a result of no use. Touches no
// global: games can be played on several threads at once.
gameresult playgame(player *const (&sides)[2], int maxmoves, const std::vector<piecemove> &opening,
                    std::mt19937 &gen, const std::atomic<bool> &stop,
                    const std::function<void(int)> &progress = {});

// The same with players made for the game from their settings.
gameresult playgame(const playersettings (&players)[2], int maxmoves,
                    const std::vector<piecemove> &opening, std::mt19937 &gen,
                    const std::function<void(int)> &progress = {});

// Plies random moves from the initial position, drawn from gen, as they
// would be played (a side without a move passes); fewer when a side wins on
// the way. Leaves the position in board (289 letters).
std::vector<piecemove> randomopening(int plies, std::mt19937 &gen, char *board);

// Plays moves (passes included) from the initial position on board,
// checking each: false, with board at the last good position, at the first
// move that the side to move cannot make.
bool replay(const std::vector<piecemove> &moves, char *board);

// The random generator of game number game (1, 2, ...) of a match with the
// given seed. Each game has its own, so that games can be played in any
// order and on any thread and still be the same games.
std::mt19937 gamegenerator(std::uint32_t seed, int game);

double milliseconds(std::chrono::steady_clock::duration d);

// What a match plays: two players on colour-swapped game pairs. Pair p
// (1, 2, ...) is games 2p - 1 and 2p, both from the same opening; the first
// player is Player 1 in the first of them, the second player in the other.
struct matchsetup {
    playersettings players[2]; // the first player, the second
    int maxmoves = 400;
    // The opening of each pair: -1 the built-in suite, in its order, and
    // after its last opening the suite again, each opening followed by two
    // random plies drawn for the pair; otherwise that many random plies,
    // drawn for the pair.
    int openingplies = -1;
    std::uint32_t seed = 1; // of all random moves
    int firstgame = 1;      // the number in the whole match of this run's first game
};

// The opening of game pair pair (from 1), with its index in the suite (-1
// for a random one).
std::vector<piecemove> pairopening(const matchsetup &setup, int pair, int &index);

// The two players of a match as one thread plays them, made once and kept
// from game to game, and the flag that stops the game under way.
struct matchplayers {
    explicit matchplayers(const matchsetup &setup);
    std::unique_ptr<player> players[2]; // the first player, the second
    std::atomic<bool> stop{false};
};

// Game number game (from 1) of the whole match: its opening, its colours,
// its random numbers.
gameresult playmatchgame(const matchsetup &setup, int game, const std::function<void(int)> &progress = {});
// The same with the players of a thread (see playgame).
gameresult playmatchgame(matchplayers &players, const matchsetup &setup, int game,
                         const std::function<void(int)> &progress = {});

// A match's results added up game by game, in any order, without keeping
// the games: what the summary shows.
struct playertally {
    int wins = 0, losses = 0, unfinished = 0;
    long long wonmoves = 0;       // length of the games it won, added up
    long long chosen = 0;         // moves it chose itself
    long long nodes = 0;          // positions searched for them
    long long microseconds = 0;   // time spent on them
};

struct matchtally {
    int games = 0;
    playertally player[2];    // the first player, the second
    int sidewins[2] = {0, 0}; // games won by Player 1's side and by Player 2's
    int unfinished = 0;
    pentanomial pairs{};      // the first player's score in each complete pair
    int lastgame = 0;         // the highest game number added
    // Pairs with one game added so far: the first player's half points.
    std::map<int, int> halfpairs;

    void add(const gameresult &g);
};

// The first player's Elo difference: from the complete pairs when there
// are any, else from the games one by one.
eloestimate firstplayerelo(const matchtally &t);
// Player 1's side against Player 2's over all games.
elodifference firstmoveelo(const matchtally &t);

// A game's record, one line of the JSON Lines file: the match it belongs
// to, its opening and every move, how it ended and the sides' figures.
// withmoves false leaves out the moves, as --json lists the games.
nlohmann::ordered_json gamerecord(const matchsetup &setup, const gameresult &g, bool withmoves = true);

// Reads a record back: the match's setup (firstgame aside) and the game.
// Returns what is wrong, or "".
std::string readrecord(const nlohmann::json &record, matchsetup &setup, gameresult &g);

// Replays a game read from its record and checks that it is the game the
// record says: every move one the side to move can make, as many turns as
// it counts, and the end it names (the winner's goal filled by its last
// move, or no winner at the move limit). Returns what is wrong, or "".
// Leaves the final position in cells.
std::string checkgame(const matchsetup &setup, const gameresult &g);

// The match's summary as `match --json` ends it: per player, the first
// player's score and Elo, the first-move advantage, and the SPRT when one
// runs.
nlohmann::ordered_json summaryjson(const matchsetup &setup, const matchtally &t,
                                   const sprtsetup *test);

