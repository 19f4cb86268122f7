// The counts of a match, game by game, in any order, without keeping the
// games: each player's wins, losses and unfinished games, the sides' wins
// and the game pairs. A player's results are one type with its operators,
// as fastchess keeps its Stats: they add up over opponents (+=) and turn
// to the opponent's side (~), and the score, the complete pairs and the
// Elo's text are computed here and nowhere else.
#pragma once

#include <map>
#include <string>

#include "elo.h"
#include "matchplay.h"

// One player's results against an opponent or a field: games won, lost and
// unfinished (draws to the score), and complete game pairs by the half
// points it took from them.
struct results {
    int wins = 0, losses = 0, unfinished = 0;
    pentanomial pairs{};

    int games() const { return wins + losses + unfinished; }
    long long completepairs() const { return paircount(pairs); }
    // Over the games; scale 100 for a percentage (see scoreof).
    double score(double scale = 1) const { return scoreof(wins, losses, unfinished, scale); }
    // The Elo difference: from the complete pairs when there are any, else
    // from the games one by one.
    eloestimate elo() const;

    results &operator+=(const results &other);
    // The same games from the opponent's side.
    results operator~() const;
    bool operator==(const results &) const = default;
};

struct playertally {
    int wins = 0, losses = 0, unfinished = 0;
    long long wonmoves = 0;     // length of the games it won, added up
    long long chosen = 0;       // moves it chose itself
    long long nodes = 0;        // positions searched for them
    long long microseconds = 0; // time spent on them
};

struct matchtally {
    int games = 0;
    playertally player[2];    // the first player, the second
    int sidewins[2] = {0, 0}; // games won by Player 1's side and by Player 2's
    int unfinished = 0;       // games without a winner: unfinished or drawn
    // Games by how they ended, indexed by gameend.
    int ends[static_cast<int>(gameend::forfeit) + 1] = {};
    pentanomial pairs{};      // the first player's score in each complete pair
    // Pairs with one game added so far: the first player's half points.
    std::map<int, int> halfpairs;

    void add(const gameresult &g);
    // The results of player 0 (the first) or 1 (the second), from its side.
    results of(int player) const;
};

// The first player's Elo difference (results::elo).
eloestimate firstplayerelo(const matchtally &t);
// Player 1's side against Player 2's over all games.
elodifference firstmoveelo(const matchtally &t);

// An Elo difference and its margin as the texts show them, with decimals
// places, joined by between: "+12.3 +/- 45.6"; "inf" for a figure beyond
// any number and "-" for none.
std::string elotext(const eloestimate &e, int decimals, const char *between);
