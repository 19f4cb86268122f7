#include "turns.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "blink.h"
#include "bounds.h"
#include "boardgeometry.h"
#include "boardview.h"
#include "rules.h"
#include "settings.h"
#include "sides.h"
#include "thinker.h"
#include "widgets.h"

turncontroller::turncontroller(turnwindow &window, gamemodel &model, boardview &view, blinker &blink,
                               QTimer &gametimer, thinker &computer, QObject *parent)
    : QObject(parent), window(window), model(model), view(view), blink(blink), gametimer(gametimer),
      computer(computer)
{
    connect(&computer, &thinker::answered, this, &turncontroller::searchanswered);
    connect(&computer, &thinker::overflowed, this, &turncontroller::showerrorbox);
    connect(&blink, &blinker::finished, this, &turncontroller::blinkfinished);
    connect(&model, &gamemodel::hinted, this, &turncontroller::hinted);
}

void turncontroller::choosehole(int cell)
{
    // A hint shows the position as it stands: no move meanwhile.
    if (!clicks.acceptclicks || current != phase::idle)
        return;
    dismisshint();
    clicks.selectedcell = cell;
    if (cell < 0)
        return;
    gamestate &state = model.state();
    if (clicks.pieceselected) {
        if (view.marked(cell)) {
            model.humanmoved();
            view.clearmarks();
            playmove(state, {clicks.fromcell, cell});
            clicks.pieceselected = false;
            window.setstatus(formatted(tr("Player %d move over"), playernumber(state.currentplayer())));
            // The move is made: no further choice counts until the next human turn.
            clicks.acceptclicks = false;
            window.paintboard();
            clicks.humanmoved = true;
            gametimer.start();
            return;
        }
        if (state.cells()[cell] != state.humanpiece)
            return;
        clicks.pieceselected = false;
    }
    if (state.cells()[cell] != state.humanpiece) {
        clicks.selectedcell = -1;
        return;
    }
    // The destinations the game's rules allow: under goal locking a piece
    // in its goal camp stays inside.
    char map[boardsize];
    findmoves(state.cells().data(), cell, map, state.game.rules());
    view.setmarks(map);
    clicks.fromcell = cell;
    window.setstatus(formatted(tr("Player %d Second Move"), playernumber(state.currentplayer())));
    clicks.pieceselected = true;
    window.paintboard();
}

void turncontroller::tick()
{
    const gamestate &state = model.state();
    if (closing || !state.gameinprogress || state.paused)
        return;
    const int player = state.currentplayer();
    if (clicks.humanmoved) {
        // A completed human move is handed over as that side's move, even if
        // the side has been made the computer since.
        clicks.acceptclicks = false;
        clicks.humanmoved = false;
        passturn();
    } else if (!model.settings.computerplays(player)) {
        if (state.game.players() > 2 && !state.game.canmove(player)) {
            // Hemmed in: nothing to choose, so the turn passes at once, as
            // a computer's does, instead of waiting for a click that can
            // never come.
            playmove(model.state(), {-1, -1});
            window.setstatus(formatted(tr("Player %d cannot move"), playernumber(player)));
            window.paintboard();
            passturn();
            return;
        }
        openhumanturn(player);
        gametimer.stop();
    } else {
        startcomputerturn(player);
    }
}

// After a move: the other side's turn, or the end of the game, which
// the game's result tells. The winner keeps the turn.
void turncontroller::passturn()
{
    gamestate &state = model.state();
    const outcome end = state.game.result();
    if (!end.over()) {
        state.moved = false;
        if (state.game.players() > 2)
            window.showplaces(state.game.placedseats(), false);
        return;
    }
    gametimer.stop();
    state.gameinprogress = false;
    if (state.game.players() > 2) {
        // The places decide it; the first is the winner.
        const int first = end.places.empty() ? end.winner : end.places.front();
        window.setgamestate(formatted(tr("Player %d wins !!"), playernumber(first)));
        window.showplaces(end.places, true);
        return;
    }
    // A filled goal is the classic win; the other ends say how they came.
    const QString ending = endingtext(end, state.game);
    const gameresult result = end.winner < 0    ? gameresult::draw
                              : end.winner == 0 ? gameresult::player1won
                                                : gameresult::player2won;
    if (ending.isEmpty())
        window.setgamestate(end.winner == 0 ? tr("Player 1 Wins !!") : tr("Player 2 wins !!"));
    else
        window.setgamestate(ending);
    window.showresult(result, ending);
}

QString turncontroller::endingtext(const outcome &end, const game &g)
{
    switch (end.how) {
    case ending::antiblock:
        return formatted(tr("Player %d wins: its goal is full (anti-block)"), playernumber(end.winner));
    case ending::equalturns:
        return tr("Draw: both sides filled their goals on equal turns");
    case ending::repetition:
        return tr("Draw: the same position came a third time");
    case ending::movelimit:
        return formatted(tr("Draw: the limit of %d moves is reached"), g.rules().maxplies);
    case ending::nomoves:
        return formatted(tr("Draw: Player %d cannot move"), playernumber(g.currentplayer()));
    case ending::filled:
    case ending::none:
        break;
    }
    return {};
}

// The search starts on a copy of the game; the turn goes on in
// searchanswered.
void turncontroller::startcomputerturn(int player)
{
    gamestate &state = model.state();
    state.computerpiece = state.letterof(player);
    gametimer.stop();
    window.setstatus(formatted(tr("Computer Player %d Thinking"), playernumber(player)));
    boxshown = false;
    waiting.reset();
    before = model.record(clicks, window.statstexts());
    current = phase::thinking;
    const playersettings settings = seatplayer(model.settings, player, state.game.players());
    computer.think(state.game, settings, limitsof(settings, gamemillis), model.randomgen);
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

// The move goes into the game, then blinks; it is counted once the blink
// has ended. No move is a pass.
void turncontroller::playanswer(const thought &answer)
{
    gamestate &state = model.state();
    model.randomgen = answer.gen;
    const piecemove m = playable(state.game, answer.result);
    playcomputermove(state, m, answer.result.nodes);
    if (m.from < 0) {
        endcomputerturn(false);
        return;
    }
    movetime = answer.movetime;
    current = phase::blinking;
    blink.start(state.movefrom, state.moveto);
}

void turncontroller::blinkfinished()
{
    if (current != phase::blinking)
        return;
    gamestate &state = model.state();
    countcomputermove(state, movetime);
    const int k = state.seatof(state.computerpiece);
    window.showstats(state.computerpiece, state.nodes, state.totalnodes[k], state.movecount[k], state.movetime,
                     state.totaltime[k]);
    model.computermoved(before);
    emit computermoved(state.currentplayer());
    endcomputerturn(true);
}

void turncontroller::endcomputerturn(bool moved)
{
    current = phase::idle;
    const int player = model.state().currentplayer();
    window.setstatus(formatted(moved ? tr("Computer Player %d Moved") : tr("Computer Player %d cannot move"),
                               playernumber(player)));
    clicks.humanmoved = false;
    window.paintboard();
    gametimer.start();
    passturn();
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
    auto *box = new TMessageBox(window.boxparent(), "cc", tr("Movegen overflow"),
                                QMessageBox::Ok | QMessageBox::Cancel);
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

// Ends an open human turn: marks gone, no choice taken until the next one.
void turncontroller::endhumanturn()
{
    view.clearmarks();
    view.clearhint();
    clicks = {};
    model.state().humanpiece = 0;
}

// Opens a human turn for player: the board takes that side's choices.
void turncontroller::openhumanturn(int player)
{
    clicks.acceptclicks = true;
    model.state().humanpiece = model.state().letterof(player);
    window.setstatus(formatted(tr("Player %d First Move"), playernumber(player)));
    model.beginturn(clicks, window.statstexts());
}

// The keys act only where a person waits on the board: never during a
// computer turn (its search, its box, its blink), a hint, a dialog or
// before the tick that opens the turn.
bool turncontroller::keysignored() const
{
    return current != phase::idle || closing || gametimer.isActive() || QApplication::activeModalWidget() != nullptr;
}

void turncontroller::undo()
{
    if (keysignored())
        return;
    const gamestate &state = model.state();
    const bool turnopen = state.gameinprogress && clicks.acceptclicks;
    bool person = false;
    for (int seat = 0; seat < state.game.players(); seat++)
        person = person || !model.settings.computerplays(seat);
    const bool won = !state.gameinprogress && person;
    if (!turnopen && !won)
        return;
    const bool wasover = !state.gameinprogress;
    const std::optional<turnrecord> turn = model.undo();
    if (!turn)
        return;
    clicks = turn->clicks;
    clicks.pieceselected = false;
    clicks.humanmoved = false;
    view.clearmarks();
    view.clearhint();
    window.setstatstexts(turn->stats);
    if (wasover) {
        window.setgamestate(model.state().paused ? tr("Game Paused") : tr("Game in Progress : Yes"));
        window.showresult(gameresult::inprogress);
    }
    if (model.state().game.players() > 2)
        window.showplaces(model.state().game.placedseats(), false);
    window.paintboard();
    openhumanturn(model.state().currentplayer());
}

void turncontroller::hint()
{
    if (keysignored() || !model.state().gameinprogress || !clicks.acceptclicks)
        return;
    // H again takes it away.
    if (view.clearhint()) {
        window.paintboard();
        return;
    }
    current = phase::hintthinking;
    model.hint();
}

// The hint stays on the board until the human acts: a choice of a hole, a
// key of keyboard play, a take-back, Start, or H again.
void turncontroller::hinted(int from, int to)
{
    if (current != phase::hintthinking)
        return;
    current = phase::idle;
    if (from >= 0)
        view.sethint(from, to);
    window.paintboard();
}

void turncontroller::dismisshint()
{
    if (view.clearhint())
        window.paintboard();
}

// Drops whatever a turn or a hint is busy with: the search stops at once,
// its box closes, the blink stops, and nothing of it reaches the game.
void turncontroller::stopeverything()
{
    current = phase::idle;
    computer.cancel();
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
    gametimer.stop();
    view.clearmarks();
    view.clearhint();
    // A new game shows no cursor until its first key of keyboard play.
    view.setcursor(-1);
    clicks = {};
    model.newgame();
    boxessilenced = false;
    window.paintboard();
    window.setgamestate(tr("Game in Progress : Yes"));
    window.showresult(gameresult::inprogress);
    window.showseats(model.state().game.players());
    gametimer.start();
    window.showplayers(model.settings);
}

void turncontroller::pause()
{
    gamestate &state = model.state();
    if (!state.gameinprogress)
        return;
    state.paused = !state.paused;
    window.setgamestate(state.paused ? tr("Game Paused") : tr("Game in Progress : Yes"));
}

void turncontroller::settingschanged()
{
    if (clicks.acceptclicks && model.settings.computerplays(model.state().currentplayer())) {
        // A hint for the human who is no longer there is dropped.
        if (current == phase::hintthinking)
            stopeverything();
        endhumanturn();
        window.paintboard();
        gametimer.start();
    }
}

// Shows the cursor if it is hidden: on the picked-up piece, else on the
// mover's piece nearest the middle of the board. False when it was shown
// already.
bool turncontroller::showcursor()
{
    if (view.cursor() >= 0)
        return false;
    const gamestate &state = model.state();
    int cell = -1;
    if (clicks.pieceselected) {
        cell = clicks.fromcell;
    } else {
        int cx, cy;
        cellxy(boardsize / 2, cx, cy);
        int nearest = -1;
        for (int i = 0; i < boardsize; i++) {
            if (state.cells()[i] != state.humanpiece)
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
    if (keysignored() || !clicks.acceptclicks)
        return;
    view.clearhint();
    if (!showcursor())
        view.setcursor(boardview::nexthole(view.cursor(), key));
    window.paintboard();
    window.cursormoved(view.cursor());
}

// Space or Enter: the first shows the cursor, the next ones choose its hole.
void turncontroller::choose()
{
    if (keysignored() || !clicks.acceptclicks)
        return;
    if (showcursor()) {
        view.clearhint();
        window.paintboard();
        window.cursormoved(view.cursor());
        return;
    }
    choosehole(view.cursor());
}

// Escape: puts a picked-up piece back, and takes a hint away.
void turncontroller::putback()
{
    if (keysignored() || !clicks.acceptclicks)
        return;
    if (!clicks.pieceselected) {
        dismisshint();
        return;
    }
    view.clearhint();
    const bool cursorshown = showcursor();
    view.clearmarks();
    clicks.pieceselected = false;
    clicks.fromcell = -1;
    clicks.selectedcell = -1;
    window.setstatus(formatted(tr("Player %d First Move"), playernumber(model.state().currentplayer())));
    window.paintboard();
    if (cursorshown)
        window.cursormoved(view.cursor());
}

void turncontroller::close()
{
    closing = true;
    gametimer.stop();
    stopeverything();
}

char turncontroller::shownat(int cell) const
{
    return view.marked(cell) ? 'm' : model.state().cells()[cell];
}

int turncontroller::playercount() const
{
    return model.state().game.players();
}

int turncontroller::cursorcell() const
{
    return view.cursor();
}

int turncontroller::pickedup() const
{
    return clicks.pieceselected ? clicks.fromcell : -1;
}
