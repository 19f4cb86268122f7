/*
 * Builds the initial position by letting initboard fill a fresh board.
 */
#include "gamestate.h"

boardcells initialcells()
{
    boardcells b;
    initboard(b.data());
    return b;
}
