// The game the window shows, with its history for taking moves back and the
// hint: the window asks the model, the model keeps its history as values.
#pragma once

#include <optional>
#include <vector>

#include <QStringList>

#include "gamestate.h"
#include "sides.h"

class gamemodel {
public:
    // A game as it stood before one of its moves, with the commentary's
    // statistics texts of that moment: what taking the move back restores.
    struct turnrecord {
        gamestate game;
        QStringList stats;
    };

    gamestate &game() { return current; }
    const gamestate &game() const { return current; }

    // A new game in progress from the initial position; no history.
    void newgame();

    // Keeps the game as it stands when a human turn opens, for the undo
    // of the move that the turn makes.
    void beginturn(const QStringList &stats);
    // The human move of the turn begun last is made.
    void humanmoved();
    // A computer move is made; before is the game as it stood before it.
    void computermoved(const turnrecord &before);

    // Takes moves back, newest first, to the latest turn of a side that a
    // human plays now, and makes it the current game with no piece picked
    // up; that turn's record, or nothing when no such turn is left.
    std::optional<turnrecord> undo();

    // The move the computer would make for the side to move with that
    // side's settings (a random player's with the split heuristic), found on
    // a copy of the game; nothing when the side has no move.
    std::optional<piecemove> hint() const;

private:
    gamestate current;
    std::vector<turnrecord> history;
    turnrecord turnstart;
};
