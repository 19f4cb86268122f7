#include "turns.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "Main.h"
#include "blink.h"
#include "boardview.h"
#include "comment.h"
#include "driver.h"
#include "gamemodel.h"
#include "rules.h"
#include "settings.h"
#include "sides.h"
#include "state.h"
#include "widgets.h"

turncontroller::turncontroller(Tcc &frame, gamemodel &model, boardview &view, blinker &blink)
    : QObject(&frame), frame(frame), model(model), view(view), blink(blink),
      gametimer(frame.gametimer)
{
}

void turncontroller::click(int x, int y)
{
    gamestate &game = model.game();
    // A hint's blink shows the position as it stands: no move meanwhile.
    if (!game.acceptclicks || hinting)
        return;
    game.selectedcell = boardview::cellat(x, y);
    if (game.selectedcell < 0)
        return;
    const int hit = game.selectedcell;
    if (game.pieceselected) {
        if (view.marked(hit)) {
            model.humanmoved();
            view.clearmarks();
            applymove(game.cells.data(), {game.fromcell, hit});
            game.pieceselected = false;
            frame.setstatus(formatted(tr("Player %d move over"), playernumber(game.currentplayer)));
            // The move is made: no further click counts until the next human turn.
            game.acceptclicks = false;
            frame.paintboard();
            game.humanmoved = true;
            gametimer->start();
            return;
        }
        if (game.cells[hit] != game.humanpiece)
            return;
        game.pieceselected = false;
    }
    if (game.cells[hit] != game.humanpiece) {
        game.selectedcell = -1;
        return;
    }
    char map[boardsize];
    copyboard(game.cells.data(), cells);
    findmoves(hit, map);
    view.setmarks(map);
    game.fromcell = hit;
    frame.setstatus(formatted(tr("Player %d Second Move"), playernumber(game.currentplayer)));
    game.pieceselected = true;
    frame.paintboard();
}

void turncontroller::tick()
{
    QCoreApplication::processEvents();
    gamestate &game = model.game();
    // What that dispatched may have ended the game, stopped its turns or
    // closed the window: then this tick has nothing left to do.
    if (closing || !game.gameinprogress || !gametimer->isActive())
        return;
    if (game.paused)
        return;
    const int player = game.currentplayer;
    if (game.humanmoved) {
        // A completed human move is handed over as that side's move, even if
        // the side has been made the computer since.
        game.acceptclicks = false;
        game.humanmoved = false;
    } else if (playertype[player] == 0) {
        openhumanturn(player);
        gametimer->stop();
        return;
    } else if (!playcomputerturn(player)) {
        return;
    }

    copyboard(model.game().cells.data(), cells);
    if (!gameover()) {
        model.game().currentplayer = otherside(player);
        return;
    }
    gametimer->stop();
    model.game().gameinprogress = false;
    frame.setgamestate(player == 0 ? tr("Player 1 Wins !!") : tr("Player 2 wins !!"));
    commentarydlg->showresult(player == 0 ? gameresult::player1won : gameresult::player2won);
}

// One computer turn inside a tick. False when the turn was abandoned (a Start
// or a close came in meanwhile) and the tick must stop here.
bool turncontroller::playcomputerturn(int player)
{
    model.game().computerpiece = sideletter(player);
    gametimer->stop();
    frame.setstatus(formatted(tr("Computer Player %d Thinking"), playernumber(player)));
    incomputerturn = true;
    boxshown = false;
    QCoreApplication::processEvents();
    bool moved = false;
    gamemodel::turnrecord before;
    if (!startpending && !closing) {
        usesettings(settingsof(player));
        before = {model.game(), commentarydlg->statstexts()};
        moved = computermove(model.game());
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
        model.computermoved(before);
    frame.setstatus(formatted(moved ? tr("Computer Player %d Moved") : tr("Computer Player %d cannot move"),
                              playernumber(player)));
    model.game().humanmoved = false;
    frame.paintboard();
    gametimer->start();
    return true;
}

void turncontroller::blinkmove()
{
    if (cancelmove)
        return;
    blinkcells(model.game().movefrom, model.game().moveto, 0);
}

// Blinks the two cells `blinks` times, at least `least` times; returns when
// the blink is over or has been stopped.
void turncontroller::blinkcells(int from, int to, int least)
{
    blink.start(from, to, least);
    while (blink.running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

int turncontroller::errorbox(const char *text)
{
    // The search of an abandoned move runs to its end; its boxes are not shown.
    if (cancelmove || boxshown || boxessilenced)
        return 1;
    // Nor are a hint's: its search dispatches nothing, so that nothing can
    // change the game under it.
    if (hinting && !incomputerturn)
        return 1;
    boxshown = true;
    // The game's own errors are translated here, where they are shown.
    static const char *const errors[] = {QT_TR_NOOP("Movegen overflow")};
    (void)errors;
    TMessageBox box(cc, "cc", tr(text), QMessageBox::Ok | QMessageBox::Cancel);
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

// Ends an open human turn: marks gone, no click taken until the next one.
void turncontroller::endhumanturn()
{
    view.clearmarks();
    gamestate &game = model.game();
    game.pieceselected = false;
    game.acceptclicks = false;
    game.humanmoved = false;
    game.humanpiece = 0;
    game.selectedcell = -1;
    game.fromcell = -1;
}

// Opens a human turn for player: the board takes that side's clicks.
void turncontroller::openhumanturn(int player)
{
    gamestate &game = model.game();
    game.acceptclicks = true;
    game.humanpiece = sideletter(player);
    frame.setstatus(formatted(tr("Player %d First Move"), playernumber(player)));
    model.beginturn(commentarydlg->statstexts());
}

// The keys act only where a person waits on the board: never inside a
// computer turn (its search, its blink), a hint's blink, a dialog or a tick.
bool turncontroller::keysignored() const
{
    return incomputerturn || hinting || closing || gametimer->isActive() ||
           QApplication::activeModalWidget() != nullptr;
}

void turncontroller::undo()
{
    if (keysignored())
        return;
    const gamestate &game = model.game();
    const bool turnopen = game.gameinprogress && game.acceptclicks;
    const bool won = !game.gameinprogress && (playertype[0] == 0 || playertype[1] == 0);
    if (!turnopen && !won)
        return;
    const bool wasover = !game.gameinprogress;
    const std::optional<gamemodel::turnrecord> turn = model.undo();
    if (!turn)
        return;
    view.clearmarks();
    commentarydlg->setstatstexts(turn->stats);
    if (wasover) {
        frame.setgamestate(model.game().paused ? tr("Game Paused") : tr("Game in Progress : Yes"));
        commentarydlg->showresult(gameresult::inprogress);
    }
    frame.paintboard();
    openhumanturn(model.game().currentplayer);
}

void turncontroller::hint()
{
    const gamestate &game = model.game();
    if (keysignored() || !game.gameinprogress || !game.acceptclicks)
        return;
    hinting = true;
    const std::optional<piecemove> m = model.hint();
    if (m)
        blinkcells(m->from, m->to, 1);
    hinting = false;
    // The rings may have crossed the picked-up piece's ring: redraw.
    if (!closing)
        frame.paintboard();
}

void turncontroller::start()
{
    if (incomputerturn) {
        // The move under way belongs to the abandoned game: cut it short and
        // start afresh once computermove has returned.
        startpending = true;
        cancelmove = true;
        blink.stop();
        if (openbox)
            openbox->done(QMessageBox::Ok);
        return;
    }
    newgame();
}

void turncontroller::newgame()
{
    gametimer->stop();
    blink.stop();
    view.clearmarks();
    // A new game shows no cursor until its first arrow key.
    view.setcursor(-1);
    model.newgame();
    boxessilenced = false;
    frame.paintboard();
    frame.setgamestate(tr("Game in Progress : Yes"));
    commentarydlg->showresult(gameresult::inprogress);
    gametimer->start();
    commentarydlg->showplayers();
}

void turncontroller::pause()
{
    gamestate &game = model.game();
    if (!game.gameinprogress)
        return;
    game.paused = !game.paused;
    frame.setgamestate(game.paused ? tr("Game Paused") : tr("Game in Progress : Yes"));
}

void turncontroller::settingschanged()
{
    const gamestate &game = model.game();
    if (game.acceptclicks && playertype[game.currentplayer] == 1) {
        endhumanturn();
        frame.paintboard();
        gametimer->start();
    }
}

void turncontroller::arrowkey(int key)
{
    const gamestate &game = model.game();
    if (keysignored() || !game.acceptclicks)
        return;
    int cell = view.cursor();
    if (cell >= 0) {
        cell = boardview::nexthole(cell, key);
    } else if (game.pieceselected) {
        cell = game.fromcell;
    } else {
        // The mover's piece nearest the middle of the board.
        int cx, cy;
        cellxy(boardsize / 2, cx, cy);
        int nearest = -1;
        for (int i = 0; i < boardsize; i++) {
            if (game.cells[i] != game.humanpiece)
                continue;
            int x, y;
            cellxy(i, x, y);
            const int distance = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (cell < 0 || distance < nearest) {
                cell = i;
                nearest = distance;
            }
        }
        if (cell < 0)
            cell = boardsize / 2;
    }
    view.setcursor(cell);
    frame.paintboard();
    frame.cursormoved(cell);
}

void turncontroller::choose()
{
    const int cell = view.cursor();
    if (cell < 0 || keysignored() || !model.game().acceptclicks)
        return;
    int x, y;
    cellxy(cell, x, y);
    click(x + 6, y + 6);
}

void turncontroller::putback()
{
    gamestate &game = model.game();
    if (keysignored() || !game.acceptclicks || !game.pieceselected)
        return;
    view.clearmarks();
    game.pieceselected = false;
    game.fromcell = -1;
    game.selectedcell = -1;
    frame.setstatus(formatted(tr("Player %d First Move"), playernumber(game.currentplayer)));
    frame.paintboard();
}

void turncontroller::close()
{
    closing = true;
    gametimer->stop();
    blink.stop();
    if (incomputerturn)
        cancelmove = true;
}
