// Position evaluation: the score of a board for a side under one of the
// four heuristics, and the per-cell tables the search scores moves with.
#pragma once

#include "padded.h"

// Weight of one row of progress. Nothing in the program changes it.
constexpr int vweight = 3;

// Score of board for side ('o' or 'r') under heuristic number 1..4 (0 for
// any other number). Reads only the board.
int evaluate(const char *board, char side, int number);

namespace engine {

// Per-cell contributions to a score seen from 'r' under one heuristic
// number, indexed by padded cell: what a piece of either side on that cell
// adds, and whether the rearmost pieces count again (Back Moves).
struct scoretable {
    int r[paddedsize];
    int o[paddedsize];
    bool back;
    int vweight;
};

// The table of a heuristic number; any number other than 1 to 4 gives a
// table of zeros.
const scoretable &scoring(int number);

// Score of a 289-letter board seen from 'r'.
int score(const char *board, const scoretable &table);

} // namespace engine
