#include "gamestate.h"

#include <algorithm>

std::vector<int> placesofar(const game &g)
{
    std::vector<int> placed;
    for (int seat = 0; seat < g.players(); seat++)
        if (g.placed(seat))
            placed.push_back(seat);
    // Taking the moves back, newest first, unplaces the seats in the
    // reverse of their order; those still placed before the first move
    // come first, in seat order.
    std::vector<int> unplaced;
    game earlier = g;
    while (unplaced.size() < placed.size() && earlier.undo())
        for (int seat : placed)
            if (!earlier.placed(seat) && std::find(unplaced.begin(), unplaced.end(), seat) == unplaced.end())
                unplaced.push_back(seat);
    std::vector<int> places;
    for (int seat : placed)
        if (std::find(unplaced.begin(), unplaced.end(), seat) == unplaced.end())
            places.push_back(seat);
    places.insert(places.end(), unplaced.rbegin(), unplaced.rend());
    return places;
}

void playmove(gamestate &state, piecemove m)
{
    state.mover = state.game.currentplayer();
    state.game.play(m);
    state.moved = true;
}

void playcomputermove(gamestate &state, piecemove m, nodecount nodes)
{
    playmove(state, m);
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
