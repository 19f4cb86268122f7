// A game's record, one JSON line: the match it belongs to, its opening and
// every move, how it ended and the sides' figures; reading a record back,
// and checking a recorded game by replaying it through the game object.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "matchplay.h"

// A figure as the records and the JSON summaries give it: to a thousandth,
// as the text shows it to a tenth.
double thousandths(double x);

// The match a game belongs to as its record and `match --json` name it:
// the players, max_moves, openings, seed.
nlohmann::ordered_json matchjson(const matchsetup &setup);

// The record of game g of the match setup describes. withmoves false
// leaves out the moves, as --json lists the games.
nlohmann::ordered_json gamerecord(const matchsetup &setup, const gameresult &g, bool withmoves = true);

// Reads a record back: the match's setup (firstgame aside) and the game.
// Returns what is wrong, or "".
std::string readrecord(const nlohmann::json &record, matchsetup &setup, gameresult &g);

// Replays a game read from its record and checks that it is the game the
// record says: every move one the side to move can make, as many turns as
// it counts, and the end it names (the winner's goal filled by its last
// move, or no winner at the move limit). Returns what is wrong, or "".
std::string checkgame(const matchsetup &setup, const gameresult &g);
