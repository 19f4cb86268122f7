// A computer move in the game: the move its search chose put on the game's
// board, then, once it has been shown, counted into the mover's statistics.
#pragma once

#include "gamestate.h"
#include "counts.h"
#include "sides.h"

// Puts m, the move of game.computerpiece, on the board: movefrom, moveto and
// nodes (the positions its search created) become the last computer move's.
void playcomputermove(gamestate &game, piecemove m, nodecount nodes);

// Counts the move played last for game.computerpiece: movetime is its
// search's time in milliseconds; the side's totals grow by one move, its
// nodes and its time.
void countcomputermove(gamestate &game, int movetime);
