#include "turns.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "Main.h"
#include "blink.h"
#include "bounds.h"
#include "boardgeometry.h"
#include "boardview.h"
#include "comment.h"
#include "driver.h"
#include "rules.h"
#include "settings.h"
#include "sides.h"
#include "state.h"
#include "thinker.h"
#include "widgets.h"

turncontroller::turncontroller(Tcc &frame, gamemodel &model, boardview &view, blinker &blink)
    : QObject(&frame), frame(frame), model(model), view(view), blink(blink),
      gametimer(frame.gametimer), computer(new thinker(this))
{
    connect(computer, &thinker::answered, this, &turncontroller::searchanswered);
    connect(computer, &thinker::overflowed, this, &turncontroller::showerrorbox);
    connect(&blink, &blinker::finished, this, &turncontroller::blinkfinished);
    connect(&model, &gamemodel::hinted, this, &turncontroller::hinted);
}

void turncontroller::click(int x, int y)
{
    gamestate &game = model.game();
    // A hint shows the position as it stands: no move meanwhile.
    if (!game.acceptclicks || current != phase::idle)
        return;
    dismisshint();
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
    findmoves(game.cells.data(), hit, map);
    view.setmarks(map);
    game.fromcell = hit;
    frame.setstatus(formatted(tr("Player %d Second Move"), playernumber(game.currentplayer)));
    game.pieceselected = true;
    frame.paintboard();
}

void turncontroller::tick()
{
    gamestate &game = model.game();
    if (closing || !game.gameinprogress || game.paused)
        return;
    const int player = game.currentplayer;
    if (game.humanmoved) {
        // A completed human move is handed over as that side's move, even if
        // the side has been made the computer since.
        game.acceptclicks = false;
        game.humanmoved = false;
        passturn(player);
    } else if (playertype[player] == 0) {
        openhumanturn(player);
        gametimer->stop();
    } else {
        startcomputerturn(player);
    }
}

// After player's move: the other side's turn, or the end of the game.
void turncontroller::passturn(int player)
{
    gamestate &game = model.game();
    if (!gameover(game.cells.data())) {
        game.currentplayer = otherside(player);
        return;
    }
    gametimer->stop();
    game.gameinprogress = false;
    frame.setgamestate(player == 0 ? tr("Player 1 Wins !!") : tr("Player 2 wins !!"));
    commentarydlg->showresult(player == 0 ? gameresult::player1won : gameresult::player2won);
}

// The search starts on a copy of the board; the turn goes on in
// searchanswered.
void turncontroller::startcomputerturn(int player)
{
    gamestate &game = model.game();
    game.computerpiece = sideletter(player);
    gametimer->stop();
    frame.setstatus(formatted(tr("Computer Player %d Thinking"), playernumber(player)));
    boxshown = false;
    waiting.reset();
    before = {game, commentarydlg->statstexts()};
    current = phase::thinking;
    const playersettings settings = settingsof(player);
    computer->think(model.played(), settings, limitsof(settings, gamemillis), model.randomgen);
}

void turncontroller::searchanswered(const thought &answer)
{
    if (current != phase::thinking)
        return;
    emit searched(answer.result.overflows);
    // The error box asks first: the move comes once it is answered.
    if (openbox) {
        current = phase::asking;
        waiting = std::make_unique<thought>(answer);
        return;
    }
    playanswer(answer);
}

// The move goes on the board, then blinks; it is counted once the blink
// has ended.
void turncontroller::playanswer(const thought &answer)
{
    gamestate &game = model.game();
    model.randomgen = answer.gen;
    if (answer.result.move.from < 0) {
        endcomputerturn(false);
        return;
    }
    playcomputermove(game, answer.result.move, answer.result.nodes);
    movetime = answer.movetime;
    current = phase::blinking;
    blink.start(game.movefrom, game.moveto);
}

void turncontroller::blinkfinished()
{
    if (current != phase::blinking)
        return;
    gamestate &game = model.game();
    countcomputermove(game, movetime);
    const int k = sideindex(game.computerpiece);
    commentarydlg->showstats(game.computerpiece, game.nodes, game.totalnodes[k],
                             game.movecount[k], game.movetime, game.totaltime[k]);
    model.computermoved(before);
    emit computermoved(game.currentplayer);
    endcomputerturn(true);
}

void turncontroller::endcomputerturn(bool moved)
{
    current = phase::idle;
    gamestate &game = model.game();
    const int player = game.currentplayer;
    frame.setstatus(formatted(moved ? tr("Computer Player %d Moved") : tr("Computer Player %d cannot move"),
                              playernumber(player)));
    game.humanmoved = false;
    frame.paintboard();
    gametimer->start();
    passturn(player);
}

// The program's error box (caption "cc", OK and Cancel) for a search that
// met a position with 100 moves or more. A search can meet that at
// thousands of positions: the box comes once per computer move, and not
// again in this game once answered with Cancel. It blocks no window, so that
// Start and closing the game still work while it is up; the search goes on
// meanwhile.
void turncontroller::showerrorbox()
{
    if (current != phase::thinking || boxshown || boxessilenced)
        return;
    boxshown = true;
    auto *box = new TMessageBox(cc, "cc", tr("Movegen overflow"), QMessageBox::Ok | QMessageBox::Cancel);
    // Modal to no window of ours: it waits for its answer, but the main
    // window keeps its buttons and its close box.
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [this, box](int answer) {
        box->deleteLater();
        openbox = nullptr;
        if (answer == QMessageBox::Cancel)
            boxessilenced = true;
        if (current == phase::asking && waiting) {
            current = phase::thinking;
            const thought answered = *waiting;
            waiting.reset();
            playanswer(answered);
        }
    });
    openbox = box;
    box->open();
}

// Ends an open human turn: marks gone, no click taken until the next one.
void turncontroller::endhumanturn()
{
    view.clearmarks();
    view.clearhint();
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

// The keys act only where a person waits on the board: never during a
// computer turn (its search, its box, its blink), a hint, a dialog or
// before the tick that opens the turn.
bool turncontroller::keysignored() const
{
    return current != phase::idle || closing || gametimer->isActive() ||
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
    view.clearhint();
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
    // H again takes it away.
    if (view.clearhint()) {
        frame.paintboard();
        return;
    }
    current = phase::hintthinking;
    model.hint();
}

// The hint stays on the board until the human acts: a click, a key of
// keyboard play, a take-back, Start, or H again.
void turncontroller::hinted(int from, int to)
{
    if (current != phase::hintthinking)
        return;
    current = phase::idle;
    if (from >= 0)
        view.sethint(from, to);
    frame.paintboard();
}

void turncontroller::dismisshint()
{
    if (view.clearhint())
        frame.paintboard();
}

// Drops whatever a turn or a hint is busy with: the search stops at once,
// its box closes, the blink stops, and nothing of it reaches the game.
void turncontroller::stopeverything()
{
    current = phase::idle;
    computer->cancel();
    model.cancelhint();
    waiting.reset();
    blink.stop();
    if (openbox)
        openbox->done(QMessageBox::Ok);
}

void turncontroller::start()
{
    stopeverything();
    newgame();
}

void turncontroller::newgame()
{
    gametimer->stop();
    view.clearmarks();
    view.clearhint();
    // A new game shows no cursor until its first key of keyboard play.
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
        // A hint for the human who is no longer there is dropped.
        if (current == phase::hintthinking)
            stopeverything();
        endhumanturn();
        frame.paintboard();
        gametimer->start();
    }
}

// Shows the cursor if it is hidden: on the picked-up piece, else on the
// mover's piece nearest the middle of the board. False when it was shown
// already.
bool turncontroller::showcursor()
{
    if (view.cursor() >= 0)
        return false;
    const gamestate &game = model.game();
    int cell = -1;
    if (game.pieceselected) {
        cell = game.fromcell;
    } else {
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
    return true;
}

void turncontroller::arrowkey(int key)
{
    if (keysignored() || !model.game().acceptclicks)
        return;
    view.clearhint();
    if (!showcursor())
        view.setcursor(boardview::nexthole(view.cursor(), key));
    frame.paintboard();
    frame.cursormoved(view.cursor());
}

// Space or Enter: the first shows the cursor, the next ones click its hole.
void turncontroller::choose()
{
    if (keysignored() || !model.game().acceptclicks)
        return;
    if (showcursor()) {
        view.clearhint();
        frame.paintboard();
        frame.cursormoved(view.cursor());
        return;
    }
    int x, y;
    cellxy(view.cursor(), x, y);
    click(x + 6, y + 6);
}

// Escape: puts a picked-up piece back, and takes a hint away.
void turncontroller::putback()
{
    gamestate &game = model.game();
    if (keysignored() || !game.acceptclicks)
        return;
    if (!game.pieceselected) {
        dismisshint();
        return;
    }
    view.clearhint();
    const bool cursorshown = showcursor();
    view.clearmarks();
    game.pieceselected = false;
    game.fromcell = -1;
    game.selectedcell = -1;
    frame.setstatus(formatted(tr("Player %d First Move"), playernumber(game.currentplayer)));
    frame.paintboard();
    if (cursorshown)
        frame.cursormoved(view.cursor());
}

void turncontroller::close()
{
    closing = true;
    gametimer->stop();
    stopeverything();
}
