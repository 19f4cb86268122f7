// The engine and the reference player behind one face, so that benchmarks
// and the CLI's bench time both the same way.
#pragma once

#include <cstring>

#include "board.h"
#include "evaluate.h"
#include "reference.h"
#include "rules.h"
#include "search.h"
#include "settings.h"

namespace benchplayers {

// Every static member forwards to one shared searcher and to the free rule and evaluation
// functions. setoptions therefore changes the settings for every later movegen and bestmove call.
// findmoves reads the board last given to setboard, which starts as nullptr, so setboard must come
// first.
struct engine {
    static constexpr const char *name = "engine";
    static searcher &search()
    {
        // Built on the first call and shared by every later one, so the settings and the node
        // counter persist from call to call.
        static searcher s;
        return s;
    }
    // setboard keeps this pointer and does not copy the board, so the board must outlive the
    // findmoves calls that read it.
    static inline const char *board = nullptr;
    // The board findmoves looks at.
    static void setboard(const char *b) { board = b; }
    static void setoptions(const playersettings &s) { search().usesettings(s); }
    static void findmoves(int start, char *map) { ::findmoves(board, start, map); }
    static int movegen(const char *board, char side)
    {
        // One list is reused across calls; only the returned count matters to the benchmarks.
        static successorlist list;
        return search().movegen(board, side, list);
    }
    static int evaluate(const char *board, char side, int number)
    {
        return ::evaluate(board, side, number);
    }
    // The node count of the search.
    static nodecount bestmove(const char *board, char side, int number, char *result)
    {
        // Resetting the counter first makes the returned value cover this one search alone.
        search().nodes = 0;
        search().bestmove(board, 0, side, number, result);
        return search().nodes;
    }
};

struct reference {
    static constexpr const char *name = "reference";
    // Unlike the engine, the reference copies the board into its own cells, which its findmoves
    // reads.
    static void setboard(const char *b) { std::memcpy(::reference::cells, b, boardsize); }
    // The reference keeps parameters of its own.
    static void setoptions(const playersettings &s)
    {
        ::reference::curplies = s.plies;
        ::reference::curoptmovegen = s.optmovegen;
        ::reference::cursortmoves = s.sortmoves;
        ::reference::curbestmovefirst = s.bestmovefirst;
    }
    static void findmoves(int start, char *map) { ::reference::findmoves(start, map); }
    static int movegen(const char *board, char side)
    {
        ::reference::successorlist *list = ::reference::movegen(board, side);
        // The count is read before release, which frees the list and its boards.
        const int count = list->count;
        ::reference::release(list);
        return count;
    }
    static int evaluate(const char *board, char side, int number)
    {
        return ::reference::evaluate(board, side, number);
    }
    static nodecount bestmove(const char *board, char side, int number, char *result)
    {
        ::reference::nodes = 0;
        ::reference::bestmove(board, 0, side, number, result);
        // The reference raises nodes once per successor board that movegen creates.
        return ::reference::nodes;
    }
};

} // namespace benchplayers
