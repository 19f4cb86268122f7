#include "matchjobs.h"

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

namespace {

// A game as it travels from a worker: a count of numbers, then the numbers.
std::vector<std::int64_t> encode(const gameresult &g)
{
    std::vector<std::int64_t> w{0,         g.number,       g.opening, g.swapped, g.openingmoves,
                                static_cast<int>(g.end), g.winner, g.moves,
                                static_cast<std::int64_t>(g.played.size())};
    for (const piecemove &m : g.played) {
        w.push_back(m.from);
        w.push_back(m.to);
    }
    for (const sidestats &s : g.side) {
        w.push_back(s.moves);
        w.push_back(s.passes);
        w.push_back(s.nodes);
        w.push_back(s.time.count());
    }
    w.push_back(g.overflows);
    w[0] = static_cast<std::int64_t>(w.size() - 1);
    return w;
}

bool decode(const std::vector<std::int64_t> &w, gameresult &g)
{
    std::size_t k = 0;
    const auto next = [&](std::int64_t &v) {
        if (k >= w.size())
            return false;
        v = w[k++];
        return true;
    };
    std::int64_t number, opening, swapped, openingmoves, end, winner, moves, played;
    if (!next(number) || !next(opening) || !next(swapped) || !next(openingmoves) || !next(end) ||
        !next(winner) || !next(moves) || !next(played) || played < 0 ||
        static_cast<std::size_t>(played) > w.size())
        return false;
    g.number = static_cast<int>(number);
    g.opening = static_cast<int>(opening);
    g.swapped = swapped != 0;
    g.openingmoves = static_cast<int>(openingmoves);
    g.end = static_cast<gameend>(end);
    g.winner = static_cast<int>(winner);
    g.moves = static_cast<int>(moves);
    g.played.resize(static_cast<std::size_t>(played));
    for (piecemove &m : g.played) {
        std::int64_t from, to;
        if (!next(from) || !next(to))
            return false;
        m = {static_cast<int>(from), static_cast<int>(to)};
    }
    for (sidestats &s : g.side) {
        std::int64_t moves, passes, nodes, time;
        if (!next(moves) || !next(passes) || !next(nodes) || !next(time))
            return false;
        s.moves = static_cast<int>(moves);
        s.passes = static_cast<int>(passes);
        s.nodes = nodes;
        s.time = std::chrono::steady_clock::duration(time);
    }
    if (!next(g.overflows))
        return false;
    return k == w.size();
}

// Whole reads and writes, through interruptions; false at an error or at
// the end of the pipe.
template <class byte, class transfer>
bool whole(transfer io, int fd, byte *p, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = io(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool readall(int fd, void *data, std::size_t size)
{
    return whole(read, fd, static_cast<char *>(data), size);
}

bool writeall(int fd, const void *data, std::size_t size)
{
    return whole(write, fd, static_cast<const char *>(data), size);
}

gameresult playnumbered(const matchsetup &setup, int n, const std::function<void(int)> &progress = {})
{
    return playmatchgame(setup, setup.firstgame + n - 1, progress);
}

// A worker's life: game numbers in, games out, until its task pipe closes.
[[noreturn]] void work(const matchsetup &setup, int tasks, int results)
{
    std::int32_t n;
    while (readall(tasks, &n, sizeof n)) {
        const std::vector<std::int64_t> w = encode(playnumbered(setup, n));
        if (!writeall(results, w.data(), w.size() * sizeof w[0]))
            _exit(1);
    }
    // Not exit(): the parent's buffered output and files are not ours to flush.
    _exit(0);
}

struct worker {
    pid_t pid = -1;
    int tasks = -1;   // parent writes game numbers
    int results = -1; // parent reads games
    int game = 0;     // the game it is playing, 0 for none
};

void closefd(int &fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

class workerpool {
public:
    ~workerpool()
    {
        for (worker &w : workers) {
            closefd(w.tasks);
            closefd(w.results);
            if (w.pid > 0) {
                if (failed)
                    kill(w.pid, SIGKILL);
                waitpid(w.pid, nullptr, 0);
            }
        }
    }

    bool start(const matchsetup &setup, int jobs, std::string &error)
    {
        for (int k = 0; k < jobs; ++k) {
            int down[2], up[2];
            if (pipe(down) != 0)
                return fail(error, "cannot make a pipe: ");
            if (pipe(up) != 0) {
                close(down[0]);
                close(down[1]);
                return fail(error, "cannot make a pipe: ");
            }
            const pid_t pid = fork();
            if (pid < 0) {
                for (int fd : {down[0], down[1], up[0], up[1]})
                    close(fd);
                return fail(error, "cannot start a worker process: ");
            }
            if (pid == 0) {
                // The other workers' pipes stay open in the parent only, so
                // that each worker sees the end of its own.
                for (worker &w : workers) {
                    close(w.tasks);
                    close(w.results);
                }
                close(down[1]);
                close(up[0]);
                work(setup, down[0], up[1]);
            }
            close(down[0]);
            close(up[1]);
            workers.push_back({pid, down[1], up[0], 0});
        }
        return true;
    }

    bool fail(std::string &error, const char *what)
    {
        failed = true;
        error = what;
        error += std::strerror(errno);
        return false;
    }

    std::vector<worker> workers;
    bool failed = false;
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
        for (int n = 1; n <= ngames; ++n) {
            const gameresult g = playnumbered(setup, n, [&](int) { tick(n - 1); });
            if (!done(n, g))
                return false;
            tick(n);
        }
        return true;
    }

    // A worker that dies must not take the parent with it through SIGPIPE.
    struct sigaction ignore {}, saved{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &saved);
    struct restore {
        struct sigaction &saved;
        ~restore() { sigaction(SIGPIPE, &saved, nullptr); }
    } restoresigpipe{saved};

    workerpool pool;
    if (!pool.start(setup, jobs, error))
        return false;

    int nextgame = 1, finished = 0, shown = 0;
    std::map<int, gameresult> waiting; // over, but an earlier game is not
    const auto give = [&](worker &w) {
        if (nextgame > ngames) {
            closefd(w.tasks);
            return true;
        }
        const std::int32_t n = nextgame++;
        w.game = n;
        return writeall(w.tasks, &n, sizeof n);
    };
    for (worker &w : pool.workers)
        if (!give(w))
            return pool.fail(error, "cannot reach a worker process: ");

    while (finished < ngames) {
        std::vector<pollfd> fds;
        std::vector<worker *> busy;
        for (worker &w : pool.workers) {
            if (w.game) {
                fds.push_back({w.results, POLLIN, 0});
                busy.push_back(&w);
            }
        }
        const int ready = poll(fds.data(), fds.size(), 200);
        if (ready < 0 && errno != EINTR)
            return pool.fail(error, "cannot wait for the worker processes: ");
        for (std::size_t k = 0; ready > 0 && k < fds.size(); ++k) {
            if (!fds[k].revents)
                continue;
            worker &w = *busy[k];
            std::int64_t count = 0;
            std::vector<std::int64_t> words;
            gameresult g;
            bool ok = readall(w.results, &count, sizeof count) && count > 0 && count < (1 << 24);
            if (ok) {
                words.resize(static_cast<std::size_t>(count));
                ok = readall(w.results, words.data(), words.size() * sizeof words[0]) &&
                     decode(words, g);
            }
            if (!ok) {
                pool.failed = true;
                error = "a worker process ended during game " + std::to_string(w.game);
                return false;
            }
            waiting.emplace(w.game, std::move(g));
            ++finished;
            w.game = 0;
            if (!give(w))
                return pool.fail(error, "cannot reach a worker process: ");
        }
        for (auto it = waiting.begin(); it != waiting.end() && it->first == shown + 1;
             it = waiting.erase(it)) {
            ++shown;
            if (!done(it->first, it->second)) {
                // The workers' games are of no use any more.
                pool.failed = true;
                return false;
            }
        }
        tick(finished);
    }
    return true;
}
