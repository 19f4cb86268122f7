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
#include "matchjobs.h"
#include "matchoutputs.h"
#include "matchrun.h"
#include "matchtally.h"
#include "seatmatch.h"

namespace {

// The options of one ladder run, shared between the option callbacks and the run.
struct ladderoptions {
    std::vector<std::string> names;
    std::vector<playersettings> players;
    int games = 100;
    int maxmoves = 400;
    // -1 plays the opening suite; K of 0 or more plays random openings of K moves.
    int openingplies = -1;
    std::uint32_t seed = 1;
    int jobs = availablecores();
    // Players in each game; above 2, runseatladder runs instead of the pairings.
    int seats = 2;
    // Set in the callback from the count of --max-moves. Only the seat ladder reads it: without
    // the option, it takes the tournament rules' limit for its seat count instead of 400.
    bool maxmovesgiven = false;
};

// More than two players a game: each player against the field, one match
// apiece. In player p's match p takes one seat and the others are filled
// round robin from the rest, in the order named, starting after p (again
// from the start when there are fewer of them than seats); the seats rotate
// as in match, and only p's places count for its row.
int runseatladder(const ladderoptions &o)
{
    // At least two players, since the PLAYER option expects two or more; the n - 1 below is never
    // zero.
    const int n = static_cast<int>(o.players.size());
    struct row {
        int player;
        seattally::entrant figures;
        int games;
    };
    std::vector<row> rows;
    for (int p = 0; p < n; ++p) {
        seatsetup s;
        s.players = o.seats;
        s.base.maxmoves = o.maxmovesgiven ? o.maxmoves : rulesof(ruleprofile::tournament, o.seats).maxplies;
        s.base.openingplies = o.openingplies;
        s.base.seed = o.seed;
        s.entrants.push_back(o.players[p]);
        for (int k = 1; k < o.seats; ++k)
            s.entrants.push_back(o.players[(p + 1 + (k - 1) % (n - 1)) % n]);
        if (isatty(STDERR_FILENO))
            std::fprintf(stderr, "\r\033[K%s against the field", o.names[p].c_str());
        // No outputs are given, so only the terminal line above shows that a match is under way.
        const auto tally = runseatmatch(s, o.games, o.jobs, nullptr, nullptr, {});
        if (isatty(STDERR_FILENO))
            std::fputs("\r\033[K", stderr);
        // Entrant 0 is p, so of[0] holds p's places.
        rows.push_back({p, tally->of[0], tally->games});
    }
    // Stable, so players with equal place scores keep the order they were named in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const row &a, const row &b) { return a.figures.score > b.figures.score; });
    std::printf("%d players a game, %d games per player, at most %d moves each, seed %u. Each player in "
                "one seat, the rest filled round robin from the others, the seats rotating; its first-place "
                "rate and mean place score with their 95 %% confidence intervals, then its places.\n\n",
                o.seats, o.games, o.maxmovesgiven ? o.maxmoves : rulesof(ruleprofile::tournament, o.seats).maxplies,
                o.seed);
    std::printf("| player | 1st | score |");
    for (int k = 1; k <= o.seats; ++k)
        std::printf(" %d. |", k);
    std::printf("\n|---|---:|---:|");
    for (int k = 1; k <= o.seats; ++k)
        std::printf("---:|");
    std::printf("\n");
    for (const row &r : rows) {
        const double games = r.games;
        const double mean = r.figures.score / games;
        // The sample variance of the place score from its sum of squares. The max keeps rounding
        // from making it negative, and a single game gives 0.
        const double var = games > 1 ? std::max(0.0, (r.figures.squares - games * mean * mean) / (games - 1)) : 0;
        const double first = r.figures.places[0] / games;
        std::printf("| %s | %.1f %% ± %.1f | %.3f ± %.3f |", o.names[r.player].c_str(), 100 * first,
                    100 * 1.96 * std::sqrt(first * (1 - first) / games), mean, 1.96 * std::sqrt(var / games));
        for (const int c : r.figures.places)
            std::printf(" %d |", c);
        std::printf("\n");
    }
    return exitok;
}

// A pairing's progress on standard error, when it is a terminal.
class pairingprogress : public matchoutput {
public:
    // Keeps references to the names, so they must outlive this object; runladder passes the names
    // from the options.
    pairingprogress(const std::string &first, const std::string &second, int games)
        : first(first), second(second), games(games)
    {
    }
    void tick(int done) override
    {
        // "\r\033[K" returns to the start of the line and clears it, so each tick overwrites the
        // last one.
        if (terminal)
            std::fprintf(stderr, "\r\033[K%s against %s: %d of %d games", first.c_str(), second.c_str(), done,
                         games);
    }
    void game(const matchsetup &, const gameresult &) override {}
    // Only ticks are shown; games and the match's end write nothing here.
    void end(const matchsetup &, const matchtally &, const sprtsetup *) override {}
    // Before anything else is written to the terminal.
    void clear()
    {
        if (terminal)
            std::fputs("\r\033[K", stderr);
    }

private:
    const std::string &first, &second;
    int games;
    // Checked once, when the object is made.
    bool terminal = isatty(STDERR_FILENO);
};

int runladder(const ladderoptions &o)
{
    const int n = static_cast<int>(o.players.size());
    // tallies[i][j], i < j: i the first player.
    std::vector<std::vector<matchtally>> tallies(n, std::vector<matchtally>(n));
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const matchsetup setup{.players = {o.players[i], o.players[j]},
                                   .maxmoves = o.maxmoves,
                                   .openingplies = o.openingplies,
                                   .seed = o.seed};
            pairingprogress progress(o.names[i], o.names[j], o.games);
            matchoutput *const outputs[] = {&progress};
            // Each pairing plays o.games games, with i as the match's first player.
            const matchrun run = runmatch(setup, o.games, o.jobs, nullptr, outputs, tallies[i][j]);
            progress.clear();
            // A failed pairing ends the whole ladder with exitfailed, and no table is printed.
            if (run.end != matchend::played) {
                std::fprintf(stderr, "chinesecheckers-cli ladder: %s\n", run.error.c_str());
                return exitfailed;
            }
        }
    }
    // The results of p against q, from p's side.
    const auto against = [&](int p, int q) { return p < q ? tallies[p][q].of(0) : tallies[q][p].of(1); };

    struct row {
        int player;
        results total{}; // against the field
        eloestimate elo{};
    };
    std::vector<row> rows;
    for (int p = 0; p < n; ++p) {
        // The row adds up p's results against every other player, each seen from p's side through
        // against.
        row r{.player = p};
        for (int q = 0; q < n; ++q)
            if (q != p)
                r.total += against(p, q);
        // From the pairs alone, as the table says; none without a complete pair.
        r.elo = pentanomialelo(r.total.pairs);
        rows.push_back(r);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const row &a, const row &b) {
        // Sorted by pair score. Stable, so ties keep the order of the command line.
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
    // The columns follow the sorted rows, so the table's diagonal is the row player against
    // itself, shown as "-".
    for (const row &r : rows)
        std::printf(" %s |", o.names[r.player].c_str());
    std::printf("\n|---|---:|---:|---:|---:|---:|");
    for (std::size_t k = 0; k < rows.size(); ++k)
        std::printf("---:|");
    std::printf("\n");
    for (const row &r : rows) {
        std::printf("| %s | %s | %.1f %% | %d | %d | %d |", o.names[r.player].c_str(),
                    elotext(r.elo, 0, " ± ").c_str(), 100 * r.elo.score, r.total.wins, r.total.losses,
                    r.total.unfinished);
        for (const row &c : rows) {
            if (c.player == r.player)
                std::printf(" - |");
            else
                std::printf(" %.1f %% |", against(r.player, c.player).score(100));
        }
        std::printf("\n");
    }
    return exitok;
}

} // namespace

command addladder(CLI::App &tool)
{
    // Shared, so the parser's callbacks and the returned run all see the same options after this
    // function returns.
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
                // Cleared first so that only the names of the last reading are kept.
                o->names.clear();
                o->players.clear();
                for (const std::string &name : names) {
                    std::string error;
                    // Dereferenced without a test: the check below refuses every name parseplayer
                    // cannot read, and CLI11 validates before it calls this function.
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
    // Kept in an array so that each one can be given TakeLast: a repeated option keeps its last
    // value. options[1] is --max-moves, which the callback reads.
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
    // The --players option, which runs the seat ladder when it is above 2.
    addnumber(*ladder, "--players", o->seats,
              translated(QT_TRANSLATE_NOOP("cli", "players in each game: 2 (the default), 3, 4 or 6; with more than "
                                                  "two each player plays a match against the field, in one seat, "
                                                  "the others filled round robin from the other players")))
        ->check(CLI::IsMember({2, 3, 4, 6}))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    ladder->callback([o, maxmoves = options[1]] {
        // The default of -1, the opening suite, always passes, since --max-moves is at least 1.
        if (o->openingplies >= o->maxmoves)
            throw CLI::ValidationError("--random-opening", "must be smaller than --max-moves");
        // Counted here, after parsing, because a given --max-moves of 400 cannot be told from the
        // default by its value.
        o->maxmovesgiven = maxmoves->count() > 0;
        if (o->seats > 2)
            for (std::size_t k = 0; k < o->players.size(); ++k)
                if (!playsplayers(o->players[k].heuristic, o->seats))
                    throw CLI::ValidationError("PLAYER", "'" + o->names[k] +
                                                             "' plays two-player games only (H1 and H6 play any)");
    });
    // Pairings for two seats; a match against the field for more.
    return {ladder, [o](standardoutput &) { return o->seats > 2 ? runseatladder(*o) : runladder(*o); }};
}
