#include "boardview.h"

#include <cstdlib>

#include <QPainter>

#include "boardgeometry.h"
#include "seats.h"
#include "widgets.h"

namespace {

// Each point's pieces, from the bottom clockwise: the two-player game's
// green and red, and four more that differ from them and from each other
// in lightness as well as hue (CIE L* about 0, 35, 46, 53, 70, 91), so
// that every seat stays apart without telling red from green. The text
// colour keeps the light ones readable on white.
struct pointcolours {
    QRgb fill, text;
};
constexpr pointcolours colours[starpoints] = {
    {0xff008000, 0xff008000}, // bottom: green
    {0xff000000, 0xff000000}, // lower left: black
    {0xff0046c8, 0xff0046c8}, // upper left: blue
    {0xffff0000, 0xffff0000}, // top: red
    {0xffffe600, 0xff8c7800}, // upper right: yellow, its text dark yellow
    {0xffff8c00, 0xffb45a00}, // lower right: orange, its text dark orange
};

QColor cellcolour(char letter)
{
    const int point = pointofletter(letter);
    if (point >= 0)
        return QColor::fromRgb(colours[point].fill);
    return letter == 'c' ? QColor(192, 192, 192) : QColor(Qt::white);
}

} // namespace

QColor piececolour(char letter)
{
    return cellcolour(letter);
}

QColor seattextcolour(char letter)
{
    const int point = pointofletter(letter);
    return point >= 0 ? QColor::fromRgb(colours[point].text) : QColor(Qt::black);
}

namespace {

// The board's shapes are given as ellipses inside the rectangle from (x1, y1)
// to (x2, y2) with the right and bottom edge left out, so they cover the pixels
// x1..x2-1 and y1..y2-1. QPainter::drawEllipse(QRect) with a one-pixel pen
// covers the pixels x..x+width inclusive, one more than the rectangle's
// width: the same shape is the QRect at (x1, y1) of size (x2-x1-1, y2-y1-1).
// On a picture with finer device pixels the shape is drawn at their
// resolution: a one-pixel outline whose outer edge is the rectangle's.
void ellipse(QPainter &painter, int x1, int y1, int x2, int y2)
{
    if (painter.device()->devicePixelRatioF() == 1)
        painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    else
        painter.drawEllipse(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
}

// The outline of a cell's disc: 16 pixels across, centred on its box.
void ring(QPainter &painter, int index)
{
    int x, y;
    cellxy(index, x, y);
    ellipse(painter, x - 2, y - 2, x + 14, y + 14);
}

// A ring of a pen's width around a cell's centre, radius to the middle of
// the pen. The gap between two discs is 8 pixels, so a ring that ends 12
// pixels from the centre leaves the next disc's outline clear.
void widering(QPainter &painter, int index, qreal radius, const QColor &colour, qreal width)
{
    int x, y;
    cellxy(index, x, y);
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(x + 6, y + 6), radius, radius);
}

} // namespace

boardview::boardview(TBoardImage *image) : image(image) {}

void boardview::paint(const boardcells &cells, int ringed)
{
    // From a white picture: nothing an earlier paint, a blink or a hint
    // drew stays behind.
    image->picture.fill(Qt::white);
    QPainter painter(&image->picture);
    painter.setPen(QPen(Qt::white, 1));
    for (int i = 0; i < boardsize; i++) {
        int x, y;
        cellxy(i, x, y);
        painter.setBrush(cellcolour(cells[i]));
        ellipse(painter, x - 2, y - 2, x + 14, y + 14);
        if (marks[i]) {
            painter.setBrush(Qt::white);
            ellipse(painter, x + 2, y + 2, x + 10, y + 10);
        }
    }
    if (ringed >= 0) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        ring(painter, ringed);
    }
    // Amber between two black edges, over the disc's rim and out to 12
    // pixels from its centre: the black sets it off from green, red, silver
    // and white alike.
    for (int cell : {hintfrom, hintto}) {
        if (cell < 0)
            continue;
        widering(painter, cell, 9.5, Qt::black, 5);
        widering(painter, cell, 9.5, QColor::fromRgb(hintcolour), 3);
    }
    // Outside the disc, where the white ground sets it off; over a hint's
    // outer half, whose inner half still shows.
    if (cursorcell >= 0)
        widering(painter, cursorcell, 10.5, QColor(0, 0, 255), 3);
    image->update();
}

void boardview::ringcells(int first, int second, QColor colour)
{
    QPainter painter(&image->picture);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    ring(painter, first);
    ring(painter, second);
    image->update();
}

int boardview::cellat(int x, int y)
{
    for (int i = 0; i < boardsize; i++) {
        int bx, by;
        cellxy(i, bx, by);
        if (bx < x && x < bx + 12 && by < y && y < by + 12)
            return i;
    }
    return -1;
}

void boardview::setmarks(const char *map)
{
    for (int i = 0; i < boardsize; i++)
        marks[i] = map[i] == 1;
}

void boardview::clearmarks()
{
    marks.fill(false);
}

bool boardview::marked(int cell) const
{
    return cell >= 0 && cell < boardsize && marks[cell];
}

void boardview::setcursor(int cell)
{
    cursorcell = cell;
}

void boardview::sethint(int from, int to)
{
    hintfrom = from;
    hintto = to;
}

bool boardview::clearhint()
{
    const bool shown = hintshown();
    hintfrom = hintto = -1;
    return shown;
}

int boardview::nexthole(int cell, int key)
{
    const int row = cell / boardrows;
    int x, y;
    cellxy(cell, x, y);
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        const int next = cell + (key == Qt::Key_Left ? -1 : 1);
        return next / boardrows == row && instar(next) ? next : cell;
    }
    const int nextrow = row + (key == Qt::Key_Up ? -1 : 1);
    if (nextrow < 0 || nextrow >= boardrows)
        return cell;
    int best = cell, bestdistance = 0;
    for (int column = 0; column < boardrows; column++) {
        const int candidate = nextrow * boardrows + column;
        if (!instar(candidate))
            continue;
        int cx, cy;
        cellxy(candidate, cx, cy);
        const int distance = std::abs(cx - x);
        // Columns run left to right: going down, the later of two equals wins.
        if (best == cell || distance < bestdistance || (distance == bestdistance && key == Qt::Key_Down)) {
            best = candidate;
            bestdistance = distance;
        }
    }
    return best;
}
