// Matches of more than two players: the seats rotate so that every player
// sits in every seat equally often, the games are played on threads, a
// tally keeps each player's places, and a game's record (one JSON line)
// names the seats, the places and the moves, and is read back and replayed
// by `summary`.
#pragma once

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "matchplay.h"

struct seatsetup {
    int players = 3;
    // The match's players, player k + 1 first; one for each seat.
    std::vector<playersettings> entrants;
    // The cap of moves (maxmoves), the openings (openingplies; -1: one
    // random move a seat), the seed, the first game.
    matchsetup base;
    ruleprofile profile = ruleprofile::classic;

    // The rules of every game: the profile's, under the Tournament profile
    // with its own move limit for the count, otherwise with the cap.
    gamerules rules() const;
    // The random moves that open each block.
    int openingplies() const;
    bool samematch(const seatsetup &other) const;
};

// Game number (from 1) plays in block (number - 1) / players + 1, with
// rotation (number - 1) % players: seat s is played by player (s +
// rotation) % players. Every block seats every player once in every seat,
// all from the block's opening.
std::vector<int> seatingof(int players, int number);

struct seatgame {
    int number = 1;
    std::vector<int> entrantof; // the player (from 0) of each seat
    outcome end;                // how it ended, and the seats in the order of their places
    int openingmoves = 0;
    std::vector<piecemove> played;
    std::vector<sidestats> seat; // each seat's figures
    std::vector<double> longest; // each seat's longest move, in milliseconds
};

// One thread's players: one of each entrant, kept from game to game.
struct seatplayers {
    explicit seatplayers(const seatsetup &setup);
    std::vector<std::unique_ptr<player>> entrants;
    std::atomic<bool> stop{false};
};

seatgame playseatgame(seatplayers &players, const seatsetup &setup, int number);

// Each player's places over games.
struct seattally {
    struct entrant {
        std::vector<int> places; // games finished in each place
        double score = 0, squares = 0; // place scores added up, and their squares
        long long chosen = 0, nodes = 0, microseconds = 0;
        double longest = 0; // the longest move, in milliseconds
    };
    int games = 0;
    int finished = 0; // every place taken by play, not by the limit or repetition
    std::vector<entrant> of;

    explicit seattally(int players = 3);
    void add(const seatgame &g);
};

nlohmann::ordered_json seatrecord(const seatsetup &setup, const seatgame &g);
// Whether a record is one of a game of more than two players.
bool isseatrecord(const nlohmann::json &record);
// Reads a record back and replays it: every move one the seat to move can
// make, the end and places as it says. Returns what is wrong, or "".
std::string readseatrecord(const nlohmann::json &record, seatsetup &setup, seatgame &g);

void writeseatgame(std::FILE *out, const seatsetup &setup, const seatgame &g);
void writeseatsummary(std::FILE *out, const seatsetup &setup, const seattally &tally);

// Plays games 1 to ngames of this run on jobs threads, writing each game's
// line (to out, when given) and its record (records, when open) in the
// order of the numbers, then the summary to out. carryon, after each game,
// false stops. Returns the tally, or nothing when it stopped or a write to
// records failed.
std::optional<seattally> runseatmatch(const seatsetup &setup, int ngames, int jobs, std::FILE *out,
                                      std::FILE *records, const std::function<bool()> &carryon);
