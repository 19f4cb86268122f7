// chinesecheckers-cli bench: the engine searching built-in mid-game
// positions depth by depth, ending with the node total over them all. The
// total changes with any change of the search's results, so the tests keep
// the one of the default run (tests/bench_nodes).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "board.h"
#include "bounds.h"
#include "cli.h"
#include "match.h"
#include "positions.h"
#include "search.h"
#include "settings.h"
#include "state.h"

namespace {

using clock = std::chrono::steady_clock;

struct figures {
    long long nodes = 0;
    double seconds = 0;
    double worst = 0;
};

// Every position searched once with s.
figures run(const playersettings &s)
{
    searcher search;
    std::mt19937 unused; // searching players draw no random numbers
    figures f;
    for (const auto &p : benchpositions::midgame()) {
        const auto start = clock::now();
        const searchresult chosen = search.choosemove(p.board, p.side, s, unused);
        const double seconds = std::chrono::duration<double>(clock::now() - start).count();
        f.nodes += chosen.nodes;
        f.seconds += seconds;
        f.worst = std::max(f.worst, seconds);
    }
    return f;
}

int runbench(playersettings player)
{
    const int positions = static_cast<int>(benchpositions::midgame().size());
    std::printf("%d built-in mid-game positions, \"%s\", searched as %s at 1 to %d plies;\n"
                "times in ms, per move the mean and the worst\n\n",
                positions, heuristicnames[player.heuristic], playername(player).c_str(), player.plies);
    std::printf("plies       nodes      time     nodes/s      mean     worst\n");
    long long total = 0;
    const int deepest = player.plies;
    for (int d = 1; d <= deepest; ++d) {
        player.plies = d;
        const figures f = run(player);
        total += f.nodes;
        std::printf("%5d %11lld %9.1f %11.0f %9.2f %9.2f\n", d, f.nodes, f.seconds * 1000,
                    f.seconds > 0 ? f.nodes / f.seconds : 0, f.seconds * 1000 / positions,
                    f.worst * 1000);
        // Deeper searches that cannot be shown are not worth running.
        if (outputfailed())
            return exitfailed;
    }
    std::printf("\nnodes searched: %lld\n", total);
    return exitok;
}

} // namespace

command addbench(CLI::App &tool)
{
    auto player = std::make_shared<playersettings>(playersettings{.plies = 5});
    CLI::App *bench = tool.add_subcommand("bench", "speed of the search on built-in positions");
    bench->footer(
        "Searches the built-in mid-game positions with the engine at 1 to P plies and\n"
        "prints per depth the nodes, the time, nodes per second and the mean and worst\n"
        "time per move, then the total of the nodes over all depths. The total is the\n"
        "same on every machine and changes whenever the search's results change.");
    CLI::Option *byname =
        addplayer(*bench, "--player", *player, "the searching player, as in match: H4:5 (default), H5:6,nosort");
    CLI::Option *options[] = {
        addnumber(*bench, "--plies", player->plies, "deepest search (default 5)")
            ->check(CLI::Range(1, maxplies)),
        addnumber(*bench, "--heuristic", player->heuristic,
                          "heuristic setting, 1 to 4 (default 3, \"" + std::string(heuristicnames[3]) + "\")")
            ->check(CLI::Range(1, 4)),
    };
    for (CLI::Option *o : options)
        o->excludes(byname)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    bench->callback([player] {
        if (player->heuristic == 0)
            throw CLI::ValidationError("--player", "a random player (H1) does not search");
    });
    return {bench, [player] { return runbench(*player); }};
}
