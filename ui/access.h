// What a screen reader hears beyond what the widgets tell it themselves:
// the board as a list of its 121 holes (each with its row, its place in the
// row and what it holds), and the hole under the keyboard's cursor.
#pragma once

class QWidget;

// What the board tells a screen reader, and what pressing a hole does: the
// board image asks the one it is given (TBoardImage::holes).
class boardholes {
public:
    // What a hole shows: a seat's letter (seats.h), 'c', or 'm' for a
    // marked destination.
    virtual char shownat(int cell) const = 0;
    // The number of players of the game shown, whose letters those are.
    virtual int playercount() const = 0;
    // The hole under the keyboard's cursor, -1 while it is hidden.
    virtual int cursorcell() const = 0;
    // The picked-up piece, -1 for none.
    virtual int pickedup() const = 0;
    // Does what a click on the hole does.
    virtual void choosehole(int cell) = 0;

protected:
    ~boardholes() = default;
};

// Lets Qt's accessibility ask the board for its holes. Once per program,
// before the first window is shown; further calls do nothing.
void installaccessibility();

// The holes in reading order: the index of a board cell among them, or -1
// outside the star.
int holeindex(int cell);

// The keyboard's cursor has come to a cell of the board.
void announcehole(QWidget *board, int cell);
