// The computer player: one object per thread that searches, owning all it
// needs (parameters, node counter, scratch boards), so that searches on
// different threads never share anything but read-only tables.
//
//     searcher s;                                  // one per thread
//     const searchresult r = s.choosemove(board, 'o', settings, gen);
//     if (!r.stopped && r.move.from >= 0) ...      // play r.move
//
// From another thread, s.stop() makes a running choosemove return within
// a few milliseconds with stopped set; the object answers at once, stopped,
// until clearstop(). Nothing here touches the live board `cells` or the
// window.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <random>

#include "board.h"
#include "settings.h"
#include "sides.h"

constexpr int maxsuccessors = 100;

// Bound of the root's window.
constexpr int infinity = 32760;

// The successors of one position, each an independent board, in generation
// order (moving piece's index, then destination's index).
struct successorlist {
    int count = 0;
    char boards[maxsuccessors][boardsize];
};

// A count of positions. 64 bits: a deep search without the speed options
// creates billions, and a game's totals add them up.
using nodecount = std::int64_t;

// What choosemove found.
struct searchresult {
    // The move chosen; {-1, -1} when the side has no move (none that passes
    // successor generation's filters, for a searching player), and when the
    // search was stopped.
    piecemove move;
    // Positions the search created (0 for a random move).
    nodecount nodes = 0;
    // Positions of the search that met the limit of 100 successors
    // ("Movegen overflow"); each was searched with its first 100.
    nodecount overflows = 0;
    // The search was stopped before it finished: move is none and nodes is
    // what it had counted so far. Throw the result away.
    bool stopped = false;
};

// What successor generation reads and writes of its searcher.
struct movegenstate {
    // Positions created since the counter was last set (choosemove sets it
    // to 0); successor generation adds one per successor.
    nodecount nodes = 0;
    // Positions that met the limit of 100 successors, counted the same way.
    nodecount overflows = 0;
    // "Optimize Movegen": successor generation leaves out moves that end in
    // a row behind the piece.
    bool curoptmovegen = true;
    // Called on the searching thread, when set, for every position that
    // meets the limit, with its 289 letters, after nodes and overflows have
    // counted it; the search then goes on with its first 100 successors.
    std::function<void(const char *board)> overflowed;
};

class searcher : public movegenstate {
public:
    searcher() = default;
    searcher(const searcher &) = delete;
    searcher &operator=(const searcher &) = delete;

    // The one entry point of every computer move: the move of side ('o' or
    // 'r') on board (289 letters, no marks) as the player with settings
    // plays it. Heuristic setting 0 ("H1 : Random") draws a random legal
    // move from gen and ignores the other settings and the stop flag;
    // settings 1 to 4 search settings.plies deep with heuristic number
    // setting and the three speed options, and draw nothing from gen. Any
    // other setting finds no move. Sets nodes and overflows from 0. Reads
    // nothing but its arguments and this object.
    searchresult choosemove(const char *board, char side, const playersettings &settings,
                            std::mt19937 &gen);

    // Asks a running or later search to stop; safe from any thread.
    void stop() { stopflag.store(true, std::memory_order_relaxed); }
    // Lets the object search again after stop().
    void clearstop() { stopflag.store(false, std::memory_order_relaxed); }
    bool stopped() const { return stopflag.load(std::memory_order_relaxed); }

    // Makes the plies and the three speed options of s the active search
    // parameters (the heuristic is passed to each search on its own).
    void usesettings(const playersettings &s);

    // The parts of a computer move, for the benchmarks and tests. Each adds
    // to nodes and overflows without setting them to 0 first.

    // Copies the preferred successor of position into result (the position
    // itself when side has no successor, or when the search is stopped).
    void bestmove(const char *position, int depth, char side, int number, char *result);

    // Negamax alpha-beta; note beta comes before alpha. Every leaf writes its
    // depth into leafdepth.
    int alphabeta(const char *position, int depth, char side, int beta, int alpha, int number,
                  int &leafdepth);

    // Fills list with the successors of board for side ('o' or 'r') and
    // returns their count, at most 100.
    int movegen(const char *board, char side, successorlist &list);

    // Active search parameters; curoptmovegen is in movegenstate.
    int curplies = 3;
    bool cursortmoves = true;
    bool curbestmovefirst = true;

private:
    // The root of a search: the move it prefers, {-1, -1} for none.
    piecemove root(const char *position, int depth, char side, int number);

    std::atomic<bool> stopflag{false};
};
