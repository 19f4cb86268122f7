/*
 * Holds the window's game, the undo history of turn records and a separate thinker for hints.
 * newgame clears everything. A human turn's record is taken by beginturn when the turn opens, and
 * humanmoved pushes it once the move is made; a computer move pushes the record its caller took.
 * undo cuts the history back to a human turn and replays the game backwards to that turn's ply
 * count.
 */
#include "gamemodel.h"

#include <algorithm>

#include "bounds.h"
#include "thinker.h"

gamemodel::gamemodel(QObject *parent) : QObject(parent), hintthinker(makethinker())
{
    connect(hintthinker.get(), &thinker::answered, this, &gamemodel::hintanswered);
}

gamemodel::~gamemodel() = default;

void gamemodel::newgame()
{
    history.clear();
    current = gamestate();
    // A count the rules don't allow falls back to a two-player game.
    const int players = validplayercount(settings.playercount) ? settings.playercount : 2;
    current.game = game(players, rulesof(settings.rules, players));
    current.gameinprogress = true;
}

turnrecord gamemodel::record(const clickstate &clicks, const QStringList &stats) const
{
    return {current.currentplayer(), current.game.plies(), current, clicks, stats};
}

void gamemodel::beginturn(const clickstate &clicks, const QStringList &stats)
{
    turnstart = record(clicks, stats);
}

void gamemodel::humanmoved()
{
    history.push_back(turnstart);
}

void gamemodel::computermoved(const turnrecord &before)
{
    history.push_back(before);
}

std::optional<turnrecord> gamemodel::undo()
{
    // Which seats a human plays is judged by the settings now, not when the turn was recorded.
    const auto human = std::find_if(history.rbegin(), history.rend(), [this](const turnrecord &turn) {
        return !settings.computerplays(turn.player);
    });
    if (human == history.rend())
        return std::nullopt;
    const turnrecord turn = *human;
    // std::prev(human.base()) is the element human points at, so that record and every later one
    // are erased.
    history.erase(std::prev(human.base()), history.end());
    // Takes moves back one at a time until the game is back at the record's ply count; it stops
    // early if the game refuses an undo.
    while (current.game.plies() > turn.plies && current.game.undo()) {
    }
    // Pausing is not part of the take-back: the current paused flag survives the restore of the
    // whole turn state.
    const bool paused = current.paused;
    static_cast<turnstate &>(current) = turn.turn;
    current.paused = paused;
    current.gameinprogress = true;
    // With moved false, currentplayer() reads the game's seat to move again.
    current.moved = false;
    return turn;
}

void gamemodel::hint()
{
    playersettings mine = seatplayer(settings, current.currentplayer(), current.game.players());
    if (mine.heuristic == playerkind::random)
        mine.heuristic = playerkind::split;
    hintthinker->think(current.game, mine, limitsof(mine, gamemillis), randomgen);
}

void gamemodel::cancelhint()
{
    hintthinker->cancel();
}

void gamemodel::hintanswered(const thought &answer)
{
    // A searching player draws nothing: the game's generator stays as it is.
    emit hinted(answer.result.move.from, answer.result.move.to);
}
