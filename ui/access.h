// What a screen reader hears beyond what the widgets tell it themselves:
// the board as a list of its 121 holes (each with its row, its place in the
// row and what it holds), and the hole under the keyboard's cursor.
#pragma once

class QWidget;

// Lets Qt's accessibility ask the board for its holes. Once per program,
// before the first window is shown; further calls do nothing.
void installaccessibility();

// The holes in reading order: the index of a board cell among them, or -1
// outside the star; and back.
int holeindex(int cell);
int holecell(int index);

// The keyboard's cursor has come to a cell of the board.
void announcehole(QWidget *board, int cell);
