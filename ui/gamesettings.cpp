/*
 * A seat's settings, with the Expert standing in for kinds that can't play this count.
 */
#include "gamesettings.h"

#include "player.h"

playersettings seatplayer(const gamesettings &settings, int seat, int players)
{
    playersettings s = settings.players[seat];
    if (!playsplayers(s.heuristic, players))
        s.heuristic = playerkind::expert;
    return s;
}
