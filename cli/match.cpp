// chinesecheckers-cli match: games between two computer players.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "bounds.h"
#include "cli.h"
#include "match.h"
#include "matchjobs.h"
#include "overflows.h"

namespace {

const char description[] =
    "Plays games between two computer players. Every game starts from the initial\n"
    "position with Player 1 (green, from the bottom point) to move, and every move\n"
    "is chosen as the game's computer player chooses it.\n"
    "\n"
    "PLAYER is H<heuristic>[:<plies>][,noopt][,nosort][,nobest]\n"
    "  H1 .. H5  the heuristic, as in the configuration dialog: H1 random,\n"
    "            H2 vertical, H3 H2 + horizontal, H4 H3 + split, H5 H4 + back moves\n"
    "  :plies    search depth, 1 to MAXPLIES (default 3; a random player does not search)\n"
    "  ,noopt    \"Optimize Movegen\" off\n"
    "  ,nosort   \"Sort Moves\" off\n"
    "  ,nobest   \"Best Move First\" off\n"
    "  The three options are on unless turned off, as in the game.\n"
    "  Examples: H1   H4:3   H2:1   H5:4,nosort   H3:5,noopt,nosort,nobest";

const char footer[] =
    "A move is one turn of one side; the opening's random moves count, and so does\n"
    "a turn on which a side has no move and passes. Each game gives one line: the\n"
    "winner or \"unfinished\", its moves, and per side the moves it chose itself\n"
    "(opening not included), the positions searched and the milliseconds taken.\n"
    "The summary gives per player the wins, the unfinished games, the mean length\n"
    "of the games it won, and the mean nodes and milliseconds per move it chose;\n"
    "then the score of Player 1's side (wins, losses, and unfinished games counted\n"
    "as draws) and the Elo difference it gives under the logistic model, with the\n"
    "half-width of its 95 % confidence interval (inf when a side won every game).\n"
    "\n"
    "On a terminal, a match that takes longer than a second shows its progress on\n"
    "standard error: games done, elapsed time and an estimate of the rest.\n"
    "\n"
    "Round robin of scripts/roundrobin: 10 games per pairing and side, random\n"
    "opening 4, seed 1, at most 400 moves; wins of the row player against the\n"
    "column player, out of 20:\n"
    "\n"
    "        H1  H2:3  H3:3  H4:3  H5:3   wins  unfinished  moves to win  nodes/move\n"
    "  H1     -     0     0     0     0      0          64             -           0\n"
    "  H2:3   2     -     3     4     2     11          26         133.0        2133\n"
    "  H3:3   6    13     -    16     9     44          20         112.5        2242\n"
    "  H4:3   5    13     2     -     4     24          21         116.4        2114\n"
    "  H5:3   3    17    11    15     -     46          19         104.6        2204\n"
    "\n"
    "Most unfinished games are stand-offs: pieces left behind in their home camp,\n"
    "walled in by the other side, keep its goal from filling, or two searching\n"
    "players move the same pieces back and forth without progress.";

struct matchoptions {
    matchsetup setup;
    int games = 1;
    int jobs = availablecores();
    bool json = false;
    std::string csvpath;
};

// Shows how far a long match has got, on a terminal only, rewriting one line.
class progressline {
public:
    explicit progressline(int games)
        : games(games), enabled(isatty(STDERR_FILENO)), start(std::chrono::steady_clock::now())
    {
    }
    ~progressline() { clear(); }
    // Before anything else is written to the terminal.
    void clear()
    {
        if (shown)
            std::fputs("\r\033[K", stderr);
        shown = false;
    }
    void update(int done)
    {
        if (!enabled)
            return;
        const auto now = std::chrono::steady_clock::now();
        // Quick runs stay quiet; then at most a few updates a second.
        if (now - start < std::chrono::seconds(1) || now - last < std::chrono::milliseconds(200))
            return;
        last = now;
        shown = true;
        const double elapsed = std::chrono::duration<double>(now - start).count();
        std::fprintf(stderr, "\r\033[K%d of %d games done, %s elapsed", done, games,
                     duration(elapsed).c_str());
        if (done > 0)
            std::fprintf(stderr, ", about %s to go",
                         duration(elapsed / done * (games - done)).c_str());
        std::fflush(stderr);
    }

private:
    static std::string duration(double seconds)
    {
        const long s = std::lround(seconds);
        char text[32];
        if (s >= 3600)
            std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
        else
            std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
        return text;
    }

    int games;
    bool enabled;
    bool shown = false;
    std::chrono::steady_clock::time_point start, last;
};

// An Elo figure as text: a sign, one decimal, "inf" beyond any number.
std::string elotext(double value, bool sign)
{
    if (std::isnan(value))
        return "-";
    if (std::isinf(value))
        return value > 0 ? (sign ? "+inf" : "inf") : "-inf";
    char text[32];
    std::snprintf(text, sizeof text, sign ? "%+.1f" : "%.1f", value);
    return text;
}

// A player's name as one CSV field: the descriptions can hold commas.
std::string csvfield(const std::string &s)
{
    if (s.find(',') == std::string::npos)
        return s;
    std::string quoted = "\"";
    quoted += s;
    quoted += '"';
    return quoted;
}

std::string winnertext(const gameresult &g)
{
    return g.winner < 0 ? "unfinished" : std::to_string(g.winner + 1);
}

void printtextgame(int number, const gameresult &g, const std::string (&names)[2])
{
    if (g.winner < 0)
        std::printf("game %d: unfinished after %d moves", number, g.moves);
    else
        std::printf("game %d: Player %d wins in %d moves", number, g.winner + 1, g.moves);
    for (int k = 0; k < 2; ++k) {
        const sidestats &s = g.side[k];
        std::printf(" | P%d %s: %d moves, %lld nodes, %.1f ms", k + 1, names[k].c_str(), s.moves,
                    s.nodes, milliseconds(s.time));
        if (s.passes)
            std::printf(", %d passes", s.passes);
    }
    std::printf("\n");
}

void printtextsummary(const matchoptions &o, const std::string (&names)[2],
                      const playersummary (&sums)[2], const elodifference &e)
{
    const int width = static_cast<int>(std::max({names[0].size(), names[1].size(), size_t{6}}));
    std::printf("\nsummary of %d games, at most %d moves each, random opening %d, seed %u\n",
                o.games, o.setup.maxmoves, o.setup.openingplies, o.setup.seed);
    std::printf("side  %-*s  wins  unfinished  moves to win  nodes/move   ms/move\n", width,
                "player");
    for (int k = 0; k < 2; ++k) {
        const playersummary &s = sums[k];
        char towin[32] = "-";
        if (s.wins)
            std::snprintf(towin, sizeof towin, "%.1f", s.meanmovestowin);
        std::printf("P%d    %-*s  %4d  %10d  %12s  %10.1f  %8.2f\n", k + 1, width, names[k].c_str(),
                    s.wins, s.unfinished, towin, s.meannodespermove, s.meanmspermove);
    }
    std::printf("\nPlayer 1 (%s): %d wins, %d losses, %d unfinished (counted as draws), "
                "score %.1f %%\n",
                names[0].c_str(), e.wins, e.losses, e.draws, 100 * e.score);
    std::printf("Elo difference of Player 1: %s +/- %s (95 %% confidence)\n",
                elotext(e.difference, true).c_str(), elotext(e.margin, false).c_str());
}

void writecsvrow(std::FILE *csv, int number, const gameresult &g, const std::string (&names)[2])
{
    std::fprintf(csv, "%d,%s,%s,%s,%d", number, csvfield(names[0]).c_str(),
                 csvfield(names[1]).c_str(), winnertext(g).c_str(), g.moves);
    for (const sidestats &s : g.side)
        std::fprintf(csv, ",%d,%d,%lld,%.3f", s.moves, s.passes, s.nodes, milliseconds(s.time));
    std::fprintf(csv, "\n");
    std::fflush(csv);
}

// The CSV file written out and closed; false, with errno set, when it fails.
bool closecsv(std::FILE *csv)
{
    const bool written = std::fflush(csv) == 0 && !std::ferror(csv);
    const int error = errno;
    const bool closed = std::fclose(csv) == 0;
    if (!written)
        errno = error;
    return written && closed;
}

} // namespace

namespace {

int play(const matchoptions &o)
{
    const matchsetup &m = o.setup;
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> csv(nullptr, std::fclose);
    if (!o.csvpath.empty()) {
        csv.reset(std::fopen(o.csvpath.c_str(), "w"));
        if (!csv) {
            return streamfailure("match", "write", "'" + o.csvpath + "'", errno);
        }
        std::fputs("game,p1,p2,winner,moves,p1_moves,p1_passes,p1_nodes,p1_ms,"
                   "p2_moves,p2_passes,p2_nodes,p2_ms\n",
                   csv.get());
    }

    const std::string names[2] = {playername(m.players[0]), playername(m.players[1])};
    std::vector<gameresult> games;
    const bool sharedterminal = isatty(STDOUT_FILENO);
    int csverror = 0;
    {
        progressline progress(o.games);
        std::string error;
        const bool played = playgames(
            m, o.games, o.jobs,
            [&](int n, const gameresult &g) {
                // The game's line must not land inside the progress line.
                if (!o.json && sharedterminal)
                    progress.clear();
                games.push_back(g);
                if (g.overflows)
                    std::fprintf(stderr, "chinesecheckers-cli match: game %d: %s\n", n,
                                 overflowreport(g.overflows).c_str());
                if (!o.json)
                    printtextgame(n, g, names);
                if (csv) {
                    writecsvrow(csv.get(), n, g, names);
                    if (std::ferror(csv.get())) {
                        csverror = errno;
                        return false;
                    }
                }
                // The games that follow could not be shown.
                return !outputfailed();
            },
            [&](int done) { progress.update(done); }, error);
        if (!played) {
            progress.clear();
            if (csverror)
                return streamfailure("match", "write", "'" + o.csvpath + "'", csverror);
            if (!error.empty())
                std::fprintf(stderr, "chinesecheckers-cli match: %s\n", error.c_str());
            return exitfailed;
        }
    }
    if (csv && !closecsv(csv.release()))
        return streamfailure("match", "write", "'" + o.csvpath + "'", errno);

    if (o.json) {
        std::printf("%s\n", matchjson(m, games).dump(2).c_str());
    } else {
        const playersummary sums[2] = {summarize(games, 0), summarize(games, 1)};
        printtextsummary(o, names, sums, player1elo(games));
    }
    return exitok;
}

} // namespace

command addmatch(CLI::App &tool)
{
    auto o = std::make_shared<matchoptions>();
    matchsetup &m = o->setup;
    CLI::App *match = tool.add_subcommand("match", "games between two computer players");
    std::string text = description;
    text.replace(text.find("MAXPLIES"), 8, std::to_string(maxplies));
    match->footer(text + "\n\n" + footer);

    addplayer(*match, "--p1", m.players[0], "Player 1, who moves first")->required();
    addplayer(*match, "--p2", m.players[1], "Player 2")->required();
    CLI::Option *options[] = {
        addnumber(*match, "--games", o->games, "number of games (default 1)")->check(CLI::Range(1, 100000)),
        addnumber(*match, "--max-moves", m.maxmoves,
                          "a game still running after M moves counts as unfinished (default 400)")
            ->check(CLI::Range(1, 100000)),
        addnumber(*match, "--random-opening", m.openingplies,
                          "begin every game with K random moves, fewer than --max-moves (default "
                          "0), so that games between two searching players differ")
            ->check(CLI::Range(0, 100000)),
        addnumber(*match, "--seed", m.seed,
                          "seed of all random moves (default 1); the same seed plays the same games")
            ->check(CLI::Range(std::uint32_t{0}, UINT32_MAX)),
        addnumber(*match, "--jobs", o->jobs,
                          "play J games at a time, in J worker processes (default: the number "
                          "of processors); the output is the same, in the same order, apart "
                          "from the times")
            ->type_name("J")
            ->check(CLI::Range(1, 1024)),
        match->add_flag("--json", o->json, "print the games and the summary as JSON instead of text"),
        match->add_option("--csv", o->csvpath, "also write one row per game to FILE")
            ->type_name("FILE")
            ->check(CLI::Validator(
                [](std::string &path) { return path.empty() ? "needs a file name" : ""; }, "")),
    };
    for (CLI::Option *option : options)
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    match->callback([o] {
        const matchsetup &m = o->setup;
        if (m.openingplies >= m.maxmoves)
            throw CLI::ValidationError("--random-opening",
                                       "(" + std::to_string(m.openingplies) +
                                           ") must be smaller than --max-moves (" +
                                           std::to_string(m.maxmoves) + ")");
    });
    return {match, [o] { return play(*o); }};
}
