// The turn controller: the ticks of the game timer, a human's two clicks, a
// computer's turn and its errors, the end of a game, Start, Pause, undo and
// the hint. It plays the game held by the model and shows it with the board
// view and the blink.
#pragma once

#include <QObject>
#include <QPointer>

class QMessageBox;
class QTimer;
class Tcc;
class blinker;
class boardview;
class gamemodel;

class turncontroller : public QObject {
    Q_OBJECT
public:
    turncontroller(Tcc &frame, gamemodel &model, boardview &view, blinker &blink);

    // One tick of gametimer.
    void tick();
    // A click on the board at picture pixel (x, y).
    void click(int x, int y);
    void start();
    void pause();
    // The settings may have changed: a side made the computer during its own
    // human turn gets its turn played by the computer.
    void settingschanged();
    void undo();
    void hint();
    // The window is closing: nothing more is played.
    void close();

    // Keyboard play on a human turn. An arrow key shows the cursor (its
    // first press in a game, on the mover's most advanced piece or the
    // picked-up one) or moves it; choose() does what a click on the
    // cursor's hole does; putback() puts a picked-up piece back.
    void arrowkey(int key);
    void choose();
    void putback();

    // The program's error box (caption "cc", OK and Cancel), for the errors
    // of a computer move's search. A search can meet the same error at
    // thousands of positions: the box comes once per computer move, and not
    // again in this game once answered with Cancel. It blocks no window, so
    // that Start and closing the game still work while it is up.
    int errorbox(const char *text);

    // Blinks the computer's last move; returns when the blink is over.
    void blinkmove();

private:
    void newgame();
    void openhumanturn(int player);
    bool playcomputerturn(int player);
    void endhumanturn();
    bool keysignored() const;
    void blinkcells(int from, int to, int least);

    Tcc &frame;
    gamemodel &model;
    boardview &view;
    blinker &blink;
    QTimer *gametimer;

    // A Start or a close that arrived while a computer move was under way,
    // carried out once computermove has returned.
    bool incomputerturn = false;
    bool startpending = false;
    bool closing = false;

    bool boxshown = false;      // during the current computer move
    bool boxessilenced = false; // until the next Start
    QPointer<QMessageBox> openbox;

    // A hint's search or blink is under way.
    bool hinting = false;
};
