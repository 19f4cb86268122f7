// The fixture of the GUI tests: the program's four windows made fresh for
// each test as the entry procedure makes them, with the settings they start
// with, and helpers for clicks on board cells, pixels of the board image,
// answers to modal boxes and the game's settings. A test class derives from
// it and reaches the windows by the program's names for them (cc,
// ConfigDlg, commentarydlg, AboutDlg). Turn controller tests open the
// windows with a fake thinker, which answers when the test says.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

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
#include "thinker.h"
#include "windows.h"

class QWidget;

constexpr QRgb green = 0xff008000, red = 0xffff0000, silver = 0xffc0c0c0, white = 0xffffffff,
               black = 0xff000000;

// The settings of a player's notation ("H4:1", "H6:3,nosort"); a bad
// notation ends the test program.
playersettings settingsfrom(std::string_view notation);

// The thinker of the computer's turns in a turn controller test: it counts
// what it is asked and answers when the test says, on the window's thread.
class fakethinker : public thinker {
public:
    // Calls, counted.
    int thinks = 0, cancels = 0;
    // The request of the last think.
    game asked;
    playersettings settings;
    searchlimits limits;
    std::mt19937 gen;
    // Answers each request as answerasplayer does, as soon as the event loop
    // runs after it.
    bool autoanswer = false;

    void think(const game &g, const playersettings &s, const searchlimits &l, const std::mt19937 &r) override;
    void cancel() override;
    // A request has come and has not been answered or dropped.
    bool thinking() const { return busy; }

    // Answers the request under way with the move its player chooses there,
    // searched now within the request's depth and positions (no time limit,
    // so that it is the same on any machine), taking movetime milliseconds;
    // first, as the program's thinker does, says that the search met the
    // limit of successors when it did.
    void answerasplayer(int movetime = 0);
    // Answers the request under way with c.
    void answer(const choice &c, int movetime = 0);
    // Says that the search under way met the limit of successors.
    void overflow();

private:
    bool busy = false;
};

// The status texts in the order they were shown, sampled whenever one of the
// main window's timers fires (before its handler runs) and when asked.
class statuslog : public QObject {
public:
    explicit statuslog(Tcc &main);
    QStringList seen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sample();
    Tcc &main;
    QStringList texts;
};

// Counts the ticks of gametimer from its creation.
class tickcounter : public QObject {
public:
    explicit tickcounter(Tcc &main);
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// What each tick of blinktimer showed: "black" or "white" rings on the
// destination of the computer's last move, or "stop". A blink that would go
// on past the limit is stopped by force and shows as "stuck", so that a
// fault fails the test instead of hanging it.
class blinklog : public QObject {
public:
    explicit blinklog(Tcc &main, int limit = 12);
    QStringList seen;
    // Runs at the first tick, when set.
    std::function<void()> onfirst;
};

enum class thinking { searching, fake };

class guitest : public QObject {
protected:
    ~guitest() override;

    // The translators of the windows' texts.
    translations translation;

    // The windows, named as the program names them, while open.
    std::unique_ptr<gamewindows> windows;
    Tcc *cc = nullptr;
    TConfigDlg *ConfigDlg = nullptr;
    Tcommentarydlg *commentarydlg = nullptr;
    TAboutDlg *AboutDlg = nullptr;
    // The thinker of the computer's turns, when the windows were opened
    // with a fake one.
    fakethinker *fake = nullptr;

    // The program's state at start-up: the four windows made anew with the
    // settings they start with, and the main window shown.
    void openwindows(thinking how = thinking::searching);
    void closewindows();
    // openwindows, with the main window active so that it takes the keys.
    void openactivewindows(thinking how = thinking::searching);

    // The settings the game is played by, as the dialog's OK stores them.
    gamesettings &settings();
    // Makes player the computer, playing as the notation says ("H4:1").
    void computer(int player, std::string_view notation);
    void human(int player);

    // The game the main window plays, and what the human has chosen on it.
    gamestate &live();
    clickstate &clicks();

    // Presses Start with a human Player 1 and waits for the first move's status.
    void starthumangame();
    // Player 1 the computer at one ply, Player 2 a human; quick blinks.
    void computerfirst();
    // Checks a fresh game whose first turn, Player 1's, is a human's.
    void expectcleangame();

    // Makes games run as fast as the event loop allows: both timers at 1 ms
    // and no blinking.
    void fasttimers();

    // Lets whatever is queued or due run: returns once a timer with the
    // longer of the game's and the blink's intervals, started now, has fired
    // three times, so that any tick of theirs due meanwhile came before it,
    // however slow the machine. For checks that something did not happen.
    void settle();

    // The main window's status text.
    QString status();

    // Centre of a cell's box, in board image pixels.
    static QPoint boxcentre(int index);
    void clickboard(QPoint at, int button = 1);
    void clickcell(int index, int button = 1);

    // Pixels of the board image.
    QRgb boardpixel(int x, int y);
    QRgb discfill(int index);    // centre of the disc
    QRgb discoutline(int index); // top of the disc's outline

    // Pixels of a colour within a distance of a cell's centre, in picture
    // pixels, counted in device pixels, whatever the picture's scale.
    int pixelsnear(int cell, QRgb colour, double distance);
    // The star's cells with the hint's amber around them.
    QList<int> hintedcells();
    // The move the hint shows, read from the board: the ringed piece of the
    // side to move and the ringed hole; {-1, -1} for none.
    piecemove hintmove();
    // The colours going out from a cell's centre in a direction (dx, dy of
    // -1, 0 or 1) for 14 pixels of the picture, a device pixel at a time,
    // each repeat left out.
    QList<QRgb> coloursoutfrom(int cell, int dx, int dy);
    // The directions, right, left, down and up, in which the colours going
    // out from a cell's centre are not the ones given, each with what it
    // shows.
    QStringList ringfaults(int cell, const QList<QRgb> &expected);

    // Runs action on the next modal widget as soon as one is open.
    void onmodal(std::function<void(QWidget *)> action);
    // Presses the button of the next modal box whose text is given.
    void answermodal(const QString &button);

    // The board as shown, a string of 289 letters with 'm' on each cell
    // marked as a destination; and the game's board set from 289 letters,
    // with the same side to move and nothing played before it.
    QString boardtext();
    char shown(int index);
    static QString initialboard(); // without touching the game
    void setboard(const char *letters);
};

// 10 "o" with 129 moves (backward moves counted): a search of Player 1
// without "Optimize Movegen" overflows at its root.
extern const char overflowboard[];
