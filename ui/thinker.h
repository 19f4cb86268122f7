// The computer's thinking, behind one interface: the window hands a thinker
// a copy of a game and the player's settings, and hears its answer later on
// its own thread. It never waits for an answer, and can drop the search
// under way at any time. The program's thinker (makethinker) searches on a
// thread of its own; a test hands the turn controller one that answers when
// the test says.
#pragma once

#include <memory>
#include <random>

#include <QObject>

#include "game.h"
#include "player.h"
#include "settings.h"

// What one search found, with the time it took and the random generator
// after the draws it made.
struct thought {
    choice result;
    int movetime = 0; // milliseconds
    std::mt19937 gen;
};

class thinker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts the search for the move of the side to move in a copy of g as
    // a player with settings plays it within limits, drawing random numbers
    // from a copy of gen. A search under way is dropped first.
    virtual void think(const game &g, const playersettings &settings, const searchlimits &limits,
                       const std::mt19937 &gen) = 0;
    // Drops the search under way: it stops within milliseconds, and its
    // answer never comes.
    virtual void cancel() = 0;

signals:
    // The answer of the search started last, on the window's thread.
    void answered(const thought &answer);
    // The search started last met a position with 100 moves or more: once
    // per search, on the window's thread.
    void overflowed();
};

// The thinker that searches on a worker thread with a player of its own,
// kept while its settings stay, so that the Expert keeps its table from move
// to move. Its cancel returns once the thread has ended, and so does its
// destructor.
std::unique_ptr<thinker> makethinker(QObject *parent = nullptr);
