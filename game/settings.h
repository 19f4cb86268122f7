// A computer player's search settings, as the configuration dialog sets
// them up.
#pragma once

struct playersettings {
    int heuristic = 3; // setting 0 "H1 : Random" .. 4 "H5 : H4 + Back Moves"
    int plies = 3;
    bool optmovegen = true;
    bool sortmoves = true;
    bool bestmovefirst = true;

    bool operator==(const playersettings &) const = default;
};

// The settings of player 0 or 1 as the game holds them (state.h).
playersettings settingsof(int player);
