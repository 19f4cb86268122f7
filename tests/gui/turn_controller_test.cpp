// The turn controller with the computer player: computer moves with their
// blink and statistics, Pause, Start in mid-game, and a whole game between
// two computer players.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Main.h"
#include "blink.h"
#include "board.h"
#include "comment.h"
#include "driver.h"
#include "guitest.h"
#include "sides.h"
#include "state.h"

namespace {

QString gamestatetext()
{
    return cc->ui->gameinprogresslabel->text();
}

} // namespace

class GameTest : public QObject {
    Q_OBJECT
private slots:
    void init() { openwindows(); }
    void cleanup() { closewindows(); }

    void computermoveshowsandcountsitself()
    {
        playertype[0] = 1;
        playertype[1] = 0;
        plies[0] = 1;
        cc->blinktimer->setInterval(5);
        statuslog log;
        cc->ui->startbtn->click();
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        QCOMPARE(log.seen(), QStringList({"Turn : Player", "Computer Player 1 Thinking", "Computer Player 1 Moved",
                                         "Player 2 First Move"}));

        // Heuristic H4 at one ply from the initial position: the jump 248 to 214.
        QCOMPARE(live().cells[248], 'c');
        QCOMPARE(live().cells[214], 'o');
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
        QCOMPARE(d->time1->text(), "Time : " + ms);
        QCOMPARE(d->totaltime1->text(), "Total Time : " + ms);
        QCOMPARE(d->averagetime1->text(), "Average Time : " + ms);
        QCOMPARE(d->noofnodes2label->text(), QString("No. of Nodes:"));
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
        playertype[0] = 1;
        playertype[1] = 0;
        plies[0] = 1;
        blinks = count;
        cc->blinktimer->setInterval(5);
        // Seen after each tick of the blink: the outlines of the two cells, and
        // their fill, which still shows the position before the move.
        QStringList seen;
        connect(cc->blinktimer, &QTimer::timeout, cc, [&seen] {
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
        QTRY_VERIFY(live().acceptclicks);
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
        playertype[1] = 0;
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
        tickcounter ticks;
        QTRY_VERIFY(ticks.count >= 3);
        QCOMPARE(live().currentplayer, 0);
        QVERIFY(live().humanmoved);

        cc->ui->pausebtn->click();
        QCOMPARE(gamestatetext(), QString("Game in Progress : Yes"));
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
    }

    void startinmidgame()
    {
        playertype[1] = 0;
        cc->ui->startbtn->click();
        QTRY_VERIFY(live().acceptclicks);
        clickcell(231);
        clickcell(213);
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        clickcell(55);
        QCOMPARE(shown(72), 'm');

        cc->ui->startbtn->click();
        QCOMPARE(boardtext().count('m'), 0);
        QCOMPARE(live().cells[213], 'c');
        QCOMPARE(live().cells[231], 'o');
        QCOMPARE(discfill(72), silver);
        QCOMPARE(discfill(231), green);
        QCOMPARE(live().currentplayer, 0);
        QTRY_COMPARE(status(), QString("Player 1 First Move"));
        QCOMPARE(live().humanpiece, 'o');
    }

    void computeragainstcomputertothewinner()
    {
        playertype[0] = playertype[1] = 1;
        heuristic[0] = heuristic[1] = 3; // H2 at one ply shuffles for ever
        plies[0] = plies[1] = 1;
        fasttimers();
        cc->ui->startbtn->click();
        QTRY_VERIFY_WITH_TIMEOUT(!live().gameinprogress, 60000);

        const int winner = live().currentplayer;
        QVERIFY(!cc->gametimer->isActive());
        QCOMPARE(gamestatetext(), QString(winner == 0 ? "Player 1 Wins !!" : "Player 2 wins !!"));
        QCOMPARE(status(), QString("Computer Player %1 Moved").arg(winner + 1));
        QCOMPARE(commentarydlg->ui->win1label->isVisibleTo(commentarydlg), winner == 0);
        QCOMPARE(commentarydlg->ui->win2label->isVisibleTo(commentarydlg), winner == 1);
        QVERIFY(!commentarydlg->ui->gameinprogresslabel->isVisibleTo(commentarydlg));
        const int *goal = winner == 0 ? topcamp : bottomcamp;
        for (int i = 0; i < 10; i++)
            QCOMPARE(live().cells[goal[i]], sideletter(winner));
        QVERIFY(live().movecount[0] >= 10 && live().movecount[1] >= 10);

        // The board keeps the last position and takes no clicks; Pause does nothing.
        const QString board = boardtext();
        clickcell(winner == 0 ? 4 : 284);
        QCOMPARE(live().selectedcell, -1);
        cc->ui->pausebtn->click();
        QVERIFY(!live().paused);
        QCOMPARE(boardtext(), board);
    }
};

QTEST_MAIN(GameTest)
#include "turn_controller_test.moc"
