// A computer player's search settings, as the configuration dialog sets
// them up.
#pragma once

// The Expert's evaluation weights, in eighths of one step of distance.
// The defaults are the ones its matches chose.
struct evalweights {
    int distance = 8; // per step of every piece's distance to its goal
    int home = 6;     // per piece still in its home camp
    int lag = 8;      // per step the rearmost piece trails the mean distance
    int walled = 64;  // per opponent piece my pieces help keep in my goal

    bool operator==(const evalweights &) const = default;
};

struct playersettings {
    int heuristic = 3; // setting 0 "H1 : Random" .. 5 "H6 : Expert"
    int plies = 3;
    bool optmovegen = true;
    bool sortmoves = true;
    bool bestmovefirst = true;
    // The Expert's other limits: time per move in milliseconds (0: the
    // game's cap) and positions per move (0: none).
    int millis = 0;
    long long nodes = 0;
    evalweights weights{}; // the Expert's only

    bool operator==(const playersettings &) const = default;
};

// The settings of player 0 or 1 as the game holds them (state.h).
playersettings settingsof(int player);
