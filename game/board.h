// The board: 289 cell letters on a 17 by 17 grid, index row * 17 + column,
// row 0 at the top. Letters: 'o' Player 1, 'r' Player 2, 'c' empty hole,
// '0' outside the star.
#pragma once

constexpr int boardsize = 289;
constexpr int boardrows = 17;

// The board the rules read.
extern char cells[boardsize];

// Top camp: Player 2's home, Player 1's goal. Bottom camp: the reverse.
extern const int topcamp[10];
extern const int bottomcamp[10];

// Sets board to the initial position.
void initboard(char *board);

// Copies exactly 289 letters.
void copyboard(const char *source, char *destination);

// index plus the offset of direction 1..6 (-18, -17, +1, +18, +17, -1);
// -1 for any other direction. No range test.
int nextcell(int index, int direction);

// Top-left corner of the 12 by 12 box of a position on the board image.
void cellxy(int index, int &x, int &y);

// True for the 121 positions inside the star.
bool instar(int index);
