// The Expert of games of more than two players: Best-Reply Search (in each
// of the searching seat's turns only the opponent with the strongest reply
// moves) or paranoid search (every opponent in turn, all against the
// searching seat), with iterative deepening and a transposition table,
// over the Expert's race evaluation taken per seat: each seat's distance to
// its own goal camp. The two-player Expert (expert.h) is a search of its
// own; this one never sees a two-player game.
#pragma once

#include <atomic>
#include <memory>

#include "counts.h"
#include "game.h"
#include "settings.h"

namespace multi {

enum class method { brs, paranoid };

// Whichever comes first ends the search; 0 leaves a limit out. With depth
// or node limits alone the search is deterministic. Depth 1 is the greedy
// player: the move after which the evaluation is best.
struct limits {
    int depth = 3;
    nodecount nodes = 0;
    int millis = 0;
    method how = method::brs;
    // Leave out moves that take a piece farther from its goal camp, unless
    // nothing else is left.
    bool forwardonly = true;
};

struct result {
    piecemove move;       // {-1, -1} when the seat has no move
    int score = 0;        // for the seat to move, from the deepest finished depth
    int depth = 0;        // deepest depth finished
    nodecount nodes = 0;  // positions visited
    bool stopped = false; // ended by the time, node limit or stop flag
};

class search {
public:
    // A transposition table of 2^tablebits entries.
    explicit search(int tablebits = 18);
    ~search();
    search(const search &) = delete;
    search &operator=(const search &) = delete;

    // The move of the seat to move in g (a game of more than two players),
    // under its rules' goal locking. Stopped, the move is the best of the
    // deepest finished depth.
    result choose(const game &g, const limits &l, const std::atomic<bool> *stop = nullptr);

    evalweights eval;

private:
    struct impl;
    std::unique_ptr<impl> d;
};

} // namespace multi
