/*
 * Defines the per-player setting globals with their start values, which resetsettings restores.
 */
#include "state.h"

int playertype[2] = {0, 1};
int heuristic[2] = {3, 3};
int plies[2] = {3, 3};
bool optmovegen[2] = {true, true};
bool sortmoves[2] = {true, true};
bool bestmovefirst[2] = {true, true};
int blinks = 1;


void resetsettings()
{
    for (int p = 0; p < 2; ++p) {
        // Player 1 human and Player 2 computer, as initialized.
        playertype[p] = p;
        heuristic[p] = 3;
        plies[p] = 3;
        optmovegen[p] = sortmoves[p] = bestmovefirst[p] = true;
    }
    blinks = 1;
}
