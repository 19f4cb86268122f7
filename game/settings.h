// A computer player's search settings, as the configuration dialog sets
// them up.
#pragma once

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

    bool operator==(const playersettings &) const = default;
};

// The settings of player 0 or 1 as the game holds them (state.h).
playersettings settingsof(int player);
