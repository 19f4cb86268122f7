// What a screen reader hears: the board as a list of its 121 holes (each
// with its row, its place in the row and what it holds), the status texts
// as they change, and the hole under the keyboard's cursor.
#pragma once

class QLabel;
class QWidget;

// Lets Qt's accessibility ask the board for its holes. Once per program,
// before the first window is shown; further calls do nothing.
void installaccessibility();

// The holes in reading order: the index of a board cell among them, or -1
// outside the star; and back.
int holeindex(int cell);
int holecell(int index);

// A label's text has changed.
void announce(QLabel *label);

// The keyboard's cursor has come to a cell of the board.
void announcehole(QWidget *board, int cell);
