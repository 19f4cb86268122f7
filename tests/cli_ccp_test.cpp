// chinesecheckers-cli ccp through pipes, as a referee talks to it: each
// command and its answer, malformed commands that change nothing, stop and
// isready while a deep search runs, and the end of input. Every answer is
// waited for as a line; nothing is timed.
#include <algorithm>
#include <csignal>
#include <random>
#include <cstdio>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "compact121.h"
#include "testboard.h"

extern char **environ;

namespace {

// The engine as a child process on two pipes.
class engineprocess {
public:
    explicit engineprocess(const std::vector<std::string> &options = {})
    {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            ADD_FAILURE() << "pipe";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        for (int fd : {in[0], in[1], out[0], out[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<std::string> args = {CC_CLI, "ccp"};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char *> argv;
        for (std::string &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, CC_CLI, &actions, nullptr, argv.data(), environ) != 0)
            ADD_FAILURE() << "cannot start " << CC_CLI;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        to = fdopen(in[1], "w");
        from = fdopen(out[0], "r");
    }

    ~engineprocess()
    {
        closeinput();
        wait();
        std::fclose(from);
    }

    void send(const std::string &line)
    {
        std::fprintf(to, "%s\n", line.c_str());
        std::fflush(to);
    }

    // The next line of the engine, without its line end; "<end>" once its
    // output has ended.
    std::string next()
    {
        char *text = nullptr;
        std::size_t size = 0;
        const ssize_t n = getline(&text, &size, from);
        std::string line = n < 0 ? "<end>" : std::string(text, static_cast<std::size_t>(n));
        std::free(text);
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        return line;
    }

    void closeinput()
    {
        if (to)
            std::fclose(to);
        to = nullptr;
    }

    // The engine's exit status, once it has ended.
    int wait()
    {
        if (pid > 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            exitstatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            pid = -1;
        }
        return exitstatus;
    }

private:
    pid_t pid = -1;
    int exitstatus = -1;
    std::FILE *to = nullptr;
    std::FILE *from = nullptr;
};

// The move a bestmove line names, checked as the referee checks it: a path
// of holes from a piece of the side to move, each landing a step (the only
// one) or a jump over a piece of either side into an empty hole, ending on
// a legal destination.
piecemove bestmoveof(const std::string &line, const game &g)
{
    EXPECT_EQ(line.rfind("bestmove ", 0), 0u) << line;
    std::vector<int> path;
    std::string hole;
    for (const char c : line.substr(9) + "-") {
        if (c != '-') {
            hole += c;
            continue;
        }
        path.push_back(ccp::cellofhole(std::atoi(hole.c_str())));
        hole.clear();
    }
    if (path.size() < 2 || path.front() < 0) {
        ADD_FAILURE() << "no path in '" << line << "'";
        return {};
    }
    const piecemove m{path.front(), path.back()};
    EXPECT_TRUE(g.legal(m)) << line;
    EXPECT_EQ(movepath(g.board289(), m, g.rules()).size(), path.size()) << line << ": not a shortest chain";
    boardcells b = g.cells();
    for (std::size_t k = 1; k < path.size(); ++k) {
        const int d = path[k] - path[k - 1];
        const bool step = path.size() == 2 && std::find(std::begin(offsets), std::end(offsets), d) != std::end(offsets);
        const bool jump = std::find(std::begin(offsets), std::end(offsets), d / 2) != std::end(offsets) &&
                          d % 2 == 0 && b[path[k - 1] + d / 2] != 'c';
        EXPECT_TRUE(step || jump) << line << ": landing " << k;
        EXPECT_EQ(b[path[k]], 'c') << line << ": landing " << k;
    }
    return m;
}

// The game a position command sets up, as the engine judges it.
game tournamentgame(const boardcells &cells, int player, int ply)
{
    return game(cells, ccp::sideofplayer(player), rulesof(ruleprofile::tournament), {}, ply);
}

class ccpconversation : public testing::Test {
protected:
    static void SetUpTestSuite() { std::signal(SIGPIPE, SIG_IGN); }
};

// Each command and the lines it is answered with, in order; an answer
// ending in '*' is matched up to there.
TEST_F(ccpconversation, EveryCommandGetsItsAnswer)
{
    // Our Player 1 has stepped from 230 to 212: the protocol's player 1 to
    // move, after one ply.
    boardcells after = initialcells();
    applymove(after.data(), {230, 212});
    const std::string moved = ccp::compact(after);
    std::string nine = moved;
    nine[nine.find('1')] = '.';

    struct {
        std::string command;
        std::vector<std::string> answers;
    } const conversation[] = {
        {"ccp",
         {"id name chinesecheckers *", "id author The Chinese Checkers developers",
          "option name Player type string default H6:8",
          "option name MaxPlies type spin default 240 min 0 max 1000000", "ccpok"}},
        {"protocol", {"protocol ccp 1"}},
        {"isready", {"readyok"}},
        {"", {}},
        {"position cells " + moved + " player 1 ply 1", {}},
        // Malformed commands: named, and the position stays.
        {"bogus 1 2", {"info string unknown command 'bogus'"}},
        {"position", {"info string bad 'position' command: expected 'position startpos' or *"}},
        {"position cells " + moved.substr(1) + " player 1 ply 1",
         {"info string bad 'position' command: COMPACT121 has 120 characters; expected 121"}},
        {"position cells " + nine + " player 0 ply 1",
         {"info string bad 'position' command: player 1 has 9 pieces; expected 10"}},
        {"position cells " + moved + " player 2 ply 1", {"info string bad 'position' command: the player is 0 or 1"}},
        {"position cells " + moved + " player 0 ply -1",
         {"info string bad 'position' command: the ply is a whole number"}},
        {"go bananas", {"info string bad 'go' command: unknown word 'bananas'"}},
        {"go depth", {"info string bad 'go' command: depth takes a whole number"}},
        {"go depth 0", {"info string bad 'go' command: depth takes a whole number from 1 to 1000"}},
        {"setoption name Player value H9", {"info string bad 'setoption' command: bad player 'H9': *"}},
        {"setoption name Threads value 8", {"info string bad 'setoption' command: unknown option 'Threads'"}},
        {"setoption name MaxPlies value x", {"info string bad 'setoption' command: MaxPlies takes *"}},
        {"setoption value 1", {"info string bad 'setoption' command: expected *"}},
        {"stop", {}},
        {"isready", {"readyok"}},
        {"go depth 2", {"info depth 2 nodes * score cp * pv *", "bestmove *"}},
        {"setoption name Player value H4:1", {}},
        {"position startpos", {}},
        {"go", {"info depth 1 nodes 14 score cp 0 pv 5-16", "bestmove 5-16"}},
        {"go movetime 50", {"info depth 1 *", "bestmove 5-16"}},
        {"go wtime 1000 btime 1000 winc 10 binc 10 movestogo 5", {"info depth 1 *", "bestmove 5-16"}},
        {"setoption name MaxPlies value 1", {}},
        {"position cells " + moved + " player 1 ply 1", {}},
        {"go nodes 100", {"info string game over: draw by the move limit", "bestmove (none)"}},
        {"quit", {"<end>"}},
    };
    engineprocess engine;
    game expected = tournamentgame(after, 1, 1);
    for (const auto &step : conversation) {
        engine.send(step.command);
        for (const std::string &answer : step.answers) {
            const std::string line = engine.next();
            const std::size_t star = answer.find('*');
            if (star == std::string::npos) {
                EXPECT_EQ(line, answer) << "after '" << step.command << "'";
            } else {
                EXPECT_EQ(line.substr(0, star), answer.substr(0, star)) << "after '" << step.command << "': " << line;
            }
            if (step.command == "go depth 2" && line.rfind("bestmove", 0) == 0) {
                // The position the malformed commands left alone: player 1
                // answers the step, with a move of its own pieces.
                const piecemove m = bestmoveof(line, expected);
                EXPECT_EQ(after[m.from], 'r') << line;
            }
        }
    }
    EXPECT_EQ(engine.wait(), 0);
}

TEST_F(ccpconversation, StopAndIsreadyAreAnsweredDuringADeepSearch)
{
    for (const char *notation : {"H6:8", "H4:8,noopt,nosort,nobest"}) {
        engineprocess engine({"--player", notation});
        engine.send("position startpos");
        engine.send("go depth 30");
        // Thirty plies take far longer than any test: the search is under
        // way when isready comes, and readyok comes before any bestmove.
        engine.send("isready");
        EXPECT_EQ(engine.next(), "readyok") << notation;
        engine.send("go depth 1");
        EXPECT_EQ(engine.next(), "info string bad 'go' command: a search is under way") << notation;
        engine.send("stop");
        std::string info = engine.next();
        EXPECT_EQ(info.rfind("info depth ", 0), 0u) << notation << ": " << info;
        const piecemove m = bestmoveof(engine.next(), game(rulesof(ruleprofile::tournament)));
        if (std::string(notation).starts_with("H4")) {
            // A classic search stopped answers with its best move one ply deep.
            EXPECT_EQ(m, (piecemove{248, 214})) << notation;
        }
        // The engine goes on: a new search, then the end of input.
        engine.send("go depth 1");
        EXPECT_EQ(engine.next().rfind("info depth 1 ", 0), 0u) << notation;
        bestmoveof(engine.next(), game(rulesof(ruleprofile::tournament)));
        engine.send("quit");
        EXPECT_EQ(engine.next(), "<end>");
        EXPECT_EQ(engine.wait(), 0) << notation;
    }
}

// A referee plays a game with the engine, handing over each position after
// its reply: every answer is a legal move of the game so far.
TEST_F(ccpconversation, ARefereesGameIsFollowedMoveByMove)
{
    for (const char *notation : {"H4:1", "H6:2"}) {
        engineprocess engine({"--player", notation});
        game g(rulesof(ruleprofile::tournament));
        std::mt19937 gen(5);
        engine.send("position startpos");
        for (int turn = 0; turn < 12 && !g.result().over(); ++turn) {
            engine.send("go");
            EXPECT_EQ(engine.next().rfind("info depth ", 0), 0u) << notation;
            g.play(bestmoveof(engine.next(), g));
            if (g.result().over())
                break;
            const std::vector<piecemove> replies = g.legalmoves();
            g.play(replies[gen() % replies.size()]);
            engine.send("position cells " + ccp::compact(g.cells()) + " player " +
                        std::to_string(ccp::playerofside(g.currentplayer())) + " ply " + std::to_string(g.plies()));
        }
        engine.send("quit");
        EXPECT_EQ(engine.next(), "<end>");
        EXPECT_EQ(engine.wait(), 0);
    }
}

TEST_F(ccpconversation, TheEndOfInputEndsTheEngineAndItsSearch)
{
    engineprocess engine;
    engine.send("position startpos");
    engine.send("go depth 30");
    engine.send("isready");
    EXPECT_EQ(engine.next(), "readyok");
    engine.closeinput();
    // The search under way is stopped and not answered: the output ends.
    EXPECT_EQ(engine.next(), "<end>");
    EXPECT_EQ(engine.wait(), 0);
}

TEST_F(ccpconversation, ALineBeyondTheBoundIsRefusedAndTheRestAnswered)
{
    engineprocess engine;
    engine.send("position cells " + std::string(10000, '0'));
    EXPECT_EQ(engine.next(), "info string a line longer than 4096 bytes; ignored");
    engine.send("isready");
    EXPECT_EQ(engine.next(), "readyok");
    engine.closeinput();
    EXPECT_EQ(engine.next(), "<end>");
    EXPECT_EQ(engine.wait(), 0);
}

} // namespace
