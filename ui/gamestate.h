// The window's record of a game: the game itself (game.h: the position, the
// side to move, the moves played and the keys of the positions passed
// through), the turn state around it and the statistics of the computer's
// moves; and the click state, which the turn controller owns. Needs no Qt.
// Undo keeps a stack of turn states and takes the game's moves back; a hint
// searches a copy of the game.
#pragma once

#include "counts.h"
#include "game.h"
#include "seats.h"
#include "sides.h"

// The end of a game, as the windows show it.
enum class gameresult { inprogress, player1won, player2won, draw };

// What the window keeps of a game besides the game itself.
struct turnstate {
    char humanpiece = 0;    // letter of the seat whose human turn is open; 0 for none
    char computerpiece = 0; // letter of the seat the computer is moving; 0 for none
    // The mover has played and the turn has not passed yet: from a human's
    // move to the tick that hands it over, during a computer move's blink,
    // and for the winner after the game's last move.
    bool moved = false;
    // The seat that moved last, while moved.
    int mover = 0;
    bool gameinprogress = false;
    bool paused = false;

    // The last computer move and the positions its search created.
    int movefrom = 0, moveto = 0;
    nodecount nodes = 0;

    // Statistics of the game, indexed by seat (0 Player 1 'o', 1 Player 2).
    int movetime = 0;
    nodecount totalnodes[maxseats] = {};
    int movecount[maxseats] = {};
    int totaltime[maxseats] = {};

    bool operator==(const turnstate &) const = default;
};

struct gamestate : turnstate {
    ::game game;

    // Only 'o', 'r', 'c' and '0': the marks of a picked-up piece belong to
    // the view that shows them.
    const boardcells &cells() const { return game.cells(); }
    // Whose turn it is, the seat (0 Player 1 ('o'), 1 Player 2, ...): the
    // game's seat to move, but the mover while its move has not been handed
    // over.
    int currentplayer() const { return moved ? mover : game.currentplayer(); }
    // The letter of a seat's pieces in this game.
    char letterof(int seat) const { return seatletter(game.players(), seat); }
    int seatof(char letter) const { return seatofletter(game.players(), letter); }

    bool operator==(const gamestate &) const = default;
};

// What a human has chosen on the board so far: the turn controller's, kept
// with each turn's record so that a take-back shows the board as it was.
struct clickstate {
    int selectedcell = -1;      // the hole of the last accepted choice, -1 for none; the view rings it
    int fromcell = -1;          // the picked-up piece, while pieceselected
    bool acceptclicks = false;  // a human turn is open: the board takes choices
    bool pieceselected = false; // a piece is picked up and its destinations marked
    bool humanmoved = false;    // a human move is made and not yet handed over

    bool operator==(const clickstate &) const = default;
};

// Plays a move for the seat to move and marks it moved.
void playmove(gamestate &state, piecemove m);

// The computer's move m for computerpiece, the seat to move, played in the
// game ({-1, -1}: it passes): movefrom, moveto and nodes (the positions its
// search created) become the last computer move's. Counts nothing yet.
void playcomputermove(gamestate &state, piecemove m, nodecount nodes);

// Counts the move played last for computerpiece: movetime is its search's
// time in milliseconds; the seat's totals grow by one move, its nodes and
// its time.
void countcomputermove(gamestate &state, int movetime);
