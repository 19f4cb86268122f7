#include "Main.h"
#include "ui_Main.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QTimer>

#include "about.h"
#include "board.h"
#include "boardgeometry.h"
#include "comment.h"
#include "config.h"
#include "driver.h"
#include "hooks.h"
#include "rules.h"
#include "search.h"
#include "settings.h"
#include "sides.h"
#include "state.h"
#include "widgets.h"

Tcc *cc = nullptr;
int blinkcount = 0;

namespace {

QColor cellcolour(char letter)
{
    switch (letter) {
    case 'o':
        return QColor(0, 128, 0);
    case 'r':
        return QColor(255, 0, 0);
    case 'c':
    case 'm':
        return QColor(192, 192, 192);
    default:
        return Qt::white;
    }
}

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

void clearmarks()
{
    std::replace(cells, cells + boardsize, 'm', 'c');
}

} // namespace

Tcc::Tcc(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::Tcc>())
{
    cc = this;
    ui->setupUi(this);
    setpixelheight(this, 11);
    setpixelheight(ui->Label1, 16);
    setpixelheight(ui->Label2, 16);
    autosizelabels(this);
    showlogo(ui->Image1);

    gametimer = new QTimer(this);
    gametimer->setInterval(40);
    blinktimer = new QTimer(this);
    blinktimer->setInterval(200);

    connect(ui->board, &TBoardImage::mousedown, this, &Tcc::boardMouseDown);
    connect(gametimer, &QTimer::timeout, this, &Tcc::gametimerTimer);
    connect(blinktimer, &QTimer::timeout, this, &Tcc::blinktimerTimer);
    connect(ui->btnConfigure, &QPushButton::clicked, this, &Tcc::btnConfigureClick);
    connect(ui->startbtn, &QPushButton::clicked, this, &Tcc::startbtnClick);
    connect(ui->pausebtn, &QPushButton::clicked, this, &Tcc::pausebtnClick);
    connect(ui->commentarybtn, &QPushButton::clicked, this, &Tcc::commentarybtnClick);
    connect(ui->aboutbtn, &QPushButton::clicked, this, &Tcc::aboutbtnClick);
    connect(ui->btn_help, &QPushButton::clicked, this, &Tcc::btn_helpClick);

    // Keys only: no menu or button shows them.
    undoaction = new QAction(this);
    QList<QKeySequence> undokeys = QKeySequence::keyBindings(QKeySequence::Undo);
    if (!undokeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Z)))
        undokeys.prepend(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undoaction->setShortcuts(undokeys);
    hintaction = new QAction(this);
    hintaction->setShortcut(QKeySequence(Qt::Key_H));
    addActions({undoaction, hintaction});
    connect(undoaction, &QAction::triggered, this, &Tcc::undoactionTriggered);
    connect(hintaction, &QAction::triggered, this, &Tcc::hintactionTriggered);

    hooks.stopblink = [] { cc->blinktimer->stop(); };
    hooks.messagebox = [](const char *text) { return cc->errorbox(text); };
    hooks.blinkmove = [] { cc->blinkmove(); };
    hooks.showstats = [](char side, nodecount nodes, nodecount totalnodes, int movecount, int movetime,
                         int totaltime) {
        commentarydlg->showstats(side, nodes, totalnodes, movecount, movetime, totaltime);
    };

    initboard();
    move(0, 0);
}

Tcc::~Tcc()
{
    // An opener still running may be the browser showing the help page: it
    // outlives the game instead of being killed with its QProcess.
    for (QProcess *opener : findChildren<QProcess *>())
        if (opener->state() != QProcess::NotRunning)
            opener->setParent(nullptr);
    hooks = gamehooks{};
    if (cc == this)
        cc = nullptr;
}

void Tcc::setstatus(const QString &text)
{
    setcaption(ui->statuslabel, text);
}

void Tcc::setgamestate(const QString &text)
{
    setcaption(ui->gameinprogresslabel, text);
}

void Tcc::paintboard()
{
    QPainter painter(&ui->board->picture);
    painter.setPen(QPen(Qt::white, 1));
    for (int i = 0; i < boardsize; i++) {
        int x, y;
        cellxy(i, x, y);
        painter.setBrush(cellcolour(cells[i]));
        ellipse(painter, x - 2, y - 2, x + 14, y + 14);
        if (cells[i] == 'm') {
            painter.setBrush(Qt::white);
            ellipse(painter, x + 2, y + 2, x + 10, y + 10);
        }
    }
    if (selectedcell >= 0) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        ring(painter, selectedcell);
    }
    ui->board->update();
}

void Tcc::boardMouseDown(int x, int y)
{
    // A hint's blink shows the position as it stands: no move meanwhile.
    if (!acceptclicks || hinting)
        return;
    selectedcell = -1;
    for (int i = 0; i < boardsize; i++) {
        int bx, by;
        cellxy(i, bx, by);
        if (bx < x && x < bx + 12 && by < y && y < by + 12) {
            selectedcell = i;
            break;
        }
    }
    if (selectedcell < 0)
        return;
    const int hit = selectedcell;
    if (pieceselected) {
        if (cells[hit] == 'm') {
            history.push_back(turnstart);
            clearmarks();
            applymove(cells, {fromcell, hit});
            pieceselected = false;
            setstatus(QString::asprintf("Player %d move over", playernumber(currentplayer)));
            // The move is made: no further click counts until the next human turn.
            acceptclicks = false;
            paintboard();
            humanmoved = true;
            gametimer->start();
            return;
        }
        if (cells[hit] != humanpiece)
            return;
        pieceselected = false;
    }
    if (cells[hit] != humanpiece) {
        selectedcell = -1;
        return;
    }
    clearmarks();
    char map[boardsize];
    findmoves(cells, hit, map);
    for (int i = 0; i < boardsize; i++)
        if (map[i] == 1)
            cells[i] = 'm';
    fromcell = hit;
    setstatus(QString::asprintf("Player %d Second Move", playernumber(currentplayer)));
    pieceselected = true;
    paintboard();
}

void Tcc::gametimerTimer()
{
    QCoreApplication::processEvents();
    // What that dispatched may have ended the game, stopped its turns or
    // closed the window: then this tick has nothing left to do.
    if (closing || !gameinprogress || !gametimer->isActive())
        return;
    if (paused)
        return;
    const int player = currentplayer;
    if (humanmoved) {
        // A completed human move is handed over as that side's move, even if
        // the side has been made the computer since.
        acceptclicks = false;
        humanmoved = false;
    } else if (playertype[player] == 0) {
        openhumanturn(player);
        gametimer->stop();
        return;
    } else if (!playcomputerturn(player)) {
        return;
    }

    if (!gameover(cells)) {
        currentplayer = otherside(currentplayer);
        return;
    }
    gametimer->stop();
    gameinprogress = false;
    setgamestate(player == 0 ? "Player 1 Wins !!" : "Player 2 wins !!");
    commentarydlg->showresult(player == 0 ? gameresult::player1won : gameresult::player2won);
}

// One computer turn inside a tick. False when the turn was abandoned (a Start
// or a close came in meanwhile) and the tick must stop here.
bool Tcc::playcomputerturn(int player)
{
    computerpiece = sideletter(player);
    gametimer->stop();
    setstatus(QString::asprintf("Computer Player %d Thinking", playernumber(player)));
    incomputerturn = true;
    boxshown = false;
    QCoreApplication::processEvents();
    bool moved = false;
    turnrecord before;
    if (!startpending && !closing) {
        before = recordturn();
        moved = computermove();
    }
    incomputerturn = false;
    if (closing)
        return false;
    if (startpending) {
        startpending = false;
        newgame();
        return false;
    }
    if (moved)
        history.push_back(before);
    setstatus(QString::asprintf(moved ? "Computer Player %d Moved" : "Computer Player %d cannot move",
                                playernumber(player)));
    humanmoved = false;
    paintboard();
    gametimer->start();
    return true;
}

void Tcc::blinkmove()
{
    if (cancelmove)
        return;
    blinkcells(movefrom, moveto, 0);
}

// Blinks the two cells `blinks` times, at least `least` times; returns when
// the blink is over or has been stopped.
void Tcc::blinkcells(int from, int to, int least)
{
    blinkfrom = from;
    blinkto = to;
    blinkleast = least;
    // Each blink counts from 0, whatever an interrupted one left behind.
    blinkcount = 0;
    blinktimer->start();
    while (blinktimer->isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

int Tcc::errorbox(const char *text)
{
    // The search of an abandoned move runs to its end; its boxes are not shown.
    if (cancelmove || boxshown || boxessilenced)
        return 1;
    // Nor are a hint's: its search dispatches nothing, so that nothing can
    // change the game under it.
    if (hinting && !incomputerturn)
        return 1;
    boxshown = true;
    QMessageBox box(QMessageBox::NoIcon, "cc", QString::fromLocal8Bit(text),
                    QMessageBox::Ok | QMessageBox::Cancel);
    // Modal to no window of ours: it waits for its answer, but the main
    // window keeps its buttons and its close box.
    box.setWindowModality(Qt::WindowModal);
    openbox = &box;
    const bool ok = box.exec() == QMessageBox::Ok;
    openbox = nullptr;
    if (!ok)
        boxessilenced = true;
    return ok ? 1 : 2;
}

void Tcc::blinktimerTimer()
{
    // A negative count blinks like 0, and a count lowered below what has been
    // shown already stops the blink instead of running it for ever.
    if (blinkcount / 2 >= std::max(blinks, blinkleast)) {
        blinkcount = 0;
        blinktimer->stop();
        return;
    }
    QPainter painter(&ui->board->picture);
    painter.setPen(QPen(blinkcount % 2 == 0 ? Qt::black : Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    ring(painter, blinkfrom);
    ring(painter, blinkto);
    ui->board->update();
    blinkcount++;
}

// Ends an open human turn: marks gone, no click taken until the next one.
void Tcc::endhumanturn()
{
    clearmarks();
    pieceselected = false;
    acceptclicks = false;
    humanmoved = false;
    humanpiece = 0;
    selectedcell = -1;
    fromcell = -1;
}

// Opens a human turn for player: the board takes that side's clicks.
void Tcc::openhumanturn(int player)
{
    acceptclicks = true;
    humanpiece = sideletter(player);
    setstatus(QString::asprintf("Player %d First Move", playernumber(player)));
    turnstart = recordturn();
}

Tcc::turnrecord Tcc::recordturn() const
{
    turnrecord turn;
    copyboard(cells, turn.board);
    turn.player = currentplayer;
    turn.computerpiece = computerpiece;
    turn.selectedcell = selectedcell;
    turn.fromcell = fromcell;
    turn.nodes = nodes;
    turn.movetime = movetime;
    for (int k = 0; k < 2; k++) {
        turn.totalnodes[k] = totalnodes[k];
        turn.movecount[k] = movecount[k];
        turn.totaltime[k] = totaltime[k];
    }
    turn.stats = commentarydlg->statstexts();
    return turn;
}

// Puts the game back to the record and opens the human turn of its player,
// as the turn controller opens one.
void Tcc::reopenturn(const turnrecord &turn)
{
    copyboard(turn.board, cells);
    currentplayer = turn.player;
    computerpiece = turn.computerpiece;
    selectedcell = turn.selectedcell;
    fromcell = turn.fromcell;
    pieceselected = false;
    humanmoved = false;
    nodes = turn.nodes;
    movetime = turn.movetime;
    for (int k = 0; k < 2; k++) {
        totalnodes[k] = turn.totalnodes[k];
        movecount[k] = turn.movecount[k];
        totaltime[k] = turn.totaltime[k];
    }
    commentarydlg->setstatstexts(turn.stats);
    if (!gameinprogress) {
        gameinprogress = true;
        setgamestate(paused ? "Game Paused" : "Game in Progress : Yes");
        commentarydlg->showresult(gameresult::inprogress);
    }
    paintboard();
    openhumanturn(turn.player);
}

// The keys act only where a person waits on the board: never inside a
// computer turn (its search, its blink), a hint's blink, a dialog or a tick.
bool Tcc::keysignored() const
{
    return incomputerturn || hinting || closing || gametimer->isActive() ||
           QApplication::activeModalWidget() != nullptr;
}

void Tcc::undoactionTriggered()
{
    if (keysignored())
        return;
    const bool turnopen = gameinprogress && acceptclicks;
    const bool won = !gameinprogress && (playertype[0] == 0 || playertype[1] == 0);
    if (!turnopen && !won)
        return;
    // Newest first, back to a turn of a side that a human now plays.
    const auto human = std::find_if(history.rbegin(), history.rend(), [](const turnrecord &turn) {
        return playertype[turn.player] == 0;
    });
    if (human == history.rend())
        return;
    const turnrecord turn = *human;
    history.erase(std::prev(human.base()), history.end());
    reopenturn(turn);
}

void Tcc::hintactionTriggered()
{
    if (keysignored() || !gameinprogress || !acceptclicks)
        return;
    const int player = currentplayer;
    // The search gets the position without the marks of a picked-up piece;
    // the live board keeps them.
    char position[boardsize];
    copyboard(cells, position);
    std::replace(position, position + boardsize, 'm', 'c');
    hinting = true;
    playersettings mine = settingsof(player);
    // A random player's hint is what the split heuristic would play.
    if (mine.heuristic == 0)
        mine.heuristic = 3;
    searcher hint;
    hint.overflowed = [](const char *) { msgbox("Movegen overflow"); };
    const piecemove found = hint.choosemove(position, sideletter(player), mine, randomgen).move;
    if (found.from >= 0)
        blinkcells(found.from, found.to, 1);
    hinting = false;
    // The rings may have crossed the picked-up piece's ring: redraw.
    if (!closing)
        paintboard();
}

void Tcc::startbtnClick()
{
    if (incomputerturn) {
        // The move under way belongs to the abandoned game: cut it short and
        // start afresh once computermove has returned.
        startpending = true;
        cancelmove = true;
        stopcomputermove();
        blinktimer->stop();
        if (openbox)
            openbox->done(QMessageBox::Ok);
        return;
    }
    newgame();
}

void Tcc::newgame()
{
    gametimer->stop();
    history.clear();
    initboard();
    endhumanturn();
    paused = false;
    boxessilenced = false;
    paintboard();
    gameinprogress = true;
    setgamestate("Game in Progress : Yes");
    commentarydlg->showresult(gameresult::inprogress);
    currentplayer = 0;
    nodes = 0;
    movetime = 0;
    for (int k = 0; k < 2; k++)
        movecount[k] = totalnodes[k] = totaltime[k] = 0;
    gametimer->start();
    commentarydlg->showplayers();
}

void Tcc::pausebtnClick()
{
    if (!gameinprogress)
        return;
    paused = !paused;
    setgamestate(paused ? "Game Paused" : "Game in Progress : Yes");
}

void Tcc::btnConfigureClick()
{
    ConfigDlg->loadsettings();
    if (ConfigDlg->exec() != 1)
        return;
    ConfigDlg->storesettings();
    // A side made the computer during its own human turn: the computer plays
    // that turn, and the board stops taking clicks.
    if (acceptclicks && playertype[currentplayer] == 1) {
        endhumanturn();
        paintboard();
        gametimer->start();
    }
}

void Tcc::commentarybtnClick()
{
    commentarydlg->setVisible(!commentarydlg->isVisible());
    const QRect frame = frameGeometry();
    commentarydlg->move(frame.x() + frame.width(), frame.y());
}

void Tcc::aboutbtnClick()
{
    AboutDlg->exec();
}

// The page is handed to xdg-open without waiting for it: the opener, or the
// browser it runs in the foreground on some desktops, can take its time.
// Only its end tells whether the page could be shown.
void Tcc::btn_helpClick()
{
    const QString page = QDir::current().absoluteFilePath("index.htm");
    if (!QFileInfo::exists(page)) {
        helpfailed();
        return;
    }
    auto *opener = new QProcess(this);
    connect(opener, &QProcess::errorOccurred, this, [this, opener](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        helpfailed();
    });
    connect(opener, &QProcess::finished, this, [this, opener](int code, QProcess::ExitStatus how) {
        opener->deleteLater();
        if (how != QProcess::NormalExit || code != 0)
            helpfailed();
    });
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->start("xdg-open", {page});
}

void Tcc::helpfailed()
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                    "Unable to open help file index.htm", QMessageBox::Ok);
    box.exec();
}

void Tcc::closeEvent(QCloseEvent *event)
{
    closing = true;
    gametimer->stop();
    blinktimer->stop();
    if (incomputerturn)
        cancelmove = true;
    // Boxes opened from inside a turn end with the program.
    while (QWidget *modal = QApplication::activeModalWidget()) {
        modal->close();
        if (modal->isVisible())
            break;
    }
    commentarydlg->hide();
    event->accept();
    QCoreApplication::quit();
}

// The logo and the icon are compiled in.
static void initresources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

void setupapplication()
{
    initresources();
    QApplication::setApplicationName("Chinese Checkers");
    QApplication::setDesktopFileName(CC_APPID);
    QApplication::setWindowIcon(applicationicon());
}

void createwindows()
{
    initresources();
    new Tcc;
    new TConfigDlg;
    new Tcommentarydlg;
    new TAboutDlg;
}

void destroywindows()
{
    delete AboutDlg;
    delete commentarydlg;
    delete ConfigDlg;
    delete cc;
}
