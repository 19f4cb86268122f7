// The turn controller: the ticks of the game timer, a human's choice of
// holes, a computer's turn from its search to its blink and statistics, the
// error box of a search, the end of a game, Start, Pause, undo and the hint.
// It plays the game held by the model, lets a thinker search, shows the game
// with the board view and the blink, and asks the windows around it for the
// rest through turnwindow. Everything here runs on the window's thread and
// returns at once: a turn goes on when the search answers, when the error
// box is answered, or when the blink ends.
#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>

#include "access.h"
#include "counts.h"
#include "gamemodel.h"

class QMessageBox;
class QTimer;
class QWidget;
class blinker;
class boardview;
class thinker;
struct thought;

// What the turn controller asks of the windows around it: the main
// window's board and status texts, and the commentary.
class turnwindow {
public:
    // Draws the game, the marks and the ring onto the board image.
    virtual void paintboard() = 0;
    // The main window's two status texts.
    virtual void setstatus(const QString &text) = 0;
    virtual void setgamestate(const QString &text) = 0;
    // The keyboard's cursor has come to a hole.
    virtual void cursormoved(int cell) = 0;
    // The window an error box opens over.
    virtual QWidget *boxparent() = 0;

    // The commentary's operations.
    virtual void showplayers(const gamesettings &settings) = 0;
    virtual void showstats(char side, nodecount nodes, nodecount totalnodes, int movecount, int movetime,
                           int totaltime) = 0;
    // ending: how a game ended that was not won by filling a goal.
    virtual void showresult(gameresult result, const QString &ending = {}) = 0;
    // The places of a game of more than two, first place first: so far,
    // or at its end.
    virtual void showplaces(const std::vector<int> &places, bool over) = 0;
    // A game of players begins: the seats' names around the board.
    virtual void showseats(int players) = 0;
    // The commentary's statistics texts, to put back as they were.
    virtual QStringList statstexts() const = 0;
    virtual void setstatstexts(const QStringList &texts) = 0;

protected:
    ~turnwindow() = default;
};

class turncontroller : public QObject, public boardholes {
    Q_OBJECT
public:
    turncontroller(turnwindow &window, gamemodel &model, boardview &view, blinker &blink, QTimer &gametimer,
                   thinker &computer, QObject *parent = nullptr);

    // One tick of gametimer.
    void tick();
    // The one entry for a human's choice of a hole, by mouse, key or screen
    // reader: picks up a piece there or moves the picked-up one there. -1
    // for a choice that hit no hole.
    void choosehole(int cell) override;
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

    // What the human has chosen on the board so far. Others read it; a test
    // may set it up.
    clickstate clicks;

    // Keyboard play on a human turn. The first of these keys while the
    // cursor is hidden shows it, on the picked-up piece or the mover's piece
    // nearest the middle; then an arrow moves it, choose() (Space, Enter)
    // chooses the cursor's hole, and putback() (Escape) puts a picked-up
    // piece back.
    void arrowkey(int key);
    void choose();
    void putback();

    // What the board shows a screen reader.
    char shownat(int cell) const override;
    int playercount() const override;
    int cursorcell() const override;
    int pickedup() const override;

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
    void passturn();
    // What the status line and the commentary say of an end other than a
    // filled goal; empty for that.
    static QString endingtext(const outcome &end, const game &g);
    void endhumanturn();
    void stopeverything();
    void showerrorbox();
    void hinted(int from, int to);
    void dismisshint();
    bool showcursor();
    bool keysignored() const;

    turnwindow &window;
    gamemodel &model;
    boardview &view;
    blinker &blink;
    QTimer &gametimer;
    thinker &computer;

    phase current = phase::idle;
    bool closing = false;

    // The computer turn under way: the record of its turn, and an answer
    // that waits for the error box to be answered.
    turnrecord before;
    int movetime = 0;
    std::unique_ptr<thought> waiting;

    bool boxshown = false;      // during the current computer move
    bool boxessilenced = false; // until the next Start
    QPointer<QMessageBox> openbox;
};
