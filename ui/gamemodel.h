// The game the window shows, with its history for taking moves back and the
// hint: the window asks the model, the model keeps its history as values.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include <QObject>
#include <QStringList>

#include "gamestate.h"
#include "sides.h"

class thinker;
struct thought;

class gamemodel : public QObject {
    Q_OBJECT
public:
    explicit gamemodel(QObject *parent = nullptr);
    ~gamemodel() override;

    // A game as it stood before one of its moves, with the commentary's
    // statistics texts of that moment: what taking the move back restores.
    struct turnrecord {
        gamestate game;
        QStringList stats;
    };

    gamestate &game() { return current; }
    const gamestate &game() const { return current; }

    // The game's random generator, for the random player's draws. Never
    // seeded, so the first game after start-up repeats.
    std::mt19937 randomgen;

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

    // Starts looking for the move the computer would make for the side to
    // move, with that side's settings (a random player's with the split
    // heuristic), on a copy of the game; hinted tells the move.
    void hint();
    // Drops a hint's search under way; hinted does not come.
    void cancelhint();
    bool hinting() const;

    // The game as the players see it: the current position, reached
    // through the positions of the history (the Expert does not go back to
    // them).
    ::game played() const;

signals:
    // The hint's move; from and to -1 when the side has no move.
    void hinted(int from, int to);

private:
    void hintanswered(const thought &answer);

    gamestate current;
    std::vector<turnrecord> history;
    turnrecord turnstart;
    thinker *hintthinker;
};
