#include "settings.h"

#include "state.h"

playersettings settingsof(int player)
{
    return {heuristic[player], plies[player], optmovegen[player], sortmoves[player],
            bestmovefirst[player]};
}
