// The Expert: an iterative-deepening principal-variation search with a
// transposition table keyed by Zobrist hashes, killer and history move
// ordering, and an evaluation of the race built on each piece's shortest
// path to its goal. It plays on the engine's position (engine.h) with the
// game's own successor generation, and reads and writes no global state.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "counts.h"
#include "game.h"
#include "settings.h"
#include "sides.h"

namespace expert {

using zobrist = std::uint64_t;

// Whichever comes first ends the search; 0 leaves a limit out. With depth
// or node limits alone the search is deterministic.
struct limits {
    int depth = 8;
    nodecount nodes = 0;
    int millis = 0;
    // Not a limit: the forward-only option of successor generation, which
    // keeps what it keeps for the other players.
    bool forwardonly = true;
};

// The score of a won game: a forced win in n plies scores winscore - n,
// a forced loss the negative.
constexpr int winscore = 30000;

struct result {
    piecemove move;      // {-1, -1} when side has no move
    int score = 0;       // for the side to move, from the last finished depth
    int depth = 0;       // deepest depth finished
    nodecount nodes = 0; // positions visited
    bool stopped = false; // ended by the time, node limit or stop flag
};

using weights = evalweights;

class search {
public:
    // A transposition table of 2^tablebits entries of 16 bytes.
    explicit search(int tablebits = 20);
    ~search();
    search(const search &) = delete;
    search &operator=(const search &) = delete;

    // The move of side on a 289-letter board. history holds the keys of the
    // positions already seen in the game (any side to move); reaching one
    // again in the search counts as a draw. stop, when given, ends the
    // search as soon as it is set; the move is then the best one of the
    // deepest finished depth (or of the first move searched, when no depth
    // finished). Successor generation keeps what it keeps for the other
    // players, with l.forwardonly.
    result choose(const char *board, int side, const limits &l, std::span<const zobrist> history = {},
                  const std::atomic<bool> *stop = nullptr);

    // The move of the side to move in g, under its rules: the positions it
    // has been through are the history, and where the rules end games in
    // more ways than a filled goal the search knows them: the anti-block
    // win scores as a win, a node at the move limit (counted from the
    // game's first ply) as a draw, a side without a legal move as a draw,
    // and only moves the goal locking allows are searched. Where the rules
    // let no side pass while it can move and the forward-only filter keeps
    // nothing, every legal move is searched.
    result choose(const game &g, const limits &l, const std::atomic<bool> *stop = nullptr);

    weights eval;

private:
    struct impl;
    std::unique_ptr<impl> d;
};

} // namespace expert
