// The classic search: negamax alpha-beta to a fixed depth over one of the
// four cumulative heuristics, with the three speed options. One object per
// thread, owning all it needs (parameters, node counter, scratch boards),
// so that searches on different threads never share anything but
// read-only tables. The players of player.h search with it; the tests and
// benchmarks call its parts directly.
#pragma once

#include <atomic>

#include "board.h"
#include "counts.h"
#include "settings.h"
#include "sides.h"

// Bound of the root's window.
constexpr int infinity = 32760;

// The successors of one position, each an independent board, in generation
// order (moving piece's index, then destination's index).
struct successorlist {
    int count = 0;
    char boards[maxsuccessors][boardsize];
};

class searcher : public movegenstate {
public:
    // The move of side (0 'o', 1 'r') on board (289 letters, no marks) that
    // a search curplies deep with heuristic number (1 to 4) and the active
    // speed options prefers; {-1, -1} when side has no successor, and when
    // stop is set before the search ends. Adds to nodes and overflows.
    piecemove search(const char *board, int side, int number, const std::atomic<bool> &stop);

    // Makes the plies and the three speed options of s the active search
    // parameters (the heuristic is passed to each search on its own).
    void usesettings(const playersettings &s);

    // The parts of a computer move, for the benchmarks and tests. Each adds
    // to nodes and overflows without setting them to 0 first; side is the
    // letter 'o' or 'r', as on the board.

    // Copies the preferred successor of position into result (the position
    // itself when side has no successor).
    void bestmove(const char *position, int depth, char side, int number, char *result);

    // Negamax alpha-beta; note beta comes before alpha. Every leaf writes its
    // depth into leafdepth.
    int alphabeta(const char *position, int depth, char side, int beta, int alpha, int number,
                  int &leafdepth);

    // Fills list with the successors of board for side and returns their
    // count, at most 100.
    int movegen(const char *board, char side, successorlist &list);

    // Active search parameters; curoptmovegen and the rules are in
    // movegenstate.
    int curplies = 3;
    bool cursortmoves = true;
    bool curbestmovefirst = true;

private:
    // The root of a search at depth: the move it prefers, {-1, -1} for none.
    piecemove root(const char *position, int depth, int side, int number, const std::atomic<bool> &stop);
};
