#include "thinker.h"

#include <chrono>
#include <optional>

#include <QCoreApplication>
#include <QEvent>

namespace {

// What the worker thread posts to the window's thread: the answer of search
// number ticket, or, without one, the news that it met the successor limit.
// The event is built on the worker and, once posted, read and deleted only
// by the window's thread: the post's lock is all the two threads share.
class thinkerevent : public QEvent {
public:
    static inline const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    thinkerevent(unsigned ticket, std::optional<thought> answer)
        : QEvent(type), ticket(ticket), answer(std::move(answer))
    {
    }
    const unsigned ticket;
    const std::optional<thought> answer;
};

} // namespace

thinker::thinker(QObject *parent) : QObject(parent) {}

thinker::~thinker()
{
    cancel();
}

void thinker::think(const game &g, const playersettings &settings, const searchlimits &limits,
                    const std::mt19937 &gen)
{
    cancel();
    if (!engine || !(engine->settings() == settings))
        engine = makeplayer(settings);
    busy = true;
    ++ticket;
    overflowsent = false;
    const unsigned mine = ticket;
    // Called on the worker thread for every position that meets the limit;
    // the window hears of the first one of each search.
    engine->overflowed = [this, mine](const char *) {
        if (!overflowsent.exchange(true)) {
            std::lock_guard lock(handover);
            QCoreApplication::postEvent(this, new thinkerevent(mine, std::nullopt));
        }
    };
    // Everything the thread reads is its own copy, or the player, which no
    // one else touches until the thread has ended.
    worker = std::jthread([this, g, limits, gen, mine] {
        thought answer;
        answer.gen = gen;
        const auto start = std::chrono::steady_clock::now();
        answer.result = engine->choose(g, limits, answer.gen, stopflag);
        const auto end = std::chrono::steady_clock::now();
        answer.movetime = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(end - start).count());
        if (!answer.result.stopped) {
            std::lock_guard lock(handover);
            QCoreApplication::postEvent(this, new thinkerevent(mine, answer));
        }
    });
}

bool thinker::event(QEvent *e)
{
    // Any event posted by the worker was posted under this lock.
    { std::lock_guard lock(handover); }
    if (e->type() != thinkerevent::type)
        return QObject::event(e);
    const auto *news = static_cast<thinkerevent *>(e);
    // An answer already on its way when its search was dropped is ignored.
    if (!busy || news->ticket != ticket)
        return true;
    if (!news->answer) {
        emit overflowed();
        return true;
    }
    busy = false;
    emit answered(*news->answer);
    return true;
}

void thinker::cancel()
{
    busy = false;
    ++ticket;
    if (!worker.joinable())
        return;
    stopflag = true;
    worker.join();
    stopflag = false;
}
