// Speed of the engine's routines against the reference player's on fixed
// mid-game positions, with the default options (all three on) and
// "H4 : H3 + Split".

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "players.h"
#include "positions.h"
#include "sides.h"

namespace {

constexpr int number = 3;

using benchplayers::engine;
using benchplayers::reference;

const std::vector<benchpositions::position> &positions()
{
    return benchpositions::midgame();
}

long positioncount()
{
    return static_cast<long>(positions().size());
}

// Destinations of every piece of the side to move, per position.
template <class player>
void BM_findmoves(benchmark::State &state)
{
    char map[boardsize];
    for (auto _ : state) {
        for (const auto &p : positions()) {
            player::setboard(p.board);
            for (int i = 0; i < boardsize; ++i)
                if (p.board[i] == p.side) {
                    player::findmoves(i, map);
                    benchmark::DoNotOptimize(map);
                }
        }
    }
    state.SetItemsProcessed(state.iterations() * positioncount() * 10);
}
BENCHMARK_TEMPLATE(BM_findmoves, engine);
BENCHMARK_TEMPLATE(BM_findmoves, reference);

template <class player>
void BM_movegen(benchmark::State &state)
{
    player::setoptions({.plies = 3});
    for (auto _ : state)
        for (const auto &p : positions())
            benchmark::DoNotOptimize(player::movegen(p.board, p.side));
    state.SetItemsProcessed(state.iterations() * positioncount());
}
BENCHMARK_TEMPLATE(BM_movegen, engine);
BENCHMARK_TEMPLATE(BM_movegen, reference);

template <class player>
void BM_evaluate(benchmark::State &state)
{
    for (auto _ : state)
        for (const auto &p : positions())
            benchmark::DoNotOptimize(player::evaluate(p.board, p.side, number));
    state.SetItemsProcessed(state.iterations() * positioncount());
}
BENCHMARK_TEMPLATE(BM_evaluate, engine);
BENCHMARK_TEMPLATE(BM_evaluate, reference);

// One computer move per position; items are moves, and nodes per second.
template <class player>
void BM_bestmove(benchmark::State &state)
{
    player::setoptions({.plies = static_cast<int>(state.range(0))});
    char result[boardsize];
    long total = 0;
    for (auto _ : state)
        for (const auto &p : positions()) {
            total += player::bestmove(p.board, p.side, number, result);
            benchmark::DoNotOptimize(result);
        }
    state.SetItemsProcessed(state.iterations() * positioncount());
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
    // Nodes of one search of every position: the engine's and the
    // reference's rows of a depth must show the same number.
    state.counters["nodes"] = static_cast<double>(total) / static_cast<double>(state.iterations());
}
BENCHMARK_TEMPLATE(BM_bestmove, engine)->DenseRange(3, 6)->Unit(benchmark::kMillisecond);
// Six plies would take the reference minutes.
BENCHMARK_TEMPLATE(BM_bestmove, reference)->DenseRange(3, 5)->Unit(benchmark::kMillisecond);

// The engine and the reference side by side before any timing: the same
// move and the same node count on every position at 1 to 4 plies. A
// disagreement makes the timings meaningless, so it ends the program.
bool sidebyside()
{
    std::printf("plies  engine nodes  reference nodes  same moves\n");
    bool allsame = true;
    for (int plies = 1; plies <= 4; ++plies) {
        engine::setoptions({.plies = plies});
        reference::setoptions({.plies = plies});
        long mine = 0, theirs = 0;
        bool same = true;
        for (const auto &p : positions()) {
            char a[boardsize], b[boardsize];
            mine += engine::bestmove(p.board, p.side, number, a);
            theirs += reference::bestmove(p.board, p.side, number, b);
            same = same && movebetween(p.board, a) == movebetween(p.board, b);
        }
        same = same && mine == theirs;
        allsame = allsame && same;
        std::printf("%5d  %12ld  %15ld  %s\n", plies, mine, theirs, same ? "yes" : "NO");
    }
    if (!allsame)
        std::printf("the engine and the reference disagree\n");
    std::fflush(stdout);
    return allsame;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    if (!sidebyside())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
