/*
 * Gathers one player's configuration globals into a playersettings value.
 */
#include "settings.h"

#include "player.h"
#include "state.h"

playersettings settingsof(int player)
{
    return {*kindofsetting(heuristic[player]), plies[player], optmovegen[player], sortmoves[player],
            bestmovefirst[player]};
}
