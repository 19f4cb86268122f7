// The turn controller with the computer player, against a thinker that
// answers when the test says: computer moves with their blink and
// statistics, Pause, Start in mid-game, what Start and the close box do in
// each phase of a computer's turn, and a whole game between two computer
// players.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "blink.h"
#include "board.h"
#include "expert.h"
#include "guitest.h"
#include "sides.h"

class turnfixture : public guitest {
protected:
    QString gamestatetext() { return cc->ui->gameinprogresslabel->text(); }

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
        tickcounter ticks(*cc);
        settle();
        QCOMPARE(ticks.count, 0);
    }
};

class GameTest : public turnfixture {
    Q_OBJECT
private slots:
    void init() { openwindows(thinking::fake); }
    void cleanup() { closewindows(); }

    void computermoveshowsandcountsitself()
    {
        settings() = {.playertype = {1, 0}, .players = {settingsfrom("H4:1"), settingsfrom("H4")}};
        cc->blinktimer->setInterval(5);
        statuslog log(*cc);
        cc->ui->startbtn->click();
        QTRY_VERIFY(fake->thinking());
        // The mover's settings and the game's limits, on a copy of the game.
        QCOMPARE(fake->thinks, 1);
        QCOMPARE(fake->settings, settingsfrom("H4:1"));
        QCOMPARE(fake->limits, (searchlimits{.depth = 1, .millis = 2000}));
        QCOMPARE(fake->asked, live().game);
        fake->answerasplayer(9);
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        QCOMPARE(log.seen(), QStringList({"Turn : Player", "Computer Player 1 Thinking", "Computer Player 1 Moved",
                                         "Player 2 First Move"}));

        // Heuristic H4 at one ply from the initial position: the jump 248 to 214.
        QCOMPARE(live().cells()[248], 'c');
        QCOMPARE(live().cells()[214], 'o');
        QCOMPARE(discfill(214), green);
        QCOMPARE(discfill(248), silver);
        QCOMPARE(live().movecount[0], 1);
        QCOMPARE(live().totalnodes[0], 14);
        QCOMPARE(live().movecount[1], 0);
        const Ui::Tcommentarydlg *d = commentarydlg->ui.get();
        QCOMPARE(d->noofnodes1label->text(), QString("Nodes : 14"));
        QCOMPARE(d->totalnodes1->text(), QString("Total Nodes : 14"));
        QCOMPARE(d->average1->text(), QString("Average Nodes : 14"));
        const QString ms = QString::number(live().movetime);
        QCOMPARE(live().movetime, 9);
        QCOMPARE(d->time1->text(), "Time : " + ms);
        QCOMPARE(d->totaltime1->text(), "Total Time : " + ms);
        QCOMPARE(d->averagetime1->text(), "Average Time : " + ms);
        QCOMPARE(d->noofnodes2label->text(), QString("No. of Nodes:"));
    }

    // The Expert moves as its own search chooses, and the commentary names it.
    void expertmakesacomputermove()
    {
        settings() = {.playertype = {1, 0}, .players = {settingsfrom("H6:3"), settingsfrom("H4")}};
        cc->blinktimer->setInterval(5);
        expert::search own;
        const expert::result expected = own.choose(initialcells().data(), 0, {.depth = 3});
        QVERIFY(expected.move.from >= 0);

        fake->autoanswer = true;
        cc->ui->startbtn->click();
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        QCOMPARE(commentarydlg->ui->heuristic1label->text(), QString("Heur : Expert"));
        QCOMPARE(live().movecount[0], 1);
        QCOMPARE(live().totalnodes[0], expected.nodes);
        QCOMPARE(live().cells()[expected.move.from], 'c');
        QCOMPARE(live().cells()[expected.move.to], 'o');
        QCOMPARE(commentarydlg->ui->noofnodes1label->text(),
                 QString("Nodes : %1").arg(static_cast<long long>(expected.nodes)));
    }

    void blinkringsblackthenwhite_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
        QTest::newRow("3") << 3;
    }

    void blinkringsblackthenwhite()
    {
        QFETCH(int, count);
        settings() = {.playertype = {1, 0}, .players = {settingsfrom("H4:1"), settingsfrom("H4")}, .blinks = count};
        cc->blinktimer->setInterval(5);
        fake->autoanswer = true;
        // Seen after each tick of the blink: the outlines of the two cells, and
        // their fill, which still shows the position before the move.
        QStringList seen;
        connect(cc->blinktimer, &QTimer::timeout, cc, [this, &seen] {
            if (!cc->blinktimer->isActive()) {
                seen << "stop";
                return;
            }
            QCOMPARE(discoutline(248), discoutline(214));
            QCOMPARE(discfill(248), green);
            QCOMPARE(discfill(214), silver);
            seen << (discoutline(214) == black ? "black" : "white");
        });
        cc->ui->startbtn->click();
        QTRY_VERIFY(clicks().acceptclicks);
        QStringList want;
        for (int i = 0; i < count; i++)
            want << "black" << "white";
        want << "stop";
        QCOMPARE(seen, want);
        QCOMPARE(cc->blink->blinkcount, 0);
        QVERIFY(!cc->blinktimer->isActive());
    }

    void pauseholdsturnsbutnothumanclicks()
    {
        human(1);
        cc->ui->pausebtn->click(); // before the first Start: nothing
        QCOMPARE(gamestatetext(), QString("Game in Progress : No"));
        QVERIFY(!live().paused);

        cc->ui->startbtn->click();
        QTRY_COMPARE(status(), QString("Player 1 First Move"));
        cc->ui->pausebtn->click();
        QCOMPARE(gamestatetext(), QString("Game Paused"));
        clickcell(230);
        clickcell(212);
        QCOMPARE(status(), QString("Player 1 move over"));
        tickcounter ticks(*cc);
        QTRY_VERIFY(ticks.count >= 3);
        QCOMPARE(live().currentplayer(), 0);
        QVERIFY(clicks().humanmoved);

        cc->ui->pausebtn->click();
        QCOMPARE(gamestatetext(), QString("Game in Progress : Yes"));
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        QCOMPARE(fake->thinks, 0);
    }

    void startinmidgame()
    {
        human(1);
        cc->ui->startbtn->click();
        QTRY_VERIFY(clicks().acceptclicks);
        clickcell(231);
        clickcell(213);
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        clickcell(55);
        QCOMPARE(shown(72), 'm');

        cc->ui->startbtn->click();
        QCOMPARE(boardtext().count('m'), 0);
        QCOMPARE(live().cells()[213], 'c');
        QCOMPARE(live().cells()[231], 'o');
        QCOMPARE(discfill(72), silver);
        QCOMPARE(discfill(231), green);
        QCOMPARE(live().currentplayer(), 0);
        QTRY_COMPARE(status(), QString("Player 1 First Move"));
        QCOMPARE(live().humanpiece, 'o');
    }

    // Start or the close box while Player 1, the computer, thinks, shows its
    // "Movegen overflow" box, or blinks its move: the search is dropped, the
    // box goes, the blink stops, and nothing of the turn reaches the game.
    // Start begins a clean game with Player 1, now a human; the close box
    // ends the program's event loop at once, and no further turn is played.
    void startandcloseineachphase_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("event");
        for (const char *phase : {"thinking", "box", "blinking"})
            for (const char *event : {"Start", "close"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(phase, event))) << QString(phase) << QString(event);
    }
    void startandcloseineachphase()
    {
        QFETCH(QString, phase);
        QFETCH(QString, event);
        computerfirst();
        // Every box that comes is counted, and answered when the test is done.
        int boxes = 0;
        QPointer<QWidget> box;
        std::function<void(QWidget *)> count = [&](QWidget *modal) {
            boxes++;
            box = modal;
            auto *message = qobject_cast<QMessageBox *>(modal);
            QVERIFY(message);
            QCOMPARE(message->text(), QString("Movegen overflow"));
            QCOMPARE(message->windowTitle(), QString("cc"));
        };
        onmodal(count);
        blinklog blinked(*cc);
        cc->ui->startbtn->click();
        QTRY_VERIFY(fake->thinking());
        QCOMPARE(cc->turns->now(), turncontroller::phase::thinking);
        QCOMPARE(status(), QString("Computer Player 1 Thinking"));
        if (phase == "box") {
            fake->overflow();
            QTRY_COMPARE(boxes, 1);
        } else if (phase == "blinking") {
            // The blink holds after its first ring, until the event.
            blinked.onfirst = [this] { cc->blinktimer->setInterval(3600000); };
            fake->answerasplayer();
            QTRY_COMPARE(blinked.seen.size(), 1);
            QCOMPARE(cc->turns->now(), turncontroller::phase::blinking);
        }
        const int cancels = fake->cancels;

        if (event == "Start") {
            human(0);
            cc->ui->startbtn->click();
            cc->blinktimer->setInterval(2);
            QCOMPARE(fake->cancels, cancels + 1);
            QVERIFY(!fake->thinking());
            expectcleangame();
            QCOMPARE(commentarydlg->ui->noofnodes1label->text(), QString("No. of nodes :"));
        } else {
            QTimer::singleShot(0, cc, [this] { cc->close(); });
            QCOMPARE(runprogram(), 0);
            cc->blinktimer->setInterval(2);
            QCOMPARE(fake->cancels, cancels + 1);
            QVERIFY(!cc->isVisible() && !commentarydlg->isVisible());
            QVERIFY(!cc->gametimer->isActive() && !cc->blinktimer->isActive());
            QCOMPARE(cc->turns->now(), turncontroller::phase::idle);
            QCOMPARE(live().movecount[0], 0);
            QCOMPARE(status(), QString("Computer Player 1 Thinking"));
            // The blinking move is in the game already, uncounted.
            if (phase != "blinking")
                QCOMPARE(boardtext(), initialboard());
            expectnomoreticks();
        }
        QVERIFY(!box || !box->isVisible());
        QCOMPARE(boxes, phase == "box" ? 1 : 0);
        QCOMPARE(blinked.seen, phase == "blinking" ? QStringList({"black"}) : QStringList());
    }

    // Start while the move blinks: the next blink is a whole one.
    void blinkafterastartmidblinkiswhole()
    {
        computerfirst();
        fake->autoanswer = true;
        blinklog watch(*cc);
        watch.onfirst = [this] {
            human(0);
            cc->ui->startbtn->click();
        };
        cc->ui->startbtn->click();
        expectcleangame();
        QCOMPARE(watch.seen, QStringList({"black"}));

        // Player 1 the computer again: its blink starts from the beginning.
        watch.onfirst = nullptr;
        watch.seen.clear();
        settings().playertype[0] = 1;
        cc->ui->startbtn->click();
        QTRY_COMPARE(live().movecount[0], 1);
        QCOMPARE(watch.seen, QStringList({"black", "white", "stop"}));
    }

    void computeragainstcomputertothewinner()
    {
        // H2 at one ply shuffles for ever.
        settings() = {.playertype = {1, 1}, .players = {settingsfrom("H4:1"), settingsfrom("H4:1")}};
        fasttimers();
        fake->autoanswer = true;
        cc->ui->startbtn->click();
        QTRY_VERIFY_WITH_TIMEOUT(!live().gameinprogress, 60000);

        const int winner = live().currentplayer();
        QVERIFY(!cc->gametimer->isActive());
        QCOMPARE(gamestatetext(), QString(winner == 0 ? "Player 1 Wins !!" : "Player 2 wins !!"));
        QCOMPARE(status(), QString("Computer Player %1 Moved").arg(winner + 1));
        QCOMPARE(commentarydlg->ui->win1label->isVisibleTo(commentarydlg), winner == 0);
        QCOMPARE(commentarydlg->ui->win2label->isVisibleTo(commentarydlg), winner == 1);
        QVERIFY(!commentarydlg->ui->gameinprogresslabel->isVisibleTo(commentarydlg));
        const int *goal = winner == 0 ? topcamp : bottomcamp;
        for (int i = 0; i < 10; i++)
            QCOMPARE(live().cells()[goal[i]], sideletter(winner));
        QVERIFY(live().movecount[0] >= 10 && live().movecount[1] >= 10);
        // One search a move, each answered.
        QCOMPARE(fake->thinks, live().movecount[0] + live().movecount[1]);

        // The board keeps the last position and takes no clicks; Pause does nothing.
        const QString board = boardtext();
        clickcell(winner == 0 ? 4 : 284);
        QCOMPARE(clicks().selectedcell, -1);
        cc->ui->pausebtn->click();
        QVERIFY(!live().paused);
        QCOMPARE(boardtext(), board);
    }
};

QTEST_MAIN(GameTest)
#include "turn_controller_test.moc"
