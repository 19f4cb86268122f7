// A match's games shared out over threads of this process. Each thread
// plays whole games with players of its own; the players share nothing,
// so a game is the same whichever thread plays it, and the games come back
// in the order of their numbers.
#pragma once

#include <functional>
#include <string>

#include "matchplay.h"

// The number of processors this process may run on (at least 1).
int availablecores();

// Plays games 1 to ngames of this run (game firstgame + n - 1 of the whole
// match, see playmatchgame) on jobs threads; with one job on the calling
// thread, one game after the other.
// Calls done(n, game) on the calling thread for every game in the order of
// the numbers, as soon as it and every game before it are over, and
// tick(gamesdone) every few hundred milliseconds or oftener. Returns false
// when done returned false to stop the match (the games under way are then
// stopped, not finished), and false with the reason in error when a thread
// cannot be started.
bool playgames(const matchsetup &setup, int ngames, int jobs,
               const std::function<bool(int, const gameresult &)> &done,
               const std::function<void(int)> &tick, std::string &error);
