// What successor generation counts, shared by the searches that use it and
// by everyone who reports their figures.
#pragma once

#include <cstdint>
#include <functional>

#include "rules.h"

// A count of positions. 64 bits: a deep search without the speed options
// creates billions, and a game's totals add them up.
using nodecount = std::int64_t;

// The most successors successor generation makes of one position; the
// classic search searches only these ("Movegen overflow").
constexpr int maxsuccessors = 100;

// What successor generation reads and writes of its searcher.
struct movegenstate {
    // Positions created since the counter was last set; successor
    // generation adds one per successor.
    nodecount nodes = 0;
    // Positions that met the limit of 100 successors, counted the same way.
    nodecount overflows = 0;
    // "Optimize Movegen": successor generation leaves out moves that end in
    // a row behind the piece.
    bool curoptmovegen = true;
    // The rules the positions are played by: successor generation makes
    // only the moves they allow.
    gamerules rules;
    // Called on the searching thread, when set, for every position that
    // meets the limit, with its 289 letters, after nodes and overflows have
    // counted it; the search then goes on with its first 100 successors.
    std::function<void(const char *board)> overflowed;
};
