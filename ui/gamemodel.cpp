#include "gamemodel.h"

#include <algorithm>

#include "driver.h"
#include "hooks.h"
#include "search.h"
#include "settings.h"
#include "sides.h"
#include "state.h"

void gamemodel::newgame()
{
    history.clear();
    current = gamestate{.gameinprogress = true};
}

void gamemodel::beginturn(const QStringList &stats)
{
    turnstart = {current, stats};
}

void gamemodel::humanmoved()
{
    history.push_back(turnstart);
}

void gamemodel::computermoved(const turnrecord &before)
{
    history.push_back(before);
}

std::optional<gamemodel::turnrecord> gamemodel::undo()
{
    const auto human = std::find_if(history.rbegin(), history.rend(), [](const turnrecord &turn) {
        return playertype[turn.game.currentplayer] == 0;
    });
    if (human == history.rend())
        return std::nullopt;
    const turnrecord turn = *human;
    history.erase(std::prev(human.base()), history.end());
    const bool paused = current.paused;
    current = turn.game;
    current.paused = paused;
    current.gameinprogress = true;
    current.pieceselected = false;
    current.humanmoved = false;
    return turn;
}

std::optional<piecemove> gamemodel::hint() const
{
    // A random player's hint is what the split heuristic would play.
    playersettings mine = settingsof(current.currentplayer);
    if (mine.heuristic == 0)
        mine.heuristic = 3;
    searcher search;
    search.overflowed = [](const char *) { msgbox("Movegen overflow"); };
    const piecemove found =
        search.choosemove(current.cells.data(), sideletter(current.currentplayer), mine, randomgen).move;
    if (found.from < 0)
        return std::nullopt;
    return found;
}
