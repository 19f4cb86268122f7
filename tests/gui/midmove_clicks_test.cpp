// What the game does where a click lands at an awkward moment: Start or a
// close during a computer move, Start during a human turn or a pause, a
// player switched to the computer during its turn, clicks after a completed
// move, blink counts that would never end, and a mover without a move.
#include <cstdlib>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Main.h"
#include "blink.h"
#include "board.h"
#include "bounds.h"
#include "comment.h"
#include "config.h"
#include "driver.h"
#include "guitest.h"
#include "search.h"
#include "state.h"
#include "turns.h"

namespace {

// Player 1 has no move that passes "Optimize Movegen": nine of its pieces
// fill its goal camp with one red piece at the tip, the tenth can only step
// back.
QString blockedboard()
{
    QString board = initialboard();
    board.replace('o', 'c').replace('r', 'c');
    for (int i : topcamp)
        board[i] = 'o';
    board[4] = 'r';
    board[68] = 'o';
    for (int i : {69, 70, 212, 213, 214, 215, 216, 230, 231})
        board[i] = 'r';
    return board;
}

// Runs action inside the event loop at the first dispatch that finds when()
// true. Each dispatch of the game handles the posted event once and posts it
// again, so it reaches the dispatches inside a tick too.
class atdispatch : public QObject {
public:
    atdispatch(std::function<bool()> when, std::function<void()> action)
        : when(std::move(when)), action(std::move(action))
    {
        post();
    }
    bool done = false;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        if (when()) {
            done = true;
            action();
        } else {
            post();
        }
        return true;
    }

private:
    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    std::function<bool()> when;
    std::function<void()> action;
};

// What each tick of blinktimer showed: "black" or "white" rings, or "stop".
// A blink that would go on past the limit is stopped by force and shows as
// "stuck", so that a fault fails the test instead of hanging it.
class blinkwatch : public QObject {
public:
    explicit blinkwatch(int limit = 12)
    {
        connect(cc->blinktimer, &QTimer::timeout, this, [this, limit] {
            if (!cc->blinktimer->isActive()) {
                seen << "stop";
            } else if (seen.size() >= limit) {
                seen << "stuck";
                cc->blinktimer->stop();
            } else {
                seen << (discoutline(live().moveto) == black ? "black" : "white");
            }
            if (onfirst && seen.size() == 1)
                onfirst();
        });
    }
    QStringList seen;
    std::function<void()> onfirst;
};

// Player 1 the computer at one ply, Player 2 a human; quick blinks.
void computerfirst()
{
    playertype[0] = 1;
    playertype[1] = 0;
    plies[0] = 1;
    cc->blinktimer->setInterval(2);
}

// Checks a fresh game whose first turn, Player 1's, is a human's.
void expectcleangame()
{
    QTRY_COMPARE(status(), QString("Player 1 First Move"));
    QCOMPARE(boardtext(), initialboard());
    QCOMPARE(live().currentplayer, 0);
    QCOMPARE(live().movecount[0] + live().movecount[1] + live().totalnodes[0] + live().totalnodes[1], 0);
    QCOMPARE(live().totaltime[0] + live().totaltime[1] + live().movetime + live().nodes, 0);
    QVERIFY(!cc->blinktimer->isActive());
    QVERIFY(live().gameinprogress);
}

// Configure: Player 1 becomes the computer, both players search one ply.
void player1tothecomputer()
{
    onmodal([](QWidget *) {
        ConfigDlg->ui->player1->setCurrentIndex(1);
        ConfigDlg->ui->plies1->setText("1");
        ConfigDlg->ui->plies2->setText("1");
        ConfigDlg->ui->OKBtn->click();
    });
    cc->ui->btnConfigure->click();
}

// Two humans; the game paused during Player 1's turn, which then moves 230
// to 212.
void pausedhumanmove()
{
    playertype[1] = 0;
    cc->ui->startbtn->click();
    QTRY_VERIFY(live().acceptclicks);
    cc->ui->pausebtn->click();
    clickcell(230);
    clickcell(212);
}

// Counts the positions where the searches met the limit of successors, and
// the boxes that show them; every box is answered with the given button,
// or handed to onbox when that is set.
class overflowwatch : public QObject {
public:
    explicit overflowwatch(QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        connect(cc->turns, &turncontroller::searched, this,
                [this](nodecount overflows) { errors += overflows; });
        arm(answer);
    }
    nodecount errors = 0;
    QList<int> boxesatmove; // for each box, Player 1's moves done before it
    std::function<void(QMessageBox *)> onbox;

private:
    void arm(QMessageBox::StandardButton answer)
    {
        onmodal([this, answer](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QCOMPARE(box->text(), QString("Movegen overflow"));
            QCOMPARE(box->windowTitle(), QString("cc"));
            // In the windows' font, centred over the main window.
            QCOMPARE(QFontInfo(box->font()).family(), QString("Liberation Sans"));
            const QPoint centre = cc->frameGeometry().center(), at = box->frameGeometry().center();
            QVERIFY2(std::abs(at.x() - centre.x()) <= 3 && std::abs(at.y() - centre.y()) <= 3,
                     qPrintable(QString("box centred at %1,%2, the window at %3,%4")
                                    .arg(at.x()).arg(at.y()).arg(centre.x()).arg(centre.y())));
            boxesatmove << live().movecount[0];
            if (onbox)
                onbox(box);
            else
                box->button(answer)->click();
            arm(answer);
        });
    }
};

// Player 1 the computer without "Optimize Movegen" on a board where its
// searches meet positions with more than 100 moves; Player 2 plays at random
// and never searches. Player 1 hands its turns to a human after `moves`.
void overflowinggame(int moves)
{
    static int handover;
    handover = moves;
    playertype[0] = playertype[1] = 1;
    heuristic[1] = 0;
    optmovegen[0] = false;
    plies[0] = 3; // overflowing positions below the root too
    fasttimers();
    static QMetaObject::Connection handing;
    QObject::disconnect(handing);
    handing = QObject::connect(cc->turns, &turncontroller::computermoved, cc, [](int player) {
        if (player == 0 && live().movecount[0] == handover)
            playertype[0] = 0;
    });
    cc->ui->startbtn->click();
    setboard(overflowboard);
}

// Runs the application's event loop as the program does, until something
// quits it; gives up with 99 after 20 s.
int runprogram()
{
    QTimer::singleShot(20000, cc, [] { QCoreApplication::exit(99); });
    return QApplication::exec();
}

// No tick comes any more, once whatever was queued or due has run.
void expectnomoreticks()
{
    tickcounter ticks;
    settle();
    QCOMPARE(ticks.count, 0);
}

} // namespace

class MidmoveClicksTest : public QObject {
    Q_OBJECT
private slots:
    void init() { openwindows(); }
    void cleanup() { closewindows(); }

    // Start while the status reads "Thinking": no move is made on the new board.
    void startwhilethinking()
    {
        computerfirst();
        // Long enough to be still thinking when Start comes.
        plies[0] = 8;
        optmovegen[0] = sortmoves[0] = bestmovefirst[0] = false;
        atdispatch start(
            [] {
                return status() == "Computer Player 1 Thinking" &&
                       cc->turns->now() == turncontroller::phase::thinking;
            },
            [] {
                playertype[0] = 0;
                cc->ui->startbtn->click();
            });
        cc->ui->startbtn->click();
        QTRY_VERIFY(start.done);
        expectcleangame();
    }

    // Start inside a "Movegen overflow" box: the search of the old position
    // ends, and nothing of it reaches the new game.
    void startinsidemovegenoverflowbox()
    {
        computerfirst();
        optmovegen[0] = false;
        int boxes = 0;
        onmodal([&boxes](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            boxes++;
            QCOMPARE(box->text(), QString("Movegen overflow"));
            QCOMPARE(box->windowTitle(), QString("cc"));
            playertype[0] = 0;
            cc->ui->startbtn->click();
            box->button(QMessageBox::Ok)->click();
        });
        cc->ui->startbtn->click();
        setboard(overflowboard);
        QTRY_COMPARE(boxes, 1);
        expectcleangame();
    }

    // A search that meets the limit at many positions shows one box per
    // computer move, however many positions overflow.
    void overflowboxoncepermove()
    {
        overflowwatch watch;
        overflowinggame(2);
        QTRY_COMPARE(status(), QString("Player 1 First Move"));
        QCOMPARE(live().movecount[0], 2);
        QCOMPARE(watch.boxesatmove, QList<int>({0, 1}));
        QVERIFY2(watch.errors > 2, qPrintable(QString::number(watch.errors)));
    }

    // Cancel: no more boxes in this game, though its searches still meet
    // the limit; the next game shows them again.
    void overflowboxcancelledforthegame()
    {
        overflowwatch watch(QMessageBox::Cancel);
        overflowinggame(2);
        QTRY_COMPARE(status(), QString("Player 1 First Move"));
        QCOMPARE(watch.boxesatmove, QList<int>({0}));
        const nodecount errors = watch.errors;

        overflowinggame(1);
        QTRY_COMPARE(live().movecount[0], 1);
        QTRY_COMPARE(status(), QString("Player 1 First Move"));
        QCOMPARE(watch.boxesatmove, QList<int>({0, 0}));
        QVERIFY(watch.errors > errors);
    }

    // The box blocks no window: the main window's Start, clicked as a user
    // clicks it, ends the box and the old game's move.
    void mainwindowanswerswhileoverflowboxisup()
    {
        overflowwatch watch;
        bool boxstayed = false;
        watch.onbox = [&boxstayed](QMessageBox *shown) {
            playertype[0] = 0;
            // The box goes once answered.
            const QPointer<QMessageBox> box(shown);
            // Through the window, where input to a blocked window is dropped.
            QTest::mouseClick(cc->windowHandle(), Qt::LeftButton, {},
                              cc->ui->startbtn->mapTo(cc, cc->ui->startbtn->rect().center()));
            boxstayed = box && box->isVisible();
            if (boxstayed)
                box->button(QMessageBox::Ok)->click();
        };
        overflowinggame(1);
        expectcleangame();
        QVERIFY(!boxstayed);
        QCOMPARE(watch.boxesatmove, QList<int>({0}));
    }

    // A huge count typed into the dialog: the move still ends and the human
    // gets the turn.
    void hugeblinkcountfromthedialog()
    {
        computerfirst();
        onmodal([](QWidget *) {
            ConfigDlg->ui->noofblinks->setText("99999999999");
            ConfigDlg->ui->OKBtn->click();
        });
        cc->ui->btnConfigure->click();
        blinkwatch watch(2 * maxblinks + 2);
        cc->ui->startbtn->click();
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        QCOMPARE(watch.seen.size(), 2 * maxblinks + 1);
        QCOMPARE(watch.seen.last(), QString("stop"));
    }

    // Start while the move blinks: the blink stops, nothing is counted, and
    // the new game begins with Player 1; the next blink is a whole one.
    void startwhileblinking()
    {
        computerfirst();
        blinkwatch watch;
        watch.onfirst = [] {
            playertype[0] = 0;
            cc->ui->startbtn->click();
        };
        cc->ui->startbtn->click();
        expectcleangame();
        QCOMPARE(watch.seen, QStringList({"black"}));
        QCOMPARE(commentarydlg->ui->noofnodes1label->text(), QString("No. of nodes :"));

        // Player 1 the computer again: its blink starts from the beginning.
        watch.onfirst = nullptr;
        watch.seen.clear();
        playertype[0] = 1;
        cc->ui->startbtn->click();
        QTRY_COMPARE(live().movecount[0], 1);
        QCOMPARE(watch.seen, QStringList({"black", "white", "stop"}));
    }

    // Start during Player 2's human turn: its clicks are not taken on the new
    // board before a human turn of the new game opens.
    void startendsanopenhumanturn()
    {
        playertype[1] = 0;
        cc->ui->startbtn->click();
        QTRY_VERIFY(live().acceptclicks);
        clickcell(230);
        clickcell(212);
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        clickcell(55);
        QVERIFY(live().pieceselected);

        cc->ui->startbtn->click();
        clickcell(56);
        QVERIFY(!live().pieceselected);
        QCOMPARE(live().selectedcell, -1);
        QCOMPARE(boardtext(), initialboard());
        QTRY_COMPARE(status(), QString("Player 1 First Move"));
        QCOMPARE(live().humanpiece, 'o');
    }

    // Start while paused: the new game is not paused.
    void startwhilepaused()
    {
        cc->ui->startbtn->click();
        QTRY_VERIFY(live().acceptclicks);
        cc->ui->pausebtn->click();
        QCOMPARE(cc->ui->gameinprogresslabel->text(), QString("Game Paused"));
        cc->ui->startbtn->click();
        QCOMPARE(cc->ui->gameinprogresslabel->text(), QString("Game in Progress : Yes"));
        QVERIFY(!live().paused);
        // The first tick of the new game opens Player 1's turn and stops the timer.
        QTRY_VERIFY(!cc->gametimer->isActive());
        QVERIFY(live().acceptclicks);
        QCOMPARE(status(), QString("Player 1 First Move"));
    }

    // A close right after the tick that began a computer turn: its search
    // stops and no move is played.
    void closeafterthefirsttick()
    {
        computerfirst();
        tickcounter ticks;
        atdispatch close([&ticks] { return ticks.count > 0; }, [] { cc->close(); });
        cc->ui->startbtn->click();
        QTRY_VERIFY(close.done);
        QVERIFY(!cc->isVisible());
        QVERIFY(!cc->gametimer->isActive());
        QCOMPARE(cc->turns->now(), turncontroller::phase::idle);
        QCOMPARE(live().movecount[0], 0);
        QCOMPARE(status(), QString("Computer Player 1 Thinking"));
        QCOMPARE(boardtext(), initialboard());
        expectnomoreticks();
    }

    // Player 1 made the computer while its human turn waits, with a piece
    // picked up: the marks go, clicks are refused, the computer plays that
    // turn, and then Player 2 moves.
    void humanturnhandedtothecomputer()
    {
        cc->blinktimer->setInterval(2);
        cc->ui->startbtn->click();
        QTRY_VERIFY(live().acceptclicks);
        clickcell(232);
        QVERIFY(live().pieceselected);
        player1tothecomputer();
        QCOMPARE(boardtext().count('m'), 0);
        QVERIFY(!live().acceptclicks && !live().pieceselected);
        clickcell(233);
        QVERIFY(!live().pieceselected);

        QTRY_COMPARE(live().movecount[1], 1);
        QCOMPARE(live().movecount[0], 1);
        QCOMPARE(live().cells[214], 'o'); // the computer's jump 248 to 214
        QCOMPARE(live().cells[232], 'o');
    }

    // A move completed before the switch is still that human's move: the
    // side does not move a second time as the computer.
    void completedmovestaysthehumans()
    {
        pausedhumanmove();
        player1tothecomputer();
        cc->ui->pausebtn->click();
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        QCOMPARE(live().movecount[0], 0);
        QCOMPARE(live().cells[212], 'o');
        QCOMPARE(boardtext().count('o'), 10);
        QCOMPARE(live().cells[248], 'o');
    }

    // A completed move takes no further click, paused or not.
    void noclickafteracompletedmove()
    {
        pausedhumanmove();
        QCOMPARE(status(), QString("Player 1 move over"));
        const QString board = boardtext();
        clickcell(231);
        clickcell(213);
        QVERIFY(!live().pieceselected);
        QCOMPARE(boardtext(), board);

        cc->ui->pausebtn->click();
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        clickcell(55);
        clickcell(72);
        QCOMPARE(live().cells[72], 'r');
        clickcell(56); // at once, before the tick that hands the move over
        QVERIFY(!live().pieceselected);
        QTRY_COMPARE(status(), QString("Player 1 First Move"));
    }

    void blinksthatwouldneverend_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("loweredto"); // -1: not lowered
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("negative") << -1 << -1 << QStringList{"stop"};
        QTest::newRow("very negative") << INT_MIN << -1 << QStringList{"stop"};
        QTest::newRow("lowered mid-blink")
            << 3 << 1 << QStringList{"black", "white", "black", "stop"};
        QTest::newRow("lowered to 0") << 2 << 0 << QStringList{"black", "stop"};
    }

    void blinksthatwouldneverend()
    {
        QFETCH(int, count);
        QFETCH(int, loweredto);
        QFETCH(QStringList, seen);
        computerfirst();
        blinks = count;
        blinkwatch watch;
        if (loweredto >= 0)
            connect(cc->blinktimer, &QTimer::timeout, cc, [&watch, loweredto] {
                if (watch.seen.size() == loweredto * 2 + 1)
                    blinks = loweredto;
            });
        cc->ui->startbtn->click();
        QTRY_COMPARE(live().movecount[0], 1);
        QCOMPARE(watch.seen, seen);
        QCOMPARE(cc->blink->blinkcount, 0);
    }

    // No move that passes the filters: the board stays as it was, nothing is
    // blinked or counted, the status says so and the turn passes.
    void moverwithoutamove()
    {
        computerfirst();
        const QString blocked = blockedboard();
        statuslog log;
        blinkwatch watch;
        cc->ui->startbtn->click();
        setboard(qPrintable(blocked));
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        QCOMPARE(log.seen(), QStringList({"Turn : Player", "Computer Player 1 cannot move",
                                          "Player 2 First Move"}));
        QCOMPARE(boardtext(), blocked);
        QCOMPARE(live().movecount[0], 0);
        QVERIFY(watch.seen.isEmpty());
        QCOMPARE(live().currentplayer, 1);
        QVERIFY(live().gameinprogress);
    }

    // Closing while the move blinks: the program's event loop ends at once,
    // the move is not counted, and no further turn is played.
    void closewhileblinking()
    {
        computerfirst();
        blinkwatch watch;
        watch.onfirst = [] { cc->close(); };
        QTimer::singleShot(0, cc, [] { cc->ui->startbtn->click(); });
        QCOMPARE(runprogram(), 0);
        QVERIFY(!cc->isVisible() && !commentarydlg->isVisible());
        QVERIFY(!cc->gametimer->isActive() && !cc->blinktimer->isActive());
        QCOMPARE(watch.seen, QStringList({"black"}));
        QCOMPARE(live().movecount[0], 0);
        expectnomoreticks();
    }

    // Closing inside a "Movegen overflow" box: the box goes with the window,
    // no other box of that search appears, the event loop ends at once, the
    // search is over, and no further turn is played.
    void closeinsidemovegenoverflowbox()
    {
        computerfirst();
        optmovegen[0] = false;
        plies[0] = 3; // overflowing positions below the root too
        int boxes = 0;
        bool boxstayed = false;
        std::function<void(QWidget *)> answer = [&](QWidget *modal) {
            if (++boxes == 1) {
                cc->close();
                boxstayed = modal->isVisible();
            }
            if (modal->isVisible())
                modal->close();
            onmodal(answer);
        };
        onmodal(answer);
        QTimer::singleShot(0, cc, [] {
            cc->ui->startbtn->click();
            setboard(overflowboard);
        });
        QCOMPARE(runprogram(), 0);
        QVERIFY(!boxstayed);
        QCOMPARE(boxes, 1);
        QVERIFY(!cc->isVisible());
        QVERIFY(!cc->gametimer->isActive());
        QCOMPARE(live().movecount[0], 0);
        expectnomoreticks();
    }
};

QTEST_MAIN(MidmoveClicksTest)
#include "midmove_clicks_test.moc"
