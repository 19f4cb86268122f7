// The board as the player sees it: the game's discs painted onto the board
// image, the destination marks of a picked-up piece, the ring around the
// last clicked cell, the hint and the keyboard's cursor, and which cell a
// click hit.
#pragma once

#include <array>

#include <QColor>

#include "boardgeometry.h"
#include "game.h"

class TBoardImage;

// The fill of a piece with letter (seats.h: one letter per point of the
// star), the grey of an empty hole ('c'), white for anything else.
QColor piececolour(char letter);
// The colour of a seat's name in the windows: its pieces', or a darker one
// where that is too light to read on white.
QColor seattextcolour(char letter);

class boardview {
public:
    explicit boardview(TBoardImage *image);

    // Every disc of cells, a white dot on each marked cell, a black ring
    // around the cell ringed (none for -1), the hint's rings and the
    // cursor's.
    void paint(const boardcells &cells, int ringed);

    // Rings two cells in colour; the discs' fills stay as they are.
    void ringcells(int first, int second, QColor colour);

    // The cell whose 12 by 12 box strictly contains picture pixel (x, y);
    // -1 for none.
    static int cellat(int x, int y);

    // The destinations of a picked-up piece: the cells where map is 1.
    void setmarks(const char *map);
    void clearmarks();
    bool marked(int cell) const;

    // The keyboard's cursor: a thick blue ring around one hole, -1 while
    // hidden. paint() draws it.
    int cursor() const { return cursorcell; }
    void setcursor(int cell);

    // The hint: thick amber rings edged in black around the piece and its
    // destination, which show on any disc and on the white ground, until
    // cleared. paint() draws them.
    static constexpr QRgb hintcolour = 0xffffa000;
    void sethint(int from, int to);
    // False when no hint was shown.
    bool clearhint();
    bool hintshown() const { return hintfrom >= 0; }

    // The hole an arrow key leads to from a hole: left and right along its
    // row, up and down to the nearest hole of the next row (on a tie, the
    // left one going up and the right one going down, so that up and down
    // come back to where they began). The hole itself at the board's edge.
    static int nexthole(int cell, int key);

private:
    TBoardImage *image;
    std::array<bool, boardsize> marks{};
    int cursorcell = -1;
    int hintfrom = -1, hintto = -1;
};
