// Where the board view draws each cell: window geometry, no game logic.
#pragma once

#include "board.h"

// Top-left corner of the 12 by 12 box of a position on the board image.
constexpr void cellxy(int index, int &x, int &y)
{
    x = 24 * columnof(index) - 12 * rowof(index) + 142;
    y = 24 * rowof(index) + 12;
}
