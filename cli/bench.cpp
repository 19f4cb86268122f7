// chinesecheckers-cli bench: the engine searching built-in mid-game
// positions depth by depth, ending with the node total over them all. The
// total changes with any change of the search's results, so the tests keep
// the one of the default run (tests/bench_nodes).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <QtGlobal>

#include "board.h"
#include "bounds.h"
#include "cli.h"
#include "positions.h"
#include "game.h"
#include "player.h"
#include "settings.h"

namespace {

using clock = std::chrono::steady_clock;

// Totals for one depth over all positions: the node sum, the time sum, and the longest single
// move.
struct figures {
    long long nodes = 0;
    double seconds = 0;
    double worst = 0;
};

// The move of computer on a benchmark position, as a game under rules,
// within limits.
choice movefor(player &computer, const benchpositions::position &p, const gamerules &rules,
               const searchlimits &limits)
{
    // The board letters are copied into the game's cell array, and the game is built with the
    // position's side to move.
    boardcells cells;
    copyboard(p.board, cells.data());
    std::mt19937 unused; // searching players draw no random numbers
    // A stop flag that stays false, so only the limits end the search.
    const std::atomic<bool> never{false};
    return computer.choose(game(cells, sideindex(p.side), rules), limits, unused, never);
}

// Every position searched once with s, depth plies deep. No time limit, so
// that the total is the same on every machine.
figures run(const playersettings &s, const gamerules &rules)
{
    // A new player for each depth.
    const std::unique_ptr<player> computer = makeplayer(s);
    figures f;
    for (const auto &p : benchpositions::midgame()) {
        const auto start = clock::now();
        // Only a depth limit is given.
        const nodecount nodes = movefor(*computer, p, rules, {.depth = s.plies}).nodes;
        const double seconds = std::chrono::duration<double>(clock::now() - start).count();
        f.nodes += nodes;
        f.seconds += seconds;
        f.worst = std::max(f.worst, seconds);
    }
    return f;
}

// The depth the Expert finishes in one second, from the opening and over
// the mid-game positions.
void depthpersecond(const playersettings &s, const gamerules &rules)
{
    // A one-second limit with no depth limit, so the search goes as deep as it can within the
    // second.
    const searchlimits second{.millis = 1000};
    benchpositions::position initial;
    // The opening position from initboard, with orange ('o') to move.
    initial.side = 'o';
    initboard(initial.board);
    const choice opening = movefor(*makeplayer(s), initial, rules, second);
    std::printf("\ndepth in one second: opening %d (%lld nodes)", opening.depth,
                static_cast<long long>(opening.nodes));
    // least starts high so that the first position's depth replaces it.
    int least = 1000, most = 0, sum = 0;
    long long searched = 0;
    for (const auto &p : benchpositions::midgame()) {
        const choice r = movefor(*makeplayer(s), p, rules, second);
        least = std::min(least, r.depth);
        most = std::max(most, r.depth);
        sum += r.depth;
        searched += r.nodes;
    }
    const int n = static_cast<int>(benchpositions::midgame().size());
    // The "nodes/s" figure is the node total divided by the number of positions, read as a rate
    // because each search is given one second.
    std::printf(", mid-game mean %.1f (least %d, most %d; %.0f nodes/s)\n", static_cast<double>(sum) / n,
                least, most, static_cast<double>(searched) / n);
}

// player is a copy whose plies is overwritten for each depth from 1 to the requested one. For
// example, --plies 5 runs five passes, and the final total sums their five node counts. A failed
// write stops the run with exitfailed.
int runbench(playersettings player, const gamerules &rules, bool persecond, standardoutput &out)
{
    const int positions = static_cast<int>(benchpositions::midgame().size());
    std::printf("%d built-in mid-game positions, \"%s\", searched as %s at 1 to %d plies;\n"
                "times in ms, per move the mean and the worst\n\n",
                positions, kindof(player.heuristic).heuristicname, playername(player).c_str(), player.plies);
    std::printf("plies       nodes      time     nodes/s      mean     worst\n");
    long long total = 0;
    const int deepest = player.plies;
    for (int d = 1; d <= deepest; ++d) {
        player.plies = d;
        const figures f = run(player, rules);
        total += f.nodes;
        // Nodes per second is 0 when the measured time is zero, avoiding a division by zero.
        std::printf("%5d %11lld %9.1f %11.0f %9.2f %9.2f\n", d, f.nodes, f.seconds * 1000,
                    f.seconds > 0 ? f.nodes / f.seconds : 0, f.seconds * 1000 / positions,
                    f.worst * 1000);
        // Deeper searches that cannot be shown are not worth running.
        if (out.failed())
            return exitfailed;
    }
    // The one-second depth test runs only when --per-second was given and the player is the
    // Expert.
    if (persecond && player.heuristic == playerkind::expert)
        depthpersecond(player, rules);
    std::printf("\nnodes searched: %lld\n", total);
    return exitok;
}

} // namespace

// The settings live in shared_ptrs because the parse callback and the runner use them after this
// function returns.
command addbench(CLI::App &tool)
{
    // Five plies unless --plies or --player says otherwise.
    auto player = std::make_shared<playersettings>(playersettings{.plies = 5});
    // The setting number of the default heuristic, so --heuristic starts from it.
    auto setting = std::make_shared<int>(settingof(player->heuristic));
    CLI::App *bench =
        tool.add_subcommand("bench", translated(QT_TRANSLATE_NOOP("cli", "speed of the search on built-in positions")));
    bench->footer(translated(
        QT_TRANSLATE_NOOP("cli", "Searches the built-in mid-game positions with the engine at 1 to P plies and\n"
                                 "prints per depth the nodes, the time, nodes per second and the mean and worst\n"
                                 "time per move, then the total of the nodes over all depths. The total is the\n"
                                 "same on every machine and changes whenever the search's results change.\n"
                                 "H6 searches each position afresh with its depth limit alone.")));
    CLI::Option *byname = addplayer(
        *bench, "--player", *player,
        translated(QT_TRANSLATE_NOOP("cli", "the searching player, as in match: H4:5 (default), H5:6,nosort")));
    // --plies accepts 1 to maxplies. --heuristic accepts 1 to one less than the number of player
    // kinds.
    CLI::Option *options[] = {
        addnumber(*bench, "--plies", player->plies, translated(QT_TRANSLATE_NOOP("cli", "deepest search (default 5)")))
            ->check(CLI::Range(1, maxplies)),
        addnumber(*bench, "--heuristic", *setting,
                  translated(QT_TRANSLATE_NOOP("cli", "heuristic setting, 1 to 5 (default 3, \"%1\")"),
                             {playerstext(kindof(player->heuristic).heuristicname)}))
            ->check(CLI::Range(1, static_cast<int>(playerkinds().size()) - 1)),
    };
    // Neither option can be combined with --player, and when either is given twice the last value
    // counts.
    for (CLI::Option *o : options)
        o->excludes(byname)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    CLI::Option *heuristic = options[1];
    bench->callback([player, setting, heuristic] {
        // The setting replaces the heuristic only if --heuristic was given, so --player's choice
        // otherwise stands.
        if (heuristic->count())
            player->heuristic = *kindofsetting(*setting);
        // Refused after parsing whichever way the random player was named.
        if (player->heuristic == playerkind::random)
            throw CLI::ValidationError("--player", "a random player (H1) does not search");
    });
    auto persecond = std::make_shared<bool>(false);
    bench->add_flag(
        "--per-second", *persecond,
        translated(QT_TRANSLATE_NOOP("cli", "with H6: also the depth it finishes in one second, from the opening and "
                                            "in the mid-game positions")));
    auto rules = std::make_shared<gamerules>();
    addrules(*bench, *rules,
             translated(QT_TRANSLATE_NOOP("cli", "the rules the positions are played by: classic (the default) or "
                                                 "tournament")));
    // The subcommand paired with its runner, which reads the parsed values only when it runs.
    return {bench, [player, rules, persecond](standardoutput &out) {
                return runbench(*player, *rules, *persecond, out);
            }};
}
