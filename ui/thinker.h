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

#include "gamestate.h"
#include "search.h"
#include "settings.h"

// What one search found, with the time it took and the random generator
// after the draws it made.
struct thought {
    searchresult result;
    int movetime = 0; // milliseconds
    std::mt19937 gen;
};

class thinker : public QObject {
    Q_OBJECT
public:
    explicit thinker(QObject *parent = nullptr);
    // Stops a search under way and waits for its thread.
    ~thinker() override;

    // Starts the search for side's move on board as a player with settings
    // plays it, drawing random numbers from a copy of gen; seen holds the
    // keys of the positions the game has been through (the Expert does not
    // go back to them). A search under way is dropped first.
    void think(const boardcells &board, char side, const playersettings &settings,
               const std::mt19937 &gen, std::vector<std::uint64_t> seen = {});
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
    searcher engine;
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
