// Helpers for the GUI tests: fresh windows per test, clicks on board cells,
// pixels of the board image, and answers to modal boxes.
#pragma once

#include <functional>

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

// The windows' forms: the tests press and read their controls.
#include "ui_Main.h"
#include "ui_about.h"
#include "ui_comment.h"
#include "ui_config.h"

#include "gamestate.h"
#include "language.h"

class QWidget;

// The program's state at start-up: settings and turn state reset, the four
// windows created anew and the main window shown.
void openwindows();
void closewindows();
// The translations the windows speak.
translations &testlanguage();
// openwindows, with the main window active so that it takes the keys.
void openactivewindows();

// Presses Start with a human Player 1 and waits for the first move's status.
void starthumangame();

// Makes games run as fast as the event loop allows: both timers at 1 ms and
// no blinking.
void fasttimers();

// Lets whatever is queued or due run: returns once a timer with the longer
// of the game's and the blink's intervals, started now, has fired three
// times, so that any tick of theirs due meanwhile came before it, however
// slow the machine. For checks that something did not happen.
void settle();

// The main window's status text.
QString status();

// Centre of a cell's box, in board image pixels.
QPoint boxcentre(int index);
void clickboard(QPoint at, int button = 1);
void clickcell(int index, int button = 1);

// Pixels of the board image.
QRgb boardpixel(int x, int y);
QRgb discfill(int index);     // centre of the disc
QRgb discoutline(int index);  // top of the disc's outline

constexpr QRgb green = 0xff008000, red = 0xffff0000, silver = 0xffc0c0c0, white = 0xffffffff,
               black = 0xff000000;

// Pixels of a colour within a distance of a cell's centre, in picture
// pixels, counted in device pixels, whatever the picture's scale.
int pixelsnear(int cell, QRgb colour, double distance);
// The star's cells with the hint's amber around them.
QList<int> hintedcells();
// The colours going out from a cell's centre in a direction (dx, dy of -1,
// 0 or 1) for 14 pixels of the picture, a device pixel at a time, each
// repeat left out.
QList<QRgb> coloursoutfrom(int cell, int dx, int dy);
// The directions, right, left, down and up, in which the colours going out
// from a cell's centre are not the ones given, each with what it shows.
QStringList ringfaults(int cell, const QList<QRgb> &expected);

// Runs action on the next modal widget as soon as one is open.
void onmodal(std::function<void(QWidget *)> action);
// Presses the button of the next modal box whose text is given.
void answermodal(const QString &button);

// The game the main window plays.
gamestate &live();

// The board as shown, a string of 289 letters with 'm' on each cell marked
// as a destination; and the game's board set from 289 letters.
QString boardtext();
char shown(int index);
QString initialboard(); // without touching the game
void setboard(const char *letters);

// 10 "o" with 129 moves (backward moves counted): a search of Player 1
// without "Optimize Movegen" overflows at its root.
extern const char overflowboard[];

// The status texts in the order they were shown, sampled whenever one of the
// main window's timers fires (before its handler runs) and when asked.
class statuslog : public QObject {
public:
    statuslog();
    QStringList seen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sample();
    QStringList texts;
};

// Counts the ticks of gametimer from its creation.
class tickcounter : public QObject {
public:
    tickcounter();
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
