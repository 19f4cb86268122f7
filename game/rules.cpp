#include "rules.h"

#include <cstring>

#include "board.h"
#include "padded.h"

namespace {

// A 289-letter board as the rules see it, with the range test in place of
// the search's margin.
struct boardview {
    const char *letters;

    unsigned hop(int i) const
    {
        return static_cast<unsigned>(i) < static_cast<unsigned>(boardsize) && letters[i] != 'c' &&
               letters[i] != '0';
    }
    unsigned land(int i) const
    {
        return static_cast<unsigned>(i) < static_cast<unsigned>(boardsize) && letters[i] == 'c';
    }
    unsigned jumps(int x) const
    {
        // Away from the ends of the array no jump needs the range test.
        if (x >= 2 * 18 && x < boardsize - 2 * 18)
            return engine::jumpsfrom(inner{letters}, x);
        return engine::jumpsfrom(*this, x);
    }
    unsigned steps(int x) const
    {
        if (x >= 18 && x < boardsize - 18)
            return engine::stepsfrom(inner{letters}, x);
        return engine::stepsfrom(*this, x);
    }

    struct inner {
        const char *letters;
        unsigned hop(int i) const { return letters[i] != 'c' && letters[i] != '0'; }
        unsigned land(int i) const { return letters[i] == 'c'; }
    };
};

// The caller's destination map as the set of letters reached.
struct bytemap {
    char *map;
    bool test(int i) const { return map[i] != 0; }
    void set(int i) { map[i] = 1; }
};

} // namespace

void findmoves(const char *board, int start, char *map)
{
    std::memset(map, 0, boardsize);
    bytemap found{map};
    engine::destinations(boardview{board}, start, found);
}

void findjumps(const char *board, int from, char *map)
{
    bytemap found{map};
    std::int16_t queue[engine::paddedsize];
    engine::addjumps(boardview{board}, from, found, queue);
}

bool gameover(const char *board)
{
    return hasfilledgoal(board, 'o') || hasfilledgoal(board, 'r');
}

bool hasfilledgoal(const char *board, char side)
{
    return side == 'o' ? engine::campcount(board, topcamp, 'o') == 10
                       : engine::campcount(board, bottomcamp, 'r') == 10;
}
