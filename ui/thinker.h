// The computer's thinking on a thread of its own. The window hands it a copy
// of a board; a worker thread searches it with a searcher of its own and
// hands the answer back to the window's thread by a queued call. The window
// never waits for an answer, and can drop the search under way at any time.
#pragma once

#include <atomic>
#include <cstdint>
#include <random>
#include <mutex>
#include <thread>
#include <vector>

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
    explicit thinker(QObject *parent = nullptr);
    // Stops a search under way and waits for its thread.
    ~thinker() override;

    // Starts the search for the move of the side to move in a copy of g as
    // a player with settings plays it within limits, drawing random numbers
    // from a copy of gen. A search under way is dropped first.
    void think(const game &g, const playersettings &settings, const searchlimits &limits,
               const std::mt19937 &gen);
    // Drops the search under way: it stops within milliseconds, and its
    // answer never comes. Returns once its thread has ended.
    void cancel();
    // A search has been started and has not answered or been dropped.
    bool thinking() const { return busy; }

protected:
    bool event(QEvent *e) override;

signals:
    // The answer of the search started last, on the window's thread.
    void answered(const thought &answer);
    // The search started last met a position with 100 moves or more: once
    // per search, on the window's thread.
    void overflowed();

private:
    // The player of the last search, kept while its settings stay, so that
    // the Expert keeps its table from move to move.
    std::unique_ptr<player> engine;
    std::atomic<bool> stopflag{false};
    std::jthread worker;
    bool busy = false;
    // Numbers the searches, so that an answer already on its way when its
    // search was dropped is recognised and ignored.
    unsigned ticket = 0;
    std::atomic<bool> overflowsent{false};
    // Held while the worker builds and posts an event, and taken by the
    // window's thread before it reads one: Qt's queue lock already orders
    // the two, but ThreadSanitizer cannot see inside Qt.
    std::mutex handover;
};
