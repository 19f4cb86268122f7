/*
 * Loads a 289-letter board into a search position and builds its per-cell step and jump masks;
 * prepare() reads the classes load() fills, so it must follow load().
 */
#include "engine.h"

#include <cstring>

namespace engine {

int generate(const position &pos, int side, move *moves, movegenstate &counts)
{
    store out{moves};
    // Turns the run-time rule into the template argument generate needs.
    return counts.rules.goallocking ? generate<true>(pos, side, out, counts) : generate<false>(pos, side, out, counts);
}

void overflow(const position &pos, movegenstate &counts)
{
    ++counts.overflows;
    if (counts.overflowed)
        counts.overflowed(pos.cell + padded(0));
}

void position::load(const char *board, int number)
{
    // The margin is filled with '0' so that neighbour reads past the board see an outside cell.
    std::memset(cell, '0', sizeof cell);
    std::memcpy(cell + padded(0), board, boardsize);
    for (int p = 0; p < paddedsize; ++p)
        cls[p] = classof(cell[p]);
    npieces[0] = npieces[1] = 0;
    for (int i = 0; i < boardsize; ++i) {
        if (board[i] == 'o')
            piece[0][npieces[0]++] = static_cast<std::int16_t>(padded(i));
        else if (board[i] == 'r')
            piece[1][npieces[1]++] = static_cast<std::int16_t>(padded(i));
    }
    // The masks no longer match the new board; play() keeps them up to date only after prepare()
    // runs again.
    prepared = false;
    marks.clear();
    table = &scoring(number);
    score = engine::score(board, *table);
    goal[0] = campcount(board, topcamp, 'o');
    goal[1] = campcount(board, bottomcamp, 'r');
}

void position::prepare()
{
    const classview b{cls};
    for (int p = 0; p < paddedsize; ++p)
        jump[p] = step[p] = 0;
    for (int p = padded(0); p < padded(boardsize); ++p) {
        jump[p] = static_cast<unsigned char>(b.jumps(p));
        step[p] = static_cast<unsigned char>(b.steps(p));
    }
    prepared = true;
}

} // namespace engine
