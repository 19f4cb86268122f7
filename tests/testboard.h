// Shared helpers of the engine tests: boards built from short descriptions,
// written out from the board's definition rather than from the engine, and
// a fixture with a searcher of its own.
#pragma once

#include <array>
#include <atomic>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "board.h"
#include "evaluate.h"
#include "game.h"
#include "player.h"
#include "rules.h"
#include "search.h"
#include "settings.h"
#include "sides.h"

using testboard = std::array<char, boardsize>;

// Failure messages show a move as its two cells.
inline void PrintTo(const piecemove &m, std::ostream *os)
{
    *os << m.from << '-' << m.to;
}

// First and last column of the star in each row.
constexpr int starcolumns[boardrows][2] = {
    {4, 4},  {4, 5},  {4, 6},  {4, 7},  {0, 12}, {1, 12}, {2, 12},  {3, 12},  {4, 12},
    {4, 13}, {4, 14}, {4, 15}, {4, 16}, {9, 12}, {10, 12}, {11, 12}, {12, 12},
};

constexpr int topcampcells[10] = {4, 21, 22, 38, 39, 40, 55, 56, 57, 58};
constexpr int bottomcampcells[10] = {230, 231, 232, 233, 248, 249, 250, 266, 267, 284};

inline bool isstarcell(int index)
{
    const int row = index / boardrows, column = index % boardrows;
    return column >= starcolumns[row][0] && column <= starcolumns[row][1];
}

// The star with every hole empty.
inline testboard emptystar()
{
    testboard b;
    for (int i = 0; i < boardsize; ++i)
        b[i] = isstarcell(i) ? 'c' : '0';
    return b;
}

// The empty star with 'o' on the cells of o and 'r' on those of r.
inline testboard withpieces(std::initializer_list<int> o, std::initializer_list<int> r)
{
    testboard b = emptystar();
    for (int i : o)
        b[i] = 'o';
    for (int i : r)
        b[i] = 'r';
    return b;
}

inline testboard initialposition()
{
    return withpieces({230, 231, 232, 233, 248, 249, 250, 266, 267, 284},
                      {4, 21, 22, 38, 39, 40, 55, 56, 57, 58});
}

// b with the piece on from moved to to.
inline testboard moved(testboard b, int from, int to)
{
    applymove(b.data(), {from, to});
    return b;
}

inline testboard tolive(const char *board)
{
    testboard b;
    std::copy(board, board + boardsize, b.begin());
    return b;
}

// The cells whose entry in a destination map is 1.
inline std::vector<int> destinations(const char *map)
{
    std::vector<int> result;
    for (int i = 0; i < boardsize; ++i)
        if (map[i] == 1)
            result.push_back(i);
    return result;
}

// The moves that lead from board to each successor, in list order.
inline std::vector<piecemove> successormoves(const char *board, const successorlist &list)
{
    std::vector<piecemove> result;
    for (int k = 0; k < list.count; ++k)
        result.push_back(movebetween(board, list.boards[k]));
    return result;
}

// Every move the rules allow side on b, piece by piece in index order, then
// by destination.
inline std::vector<piecemove> legalmoves(const testboard &b, char side)
{
    std::vector<piecemove> result;
    for (int piece = 0; piece < boardsize; ++piece) {
        if (b[piece] != side)
            continue;
        char map[boardsize];
        findmoves(b.data(), piece, map);
        for (int to : destinations(map))
            result.push_back({piece, to});
    }
    return result;
}

// The settings a player's notation gives ("H4:1", "H6:3,nodes=2000"); a
// bad notation fails the test.
inline playersettings settingsfrom(std::string_view notation)
{
    std::string error;
    const std::optional<playersettings> s = parseplayer(notation, error);
    EXPECT_TRUE(s) << error;
    return s.value_or(playersettings{});
}

// A player made from its notation, as the tool makes it.
inline std::unique_ptr<player> playerof(std::string_view notation)
{
    return makeplayer(settingsfrom(notation));
}

// The game of a position with side ('o' or 'r') to move.
inline game positionof(const testboard &b, char side)
{
    return game(b, sideindex(side));
}

// A stop flag nothing raises.
inline const std::atomic<bool> &nostop()
{
    static const std::atomic<bool> never{false};
    return never;
}

// The choice of p for side on b with the limits of its settings and no
// time limit, so that it is the same on any machine.
inline choice choosefor(player &p, const testboard &b, char side, std::mt19937 &gen,
                        const std::atomic<bool> &stop = nostop())
{
    return p.choose(positionof(b, side), limitsof(p.settings(), 0), gen, stop);
}

// A searcher with the program's start values of its parameters; the
// positions that meet the limit of successors are counted in boxes, the last
// of them kept.
class enginetest : public testing::Test {
protected:
    searcher search;
    int boxes = 0;
    testboard overflowed{};

    enginetest()
    {
        search.overflowed = [this](const char *board) {
            ++boxes;
            overflowed = tolive(board);
        };
    }

    void options(int plies, bool optimise, bool sort, bool bestfirst)
    {
        search.usesettings({.plies = plies, .optmovegen = optimise, .sortmoves = sort, .bestmovefirst = bestfirst});
    }
};
