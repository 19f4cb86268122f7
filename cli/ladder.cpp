// chinesecheckers-cli ladder: every pairing of several computer players on
// the opening suite, and a table of their Elo.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QtGlobal>

#include "cli.h"
#include "elo.h"
#include "match.h"
#include "matchjobs.h"

namespace {

struct ladderoptions {
    std::vector<std::string> names;
    std::vector<playersettings> players;
    int games = 100;
    int maxmoves = 400;
    int openingplies = -1;
    std::uint32_t seed = 1;
    int jobs = availablecores();
};

// A player's pairs from its own side: the tally counts them for the first
// player, so the second player's are the other way round.
pentanomial fromside(const pentanomial &pairs, bool first)
{
    if (first)
        return pairs;
    return {pairs[4], pairs[3], pairs[2], pairs[1], pairs[0]};
}

std::string elocell(const eloestimate &e)
{
    const auto number = [](double x, bool sign) {
        if (std::isnan(x))
            return std::string("-");
        if (std::isinf(x))
            return std::string(x > 0 ? (sign ? "+inf" : "inf") : "-inf");
        char text[32];
        std::snprintf(text, sizeof text, sign ? "%+.0f" : "%.0f", x);
        return std::string(text);
    };
    return number(e.difference, true) + " ± " + number(e.margin, false);
}

int runladder(const ladderoptions &o)
{
    const int n = static_cast<int>(o.players.size());
    // tallies[i][j], i < j: i the first player.
    std::vector<std::vector<matchtally>> tallies(n, std::vector<matchtally>(n));
    const bool terminal = isatty(STDERR_FILENO);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            matchsetup setup;
            setup.players[0] = o.players[i];
            setup.players[1] = o.players[j];
            setup.maxmoves = o.maxmoves;
            setup.openingplies = o.openingplies;
            setup.seed = o.seed;
            std::string error;
            matchtally &t = tallies[i][j];
            const bool played = playgames(
                setup, o.games, o.jobs,
                [&](int, const gameresult &g) {
                    t.add(g);
                    return true;
                },
                [&](int done) {
                    if (terminal)
                        std::fprintf(stderr, "\r\033[K%s against %s: %d of %d games", o.names[i].c_str(),
                                     o.names[j].c_str(), done, o.games);
                },
                error);
            if (terminal)
                std::fputs("\r\033[K", stderr);
            if (!played) {
                std::fprintf(stderr, "chinesecheckers-cli ladder: %s\n", error.c_str());
                return exitfailed;
            }
        }
    }

    struct row {
        int player;
        pentanomial pairs{};
        int wins = 0, losses = 0, unfinished = 0;
        eloestimate elo;
    };
    std::vector<row> rows;
    for (int p = 0; p < n; ++p) {
        row r;
        r.player = p;
        for (int q = 0; q < n; ++q) {
            if (q == p)
                continue;
            const bool first = p < q;
            const matchtally &t = first ? tallies[p][q] : tallies[q][p];
            const pentanomial mine = fromside(t.pairs, first);
            for (int k = 0; k < 5; ++k)
                r.pairs[k] += mine[k];
            const playertally &me = t.player[first ? 0 : 1];
            r.wins += me.wins;
            r.losses += me.losses;
            r.unfinished += me.unfinished;
        }
        r.elo = pentanomialelo(r.pairs);
        rows.push_back(r);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const row &a, const row &b) {
        return a.elo.score > b.elo.score;
    });

    std::printf("%d games per pairing (%s), at most %d moves each, seed %u. Elo of each player against "
                "the field, from its game pairs, unfinished games counted as draws, with its 95 %% "
                "confidence interval; then the row player's score against each other player.\n\n",
                o.games,
                o.openingplies < 0 ? "colour-swapped pairs on the opening suite"
                                   : ("colour-swapped pairs on random openings of " +
                                      std::to_string(o.openingplies) + " moves")
                                         .c_str(),
                o.maxmoves, o.seed);
    std::printf("| player | Elo | score | wins | losses | unfinished |");
    for (const row &r : rows)
        std::printf(" %s |", o.names[r.player].c_str());
    std::printf("\n|---|---:|---:|---:|---:|---:|");
    for (std::size_t k = 0; k < rows.size(); ++k)
        std::printf("---:|");
    std::printf("\n");
    for (const row &r : rows) {
        std::printf("| %s | %s | %.1f %% | %d | %d | %d |", o.names[r.player].c_str(),
                    elocell(r.elo).c_str(), 100 * r.elo.score, r.wins, r.losses, r.unfinished);
        for (const row &c : rows) {
            if (c.player == r.player) {
                std::printf(" - |");
                continue;
            }
            const bool first = r.player < c.player;
            const matchtally &t = first ? tallies[r.player][c.player] : tallies[c.player][r.player];
            const playertally &me = t.player[first ? 0 : 1];
            std::printf(" %.1f %% |", 100 * (me.wins + 0.5 * me.unfinished) / std::max(t.games, 1));
        }
        std::printf("\n");
    }
    return exitok;
}

} // namespace

command addladder(CLI::App &tool)
{
    auto o = std::make_shared<ladderoptions>();
    CLI::App *ladder = tool.add_subcommand(
        "ladder", translated(QT_TRANSLATE_NOOP("cli", "every pairing of several players, and their Elo table")));
    ladder->footer(translated(
        QT_TRANSLATE_NOOP("cli", "Plays a match (see 'chinesecheckers-cli match --help') between every two of the\n"
                                 "players, the one named first as the match's first player, and prints a\n"
                                 "Markdown table, best first: each player's Elo difference against the field\n"
                                 "(all its games, scored by pairs as match scores them), its score, wins,\n"
                                 "losses and unfinished games, and its score against each other player.\n"
                                 "The default of 100 games per pairing plays the opening suite's 50 openings\n"
                                 "once from each side. Progress goes to standard error on a terminal.\n"
                                 "\n"
                                 "Example: chinesecheckers-cli ladder H2:3 H3:3 H4:3 H5:3")));
    ladder
        ->add_option_function<std::vector<std::string>>(
            "PLAYER",
            [o](const std::vector<std::string> &names) {
                o->names.clear();
                o->players.clear();
                for (const std::string &name : names) {
                    std::string error;
                    o->players.push_back(*parseplayer(name, error));
                    o->names.push_back(playername(o->players.back()));
                }
            },
            translated(
                QT_TRANSLATE_NOOP("cli", "two or more players, H<heuristic>[:<plies>][,noopt][,nosort][,nobest]")))
        ->required()
        ->expected(2, 1000)
        ->check(CLI::Validator(
            [](std::string &text) {
                std::string error;
                return parseplayer(text, error) ? std::string() : error;
            },
            "PLAYER"));
    CLI::Option *options[] = {
        addnumber(*ladder, "--games", o->games, translated(QT_TRANSLATE_NOOP("cli", "games per pairing (default 100)")))
            ->check(CLI::Range(1, 100000)),
        addnumber(*ladder, "--max-moves", o->maxmoves,
                  translated(QT_TRANSLATE_NOOP("cli", "as for match (default 400)")))
            ->check(CLI::Range(1, 100000)),
        addnumber(*ladder, "--random-opening", o->openingplies,
                  translated(QT_TRANSLATE_NOOP("cli", "random openings of K moves instead of the suite")))
            ->check(CLI::Range(0, 100000)),
        addnumber(*ladder, "--seed", o->seed, translated(QT_TRANSLATE_NOOP("cli", "as for match (default 1)")))
            ->check(CLI::Range(std::uint32_t{0}, UINT32_MAX)),
        addnumber(*ladder, "--jobs", o->jobs,
                  translated(QT_TRANSLATE_NOOP("cli", "as for match (default: the number of processors)")))
            ->type_name("J")
            ->check(CLI::Range(1, 1024)),
    };
    for (CLI::Option *option : options)
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    ladder->callback([o] {
        if (o->openingplies >= o->maxmoves)
            throw CLI::ValidationError("--random-opening", "must be smaller than --max-moves");
    });
    return {ladder, [o](standardoutput &) { return runladder(*o); }};
}
