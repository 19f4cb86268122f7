// The turn controller: the ticks of the game timer, a human's two clicks, a
// computer's turn from its search to its blink and statistics, the error box
// of a search, the end of a game, Start, Pause, undo and the hint. It plays
// the game held by the model, lets the thinker search, and shows the game
// with the board view and the blink. Everything here runs on the window's
// thread and returns at once: a turn goes on when the search answers, when
// the error box is answered, or when the blink ends.
#pragma once

#include <QObject>
#include <QPointer>

#include "gamemodel.h"
#include "search.h"

class QMessageBox;
class QTimer;
class Tcc;
class blinker;
class boardview;
class thinker;
struct thought;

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
    // H: shows the move the computer would make for the human to move, until
    // the human acts or presses H again.
    void hint();
    // The window is closing: the search under way stops, nothing more is
    // played.
    void close();

    // What a turn is busy with, if anything.
    enum class phase { idle, thinking, asking, blinking, hintthinking };
    phase now() const { return current; }

    // Keyboard play on a human turn. The first of these keys while the
    // cursor is hidden shows it, on the picked-up piece or the mover's piece
    // nearest the middle; then an arrow moves it, choose() (Space, Enter)
    // does what a click on the cursor's hole does, and putback() (Escape)
    // puts a picked-up piece back.
    void arrowkey(int key);
    void choose();
    void putback();

signals:
    // A computer move has been counted and shown in the commentary.
    void computermoved(int player);
    // A computer's search has answered; overflows is the number of its
    // positions that met the limit of successors.
    void searched(nodecount overflows);

private:
    void newgame();
    void openhumanturn(int player);
    void startcomputerturn(int player);
    void searchanswered(const thought &answer);
    void playanswer(const thought &answer);
    void blinkfinished();
    void endcomputerturn(bool moved);
    void passturn(int player);
    void endhumanturn();
    void stopeverything();
    void showerrorbox();
    void hinted(int from, int to);
    void dismisshint();
    bool showcursor();
    bool keysignored() const;

    Tcc &frame;
    gamemodel &model;
    boardview &view;
    blinker &blink;
    QTimer *gametimer;
    thinker *computer;

    phase current = phase::idle;
    bool closing = false;

    // The computer turn under way: the game before its move, and an answer
    // that waits for the error box to be answered.
    gamemodel::turnrecord before;
    int movetime = 0;
    std::unique_ptr<thought> waiting;

    bool boxshown = false;      // during the current computer move
    bool boxessilenced = false; // until the next Start
    QPointer<QMessageBox> openbox;
};
