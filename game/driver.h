// The computer move driver: chooses, times, applies, shows and counts one
// computer move.
#pragma once

#include <random>

#include "gamestate.h"
#include "search.h"

// The game's random generator. Never seeded, so the first game after start-up
// repeats.
extern std::mt19937 randomgen;

// Set by the window when the game the current computer move belongs to is
// abandoned (a Start or a close while the move is under way): the driver then
// applies, blinks and counts nothing more of it.
extern bool cancelmove;

// One computer move of game for its computerpiece with the settings of
// currentplayer: choose (searcher::choosemove on a copy of its board), time,
// apply, blink, count and show the statistics. Every position that meets
// the limit of successors goes to msgbox("Movegen overflow"). Returns false
// when the side has no move, leaving the game unchanged, or when the move was
// cancelled or stopped: before the blink nothing is applied, during it the
// move is already on the board (the Start that cancelled it resets the game
// anyway) and nothing is counted.
bool computermove(gamestate &game);

// Stops the search of a computer move under way (its move is dropped).
void stopcomputermove();

// Milliseconds between two stamps of whole seconds plus milliseconds.
int elapsedms(long startseconds, int startmillis, long endseconds, int endmillis);
