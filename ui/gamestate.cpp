#include "gamestate.h"

void playcomputermove(gamestate &state, piecemove m, nodecount nodes)
{
    state.game.play(m);
    state.moved = true;
    if (m.from < 0)
        return;
    state.nodes = nodes;
    state.movefrom = m.from;
    state.moveto = m.to;
}

void countcomputermove(gamestate &state, int movetime)
{
    state.movetime = movetime;
    const int k = sideindex(state.computerpiece);
    state.totalnodes[k] += state.nodes;
    state.movecount[k] += 1;
    state.totaltime[k] += movetime;
}
