// The engine under successor generation, evaluation and the search: a
// position on the padded board (padded.h) on which the search plays moves
// forward and back, carrying the pieces of both sides, the score and the
// goal-camp counts, so that a successor is scored and tested for the end of
// the game from its move alone; the scoring tables; and successor
// generation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "board.h"
#include "counts.h"
#include "evaluate.h"
#include "padded.h"
#include "sides.h"

namespace engine {

// A move on the padded board, the one move type of the searches, with what
// the search that made it keeps beside it: the successor's score for the
// side that moved (the classic search), or its place in the search order
// (the Expert). Two moves are the same move whatever that figure.
struct move {
    std::int16_t from, to; // padded
    int score;

    friend bool operator==(const move &a, const move &b) { return cells(a) == cells(b); }

private:
    // The two cells as one word, compared at once.
    static std::uint32_t cells(const move &m)
    {
        std::uint32_t w;
        std::memcpy(&w, &m, sizeof w);
        return w;
    }
};
static_assert(offsetof(move, to) == sizeof(std::int16_t) && offsetof(move, score) >= sizeof(std::uint32_t));

// A position with what the search needs to know of it. Side 0 is 'o', side
// 1 is 'r'.
struct position {
    char cell[paddedsize];          // letters, "0" in the margin
    unsigned char cls[paddedsize];  // the same cells as the rules see them
    // After prepare(): the jump and step directions of every cell, which
    // play() and unplay() then keep up to date.
    unsigned char jump[paddedsize];
    unsigned char step[paddedsize];
    bool prepared = false;
    mutable stampmarks marks; // scratch of the jump searches
    std::int16_t piece[2][boardsize]; // padded, ascending
    int npieces[2];
    int score; // seen from 'r'
    int goal[2]; // own pieces on the goal camp: 'o' on the top, 'r' on the bottom
    const scoretable *table;

    void load(const char *board, int number);
    void prepare();
    maskview view() const { return {jump, step}; }
    bool over() const { return goal[0] == 10 || goal[1] == 10; }

    // Whether the successor made by m of side is a finished game.
    bool overafter(const move &m, int side) const
    {
        const int mine = goal[side] + goalgain(m.from, m.to, side);
        return mine == 10 || goal[otherside(side)] == 10;
    }

    void play(const move &m, int side)
    {
        relocate(side, m.from, m.to);
        score = side ? m.score : -m.score;
    }

    void unplay(const move &m, int side, int oldscore)
    {
        relocate(side, m.to, m.from);
        score = oldscore;
    }

private:
    // Brings the directions up to date around a cell that has just become
    // empty and one that has just become occupied (both classes already
    // set). A cell c is the neighbour, in direction k, of c - offset and the
    // landing of c - 2 * offset; those are the only bits it decides.
    void reclass(int emptied, int filled)
    {
        if (!prepared)
            return;
        const classview b{cls};
        for (int k = 0; k < 6; ++k) {
            const int o = offsets[k];
            const unsigned bit = 1u << k;
            const auto set = [bit](unsigned char &mask, unsigned on) {
                mask = static_cast<unsigned char>((mask & ~bit) | (on ? bit : 0));
            };
            set(step[emptied - o], 1);
            set(jump[emptied - o], 0);
            set(jump[emptied - 2 * o], b.hop(emptied - o));
            set(step[filled - o], 0);
            set(jump[filled - o], b.land(filled + o));
            set(jump[filled - 2 * o], 0);
        }
    }

    // What moving a piece of side changes in its goal-camp count.
    static int goalgain(int from, int to, int side)
    {
        return (camps.bits[to] >> side & 1) - (camps.bits[from] >> side & 1);
    }

    // Moves a piece of side from one cell to another.
    void relocate(int side, int from, int to)
    {
        applymove(cell, {from, to});
        cls[from] = empty;
        cls[to] = occupied;
        reclass(from, to);
        shift(piece[side], npieces[side], from, to);
        goal[side] += goalgain(from, to, side);
    }

    // Moves one entry of an ascending list from one value to another and
    // keeps it ascending.
    static void shift(std::int16_t *list, int n, int from, int to)
    {
        int k = 0;
        while (list[k] != from)
            ++k;
        if (to > from) {
            for (; k + 1 < n && list[k + 1] < to; ++k)
                list[k] = list[k + 1];
        } else {
            for (; k > 0 && list[k - 1] > to; --k)
                list[k] = list[k - 1];
        }
        list[k] = static_cast<std::int16_t>(to);
    }
};

// Counts pos, a position of the search of counts that met the limit of
// successors, and hands it to the overflow callback when there is one.
void overflow(const position &pos, movegenstate &counts);

// The one move generator, for every search. For each of the first ten
// pieces of side in ascending cell order, the destinations the rules allow
// it on board and the filter keeps (keptdestinations), in ascending cell
// order; each is handed to out.add(from, to, score) with the successor's
// score for side, until limit moves have been handed. Returns their count.
// With back set, the rearmost piece of each side counts once more (Back
// Moves), which a move changes only when it moves the mover's rearmost
// piece or goes behind it. A sink that ignores the score costs no scoring.
template <bool back, class view, class sink>
int generateon(const position &pos, const view &board, int side, bool forwardonly, sink &out, int limit)
{
    const scoretable &table = *pos.table;
    const int *mine = side ? table.r : table.o;
    const int sign = side ? 1 : -1;
    const int npieces = pos.npieces[side];
    const std::int16_t *pieces = pos.piece[side];

    cellset found;
    std::int16_t queue[paddedsize];
    int count = 0;
    for (int p = 0; p < (npieces < 10 ? npieces : 10); ++p) {
        const int from = pieces[p];
        keptdestinations(board, from, side, forwardonly, found, pos.marks, queue);

        int base = pos.score - mine[from];
        int other = 0;
        if constexpr (back) {
            // 'r' counts its smallest cell again, 'o' its largest.
            if (side) {
                const int rear = pieces[0];
                other = from != rear ? rear : npieces > 1 ? pieces[1] : paddedsize;
                base -= paddedrow(rear) * table.vweight;
            } else {
                const int rear = pieces[npieces - 1];
                other = from != rear ? rear : npieces > 1 ? pieces[npieces - 2] : 0;
                base += (16 - paddedrow(rear)) * table.vweight;
            }
        }

        for (int w = 0; w < static_cast<int>(sizeof found.w / sizeof found.w[0]); ++w) {
            for (std::uint64_t bits = found.w[w]; bits; bits &= bits - 1) {
                const int to = (w << 6) + __builtin_ctzll(bits);
                int s = base + mine[to];
                if constexpr (back) {
                    if (side)
                        s += paddedrow(to < other ? to : other) * table.vweight;
                    else
                        s -= (16 - paddedrow(to > other ? to : other)) * table.vweight;
                }
                out.add(from, to, sign * s);
                if (++count == limit)
                    return count;
            }
        }
    }
    return count;
}

// The same on the position's own board, as it is prepared or not, under
// goal locking when locked, with its own scoring table.
template <bool locked, class sink>
int generatemoves(const position &pos, int side, bool forwardonly, sink &out, int limit)
{
    if (pos.prepared) {
        const auto board = movesview<locked>(pos.view(), side);
        return pos.table->back ? generateon<true>(pos, board, side, forwardonly, out, limit)
                               : generateon<false>(pos, board, side, forwardonly, out, limit);
    }
    const auto board = movesview<locked>(classview{pos.cls}, side);
    return pos.table->back ? generateon<true>(pos, board, side, forwardonly, out, limit)
                           : generateon<false>(pos, board, side, forwardonly, out, limit);
}

// Successor generation of the classic search, under goal locking when
// locked (the rules of counts say so): at most maxsuccessors, added to
// counts.nodes; at the limit shows "Movegen overflow" with the position on
// the live board, as successor generation leaves it, and stops.
template <bool locked, class sink>
int generate(const position &pos, int side, sink &out, movegenstate &counts)
{
    const int count = generatemoves<locked>(pos, side, counts.curoptmovegen, out, maxsuccessors);
    counts.nodes += count;
    if (count == maxsuccessors)
        overflow(pos, counts);
    return count;
}

// A sink that stores the moves.
struct store {
    move *moves;
    int n = 0;
    void add(int from, int to, int score)
    {
        moves[n++] = {static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), score};
    }
};

// The same, storing the moves, under the rules of counts.
int generate(const position &pos, int side, move *moves, movegenstate &counts);

} // namespace engine
