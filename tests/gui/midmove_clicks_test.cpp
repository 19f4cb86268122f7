// What the game does where a click lands at an awkward moment, against a
// thinker that answers at once as the player would: a "Movegen overflow" box
// during a computer's turn, Start during a human turn or a pause, a player
// switched to the computer during its turn, clicks after a completed move,
// blink counts that would never end, and a mover without a move. (Start and
// the close box in each phase of a computer's turn: turn_controller_test.)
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

#include "blink.h"
#include "board.h"
#include "bounds.h"
#include "guitest.h"
#include "search.h"

class midmovefixture : public guitest {
protected:
    // Player 1 has no move that passes "Optimize Movegen": nine of its pieces
    // fill its goal camp with one red piece at the tip, the tenth can only
    // step back.
    static QString blockedboard()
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

    // Configure: Player 1 becomes the computer, both players search one ply.
    void player1tothecomputer()
    {
        onmodal([this](QWidget *) {
            ConfigDlg->ui->player1->setCurrentIndex(1);
            ConfigDlg->ui->plies1->setText("1");
            ConfigDlg->ui->plies2->setText("1");
            ConfigDlg->ui->OKBtn->click();
        });
        cc->ui->btnConfigure->click();
    }

    // Two humans; the game paused during Player 1's turn, which then moves
    // 230 to 212.
    void pausedhumanmove()
    {
        human(1);
        cc->ui->startbtn->click();
        QTRY_VERIFY(clicks().acceptclicks);
        cc->ui->pausebtn->click();
        clickcell(230);
        clickcell(212);
    }

    // Counts the positions where the searches met the limit of successors,
    // and the boxes that show them; every box is answered with the given
    // button, or handed to onbox when that is set.
    class overflowwatch : public QObject {
    public:
        explicit overflowwatch(midmovefixture &test, QMessageBox::StandardButton answer = QMessageBox::Ok)
            : test(test)
        {
            connect(test.cc->turns, &turncontroller::searched, this,
                    [this](nodecount overflows) { errors += overflows; });
            arm(answer);
        }
        nodecount errors = 0;
        QList<int> boxesatmove; // for each box, Player 1's moves done before it
        std::function<void(QMessageBox *)> onbox;

    private:
        void arm(QMessageBox::StandardButton answer)
        {
            test.onmodal([this, answer](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY(box);
                QCOMPARE(box->text(), QString("Movegen overflow"));
                QCOMPARE(box->windowTitle(), QString("cc"));
                // In the windows' font, centred over the main window.
                QCOMPARE(QFontInfo(box->font()).family(), QString("Liberation Sans"));
                const QPoint centre = test.cc->frameGeometry().center(), at = box->frameGeometry().center();
                QVERIFY2(std::abs(at.x() - centre.x()) <= 3 && std::abs(at.y() - centre.y()) <= 3,
                         qPrintable(QString("box centred at %1,%2, the window at %3,%4")
                                        .arg(at.x()).arg(at.y()).arg(centre.x()).arg(centre.y())));
                boxesatmove << test.live().movecount[0];
                if (onbox)
                    onbox(box);
                else
                    box->button(answer)->click();
                arm(answer);
            });
        }
        midmovefixture &test;
    };

    // Player 1 the computer without "Optimize Movegen" on a board where its
    // searches meet positions with more than 100 moves; Player 2 plays at
    // random and never searches. Player 1 hands its turns to a human after
    // `moves`.
    void overflowinggame(int moves)
    {
        settings() = {.playertype = {1, 1}, .players = {settingsfrom("H4:3,noopt"), settingsfrom("H1")}};
        fasttimers();
        QObject::disconnect(handing);
        handing = QObject::connect(cc->turns, &turncontroller::computermoved, cc, [this, moves](int player) {
            if (player == 0 && live().movecount[0] == moves)
                human(0);
        });
        cc->ui->startbtn->click();
        setboard(overflowboard);
    }
    QMetaObject::Connection handing;
};

class MidmoveClicksTest : public midmovefixture {
    Q_OBJECT
private slots:
    void init()
    {
        openwindows(thinking::fake);
        fake->autoanswer = true;
    }
    void cleanup() { closewindows(); }

    // A search that meets the limit at many positions shows one box per
    // computer move, however many positions overflow.
    void overflowboxoncepermove()
    {
        overflowwatch watch(*this);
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
        overflowwatch watch(*this, QMessageBox::Cancel);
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
        overflowwatch watch(*this);
        bool boxstayed = false;
        watch.onbox = [this, &boxstayed](QMessageBox *shown) {
            human(0);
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
        onmodal([this](QWidget *) {
            ConfigDlg->ui->noofblinks->setText("99999999999");
            ConfigDlg->ui->OKBtn->click();
        });
        cc->ui->btnConfigure->click();
        blinklog watch(*cc, 2 * maxblinks + 2);
        cc->ui->startbtn->click();
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        QCOMPARE(watch.seen.size(), 2 * maxblinks + 1);
        QCOMPARE(watch.seen.last(), QString("stop"));
    }

    // Start during Player 2's human turn: its clicks are not taken on the new
    // board before a human turn of the new game opens.
    void startendsanopenhumanturn()
    {
        human(1);
        cc->ui->startbtn->click();
        QTRY_VERIFY(clicks().acceptclicks);
        clickcell(230);
        clickcell(212);
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        clickcell(55);
        QVERIFY(clicks().pieceselected);

        cc->ui->startbtn->click();
        clickcell(56);
        QVERIFY(!clicks().pieceselected);
        QCOMPARE(clicks().selectedcell, -1);
        QCOMPARE(boardtext(), initialboard());
        QTRY_COMPARE(status(), QString("Player 1 First Move"));
        QCOMPARE(live().humanpiece, 'o');
    }

    // Start while paused: the new game is not paused.
    void startwhilepaused()
    {
        cc->ui->startbtn->click();
        QTRY_VERIFY(clicks().acceptclicks);
        cc->ui->pausebtn->click();
        QCOMPARE(cc->ui->gameinprogresslabel->text(), QString("Game Paused"));
        cc->ui->startbtn->click();
        QCOMPARE(cc->ui->gameinprogresslabel->text(), QString("Game in Progress : Yes"));
        QVERIFY(!live().paused);
        // The first tick of the new game opens Player 1's turn and stops the timer.
        QTRY_VERIFY(!cc->gametimer->isActive());
        QVERIFY(clicks().acceptclicks);
        QCOMPARE(status(), QString("Player 1 First Move"));
    }

    // Player 1 made the computer while its human turn waits, with a piece
    // picked up: the marks go, clicks are refused, the computer plays that
    // turn, and then Player 2 moves.
    void humanturnhandedtothecomputer()
    {
        cc->blinktimer->setInterval(2);
        cc->ui->startbtn->click();
        QTRY_VERIFY(clicks().acceptclicks);
        clickcell(232);
        QVERIFY(clicks().pieceselected);
        player1tothecomputer();
        QCOMPARE(boardtext().count('m'), 0);
        QVERIFY(!clicks().acceptclicks && !clicks().pieceselected);
        clickcell(233);
        QVERIFY(!clicks().pieceselected);

        QTRY_COMPARE(live().movecount[1], 1);
        QCOMPARE(live().movecount[0], 1);
        QCOMPARE(live().cells()[214], 'o'); // the computer's jump 248 to 214
        QCOMPARE(live().cells()[232], 'o');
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
        QCOMPARE(live().cells()[212], 'o');
        QCOMPARE(boardtext().count('o'), 10);
        QCOMPARE(live().cells()[248], 'o');
    }

    // A completed move takes no further click, paused or not.
    void noclickafteracompletedmove()
    {
        pausedhumanmove();
        QCOMPARE(status(), QString("Player 1 move over"));
        const QString board = boardtext();
        clickcell(231);
        clickcell(213);
        QVERIFY(!clicks().pieceselected);
        QCOMPARE(boardtext(), board);

        cc->ui->pausebtn->click();
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        clickcell(55);
        clickcell(72);
        QCOMPARE(live().cells()[72], 'r');
        clickcell(56); // at once, before the tick that hands the move over
        QVERIFY(!clicks().pieceselected);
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
        settings().blinks = count;
        blinklog watch(*cc);
        if (loweredto >= 0)
            connect(cc->blinktimer, &QTimer::timeout, cc, [this, &watch, loweredto] {
                if (watch.seen.size() == loweredto * 2 + 1)
                    settings().blinks = loweredto;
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
        statuslog log(*cc);
        blinklog watch(*cc);
        cc->ui->startbtn->click();
        setboard(qPrintable(blocked));
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        QCOMPARE(log.seen(), QStringList({"Turn : Player", "Computer Player 1 cannot move",
                                          "Player 2 First Move"}));
        QCOMPARE(boardtext(), blocked);
        QCOMPARE(live().movecount[0], 0);
        QVERIFY(watch.seen.isEmpty());
        QCOMPARE(live().currentplayer(), 1);
        QVERIFY(live().gameinprogress);
    }
};

QTEST_MAIN(MidmoveClicksTest)
#include "midmove_clicks_test.moc"
