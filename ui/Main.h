// The main window's frame: the form with its board and buttons, the two
// timers, the keys, the help launcher, and the rooms that do the work (the
// game model, the board view, the blink and the turn controller). Its
// handlers only hand each event to the room it belongs to.
#pragma once

#include <memory>

#include <QWidget>

class QAction;
class translations;
class QTimer;
class blinker;
class boardview;
class gamemodel;
class turncontroller;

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

    // The rooms.
    gamemodel *model;
    std::unique_ptr<boardview> view;
    blinker *blink;
    turncontroller *turns;

    // Draws the model's game, the marks and the ring onto the board image.
    void paintboard();

    // The status texts; a screen reader hears each change.
    void setstatus(const QString &text);
    void setgamestate(const QString &text);

    // The keyboard's cursor is on a hole: the board takes the keys that
    // follow, and a screen reader hears the hole.
    void cursormoved(int cell);

    QAction *undoaction; // Ctrl+Z and the platform's Undo keys: take back moves
    QAction *hintaction; // H: blink the move the computer would make
    QAction *arrowactions[4]; // the arrow keys: the cursor over the holes
    QAction *putbackaction;   // Escape: put a picked-up piece back

    // The language of the help page.
    const translations *language = nullptr;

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
    // The box that says the help page could not be shown, and why.
    void helpfailed(const QString &page, const QString &reason);
};

extern Tcc *cc;

// The application's name and icon, and the four windows in their order.
void setupapplication();
void createwindows(const translations &language);
void destroywindows();
