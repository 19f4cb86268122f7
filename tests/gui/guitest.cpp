/*
 * Implements the GUI test fixture declared in guitest.h. openwindows builds a fresh gamewindows,
 * optionally handing it a fakethinker, and caches raw pointers to its four windows; closewindows
 * clears those pointers and then destroys the windows. The remaining helpers all go through cc,
 * reading or changing its model's settings and game state or reading pixels of the board picture.
 * fakethinker records each think request and answers it through its answered signal, either on
 * command or, with autoanswer, from a queued call. statuslog, tickcounter and blinklog watch the
 * main window's timers to record what each tick showed.
 */
#include "guitest.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <QAbstractButton>
#include <QLabel>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "blink.h"
#include "board.h"
#include "boardgeometry.h"
#include "boardview.h"
#include "gamemodel.h"

playersettings settingsfrom(std::string_view notation)
{
    std::string error;
    // parseplayer fills error when it rejects the notation, and that text is what qFatal reports.
    const std::optional<playersettings> settings = parseplayer(notation, error);
    if (!settings)
        qFatal("%s", error.c_str());
    return *settings;
}

void fakethinker::think(const game &g, const playersettings &s, const searchlimits &l, const std::mt19937 &r)
{
    thinks++;
    asked = g;
    settings = s;
    limits = l;
    gen = r;
    busy = true;
    if (autoanswer) {
        // The queued lambda checks this request number, so a cancel or a newer think made before
        // the event loop runs turns the pending automatic answer into a no-op.
        const int request = thinks;
        QMetaObject::invokeMethod(
            this,
            [this, request] {
                if (busy && thinks == request)
                    answerasplayer();
            },
            Qt::QueuedConnection);
    }
}

void fakethinker::cancel()
{
    cancels++;
    busy = false;
}

void fakethinker::answerasplayer(int movetime)
{
    if (!busy)
        qFatal("fakethinker: no request to answer");
    // The search uses only the request's depth and node limits and a stop flag that is always
    // false, so it runs to completion and gives the same result on every machine.
    const std::unique_ptr<player> p = makeplayer(settings);
    nodecount overflows = 0;
    p->overflowed = [&overflows](const char *) { overflows++; };
    const std::atomic<bool> never{false};
    // The search draws from a copy, so the stored gen stays as the request gave it, while the
    // thought carries the generator as the search left it.
    std::mt19937 drawn = gen;
    const choice c = p->choose(asked, {.depth = limits.depth, .nodes = limits.nodes}, drawn, never);
    // overflowed goes out before answered, while busy is still true; overflow() emits nothing once
    // busy is false.
    if (overflows > 0)
        overflow();
    thought t{c, movetime, drawn};
    // busy is cleared before the emit, so a think started from a slot of answered leaves busy true
    // instead of being reset afterwards.
    busy = false;
    emit answered(t);
}

void fakethinker::answer(const choice &c, int movetime)
{
    if (!busy)
        qFatal("fakethinker: no request to answer");
    busy = false;
    // Unlike answerasplayer, the generator sent back is the request's own, since nothing was drawn
    // from it.
    emit answered({c, movetime, gen});
}

void fakethinker::overflow()
{
    if (busy)
        emit overflowed();
}

guitest::~guitest() = default;

void guitest::openwindows(thinking how)
{
    setupapplication();
    // In searching mode made stays null and fake ends up null; otherwise fake points into the
    // thinker that is moved into gamewindows and stays valid only until closewindows.
    std::unique_ptr<fakethinker> made;
    if (how == thinking::fake)
        made = std::make_unique<fakethinker>();
    fake = made.get();
    windows = std::make_unique<gamewindows>(translation, std::move(made));
    cc = windows->cc.get();
    ConfigDlg = windows->ConfigDlg.get();
    commentarydlg = windows->commentarydlg.get();
    AboutDlg = windows->AboutDlg.get();
    cc->show();
    if (!QTest::qWaitForWindowExposed(cc))
        qFatal("main window not exposed");
}

void guitest::openactivewindows(thinking how)
{
    openwindows(how);
    cc->activateWindow();
    if (!QTest::qWaitForWindowActive(cc))
        qFatal("main window not active");
}

void guitest::closewindows()
{
    // The cached pointers are cleared before the windows are destroyed, so none of them is left
    // pointing at a deleted window.
    cc = nullptr;
    ConfigDlg = nullptr;
    commentarydlg = nullptr;
    AboutDlg = nullptr;
    fake = nullptr;
    windows.reset();
}

gamesettings &guitest::settings()
{
    return cc->model->settings;
}

void guitest::computer(int p, std::string_view notation)
{
    settings().playertype[p] = 1;
    settings().players[p] = settingsfrom(notation);
}

void guitest::human(int p)
{
    settings().playertype[p] = 0;
}

gamestate &guitest::live()
{
    return cc->model->state();
}

clickstate &guitest::clicks()
{
    return cc->turns->clicks;
}

void guitest::computerfirst()
{
    // playertype 1 marks a computer player, as in computer(); Player 1 searches as "H4:1" and
    // Player 2's settings are parsed but unused while it is human.
    settings() = {.playertype = {1, 0}, .players = {settingsfrom("H4:1"), settingsfrom("H4")}};
    cc->blinktimer->setInterval(2);
}

void guitest::expectcleangame()
{
    QTRY_COMPARE(status(), QString("Player 1 First Move"));
    QCOMPARE(boardtext(), initialboard());
    QCOMPARE(live().currentplayer(), 0);
    QCOMPARE(live().movecount[0] + live().movecount[1] + live().totalnodes[0] + live().totalnodes[1], 0);
    QCOMPARE(live().totaltime[0] + live().totaltime[1] + live().movetime + live().nodes, 0);
    QVERIFY(!cc->blinktimer->isActive());
    QVERIFY(live().gameinprogress);
}

void guitest::starthumangame()
{
    cc->ui->startbtn->click();
    QTRY_COMPARE(status(), QString("Player 1 First Move"));
}

void guitest::fasttimers()
{
    cc->gametimer->setInterval(1);
    cc->blinktimer->setInterval(1);
    settings().blinks = 0;
}

void guitest::settle()
{
    QTimer later;
    // With fasttimers both intervals are 1, so the timer ticks every 1 ms and waits at least 3 ms;
    // with a blink interval of 2 it waits at least 6 ms, under a 60 s cap.
    later.setInterval(std::max(cc->gametimer->interval(), cc->blinktimer->interval()));
    later.setTimerType(Qt::PreciseTimer);
    int fired = 0;
    QObject::connect(&later, &QTimer::timeout, [&fired] { fired++; });
    later.start();
    QTRY_VERIFY_WITH_TIMEOUT(fired >= 3, 60000);
}

QString guitest::status()
{
    return cc->ui->statuslabel->text();
}

QPoint guitest::boxcentre(int index)
{
    int x, y;
    cellxy(index, x, y);
    return {x + 6, y + 6};
}

void guitest::clickboard(QPoint at, int button)
{
    // 1 is left, 2 is right, and any other value is middle.
    const Qt::MouseButton b = button == 1   ? Qt::LeftButton
                              : button == 2 ? Qt::RightButton
                                            : Qt::MiddleButton;
    QTest::mouseClick(cc->ui->board, b, Qt::NoModifier, at);
}

void guitest::clickcell(int index, int button)
{
    clickboard(boxcentre(index), button);
}

QRgb guitest::boardpixel(int x, int y)
{
    return cc->ui->board->picture.pixel(x, y);
}

QRgb guitest::discfill(int index)
{
    int x, y;
    cellxy(index, x, y);
    return boardpixel(x + 5, y + 5);
}

QRgb guitest::discoutline(int index)
{
    int x, y;
    cellxy(index, x, y);
    return boardpixel(x + 5, y - 2);
}

int guitest::pixelsnear(int cell, QRgb colour, double distance)
{
    const QImage &picture = cc->ui->board->picture;
    const qreal scale = picture.devicePixelRatio();
    int x, y;
    cellxy(cell, x, y);
    // Everything is scaled into device pixels; at scale 2 with a cell at x = 100 and a distance of
    // 11.5, the centre is at 212 and the reach is 23.
    const double cx = (x + 6) * scale, cy = (y + 6) * scale, reach = distance * scale;
    int count = 0;
    for (int j = int(cy - reach); j <= int(cy + reach); j++)
        for (int i = int(cx - reach); i <= int(cx + reach); i++) {
            // Each pixel is measured from its own centre (+0.5), and valid() skips positions that
            // fall outside the picture near its border.
            const double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
            if (dx * dx + dy * dy <= reach * reach && picture.valid(i, j) && picture.pixel(i, j) == colour)
                count++;
        }
    return count;
}

QList<int> guitest::hintedcells()
{
    // Inside the amber's outer edge, where another cell's ring cannot reach.
    QList<int> cells;
    for (int i = 0; i < boardsize; i++)
        if (instar(i) && pixelsnear(i, boardview::hintcolour, 11.5) > 20)
            cells << i;
    return cells;
}

piecemove guitest::hintmove()
{
    const QList<int> cells = hintedcells();
    if (cells.size() != 2)
        return {};
    const char mover = sideletter(live().currentplayer());
    // Whichever of the two cells holds the mover's letter is the piece; if the first does not, it
    // is taken as the hole.
    return live().cells()[cells[0]] == mover ? piecemove{cells[0], cells[1]} : piecemove{cells[1], cells[0]};
}

QList<QRgb> guitest::coloursoutfrom(int cell, int dx, int dy)
{
    const QImage &picture = cc->ui->board->picture;
    const int scale = int(picture.devicePixelRatio());
    int x, y;
    cellxy(cell, x, y);
    // The device pixel just beside the centre on the side looked at.
    const int cx = (x + 6) * scale - (dx < 0 ? 1 : 0), cy = (y + 6) * scale - (dy < 0 ? 1 : 0);
    QList<QRgb> colours;
    // Only changes between neighbouring pixels add an entry, so a colour that comes back after a
    // different one is listed again.
    for (int k = 0; k < 14 * scale; k++) {
        const QRgb c = picture.pixel(cx + k * dx, cy + k * dy);
        if (colours.isEmpty() || colours.last() != c)
            colours << c;
    }
    return colours;
}

QStringList guitest::ringfaults(int cell, const QList<QRgb> &expected)
{
    QStringList faults;
    for (const auto &[dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const QList<QRgb> out = coloursoutfrom(cell, dx, dy);
        if (out == expected)
            continue;
        QStringList seen;
        for (QRgb c : out)
            seen << QString::number(c, 16);
        // Each colour is given in hex with its alpha, for example ff000000 for black.
        faults << QString("cell %1 towards %2,%3: %4").arg(cell).arg(dx).arg(dy).arg(seen.join(' '));
    }
    return faults;
}

void guitest::onmodal(std::function<void(QWidget *)> action)
{
    // Owned by the main window, so a box that never came does not outlive the test.
    auto *poll = new QTimer(cc);
    // poll is the context object, so the slot dies with it; stopping before deleteLater keeps
    // action from running twice if a tick is already queued.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            action(modal);
        }
    });
    poll->start(5);
}

void guitest::answermodal(const QString &button)
{
    onmodal([button](QWidget *modal) {
        for (QAbstractButton *b : modal->findChildren<QAbstractButton *>())
            if (b->text().remove('&') == button) {
                b->click();
                return;
            }
        qFatal("no button %s", qPrintable(button));
    });
}

char guitest::shown(int index)
{
    // A destination mark hides whatever letter the cell holds.
    return cc->view->marked(index) ? 'm' : live().cells()[index];
}

QString guitest::boardtext()
{
    QString text(boardsize, '0');
    for (int i = 0; i < boardsize; i++)
        text[i] = shown(i);
    return text;
}

QString guitest::initialboard()
{
    QString board(boardsize, '0');
    for (int i = 0; i < boardsize; i++)
        if (instar(i))
            board[i] = 'c';
    // Each camp has ten cells: topcamp gets 'r', bottomcamp gets 'o', and every other star cell
    // stays 'c'.
    for (int i = 0; i < 10; i++) {
        board[topcamp[i]] = 'r';
        board[bottomcamp[i]] = 'o';
    }
    return board;
}

void guitest::setboard(const char *letters)
{
    boardcells cells;
    // Exactly boardsize bytes are copied with no terminator check, so letters must hold at least
    // that many characters.
    std::memcpy(cells.data(), letters, boardsize);
    live().game = game(cells, live().game.currentplayer());
}

statuslog::statuslog(Tcc &main) : main(main)
{
    // Both filters return false, so each timer event still reaches the window's own handler after
    // the sample.
    main.gametimer->installEventFilter(this);
    main.blinktimer->installEventFilter(this);
}

void statuslog::sample()
{
    const QString text = main.ui->statuslabel->text();
    // Only a text that differs from the last one recorded is added, so a status repeated across
    // ticks appears once.
    if (texts.isEmpty() || texts.last() != text)
        texts << text;
}

QStringList statuslog::seen()
{
    sample();
    return texts;
}

bool statuslog::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Timer)
        sample();
    return false;
}

blinklog::blinklog(Tcc &main, int limit)
{
    // main is captured by reference, so the window must outlive this log for as long as blinktimer
    // can fire.
    connect(main.blinktimer, &QTimer::timeout, this, [this, &main, limit] {
        if (!main.blinktimer->isActive()) {
            seen << "stop";
        } else if (seen.size() >= limit) {
            seen << "stuck";
            main.blinktimer->stop();
        } else {
            int x, y;
            cellxy(main.model->state().moveto, x, y);
            // This reads the same pixel as discoutline: the top of the disc's outline at the last
            // move's destination.
            seen << (main.ui->board->picture.pixel(x + 5, y - 2) == black ? "black" : "white");
        }
        // onfirst runs once, right after the first entry, whichever of the three kinds that entry
        // is.
        if (onfirst && seen.size() == 1)
            onfirst();
    });
}

tickcounter::tickcounter(Tcc &main)
{
    main.gametimer->installEventFilter(this);
}

bool tickcounter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Timer)
        count++;
    return false;
}

const char overflowboard[] =
    "0000c000000000000"
    "0000cc00000000000"
    "0000ccc0000000000"
    "0000cocc000000000"
    "ccccooccccccc0000"
    "0cccccocrcccc0000"
    "00cccrcrcoccc0000"
    "000rcccrccccc0000"
    "0000cocrcrocc0000"
    "0000cocrcrcccc000"
    "0000ccococccccc00"
    "0000ccccccrccccc0"
    "0000ccccccccccccc"
    "000000000cccc0000"
    "0000000000ccc0000"
    "00000000000cc0000"
    "000000000000c0000";
// The string must hold exactly boardsize letters plus its terminator.
static_assert(sizeof overflowboard == boardsize + 1);
