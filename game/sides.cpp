/*
 * Finds the one piece move between two boards.
 */
#include "sides.h"

#include "board.h"

piecemove movebetween(const char *before, const char *after)
{
    int from = -1, to = -1, changed = 0;
    for (int i = 0; i < boardsize; ++i) {
        if (before[i] == after[i])
            continue;
        ++changed;
        if (after[i] == 'c')
            from = i;
        else if (before[i] == 'c')
            to = i;
    }
    // Exactly two cells differ, one emptied, one filled, with the leaving letter landing.
    if (changed != 2 || from < 0 || to < 0 || before[from] != after[to])
        return {};
    return {from, to};
}
