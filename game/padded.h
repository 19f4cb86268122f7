// The padded board under the engine: cell geometry with a margin of
// outside cells around the 289, wide enough for a jump, so that no neighbour
// needs a range test (a step or jump off the array meets an outside cell and
// is refused, just as the range test refuses it); destination sets as
// bitsets, which give the destinations in ascending cell order without
// clearing a 289-byte map per piece; and the step and jump search. Private
// to game/: the rules, the engine and the search use it, nothing else.
#pragma once

#include <cstdint>
#include <type_traits>

#include "board.h"

namespace engine {

// Two rows and two cells: the farthest a jump reaches from a cell.
constexpr int margin = 2 * boardrows + 2;
constexpr int paddedsize = boardsize + 2 * margin;

constexpr int padded(int index)
{
    return index + margin;
}

constexpr int unpadded(int cell)
{
    return cell - margin;
}

// Row of a padded cell, also of one in the margin.
constexpr int paddedrow(int cell)
{
    return (cell - margin + 3 * boardrows) / boardrows - 3;
}

// A set of cell indices.
struct cellset {
    std::uint64_t w[(paddedsize + 63) / 64];

    void clear()
    {
        for (auto &x : w)
            x = 0;
    }
    void set(int i) { w[i >> 6] |= std::uint64_t{1} << (i & 63); }
    void reset(int i) { w[i >> 6] &= ~(std::uint64_t{1} << (i & 63)); }
    bool test(int i) const { return (w[i >> 6] >> (i & 63)) & 1; }
};

// What the rules see in a cell: an empty hole can be landed on, an occupied
// one hopped over, an outside cell neither.
enum : unsigned char { outside = 0, empty = 1, occupied = 2 };

constexpr unsigned char classof(char letter)
{
    return letter == 'c' ? empty : letter == '0' ? outside : occupied;
}

// The directions, as bits 0 to 5, in which a piece on x may jump, and in
// which it may step, on a board that gives hop() and land() (1 or 0) for any
// cell a jump from a board cell can reach.
template <class board>
unsigned jumpsfrom(const board &b, int x)
{
    unsigned jumps = 0;
    for (int k = 0; k < 6; ++k)
        jumps |= (b.hop(x + offsets[k]) & b.land(x + 2 * offsets[k])) << k;
    return jumps;
}

template <class board>
unsigned stepsfrom(const board &b, int x)
{
    unsigned steps = 0;
    for (int k = 0; k < 6; ++k)
        steps |= b.land(x + offsets[k]) << k;
    return steps;
}

// A padded board of cell classes.
struct classview {
    const unsigned char *cls;
    unsigned hop(int i) const { return cls[i] >> 1; }
    unsigned land(int i) const { return cls[i] & 1; }
    unsigned jumps(int x) const { return jumpsfrom(*this, x); }
    unsigned steps(int x) const { return stepsfrom(*this, x); }
};

// The same with the directions of every cell kept up to date as moves are
// played, so that each cell a search reaches costs one look-up.
struct maskview {
    const unsigned char *jump, *step;
    unsigned jumps(int x) const { return jump[x]; }
    unsigned steps(int x) const { return step[x]; }
};

// Marks every landing reachable by chains of jumps from `from` in marks,
// entering no cell already marked there, and lists the new ones in queue in
// the order found; board gives jumps() for every cell a chain can reach.
// Returns how many were listed. The set of landings reached does not depend
// on the order in which they are searched from.
template <class board, class marks>
int addjumps(const board &b, int from, marks &found, std::int16_t *queue)
{
    // From a landing, the jump straight back leads where the chain came
    // from, which is marked already (or is the piece itself): leave it out.
    unsigned char back[paddedsize];
    int listed = 0;
    unsigned jumps = b.jumps(from);
    for (int next = 0, x = from;;) {
        for (; jumps; jumps &= jumps - 1) {
            const int k = __builtin_ctz(jumps);
            const int l = x + 2 * offsets[k];
            if (found.test(l))
                continue;
            found.set(l);
            back[listed] = static_cast<unsigned char>(1u << (k < 3 ? k + 3 : k - 3));
            queue[listed++] = static_cast<std::int16_t>(l);
        }
        if (next == listed)
            return listed;
        x = queue[next];
        jumps = b.jumps(x) & ~back[next];
        ++next;
    }
}

// Cells reached by one jump search, told apart from those of earlier
// searches by a stamp, so that nothing needs clearing between searches.
struct stampmarks {
    std::uint32_t seen[paddedsize];
    std::uint32_t stamp;

    void clear()
    {
        for (auto &s : seen)
            s = 0;
        stamp = 0;
    }
    // Starts a new search.
    stampmarks &fresh()
    {
        if (++stamp == 0) {
            clear();
            stamp = 1;
        }
        return *this;
    }
    bool test(int i) const { return seen[i] == stamp; }
    void set(int i) { seen[i] = stamp; }
};

// The steps of directions `steps` (bits 0 to 5) from cell x, written as the
// whole content of found: all words are stored outright, none read back.
inline void stepsinto(cellset &found, int x, unsigned steps)
{
    // Bit offset + 18 for each direction: all six fit in one word.
    static constexpr auto windows = [] {
        struct table {
            std::uint64_t w[64];
        } t{};
        for (unsigned m = 0; m < 64; ++m)
            for (int k = 0; k < 6; ++k)
                if (m >> k & 1)
                    t.w[m] |= std::uint64_t{1} << (offsets[k] + 18);
        return t;
    }();
    const std::uint64_t window = windows.w[steps];
    const int base = x - 18;
    const int word = base >> 6, shift = base & 63;
    const std::uint64_t low = window << shift;
    const std::uint64_t high = shift ? window >> (64 - shift) : 0;
    for (int k = 0; k < static_cast<int>(sizeof found.w / sizeof found.w[0]); ++k)
        found.w[k] = k == word ? low : k == word + 1 ? high : 0;
}

// Number of cells of a camp that hold letter.
constexpr int campcount(const char *board, const int (&camp)[10], char letter)
{
    int count = 0;
    for (int i : camp)
        count += board[i] == letter;
    return count;
}

// Goal-camp membership by padded cell: 1 top camp ('o' goal), 2 bottom camp
// ('r' goal).
struct camptable {
    unsigned char bits[paddedsize];
};
inline constexpr camptable camps = [] {
    camptable t{};
    for (int i : topcamp)
        t.bits[padded(i)] |= 1;
    for (int i : bottomcamp)
        t.bits[padded(i)] |= 2;
    return t;
}();

// Goal locking, by side and padded cell: from a cell of the side's goal
// camp the directions (bits 0 to 5) whose step, and whose jump, lands
// inside that camp; from any other cell every direction.
struct locktable {
    unsigned char step[2][paddedsize];
    unsigned char jump[2][paddedsize];
};
inline constexpr locktable goallocks = [] {
    locktable t{};
    for (int side = 0; side < 2; ++side) {
        for (int p = 0; p < paddedsize; ++p) {
            t.step[side][p] = t.jump[side][p] = 63;
            if (!(camps.bits[p] >> side & 1))
                continue;
            t.step[side][p] = t.jump[side][p] = 0;
            for (int k = 0; k < 6; ++k) {
                t.step[side][p] |= static_cast<unsigned char>((camps.bits[p + offsets[k]] >> side & 1) << k);
                t.jump[side][p] |= static_cast<unsigned char>((camps.bits[p + 2 * offsets[k]] >> side & 1) << k);
            }
        }
    }
    return t;
}();

// The same for the pieces going to any point of the star (seats.h), by
// goal point: its step and its jump masks, indexed by padded cell.
const unsigned char *pointlocksteps(int goal);
const unsigned char *pointlockjumps(int goal);

// A board under goal locking: a piece on a cell of its goal camp, whether
// it stands there or a chain of jumps has brought it there, steps and
// jumps only into that camp. The masks are indexed as board indexes its
// cells.
template <class view>
struct goallocked {
    view board;
    const unsigned char *stepmask, *jumpmask;
    unsigned jumps(int x) const { return board.jumps(x) & jumpmask[x]; }
    unsigned steps(int x) const { return board.steps(x) & stepmask[x]; }
};

// The padded board a piece of side moves on, under goal locking when
// locked.
template <bool locked, class view>
auto movesview(const view &board, int side)
{
    if constexpr (locked)
        return goallocked<view>{board, goallocks.step[side], goallocks.jump[side]};
    else
        return board;
}

// What successor generation keeps of the moves of the piece of side on
// from: the one home of its filter. It leaves out the sideways step between
// the two middle cells of the widest row of the side's goal camp, and, with
// "Optimize Movegen" (forwardonly), every move that ends in a row behind the
// piece's row. Kept are the steps of the directions in steps (bits 0 to 5)
// and the jump landings from lo up to hi (padded, hi excluded): cells come
// in ascending order, so the kept rows are a range of cells, from the start
// of the piece's row for 'r', up to the end of it for 'o'.
struct keptmoves {
    unsigned steps;
    int lo, hi;
};

constexpr keptmoves keptfor(int from, int side, bool forwardonly)
{
    constexpr unsigned rightward = 1u << 2, leftward = 1u << 5;
    constexpr unsigned stepsup = 1u << 0 | 1u << 1 | rightward | leftward;
    constexpr unsigned stepsdown = 1u << 3 | 1u << 4 | rightward | leftward;
    keptmoves k{forwardonly ? (side ? stepsdown : stepsup) : 63u, 0, paddedsize};
    // The middle cells of row 3 (56, 57) for 'o', of row 13 (231, 232) for 'r'.
    const int goalstep = padded(side ? cellat(13, 10) : cellat(3, 5));
    if (static_cast<unsigned>(from - goalstep) <= 1)
        k.steps &= from == goalstep ? ~rightward : ~leftward;
    if (forwardonly) {
        const int rowstart = padded(cellat(paddedrow(from), 0));
        if (side)
            k.lo = rowstart;
        else
            k.hi = rowstart + boardrows;
    }
    return k;
}

// Drops from found every cell outside the landings k keeps for side (only
// one end of the range can cut anything).
inline void keeprange(cellset &found, const keptmoves &k, int side)
{
    constexpr int words = sizeof found.w / sizeof found.w[0];
    if (side) {
        const int w = k.lo >> 6;
        for (int q = 0; q < w; ++q)
            found.w[q] = 0;
        found.w[w] &= ~std::uint64_t{0} << (k.lo & 63);
    } else {
        const int w = k.hi >> 6;
        found.w[w] &= ~(~std::uint64_t{0} << (k.hi & 63));
        for (int q = w + 1; q < words; ++q)
            found.w[q] = 0;
    }
}

// Every step and landing: what the rules allow, with nothing left out.
inline constexpr keptmoves allmoves{63, 0, paddedsize};

// The one search of a piece's destinations, for the rules (findmoves) and
// every search: the moves the rules allow the piece of side on from, less
// those k leaves out (its steps outside k.steps, and, when ranged, its
// landings outside k.lo to k.hi). found is either a cellset, which then holds
// exactly those destinations and gives them in ascending order (successor
// generation), or takes them one by one, in no order, as found(cell).
// reached marks the landings of the jump search, which its fresh() starts
// afresh. Lists every jump landing reached, kept or not, in queue and
// returns their number.
template <class view, class destinations, class marks>
inline int destinationsof(const view &board, int from, int side, const keptmoves &k, bool ranged,
                          destinations &found, marks &reached, std::int16_t *queue)
{
    if constexpr (std::is_same_v<destinations, cellset>) {
        // The kept steps end in kept rows: only landings need the range.
        stepsinto(found, from, board.steps(from) & k.steps);
        if (!board.jumps(from))
            return 0;
        const int landings = addjumps(board, from, reached.fresh(), queue);
        for (int i = 0; i < landings; ++i)
            found.set(queue[i]);
        if (ranged)
            keeprange(found, k, side);
        return landings;
    } else {
        for (unsigned steps = board.steps(from) & k.steps; steps; steps &= steps - 1)
            found(from + offsets[__builtin_ctz(steps)]);
        const int landings = board.jumps(from) ? addjumps(board, from, reached.fresh(), queue) : 0;
        for (int i = 0; i < landings; ++i)
            if (queue[i] >= k.lo && queue[i] < k.hi)
                found(queue[i]);
        return landings;
    }
}

// The destinations successor generation keeps for the piece of side on
// from: the moves the rules allow it, less those its filter drops
// (keptfor). Every search generates through here, so that the filter is
// applied in this one place.
template <class view, class destinations>
inline int keptdestinations(const view &board, int from, int side, bool forwardonly, destinations &found,
                            stampmarks &marks, std::int16_t *queue)
{
    return destinationsof(board, from, side, keptfor(from, side, forwardonly), forwardonly, found, marks, queue);
}

} // namespace engine
