// The game the window shows, with the settings it is played by, its history
// for taking moves back, and the hint: the window asks the model, the model
// keeps its history as values.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <vector>

#include <QObject>
#include <QStringList>

#include "gamesettings.h"
#include "gamestate.h"

class thinker;
struct thought;

// What taking back the moves since a turn began restores: whose turn it
// was, the moves the game had played then (the game takes the later ones
// back), the turn state and statistics of that moment, the choices on the
// board and the commentary's statistics texts.
struct turnrecord {
    int player = 0;
    int plies = 0;
    turnstate turn;
    clickstate clicks;
    QStringList stats;
};

class gamemodel : public QObject {
    Q_OBJECT
public:
    explicit gamemodel(QObject *parent = nullptr);
    ~gamemodel() override;

    // The settings, as the configuration dialog stores them; every part of
    // the window reads them here when it needs them.
    gamesettings settings;

    gamestate &state() { return current; }
    const gamestate &state() const { return current; }

    // The game's random generator, for the random player's draws. Never
    // seeded, so the first game after start-up repeats.
    std::mt19937 randomgen;

    // A new game in progress from the initial position of the settings'
    // number of players; no history.
    void newgame();

    // The game as it stands now, with the choices on the board and the
    // commentary's statistics texts: a turn's record.
    turnrecord record(const clickstate &clicks, const QStringList &stats) const;
    // Keeps the game as it stands when a human turn opens, for the undo
    // of the move that the turn makes.
    void beginturn(const clickstate &clicks, const QStringList &stats);
    // The human move of the turn begun last is made.
    void humanmoved();
    // A computer move is made; before is the record of its turn.
    void computermoved(const turnrecord &before);

    // Takes moves back, newest first, to the latest turn of a side that a
    // human plays now, and makes it the current game; that turn's record, or
    // nothing when no such turn is left.
    std::optional<turnrecord> undo();

    // Starts looking for the move the computer would make for the seat to
    // move, with that seat's settings (a random player's with the split
    // heuristic), on a copy of the game; hinted tells the move.
    void hint();
    // Drops a hint's search under way; hinted does not come.
    void cancelhint();

signals:
    // The hint's move; from and to -1 when the side has no move.
    void hinted(int from, int to);

private:
    void hintanswered(const thought &answer);

    gamestate current;
    std::vector<turnrecord> history;
    turnrecord turnstart;
    std::unique_ptr<thinker> hintthinker;
};
