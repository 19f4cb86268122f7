#include "ccpreferee.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "board.h"
#include "bounds.h"
#include "compact121.h"
#include "rules.h"

namespace {

// The longest line taken from an engine; a longer one is no answer.
constexpr std::size_t enginelinelimit = 1 << 16;

// How often a wait for the engine looks at the match's stop flag.
constexpr int pollmillis = 50;
// How long an engine may take to say it is there and ready; and to answer a
// search given no time (depth or positions alone).
constexpr int gracemillis = 10000;
constexpr int silentmillis = 120000;

// The engine's process and its two pipes.
class process {
public:
    process() = default;
    ~process() { end(); }
    process(const process &) = delete;
    process &operator=(const process &) = delete;

    // Starts command through /bin/sh -c; returns what is wrong, or "".
    std::string start(const std::string &command)
    {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0)
            return std::string("no pipe: ") + std::strerror(errno);
        if (pipe2(out, O_CLOEXEC) != 0) {
            const int error = errno;
            close(in[0]);
            close(in[1]);
            return std::string("no pipe: ") + std::strerror(error);
        }
        pid = fork();
        if (pid < 0) {
            const int error = errno;
            for (const int fd : {in[0], in[1], out[0], out[1]})
                close(fd);
            return std::string("cannot start it: ") + std::strerror(error);
        }
        if (pid == 0) {
            // The child: the pipes on its standard input and output, then
            // the shell. Only async-signal-safe calls here.
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        towrite = in[1];
        toread = out[0];
        pending.clear();
        return {};
    }

    bool running() const { return pid > 0; }

    // Writes one line; false once the engine reads no more.
    bool say(const std::string &line)
    {
        const std::string text = line + "\n";
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = write(towrite, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    enum class got { line, ended, stopped, toolong };

    // The next line, without its end. While waiting, calls poll() every
    // few milliseconds: when it says true, returns stopped.
    template <class check>
    got next(std::string &line, check &&poll)
    {
        for (;;) {
            const std::size_t end = pending.find('\n');
            if (end != std::string::npos) {
                line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                return got::line;
            }
            if (pending.size() > enginelinelimit)
                return got::toolong;
            pollfd p{toread, POLLIN, 0};
            const int ready = ::poll(&p, 1, pollmillis);
            if (ready < 0 && errno != EINTR)
                return got::ended;
            if (ready <= 0) {
                if (poll())
                    return got::stopped;
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(toread, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return got::ended;
            pending.append(buffer, static_cast<std::size_t>(n));
        }
    }

    // Says quit, closes the pipes and waits for the engine to end.
    void end()
    {
        if (pid <= 0)
            return;
        say("quit");
        reap();
    }

    // After the engine ended: how.
    std::string exitreport()
    {
        if (pid <= 0)
            return "it ended";
        const int status = reap();
        if (WIFEXITED(status))
            return "it ended with status " + std::to_string(WEXITSTATUS(status));
        if (WIFSIGNALED(status))
            return "it was ended by signal " + std::to_string(WTERMSIG(status));
        return "it ended";
    }

private:
    // Closes the pipes and waits for the engine's process to end: a few
    // seconds, then it is killed, so that an engine that hangs on does not
    // hold the match. Its wait status.
    int reap()
    {
        close(towrite);
        close(toread);
        int status = 0;
        for (int k = 0; k < 3000 / pollmillis; ++k) {
            if (waitpid(pid, &status, WNOHANG) != 0) {
                pid = -1;
                return status;
            }
            usleep(pollmillis * 1000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }

    pid_t pid = -1;
    int towrite = -1, toread = -1;
    std::string pending;
};

bool startswith(std::string_view line, std::string_view word)
{
    return line.substr(0, word.size()) == word && (line.size() == word.size() || line[word.size()] == ' ');
}

// Whether path is the path of move m of the piece on path.front() in g: each
// landing of a chain one jump over a piece from the last, the piece allowed
// to land there under the rules; a step alone.
bool onepath(const game &g, const std::vector<int> &path)
{
    if (!g.legal({path.front(), path.back()}))
        return false;
    boardcells board = g.cells();
    char map[boardsize];
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        const int from = path[k], to = path[k + 1];
        findmoves(board.data(), from, map, g.rules());
        if (!map[to])
            return false;
        bool step = false, jump = false;
        for (const int d : offsets) {
            step = step || to == from + d;
            jump = jump || (to == from + 2 * d && board[from + d] != 'c' && board[from + d] != '0');
        }
        if (!(jump || (step && path.size() == 2)))
            return false;
        applymove(board.data(), {from, to});
    }
    return true;
}

class engineplayer : public player {
public:
    engineplayer(const std::string &command, const playersettings &limits) : player(limits), command(command) {}

    choice choose(const game &g, const searchlimits &limits, std::mt19937 &, const std::atomic<bool> &stop) override
    {
        choice c;
        std::string fault;
        if (!engine.running() && !(fault = begin(g.rules())).empty()) {
            c.fault = fault;
            return c;
        }
        std::string go = "go";
        if (limits.depth > 0)
            go += " depth " + std::to_string(limits.depth);
        if (limits.nodes > 0)
            go += " nodes " + std::to_string(limits.nodes);
        if (limits.millis > 0)
            go += " movetime " + std::to_string(limits.millis);
        if (!engine.say("position cells " + ccp::compact(g.cells()) + " player " +
                        std::to_string(ccp::playerofside(g.currentplayer())) + " ply " + std::to_string(g.plies())) ||
            !engine.say(go)) {
            c.fault = died("before it was asked for a move");
            return c;
        }
        bool stopsent = false;
        // An engine that stays alive and silent would hold the match for
        // ever: past twice its time and a second more, it loses the game.
        const int allowed = limits.millis > 0 ? 2 * limits.millis + 1000 : silentmillis;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(allowed);
        std::string line;
        for (;;) {
            const auto got = engine.next(line, [&] {
                if (stop.load(std::memory_order_relaxed) && !stopsent) {
                    stopsent = true;
                    engine.say("stop");
                }
                return !stopsent && std::chrono::steady_clock::now() > deadline;
            });
            if (got == process::got::stopped) {
                c.fault = "gave no bestmove within " + std::to_string(allowed) + " ms";
                engine.end();
                return c;
            }
            if (got == process::got::ended) {
                c.fault = died("before it answered");
                return c;
            }
            if (got == process::got::toolong) {
                c.fault = "a line longer than " + std::to_string(enginelinelimit) + " bytes";
                engine.end();
                return c;
            }
            if (startswith(line, "info")) {
                const std::size_t at = line.find(" nodes ");
                if (at != std::string::npos)
                    c.nodes = std::strtoll(line.c_str() + at + 7, nullptr, 10);
                continue;
            }
            if (startswith(line, "bestmove"))
                break;
        }
        if (stopsent) {
            c.stopped = true;
            return c;
        }
        const std::string text = line.size() > 9 ? line.substr(9) : std::string();
        const std::string shown = "'" + text.substr(0, 64) + "'";
        if (text == "(none)") {
            if (g.legal({}))
                return c;
            c.fault = "answered no move, " + shown + ", while it has moves";
            return c;
        }
        const std::optional<std::vector<int>> path = ccp::readmovetext(text);
        if (!path) {
            c.fault = "answered a move that cannot be read: " + shown;
            return c;
        }
        if (!onepath(g, *path)) {
            c.fault = "answered a move the rules do not allow: " + shown;
            return c;
        }
        c.move = {path->front(), path->back()};
        return c;
    }

private:
    // Starts the engine and waits for its ccpok and readyok; the fault, or
    // "" once it is ready.
    std::string begin(const gamerules &rules)
    {
        const std::string error = engine.start(command);
        if (!error.empty())
            return error;
        std::string line;
        const auto await = [&](std::string_view answer) -> std::string {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(gracemillis);
            for (;;) {
                const auto got =
                    engine.next(line, [&] { return std::chrono::steady_clock::now() > deadline; });
                if (got == process::got::line && line == answer)
                    return {};
                if (got == process::got::stopped) {
                    engine.end();
                    return "the engine did not answer " + std::string(answer) + " within " +
                           std::to_string(gracemillis) + " ms";
                }
                if (got != process::got::line)
                    return died(std::string("before it answered ") + std::string(answer));
            }
        };
        if (!engine.say("ccp"))
            return died("at once");
        std::string fault = await("ccpok");
        if (!fault.empty())
            return fault;
        // The rating lists' move limit is the engines' default.
        if (rules.draws && rules.maxplies != rulesof(ruleprofile::tournament).maxplies)
            engine.say("setoption name MaxPlies value " + std::to_string(rules.maxplies));
        if (!engine.say("isready"))
            return died("before it was ready");
        return await("readyok");
    }

    std::string died(const std::string &when)
    {
        return "the engine ended " + when + ": " + engine.exitreport();
    }

    std::string command;
    process engine;
};

} // namespace

std::unique_ptr<player> makeengineplayer(const std::string &command, const playersettings &limits)
{
    return std::make_unique<engineplayer>(command, limits);
}
