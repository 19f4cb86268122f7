/*
 * Plays moves on a gamestate and keeps the computer's per-seat statistics, counted against the
 * seat of computerpiece.
 */
#include "gamestate.h"

void playmove(gamestate &state, piecemove m)
{
    // The mover is read before play() advances the seat to move.
    state.mover = state.game.currentplayer();
    state.game.play(m);
    state.moved = true;
}

void playcomputermove(gamestate &state, piecemove m, nodecount nodes)
{
    playmove(state, m);
    // A pass leaves the last computer move's fields as they were.
    if (m.from < 0)
        return;
    state.nodes = nodes;
    state.movefrom = m.from;
    state.moveto = m.to;
}

void countcomputermove(gamestate &state, int movetime)
{
    state.movetime = movetime;
    const int k = state.seatof(state.computerpiece);
    state.totalnodes[k] += state.nodes;
    state.movecount[k] += 1;
    state.totaltime[k] += movetime;
}
