#include "evaluate.h"

#include <cstring>

#include "board.h"

namespace engine {

namespace {

// Split weights of the goal camps, in the order of topcamp / bottomcamp.
constexpr int topweights[10] = {10, 10, 10, 10, 5, 10, 10, 5, 5, 10};
constexpr int bottomweights[10] = {10, 5, 5, 10, 10, 5, 10, 10, 10, 10};

// Distance from the star's vertical centre line, rounded down.
constexpr int centredistance(int i)
{
    const int d = 2 * columnof(i) - rowof(i) - 8;
    return (d < 0 ? -d : d) / 2;
}

struct scoretables {
    scoretable number[5];
};

// The five tables, constant from the start: searches on any thread share
// them.
constexpr scoretables build()
{
    scoretables all{};
    for (int number = 0; number <= 4; ++number) {
        scoretable &t = all.number[number];
        t.back = number == 4;
        t.vweight = vweight;
        for (int p = 0; p < paddedsize; ++p)
            t.r[p] = t.o[p] = 0;
        if (number == 0)
            continue;
        for (int i = 0; i < boardsize; ++i) {
            const int row = rowof(i);
            int r = row * vweight;
            int o = -(16 - row) * vweight;
            if (number >= 2) {
                r -= centredistance(i);
                o += centredistance(i);
            }
            t.r[padded(i)] = r;
            t.o[padded(i)] = o;
        }
        if (number >= 3) {
            for (int k = 0; k < 10; ++k) {
                t.o[padded(topcamp[k])] -= topweights[k];
                t.r[padded(bottomcamp[k])] += bottomweights[k];
            }
        }
    }
    return all;
}

constexpr scoretables tables = build();

} // namespace

const scoretable &scoring(int number)
{
    return tables.number[number >= 1 && number <= 4 ? number : 0];
}

int score(const char *board, const scoretable &table)
{
    const int *r = table.r + padded(0);
    const int *o = table.o + padded(0);
    // Without branches, so that the compiler can vectorise the pass.
    int s = 0;
    for (int i = 0; i < boardsize; ++i)
        s += (board[i] == 'r') * r[i] + (board[i] == 'o') * o[i];
    // Back Moves: the rearmost piece of each side counts once more.
    if (table.back) {
        const void *firstr = std::memchr(board, 'r', boardsize);
        if (firstr)
            s += rowof(static_cast<int>(static_cast<const char *>(firstr) - board)) * table.vweight;
        int lasto = boardsize - 1;
        while (lasto >= 0 && board[lasto] != 'o')
            --lasto;
        if (lasto >= 0)
            s -= (16 - rowof(lasto)) * table.vweight;
    }
    return s;
}

} // namespace engine

int evaluate(const char *board, char side, int number)
{
    const int s = engine::score(board, engine::scoring(number));
    return side == 'r' ? s : -s;
}
