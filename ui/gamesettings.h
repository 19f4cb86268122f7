// The settings of the game as the configuration dialog sets them, one value
// owned by the window's model and handed to the dialog, the commentary, the
// blink and the turn controller. Needs no Qt. Index 0 is Player 1, 1 Player 2.
#pragma once

#include "rules.h"
#include "settings.h"

struct gamesettings {
    // 0 human, 1 computer.
    int playertype[2] = {0, 1};
    // Each player's computer settings, also while a human plays it.
    playersettings players[2] = {};
    // Shared by both players.
    int blinks = 1;
    // The rules the next game is played by.
    ruleprofile rules = ruleprofile::classic;

    bool computerplays(int player) const { return playertype[player] == 1; }

    bool operator==(const gamesettings &) const = default;
};
