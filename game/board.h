// The board: 289 cell letters on a 17 by 17 grid, index row * 17 + column,
// row 0 at the top. Letters: 'o' Player 1, 'r' Player 2, 'c' empty hole,
// '0' outside the star.
#pragma once

constexpr int boardsize = 289;
constexpr int boardrows = 17;

constexpr int rowof(int index)
{
    return index / boardrows;
}

constexpr int columnof(int index)
{
    return index % boardrows;
}

constexpr int cellat(int row, int column)
{
    return row * boardrows + column;
}

// Index offsets of directions 1 to 6 (in the array, 0 to 5): up-left,
// up-right, right, down-right, down-left, left.
constexpr int offsets[6] = {-18, -17, 1, 18, 17, -1};

// index plus the offset of direction 1..6; -1 for any other direction. No
// range test.
constexpr int nextcell(int index, int direction)
{
    return direction < 1 || direction > 6 ? -1 : index + offsets[direction - 1];
}

// Top camp: Player 2's home, Player 1's goal. Bottom camp: the reverse.
constexpr int topcamp[10] = {4, 21, 22, 38, 39, 40, 55, 56, 57, 58};
constexpr int bottomcamp[10] = {230, 231, 232, 233, 248, 249, 250, 266, 267, 284};

// Sets board to the initial position.
void initboard(char *board);

// Copies exactly 289 letters.
void copyboard(const char *source, char *destination);

// True for the 121 positions inside the star.
bool instar(int index);
