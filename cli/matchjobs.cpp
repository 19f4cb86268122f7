#include "matchjobs.h"

#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

gameresult playnumbered(const matchsetup &setup, int n, matchplayers &players,
                        const std::function<void(int)> &progress = {})
{
    return playmatchgame(players, setup, setup.firstgame + n - 1, progress);
}

// The games of a match and the threads that play them. The threads take
// the next game number, play it and leave the game for the caller's thread,
// which hands the games on in order.
class gamepool {
public:
    gamepool(const matchsetup &setup, int ngames) : setup(setup), ngames(ngames) {}

    // Stops the searches under way and waits for every thread.
    ~gamepool()
    {
        abandon();
        for (std::thread &t : threads)
            t.join();
    }

    // Starts jobs threads; false, with the reason in error, when one
    // cannot be started (those started are stopped by the destructor).
    bool start(int jobs, std::string &error)
    {
        for (int k = 0; k < jobs; ++k)
            players.push_back(std::make_unique<matchplayers>(setup));
        try {
            for (int k = 0; k < jobs; ++k)
                threads.emplace_back([this, k] { work(*players[static_cast<std::size_t>(k)]); });
        } catch (const std::system_error &e) {
            error = std::string("cannot start a thread: ") + e.what();
            return false;
        }
        return true;
    }

    // Waits at most a while for game n; true with it in g when it is over.
    bool take(int n, gameresult &g, int &finished)
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::milliseconds(200), [&] { return waiting.contains(n); });
        finished = over;
        const auto it = waiting.find(n);
        if (it == waiting.end())
            return false;
        g = std::move(it->second);
        waiting.erase(it);
        return true;
    }

    // No more games: the searches under way stop at once.
    void abandon()
    {
        {
            std::lock_guard lock(mutex);
            abandoned = true;
        }
        for (auto &p : players)
            p->stop = true;
    }

private:
    void work(matchplayers &mine)
    {
        for (;;) {
            int n;
            {
                std::lock_guard lock(mutex);
                if (abandoned || next > ngames)
                    return;
                n = next++;
            }
            gameresult g = playnumbered(setup, n, mine);
            {
                std::lock_guard lock(mutex);
                if (abandoned)
                    return;
                waiting.emplace(n, std::move(g));
                ++over;
            }
            changed.notify_one();
        }
    }

    const matchsetup &setup;
    const int ngames;
    std::mutex mutex;
    std::condition_variable changed;
    int next = 1;                       // the next game to play
    int over = 0;                       // games over
    std::map<int, gameresult> waiting;  // over, not yet taken
    bool abandoned = false;
    std::vector<std::unique_ptr<matchplayers>> players;
    std::vector<std::thread> threads;
};

} // namespace

int availablecores()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

bool playgames(const matchsetup &setup, int ngames, int jobs,
               const std::function<bool(int, const gameresult &)> &done,
               const std::function<void(int)> &tick, std::string &error)
{
    if (jobs > ngames)
        jobs = ngames;
    if (jobs <= 1) {
        matchplayers players(setup);
        for (int n = 1; n <= ngames; ++n) {
            const gameresult g = playnumbered(setup, n, players, [&](int) { tick(n - 1); });
            if (!done(n, g))
                return false;
            tick(n);
        }
        return true;
    }

    gamepool pool(setup, ngames);
    if (!pool.start(jobs, error))
        return false;
    for (int n = 1; n <= ngames;) {
        gameresult g;
        int finished = 0;
        const bool ready = pool.take(n, g, finished);
        if (ready && !done(n, g))
            return false;
        n += ready;
        tick(finished);
    }
    return true;
}
