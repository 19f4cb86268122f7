#include "thinker.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include <QCoreApplication>
#include <QEvent>

namespace {

// What the worker thread posts to the window's thread: the answer of search
// number ticket, or, without one, the news that it met the successor limit.
// The event is built on the worker and, once posted, read and deleted only
// by the window's thread: the post's lock is all the two threads share.
class thinkerevent : public QEvent {
public:
    // Registered once, the first time it is asked for.
    static QEvent::Type type()
    {
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }
    thinkerevent(unsigned ticket, std::optional<thought> answer)
        : QEvent(type()), ticket(ticket), answer(std::move(answer))
    {
    }
    const unsigned ticket;
    const std::optional<thought> answer;
};

class threadthinker : public thinker {
public:
    explicit threadthinker(QObject *parent) : thinker(parent) {}
    ~threadthinker() override { cancel(); }

    void think(const game &g, const playersettings &settings, const searchlimits &limits,
               const std::mt19937 &gen) override;
    void cancel() override;

protected:
    bool event(QEvent *e) override;

private:
    // The player of the last search, kept while its settings stay.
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

void threadthinker::think(const game &g, const playersettings &settings, const searchlimits &limits,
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

bool threadthinker::event(QEvent *e)
{
    // Any event posted by the worker was posted under this lock.
    { std::lock_guard lock(handover); }
    if (e->type() != thinkerevent::type())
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

void threadthinker::cancel()
{
    busy = false;
    ++ticket;
    if (!worker.joinable())
        return;
    stopflag = true;
    worker.join();
    stopflag = false;
}

} // namespace

std::unique_ptr<thinker> makethinker(QObject *parent)
{
    return std::make_unique<threadthinker>(parent);
}
