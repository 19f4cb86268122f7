// The engine under successor generation, evaluation and the search: a
// position on the padded board (padded.h) on which the search plays moves
// forward and back, carrying the pieces of both sides, the score and the
// goal-camp counts, so that a successor is scored and tested for the end of
// the game from its move alone; the scoring tables; and successor
// generation.
#pragma once

#include <cstdint>

#include "board.h"
#include "counts.h"
#include "evaluate.h"
#include "padded.h"
#include "sides.h"

namespace engine {

// A successor as the move that makes it, with the successor's score for the
// side that moved.
struct move {
    std::int16_t from, to; // padded
    int score;
};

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

// The destinations successor generation keeps for each piece, searched
// afresh on the board.
template <class view>
struct freshdestinations {
    const position &pos;
    view board;
    int side;
    bool forwardonly;
    cellset found;
    std::int16_t queue[paddedsize];

    freshdestinations(const position &p, view b, int s, bool f) : pos(p), board(b), side(s), forwardonly(f) {}

    const cellset &operator()(int, int from)
    {
        const keptmoves k = keptfor(from, side, forwardonly);
        reach(board, from, k.steps, found, pos.marks, queue);
        if (forwardonly)
            keeprange(found, k, side);
        return found;
    }
};

// Successor generation for side from the destinations that source(p,
// from) gives for the p-th piece, on from: in generation order (moving
// piece's cell, then destination), at most maxsuccessors, each handed to
// out.add(from, to, score) with the successor's score for side. Adds them
// to nodes; at the limit shows "Movegen overflow" with the position on the
// live board, as successor generation leaves it, and stops. Returns the
// count. With back set, the rearmost piece of each side counts once more
// (Back Moves), which a move changes only when it moves the mover's rearmost
// piece or goes behind it.
template <bool back, class sink, class source>
int generatemoves(const position &pos, int side, sink &out, source &destinationsof,
                  movegenstate &counts)
{
    const scoretable &table = *pos.table;
    const int *mine = side ? table.r : table.o;
    const int sign = side ? 1 : -1;
    const int npieces = pos.npieces[side];
    const std::int16_t *pieces = pos.piece[side];

    int count = 0;
    for (int p = 0; p < (npieces < 10 ? npieces : 10); ++p) {
        const int from = pieces[p];
        const cellset &found = destinationsof(p, from);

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
                if (++count == maxsuccessors) {
                    counts.nodes += count;
                    overflow(pos, counts);
                    return count;
                }
            }
        }
    }
    counts.nodes += count;
    return count;
}

template <class sink, class source>
int generatefrom(const position &pos, int side, sink &out, source &destinationsof, movegenstate &counts)
{
    return pos.table->back ? generatemoves<true>(pos, side, out, destinationsof, counts)
                           : generatemoves<false>(pos, side, out, destinationsof, counts);
}

// Successor generation for side, searching every piece's destinations.
template <class sink>
int generate(const position &pos, int side, sink &out, movegenstate &counts)
{
    if (pos.prepared) {
        freshdestinations<maskview> fresh(pos, pos.view(), side, counts.curoptmovegen);
        return generatefrom(pos, side, out, fresh, counts);
    }
    freshdestinations<classview> fresh(pos, classview{pos.cls}, side, counts.curoptmovegen);
    return generatefrom(pos, side, out, fresh, counts);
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

// The same, storing the moves.
int generate(const position &pos, int side, move *moves, movegenstate &counts);

} // namespace engine
