// One game as a value: the board the window shows, whose turn it is and
// what the human has clicked, the computer's last move and the statistics.
// Undo keeps a stack of these, a hint searches a copy, and a test builds the
// game it needs in one line:
//     gamestate{.cells = someboard, .currentplayer = 1, .acceptclicks = true}
#pragma once

#include <array>

#include "board.h"
#include "counts.h"
#include "game.h"

struct gamestate {
    // Only 'o', 'r', 'c' and '0': the marks of a picked-up piece belong to
    // the window that shows them.
    boardcells cells = initialcells();

    // Turn state.
    int currentplayer = 0;  // 0 Player 1 ('o'), 1 Player 2 ('r')
    char humanpiece = 0;    // letter of the side whose human turn is open; 0 for none
    char computerpiece = 0; // letter of the side the computer is moving; 0 for none
    int selectedcell = -1;  // position of the last accepted click, -1 for none
    int fromcell = -1;      // cell of the picked-up piece, -1 for none
    bool acceptclicks = false;
    bool pieceselected = false;
    bool humanmoved = false;
    bool gameinprogress = false;
    bool paused = false;

    // The last computer move and the positions its search created.
    int movefrom = 0, moveto = 0;
    nodecount nodes = 0;

    // Statistics of the game, indexed by side (0 'o', 1 'r').
    int movetime = 0;
    nodecount totalnodes[2] = {};
    int movecount[2] = {};
    int totaltime[2] = {};

    bool operator==(const gamestate &) const = default;
};
