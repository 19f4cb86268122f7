// The window's computer move driver: chooses, times, applies, shows and
// counts one computer move on the live board.
#pragma once

#include <random>

#include "search.h"

// The last computer move.
extern int movefrom, moveto;

// Statistics of the current game, indexed by side (0 'o', 1 'r'), and the
// positions the last computer move searched.
extern nodecount nodes;
extern int movetime;
extern nodecount totalnodes[2];
extern int movecount[2];
extern int totaltime[2];

// The game's random generator. Never seeded, so the first game after start-up
// repeats.
extern std::mt19937 randomgen;

// Set by the window when the game the current computer move belongs to is
// abandoned (a Start or a close while the move is under way): the driver then
// applies, blinks and counts nothing more of it.
extern bool cancelmove;

// One computer move for computerpiece with the settings of currentplayer:
// choose, time, apply, blink, count and show the statistics. Every position
// that meets the limit of successors goes to msgbox("Movegen overflow"),
// with the live board showing it while the box is up. Returns false when the
// side has no move, leaving the board unchanged, or when the move was
// cancelled or stopped: before the blink nothing is applied, during it the
// move is already on the board (the Start that cancelled it resets the board
// anyway) and nothing is counted.
bool computermove();

// Stops the search of a computer move under way (its move is dropped).
void stopcomputermove();

// Milliseconds between two stamps of whole seconds plus milliseconds.
int elapsedms(long startseconds, int startmillis, long endseconds, int endmillis);
