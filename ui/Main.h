// The main window's frame: the form with its board and buttons, the two
// timers, the keys, the help launcher, and the rooms that do the work (the
// game model, the board view, the blink and the turn controller). Its
// handlers only hand each event to the room it belongs to; it shows the
// controller's texts and hands the commentary its operations.
#pragma once

#include <memory>

#include <QWidget>

#include "thinker.h"
#include "turns.h"

class QLabel;
class QTimer;
class TAboutDlg;
class TConfigDlg;
class Tcommentarydlg;
class blinker;
class boardview;
class gamemodel;
class translations;

namespace Ui {
class Tcc;
}

class Tcc : public QWidget, public turnwindow {
    Q_OBJECT
public:
    // The help page in language; computer thinks for the computer's turns
    // (none: a thinker that searches on a thread of its own).
    explicit Tcc(const translations &language, std::unique_ptr<thinker> computer = {}, QWidget *parent = nullptr);
    ~Tcc() override;

    // The windows its buttons open, once they are made.
    void sidewindows(TConfigDlg &config, Tcommentarydlg &commentary, TAboutDlg &about);

    // The form's controls, named as in its layout.
    const std::unique_ptr<Ui::Tcc> ui;

    QTimer *gametimer;  // 40 ms: one tick of the turn controller
    QTimer *blinktimer; // 200 ms: one tick of the move blink

    // The rooms.
    gamemodel *model;
    std::unique_ptr<boardview> view;
    blinker *blink;
    const std::unique_ptr<thinker> computer;
    turncontroller *turns;

    // Draws the model's game, the marks and the rings onto the board image.
    void paintboard() override;

    // The status texts; a screen reader hears each change.
    void setstatus(const QString &text) override;
    void setgamestate(const QString &text) override;

    // The keyboard's cursor is on a hole: the board takes the keys that
    // follow, and a screen reader hears the hole.
    void cursormoved(int cell) override;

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
    // The error box opens over this window; the commentary's operations
    // are handed on to the commentary.
    QWidget *boxparent() override { return this; }
    void showplayers(const gamesettings &settings) override;
    void showstats(char side, nodecount nodes, nodecount totalnodes, int movecount, int movetime,
                   int totaltime) override;
    void showresult(gameresult result, const QString &ending = {}) override;
    void showplaces(const std::vector<int> &places, bool over) override;
    void showseats(int players) override;
    QStringList statstexts() const override;
    void setstatstexts(const QStringList &texts) override;

    // The box that says the help page could not be shown, and why.
    void helpfailed(const QString &page, const QString &reason);

    const translations &language;
    // The name beside each point of the star: the layout's Player 1 at the
    // bottom and Player 2 at the top, and four more for the side points.
    QLabel *pointlabels[6] = {};
    QString designedtexts[2];
    QPalette designedpalettes[2];
    TConfigDlg *configdlg = nullptr;
    Tcommentarydlg *commentary = nullptr;
    TAboutDlg *about = nullptr;
};
