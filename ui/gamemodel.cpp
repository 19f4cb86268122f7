#include "gamemodel.h"

#include <algorithm>

#include "driver.h"
#include "settings.h"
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
    // The search's parameters are put back afterwards: the hint changes no
    // setting of the game.
    const playersettings saved = activesettings();
    playersettings mine = settingsof(current.currentplayer);
    if (mine.heuristic == 0)
        mine.heuristic = 3;
    const int setting = usesettings(mine);
    copyboard(current.cells.data(), cells);
    int from = -1, to = -1;
    const bool found = choosemove(sideletter(current.currentplayer), setting, randomgen, from, to);
    usesettings(saved);
    if (!found)
        return std::nullopt;
    return piecemove{from, to};
}
