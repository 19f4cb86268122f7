// chinesecheckers-cli ccp: one of the computer players as an engine of CCP,
// the text protocol of the Chinese checkers engines' rating lists, on
// standard input and output. The referee owns the game; the engine answers
// for the position it is given, judged by the Tournament rules, and
// searches on a thread of its own so that isready and stop are answered
// while it thinks.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <QtGlobal>

#include "bounds.h"
#include "cli.h"
#include "compact121.h"
#include "game.h"
#include "linereader.h"
#include "player.h"
#include "rules.h"
#include "settings.h"
#include "version.h"

namespace {

// The player when none is given: the Expert, as deep as the game lets it.
constexpr char defaultplayer[] = "H6:8";

// A command line is short; longer lines are refused, not read into memory.
constexpr std::size_t ccplinelimit = 4096;

// The most the MaxPlies option takes.
constexpr long long mostplies = 1000000;

std::vector<std::string_view> wordsof(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// A whole number from least to most, written in plain decimal digits.
bool number(std::string_view word, long long least, long long most, long long &value)
{
    if (word.empty() || word.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && value >= least && value <= most;
}

// The words from first on, joined by single spaces.
std::string joined(const std::vector<std::string_view> &words, std::size_t first, std::size_t last)
{
    std::string text;
    for (std::size_t k = first; k < last; ++k) {
        if (!text.empty())
            text += ' ';
        text += words[k];
    }
    return text;
}

bool same(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return (x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x) == (y >= 'A' && y <= 'Z' ? y - 'A' + 'a' : y);
    });
}

// The end of a game in the words of the engine's info string.
std::string endtext(const outcome &end)
{
    switch (end.how) {
    case ending::filled:
        return "player " + std::to_string(ccp::playerofside(end.winner)) + " has filled its goal";
    case ending::antiblock:
        return "player " + std::to_string(ccp::playerofside(end.winner)) + " has won by anti-block";
    case ending::equalturns:
        return "draw by equal turns";
    case ending::repetition:
        return "draw by repetition";
    case ending::movelimit:
        return "draw by the move limit";
    case ending::nomoves:
        return "draw, the side to move cannot move";
    case ending::none:
        break;
    }
    return "in play";
}

class engine {
public:
    engine(const playersettings &s, standardoutput &out) : out(out), settings(s) {}
    ~engine() { halt(); }
    engine(const engine &) = delete;
    engine &operator=(const engine &) = delete;

    // Reads commands until quit or the end of input; the exit status.
    int run()
    {
        linereader reader(stdin, ccplinelimit);
        std::string line;
        int readerror = 0;
        for (;;) {
            errno = 0;
            const linereader::result got = reader.next(line);
            if (got == linereader::end) {
                readerror = std::ferror(stdin) ? errno : 0;
                break;
            }
            if (got == linereader::toolong) {
                // The rest of the line is no command either.
                int c;
                while ((c = std::getc(stdin)) != EOF && c != '\n') {
                }
                complain("a line longer than " + std::to_string(ccplinelimit) + " bytes; ignored");
            } else if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (got == linereader::line && !handle(line))
                break;
            if (broken())
                break;
        }
        halt();
        if (std::ferror(stdin))
            return streamfailure("ccp", "read", "standard input", readerror);
        return exitok;
    }

private:
    // One line of the protocol, written and flushed at once, from either
    // thread; nothing once the engine is quitting or nobody reads.
    void say(const std::string &line)
    {
        const std::lock_guard<std::mutex> lock(output);
        if (quitting || failed)
            return;
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
        failed = out.failed();
    }

    void complain(const std::string &what) { say("info string " + what); }

    bool broken()
    {
        const std::lock_guard<std::mutex> lock(output);
        return failed;
    }

    // One command; false for quit.
    bool handle(std::string_view line)
    {
        const std::vector<std::string_view> words = wordsof(line);
        if (words.empty())
            return true;
        const std::string_view command = words[0];
        if (command == "ccp")
            identify();
        else if (command == "protocol")
            say("protocol ccp 1");
        else if (command == "isready")
            say("readyok");
        else if (command == "position")
            position(words);
        else if (command == "go")
            go(words);
        else if (command == "stop")
            stop = true; // a search under way answers; none, nothing to say
        else if (command == "setoption")
            setoption(words);
        else if (command == "quit")
            return false;
        else
            complain("unknown command '" + std::string(command.substr(0, 64)) + "'");
        return true;
    }

    void identify()
    {
        say(std::string("id name chinesecheckers ") + CC_VERSION + " " + playername(settings));
        say("id author The Chinese Checkers developers");
        say(std::string("option name Player type string default ") + defaultplayer);
        say("option name MaxPlies type spin default " + std::to_string(rulesof(ruleprofile::tournament).maxplies) +
            " min 0 max " + std::to_string(mostplies));
        say("ccpok");
    }

    void position(const std::vector<std::string_view> &words)
    {
        const std::string form = "bad 'position' command: expected 'position startpos' or "
                                 "'position cells <COMPACT121> player <0|1> ply <N>'";
        if (words.size() == 2 && words[1] == "startpos") {
            setposition(initialcells(), 0, 0);
            return;
        }
        if (words.size() != 7 || words[1] != "cells" || words[3] != "player" || words[5] != "ply") {
            complain(form);
            return;
        }
        boardcells read;
        std::string error;
        long long player = 0, plies = 0;
        if (!ccp::readcompact(words[2], read, error))
            complain("bad 'position' command: " + error);
        else if (!number(words[4], 0, 1, player))
            complain("bad 'position' command: the player is 0 or 1");
        else if (!number(words[6], 0, INT_MAX, plies))
            complain("bad 'position' command: the ply is a whole number");
        else
            setposition(read, ccp::sideofplayer(static_cast<int>(player)), static_cast<int>(plies));
    }

    // The referee hands over positions, not games; a position one move of
    // the opponent after the engine's last answer goes on the same game,
    // so that repetitions count as in a game played in one program. Any
    // other starts a game of its own.
    void setposition(const boardcells &read, int side, int plies)
    {
        if (read == cells && side == tomove && plies == ply)
            return;
        answer last;
        {
            const std::lock_guard<std::mutex> lock(output);
            last = answered;
        }
        const piecemove reply = movebetween(last.after.data(), read.data());
        if (last.given && plies == last.ply + 1 && side == otherside(last.tomove) && reply.from >= 0 &&
            game(last.after, last.tomove, rules).legal(reply)) {
            earlier = last.keys;
            earlier.push_back(keyof(last.after, last.tomove));
        } else {
            earlier.clear();
        }
        cells = read;
        tomove = side;
        ply = plies;
    }

    // The limits of a go command's words (after "go"): the player's own,
    // each that the words name set by them. False, and what is wrong in
    // error, for words it does not take.
    bool golimits(const std::vector<std::string_view> &words, const game &g, searchlimits &limits,
                  std::string &error) const
    {
        long long movetime = -1, nodes = -1, depth = -1, clock[2] = {-1, -1}, increment[2] = {0, 0}, togo = 0;
        bool infinite = false;
        const std::pair<std::string_view, long long *> keys[] = {
            {"movetime", &movetime}, {"nodes", &nodes},         {"depth", &depth},
            {"wtime", &clock[0]},    {"btime", &clock[1]},      {"winc", &increment[0]},
            {"binc", &increment[1]}, {"movestogo", &togo},
        };
        for (std::size_t k = 1; k < words.size(); ++k) {
            if (words[k] == "infinite") {
                infinite = true;
                continue;
            }
            const auto key = std::find_if(std::begin(keys), std::end(keys),
                                          [&](const auto &p) { return p.first == words[k]; });
            if (key == std::end(keys)) {
                error = "unknown word '" + std::string(words[k].substr(0, 64)) + "'";
                return false;
            }
            if (k + 1 == words.size() || !number(words[k + 1], 0, LLONG_MAX / 4, *key->second)) {
                error = std::string(key->first) + " takes a whole number";
                return false;
            }
            ++k;
        }
        if (depth == 0 || depth > 1000) {
            error = "depth takes a whole number from 1 to 1000";
            return false;
        }
        const bool bare = !infinite && movetime < 0 && nodes < 0 && depth < 0 && clock[0] < 0 && clock[1] < 0;
        // A bare go searches as best does, within the game's time.
        limits = limitsof(settings, bare ? gamemillis : 0);
        const auto millis = [](long long ms) { return static_cast<int>(std::min<long long>(ms, INT_MAX)); };
        if (infinite) {
            limits.depth = 0;
            limits.nodes = 0;
            limits.millis = 0;
        }
        if (depth > 0)
            limits.depth = static_cast<int>(depth);
        if (nodes >= 0)
            limits.nodes = std::max<long long>(nodes, 1);
        if (movetime >= 0)
            limits.millis = millis(std::max<long long>(movetime, 1));
        const int side = g.currentplayer();
        if (movetime < 0 && clock[side] >= 0) {
            // The clock shared out over the moves left: those the referee
            // names, else ours before the move limit, at most 30; plus most
            // of the increment; never more than half of what is left.
            const int rules = g.rules().maxplies;
            const long long left = rules > 0 ? std::max(1, (rules - g.plies() + 1) / 2) : 30;
            const long long moves = togo > 0 ? togo : std::min<long long>(left, 30);
            const long long share = std::min(clock[side] / moves + increment[side] * 3 / 4, clock[side] / 2);
            limits.millis = millis(std::max<long long>(share, 1));
        }
        return true;
    }

    void go(const std::vector<std::string_view> &words)
    {
        if (searching) {
            complain("bad 'go' command: a search is under way");
            return;
        }
        const game g(cells, tomove, rules, earlier, ply);
        searchlimits limits;
        std::string error;
        if (!golimits(words, g, limits, error)) {
            complain("bad 'go' command: " + error);
            return;
        }
        if (worker.joinable())
            worker.join();
        if (g.result().over()) {
            complain("game over: " + endtext(g.result()));
            say("bestmove (none)");
            return;
        }
        if (!computer || made != settings) {
            computer = makeplayer(settings);
            made = settings;
        }
        stop = false;
        searching = true;
        worker = std::thread([this, g, limits] { search(g, limits); });
    }

    // On the worker: the move of the side to move in g, said as info and
    // bestmove.
    void search(const game &g, const searchlimits &limits)
    {
        choice c = computer->choose(g, limits, random, stop);
        piecemove m = c.move;
        if (c.stopped) {
            m = c.sofar;
            if (m.from < 0) {
                // A classic search keeps no move of a depth it has not
                // finished: its best one ply deep, at once.
                const std::atomic<bool> never{false};
                const choice quick = computer->choose(g, {.depth = 1}, random, never);
                m = quick.move;
                c.depth = 1;
                c.nodes += quick.nodes;
            }
        }
        // A search whose filter keeps no move, or one stopped before it had
        // any, still owes the referee a legal move.
        c.move = m;
        m = playable(g, c);
        const std::string move = m.from < 0 ? "(none)" : ccp::movetext(movepath(g.board289(), m, g.rules()));
        say("info depth " + std::to_string(c.depth) + " nodes " + std::to_string(c.nodes) + " score cp " +
            std::to_string(c.score) + " pv " + move);
        {
            const std::lock_guard<std::mutex> lock(output);
            answered = {};
            if (m.from >= 0) {
                answered.given = true;
                answered.after = g.cells();
                applymove(answered.after.data(), m);
                answered.tomove = otherside(g.currentplayer());
                answered.ply = g.plies() + 1;
                answered.keys = g.keys();
            }
        }
        // Over before the answer: the referee may send go once it has read it.
        searching = false;
        say("bestmove " + move);
    }

    void setoption(const std::vector<std::string_view> &words)
    {
        const auto value = std::find(words.begin(), words.end(), "value");
        if (words.size() < 3 || words[1] != "name" || value == words.begin() + 2) {
            complain("bad 'setoption' command: expected 'setoption name <name> value <value>'");
            return;
        }
        const std::size_t at = static_cast<std::size_t>(value - words.begin());
        const std::string name = joined(words, 2, at);
        const std::string text = value == words.end() ? std::string() : joined(words, at + 1, words.size());
        if (same(name, "Player")) {
            std::string error;
            const std::optional<playersettings> p = parseplayer(text, error);
            if (p)
                settings = *p;
            else
                complain("bad 'setoption' command: " + error);
        } else if (same(name, "MaxPlies")) {
            long long plies = 0;
            if (number(text, 0, mostplies, plies))
                rules.maxplies = static_cast<int>(plies);
            else
                complain("bad 'setoption' command: MaxPlies takes a whole number from 0 to " +
                         std::to_string(mostplies));
        } else {
            complain("bad 'setoption' command: unknown option '" + name.substr(0, 64) + "'");
        }
    }

    // Stops a search under way, unanswered, and waits for its thread.
    void halt()
    {
        {
            const std::lock_guard<std::mutex> lock(output);
            quitting = true;
        }
        stop = true;
        if (worker.joinable())
            worker.join();
    }

    // The position after the engine's last answer, with its side to move
    // and ply, and the keys of the game's positions up to the one answered.
    struct answer {
        bool given = false;
        boardcells after{};
        int tomove = 0;
        int ply = 0;
        std::vector<positionkey> keys;
    };

    standardoutput &out;    // under output
    std::mutex output;
    bool quitting = false; // under output
    bool failed = false;   // under output: a write to standard output failed
    answer answered;       // under output

    // The player and the game, the main thread's; while searching, the
    // worker alone uses the player, made at go from the settings of then.
    playersettings settings;
    std::unique_ptr<player> computer;
    playersettings made;
    gamerules rules = rulesof(ruleprofile::tournament);
    boardcells cells = initialcells();
    int tomove = 0;
    int ply = 0;
    // The keys of the game's positions before this one, oldest first, as
    // far as the engine has followed the game.
    std::vector<positionkey> earlier;
    // The random player's draws, from the sequence the game's own
    // generator starts with.
    std::mt19937 random;

    std::thread worker;
    std::atomic<bool> stop{false};
    std::atomic<bool> searching{false};
};

std::string description()
{
    return translated(QT_TRANSLATE_NOOP(
        "cli",
        "Runs the player as an engine of CCP, the text protocol of the Chinese\n"
        "checkers engines' rating lists: a referee starts it, writes one command a\n"
        "line to its standard input and reads its answers on standard output.\n"
        "\n"
        "Positions are judged by the Tournament rules (see best --help), and the\n"
        "ply of a position counts toward their move limit of 240 plies (option\n"
        "MaxPlies). COMPACT121 numbers the holes of the star 0 to 120 in reading\n"
        "order from the top point: '.' empty, '0' and '1' the players' pieces;\n"
        "player 0 starts at the top and moves first.\n"
        "\n"
        "The search runs on a thread of its own, so isready and stop are answered\n"
        "while it thinks. Stopped, the Expert answers with the best move of its\n"
        "deepest finished depth, a classic heuristic with its best move one ply\n"
        "deep. The player's plies cap the depth and its own ms= and nodes= limits\n"
        "hold unless go sets that limit; a bare go searches as best does. Of wtime\n"
        "and btime the engine spends the clock of the side to move divided by its\n"
        "moves left (movestogo, else those before the move limit, at most 30),\n"
        "plus three quarters of its increment, at most half the clock. A move\n"
        "lists the holes of every landing, 4-15-28-41 (a step 5-16); (none) when\n"
        "the side to move has no move.\n"
        "\n"
        "A malformed or unknown command gets one info string naming it and\n"
        "changes nothing; quit or the end of input ends the engine.\n"
        "\n"
        "A conversation (> to the engine, < from it):"));
}

// The conversation's lines are the protocol's own words.
std::string conversation()
{
    return "  > ccp\n"
           "  < id name chinesecheckers " CC_VERSION " H6:8\n"
           "  < id author The Chinese Checkers developers\n"
           "  < option name Player type string default H6:8\n"
           "  < option name MaxPlies type spin default 240 min 0 max 1000000\n"
           "  < ccpok\n"
           "  > isready\n"
           "  < readyok\n"
           "  > position cells <COMPACT121> player 1 ply 73\n"
           "  > go wtime 60000 btime 60000\n"
           "  < info depth D nodes N score cp S pv MOVE\n"
           "  < bestmove MOVE\n"
           "  > quit";
}

} // namespace

command addccp(CLI::App &tool)
{
    auto player = std::make_shared<playersettings>();
    std::string error;
    *player = *parseplayer(defaultplayer, error);
    CLI::App *ccp = tool.add_subcommand(
        "ccp", translated(QT_TRANSLATE_NOOP("cli", "a computer player as an engine of CCP, the engines' protocol")));
    ccp->footer(description() + "\n" + conversation());
    addplayer(*ccp, "--player", *player,
              translated(QT_TRANSLATE_NOOP("cli", "the player, as in match (default %1)"), {defaultplayer}));
    return {ccp, [player](standardoutput &out) {
                engine e(*player, out);
                return e.run();
            }};
}
