/*
 * Builds and copies boards held as flat char arrays of boardsize cells: initboard sets every cell
 * to '0', marks each cell inside the star 'c', then overwrites the two camps with 'r' and 'o'.
 * instar decides star cells row by row from starrow's column span.
 */
#include "board.h"

#include <cstring>


namespace {

// First and last column of the star in each row.
struct rowspan {
    int first, last;
};

// For example, row 4 spans columns 0 to 12, and row 12 spans columns 4 to 16.
constexpr rowspan starrow(int row)
{
    if (row <= 3)
        return {4, 4 + row};
    if (row <= 8)
        return {row - 4, 12};
    if (row <= 12)
        return {4, row + 4};
    return {row - 4, 12};
}

} // namespace

bool instar(int index)
{
    if (index < 0 || index >= boardsize)
        return false;
    const rowspan span = starrow(rowof(index));
    const int column = columnof(index);
    return column >= span.first && column <= span.last;
}

void initboard(char *board)
{
    std::memset(board, '0', boardsize);
    for (int i = 0; i < boardsize; ++i)
        if (instar(i))
            board[i] = 'c';
    for (int i : topcamp)
        board[i] = 'r';
    for (int i : bottomcamp)
        board[i] = 'o';
}

void copyboard(const char *source, char *destination)
{
    std::memmove(destination, source, boardsize);
}
