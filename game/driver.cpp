/*
 * Plays a computer move on the board, then adds it to the mover's totals.
 */
#include "driver.h"

void playcomputermove(gamestate &game, piecemove m, nodecount nodes)
{
    game.nodes = nodes;
    game.movefrom = m.from;
    game.moveto = m.to;
    applymove(game.cells.data(), m);
}

void countcomputermove(gamestate &game, int movetime)
{
    game.movetime = movetime;
    const int k = sideindex(game.computerpiece);
    // Adds game.nodes as set by playcomputermove, so that call must come first.
    game.totalnodes[k] += game.nodes;
    game.movecount[k] += 1;
    game.totaltime[k] += movetime;
}
