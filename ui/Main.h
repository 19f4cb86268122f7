// The main window: the board, the turn controller, human move input, the
// blink of a computer move, and the buttons that open everything else.
#pragma once

#include <memory>
#include <vector>

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "board.h"
#include "search.h"

class QAction;
class QMessageBox;
class QTimer;

// Ticks done in the current blink of a computer move.
extern int blinkcount;

namespace Ui {
class Tcc;
}

class Tcc : public QWidget {
    Q_OBJECT
public:
    explicit Tcc(QWidget *parent = nullptr);
    ~Tcc() override;

    // The form's controls, named as in its layout.
    const std::unique_ptr<Ui::Tcc> ui;

    QTimer *gametimer;  // 40 ms: one tick of the turn controller
    QTimer *blinktimer; // 200 ms: one tick of the move blink

    // Draws cells and the ring around selectedcell onto the board image.
    void paintboard();

    // Blinks movefrom and moveto; returns when the blink is over.
    void blinkmove();

    // The program's error box (caption "cc", OK and Cancel), for the errors
    // of a computer move's search. A search can meet the same error at
    // thousands of positions: the box comes once per computer move, and not
    // again in this game once answered with Cancel. It blocks no window, so
    // that Start and closing the game still work while it is up.
    int errorbox(const char *text);

    QAction *undoaction; // Ctrl+Z and the platform's Undo keys: take back moves
    QAction *hintaction; // H: blink the move the computer would make

public slots:
    void boardMouseDown(int x, int y);
    void gametimerTimer();
    void blinktimerTimer();
    void btnConfigureClick();
    void startbtnClick();
    void pausebtnClick();
    void commentarybtnClick();
    void aboutbtnClick();
    void btn_helpClick();
    void undoactionTriggered();
    void hintactionTriggered();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // A game as it stood before one of its moves: what taking the move back
    // restores. The statistics are the figures before the move and the
    // commentary's texts of them.
    struct turnrecord {
        char board[boardsize];
        int player;
        char computerpiece;
        int selectedcell, fromcell;
        nodecount nodes, totalnodes[2];
        int movetime, movecount[2], totaltime[2];
        QStringList stats;
    };
    turnrecord recordturn() const;
    void reopenturn(const turnrecord &turn);
    // The keys of the game's positions so far, the current one last: the
    // Expert does not go back to them.
    std::vector<std::uint64_t> seenkeys() const;

    void newgame();
    void openhumanturn(int player);
    bool playcomputerturn(int player);
    void endhumanturn();
    bool keysignored() const;
    void blinkcells(int from, int to, int least);
    void setstatus(const QString &text);
    void setgamestate(const QString &text);
    void helpfailed();

    // A Start or a close that arrived while a computer move was under way,
    // carried out once computermove has returned.
    bool incomputerturn = false;
    bool startpending = false;
    bool closing = false;

    bool boxshown = false;      // during the current computer move
    bool boxessilenced = false; // until the next Start
    QPointer<QMessageBox> openbox;

    // The moves of the game started last, oldest first, and the human turn
    // that is open as it began.
    std::vector<turnrecord> history;
    turnrecord turnstart{};

    // A hint's search or blink is under way.
    bool hinting = false;

    // The cells the blink rings, and the fewest blinks it shows whatever the
    // setting says.
    int blinkfrom = 0, blinkto = 0, blinkleast = 0;
};

extern Tcc *cc;

// The application's name and icon, and the four windows in their order.
void setupapplication();
void createwindows();
void destroywindows();
