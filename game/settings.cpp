#include "settings.h"

#include "search.h"
#include "state.h"

playersettings settingsof(int player)
{
    return {heuristic[player], plies[player], optmovegen[player], sortmoves[player],
            bestmovefirst[player]};
}

playersettings activesettings()
{
    return {0, curplies, curoptmovegen, cursortmoves, curbestmovefirst};
}

int usesettings(const playersettings &s)
{
    curplies = s.plies;
    curoptmovegen = s.optmovegen;
    cursortmoves = s.sortmoves;
    curbestmovefirst = s.bestmovefirst;
    return s.heuristic;
}
