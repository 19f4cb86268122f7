// Sides and moves, the one place that says how a side is named and how a
// move changes a board. Side 0 is Player 1, letter 'o', starting in the
// bottom camp; side 1 is Player 2, letter 'r', starting in the top camp.
#pragma once

#include <compare>

constexpr char sideletter(int side)
{
    return side == 0 ? 'o' : 'r';
}

constexpr int sideindex(char letter)
{
    return letter == 'r' ? 1 : 0;
}

// 1 for Player 1, 2 for Player 2: the number the texts show.
constexpr int playernumber(int side)
{
    return side + 1;
}

constexpr int otherside(int side)
{
    return 1 - side;
}

// 'o' for 'r', 'r' for anything else.
constexpr char opponent(char letter)
{
    return letter == 'r' ? 'o' : 'r';
}

// A piece's move; {-1, -1} for none.
struct piecemove {
    int from = -1, to = -1;

    auto operator<=>(const piecemove &) const = default;
};

// Moves the piece on m.from of board to m.to.
inline void applymove(char *board, piecemove m)
{
    board[m.to] = board[m.from];
    board[m.from] = 'c';
}

// The one move that turns before into after: a piece leaves one hole and
// lands on another, nothing else changes. {-1, -1} when after is not that.
piecemove movebetween(const char *before, const char *after);
