#include "state.h"

int playertype[2] = {0, 1};
int heuristic[2] = {3, 3};
int plies[2] = {3, 3};
bool optmovegen[2] = {true, true};
bool sortmoves[2] = {true, true};
bool bestmovefirst[2] = {true, true};
int blinks = 1;

const char heurnames[5][50] = {"Random", "Vertical", "VH", "VHSplit", "VHSBack"};
const char *const heuristicnames[5] = {"H1 : Random", "H2 : Vertical", "H3 : H2 + Horizontal",
                                       "H4 : H3 + Split", "H5 : H4 + Back Moves"};

void resetsettings()
{
    for (int p = 0; p < 2; ++p) {
        playertype[p] = p;
        heuristic[p] = 3;
        plies[p] = 3;
        optmovegen[p] = sortmoves[p] = bestmovefirst[p] = true;
    }
    blinks = 1;
}
