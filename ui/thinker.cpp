#include "thinker.h"

#include <chrono>

thinker::thinker(QObject *parent) : QObject(parent) {}

thinker::~thinker()
{
    cancel();
}

void thinker::think(const boardcells &board, char side, const playersettings &settings,
                    const std::mt19937 &gen)
{
    cancel();
    busy = true;
    ++ticket;
    overflowsent = false;
    const unsigned mine = ticket;
    // Called on the worker thread for every position that meets the limit;
    // the window hears of the first one of each search.
    engine.overflowed = [this, mine](const char *) {
        if (overflowsent.exchange(true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this, mine] {
                if (busy && ticket == mine)
                    emit overflowed();
            },
            Qt::QueuedConnection);
    };
    // Everything the thread reads is its own copy, or the searcher, which no
    // one else touches until the thread has ended.
    worker = std::jthread([this, board, side, settings, gen, mine] {
        thought answer;
        answer.gen = gen;
        const auto start = std::chrono::steady_clock::now();
        answer.result = engine.choosemove(board.data(), side, settings, answer.gen);
        const auto end = std::chrono::steady_clock::now();
        answer.movetime = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(end - start).count());
        if (answer.result.stopped)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, answer, mine] {
                if (!busy || ticket != mine)
                    return;
                busy = false;
                emit answered(answer);
            },
            Qt::QueuedConnection);
    });
}

void thinker::cancel()
{
    busy = false;
    ++ticket;
    if (!worker.joinable())
        return;
    engine.stop();
    worker.join();
    engine.clearstop();
}
