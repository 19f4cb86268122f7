#include "gamemodel.h"

#include <algorithm>

#include "bounds.h"
#include "settings.h"
#include "state.h"
#include "thinker.h"

gamemodel::gamemodel(QObject *parent) : QObject(parent), hintthinker(new thinker(this))
{
    connect(hintthinker, &thinker::answered, this, &gamemodel::hintanswered);
}

gamemodel::~gamemodel() = default;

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

::game gamemodel::played() const
{
    std::vector<positionkey> earlier;
    earlier.reserve(history.size());
    for (const turnrecord &turn : history)
        earlier.push_back(keyof(turn.game.cells, turn.game.currentplayer));
    return ::game(current.cells, current.currentplayer, {}, earlier);
}

void gamemodel::hint()
{
    playersettings mine = settingsof(current.currentplayer);
    if (mine.heuristic == playerkind::random)
        mine.heuristic = playerkind::split;
    hintthinker->think(played(), mine, limitsof(mine, gamemillis), randomgen);
}

void gamemodel::cancelhint()
{
    hintthinker->cancel();
}

bool gamemodel::hinting() const
{
    return hintthinker->thinking();
}

void gamemodel::hintanswered(const thought &answer)
{
    // A searching player draws nothing: the game's generator stays as it is.
    emit hinted(answer.result.move.from, answer.result.move.to);
}
