// The settings of the game as the configuration dialog sets them, one value
// owned by the window's model and handed to the dialog, the commentary, the
// blink and the turn controller. Needs no Qt. Index 0 is Player 1, 1 Player
// 2, and so on round the seats (seats.h).
#pragma once

#include "rules.h"
#include "seats.h"
#include "settings.h"

struct gamesettings {
    // 0 human, 1 computer; by default Player 1 is a person and every other
    // seat the computer.
    int playertype[maxseats] = {0, 1, 1, 1, 1, 1};
    // Each seat's computer settings, also while a human plays it. The seats
    // beyond the two-player game's start as the Expert, which plays any
    // number of players.
    playersettings players[maxseats] = {{}, {}, expertseat(), expertseat(), expertseat(), expertseat()};
    // Shared by every player.
    int blinks = 1;
    // The rules the next game is played by.
    ruleprofile rules = ruleprofile::classic;
    // 2, 3, 4 or 6; a game takes it at its Start.
    int playercount = 2;

    bool computerplays(int player) const { return playertype[player] == 1; }

    bool operator==(const gamesettings &) const = default;

    static constexpr playersettings expertseat() { return {.heuristic = playerkind::expert}; }
};

// The settings a seat's computer plays a game of players by: its own, or
// the Expert's at its depth when its kind plays only two-player games.
playersettings seatplayer(const gamesettings &settings, int seat, int players);
