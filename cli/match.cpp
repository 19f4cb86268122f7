// chinesecheckers-cli match: games between two computer players.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "bounds.h"
#include "cli.h"
#include "match.h"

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
    "of the games it won, and the mean nodes and milliseconds per move it chose.\n"
    "\n"
    "Exit status: 0 when the match has been played, 2 for bad usage.\n"
    "\n"
    "Round robin of scripts/roundrobin: 10 games per pairing and side, random\n"
    "opening 4, seed 1, at most 400 moves; wins of the row player against the\n"
    "column player, out of 20:\n"
    "\n"
    "        H1  H2:3  H3:3  H4:3  H5:3   wins  unfinished  moves to win  nodes/move\n"
    "  H1     -     0     0     0     0      0          68             -           0\n"
    "  H2:3   3     -     1     3     3     10          23         147.1        1814\n"
    "  H3:3   4    17     -    11     7     39          26         109.7        1871\n"
    "  H4:3   3    13     5     -     3     24          29         118.1        1696\n"
    "  H5:3   2    17     9    13     -     41          26         106.9        1867\n"
    "\n"
    "Most unfinished games are stand-offs: pieces left behind in their home camp,\n"
    "walled in by the other side, keep its goal from filling, or two searching\n"
    "players move the same pieces back and forth without progress.";

struct matchoptions {
    matchsetup setup;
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
    void update(int game, int move)
    {
        if (!enabled)
            return;
        const auto now = std::chrono::steady_clock::now();
        // Quick runs stay quiet; then at most a few updates a second.
        if (now - start < std::chrono::seconds(1) || now - last < std::chrono::milliseconds(200))
            return;
        last = now;
        shown = true;
        std::fprintf(stderr, "\r\033[Kgame %d/%d, move %d", game, games, move);
        std::fflush(stderr);
    }

private:
    int games;
    bool enabled;
    bool shown = false;
    std::chrono::steady_clock::time_point start, last;
};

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
                      const playersummary (&sums)[2])
{
    const int width = static_cast<int>(std::max({names[0].size(), names[1].size(), size_t{6}}));
    std::printf("\nsummary of %d games, at most %d moves each, random opening %d, seed %u\n",
                o.setup.games, o.setup.maxmoves, o.setup.openingplies, o.setup.seed);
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

} // namespace

namespace {

int play(const matchoptions &o)
{
    const matchsetup &m = o.setup;
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> csv(nullptr, std::fclose);
    if (!o.csvpath.empty()) {
        csv.reset(std::fopen(o.csvpath.c_str(), "w"));
        if (!csv) {
            std::fprintf(stderr, "chinesecheckers-cli match: cannot write '%s': %s\n", o.csvpath.c_str(),
                         std::strerror(errno));
            return 2;
        }
        std::fputs("game,p1,p2,winner,moves,p1_moves,p1_passes,p1_nodes,p1_ms,"
                   "p2_moves,p2_passes,p2_nodes,p2_ms\n",
                   csv.get());
    }

    const std::string names[2] = {playername(m.players[0]), playername(m.players[1])};
    std::mt19937 gen(m.seed);
    std::vector<gameresult> games;
    {
        progressline progress(m.games);
        for (int n = 1; n <= m.games; ++n) {
            games.push_back(playgame(m.players, m.maxmoves, m.openingplies, gen,
                                     [&](int move) { progress.update(n, move); }));
            progress.clear();
            if (!o.json)
                printtextgame(n, games.back(), names);
            if (csv)
                writecsvrow(csv.get(), n, games.back(), names);
        }
    }

    if (o.json) {
        std::printf("%s\n", matchjson(m, games).dump(2).c_str());
    } else {
        const playersummary sums[2] = {summarize(games, 0), summarize(games, 1)};
        printtextsummary(o, names, sums);
    }
    return 0;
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
        match->add_option("--games", m.games, "number of games (default 1)")->check(CLI::Range(1, 100000)),
        match->add_option("--max-moves", m.maxmoves,
                          "a game still running after M moves counts as unfinished (default 400)")
            ->check(CLI::Range(1, 100000)),
        match->add_option("--random-opening", m.openingplies,
                          "begin every game with K random moves, fewer than --max-moves (default "
                          "0), so that games between two searching players differ")
            ->check(CLI::Range(0, 100000)),
        match->add_option("--seed", m.seed,
                          "seed of all random moves (default 1); the same seed plays the same games")
            ->check(CLI::Range(std::uint32_t{0}, UINT32_MAX)),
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
