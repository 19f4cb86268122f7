// A match's games shared out over worker processes. The engine keeps its
// state in globals, so each worker is a process of its own: the search runs
// exactly as in the game, at the same speed, and the games come back over
// pipes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "match.h"

// The number of processors this process may run on (at least 1).
int availablecores();

// Plays games 1 to ngames of this run (game firstgame + n - 1 of the whole
// match, see playmatchgame) on jobs worker processes; with one job in this
// process, one game after the other.
// Calls done(n, game) for every game in the order of the numbers, as soon as
// it and every game before it are over, and tick(gamesdone) every few
// hundred milliseconds or oftener. Returns false, with the reason in error,
// when a worker cannot be started or fails, and false with error empty when
// done returned false to stop the match.
bool playgames(const matchsetup &setup, int ngames, int jobs,
               const std::function<bool(int, const gameresult &)> &done,
               const std::function<void(int)> &tick, std::string &error);
