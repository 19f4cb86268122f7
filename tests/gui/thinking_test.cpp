// The window while the computer thinks: the search runs beside the window,
// which repaints and answers its buttons while it runs; Start and the close
// box stop a search under way. The searches here would run for hours, so a
// window that waited for one, or a search that did not stop, would never
// get to the test's next step; every wait ends on the event it waits for.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "guitest.h"

class thinkingfixture : public guitest {
protected:
    // Player 1 the computer searching far deeper than the dialog allows,
    // without the speed options, and with no time limit: a search of hours at
    // the first move, unless it is stopped.
    void longsearch(const char *kind)
    {
        playersettings endless = settingsfrom(kind);
        endless.plies = 20;
        endless.optmovegen = endless.sortmoves = endless.bestmovefirst = false;
        endless.millis = 3600000;
        settings() = {.playertype = {1, 0}, .players = {endless, {}}};
    }

    bool thinking() { return cc->turns->now() == turncontroller::phase::thinking; }

    void startthinking(const char *kind)
    {
        longsearch(kind);
        cc->ui->startbtn->click();
        QTRY_VERIFY(thinking());
        QCOMPARE(status(), QString("Computer Player 1 Thinking"));
    }

    // Clicks a button the way a user's click arrives: through the event
    // loop, which a window busy with a search would not run.
    static void postclick(QPushButton *button)
    {
        QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
    }

    // Counts the answers of the computer's thinker.
    int answers = 0;
    void countanswers()
    {
        connect(cc->computer.get(), &thinker::answered, this, [this] { answers++; });
    }

    // Each test with a searching player of the classic kind and with the
    // Expert.
    static void players()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("H4") << "H4";
        QTest::newRow("H6 : Expert") << "H6";
    }
};

// Counts the paint events of a widget.
class paintcounter : public QObject {
public:
    explicit paintcounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            count++;
        return false;
    }
};

class ThinkingTest : public thinkingfixture {
    Q_OBJECT
private slots:
    void init()
    {
        openwindows();
        answers = 0;
        countanswers();
    }
    void cleanup() { closewindows(); }

    void windowanswerswhilethinking_data() { players(); }
    void startstopsthesearch_data() { players(); }
    void closeendstheprogram_data() { players(); }

    // Pause is answered and the board repainted while the search runs.
    void windowanswerswhilethinking()
    {
        QFETCH(QString, kind);
        startthinking(qPrintable(kind));

        postclick(cc->ui->pausebtn);
        QTRY_VERIFY(live().paused);
        QVERIFY(thinking());
        QCOMPARE(cc->ui->gameinprogresslabel->text(), QString("Game Paused"));

        paintcounter paints(cc->ui->board);
        cc->ui->board->update();
        QTRY_VERIFY(paints.count > 0);

        // Still the same search, the board untouched by it.
        QVERIFY(thinking());
        QCOMPARE(answers, 0);
        QCOMPARE(status(), QString("Computer Player 1 Thinking"));
        QCOMPARE(boardtext(), initialboard());
        QVERIFY(!clicks().acceptclicks);
        clickcell(230);
        QCOMPARE(clicks().selectedcell, -1);
    }

    // Start drops the search: the new game is there at once, and nothing of
    // the old search reaches it. The search itself is over by the time Start
    // returns.
    void startstopsthesearch()
    {
        QFETCH(QString, kind);
        startthinking(qPrintable(kind));
        human(0);
        postclick(cc->ui->startbtn);
        QTRY_COMPARE(status(), QString("Player 1 First Move"));
        QVERIFY(!thinking());
        QCOMPARE(boardtext(), initialboard());
        QCOMPARE(live().movecount[0], 0);
        QVERIFY(clicks().acceptclicks);
        QCOMPARE(commentarydlg->ui->noofnodes1label->text(), QString("No. of nodes :"));

        for (int attempt = 0; attempt < 3; attempt++) {
            startthinking(qPrintable(kind));
            cc->ui->startbtn->click();
            QVERIFY(!thinking());
            }
        settle();
        QCOMPARE(answers, 0);
    }

    // The close box ends the program's event loop and its search.
    void closeendstheprogram()
    {
        QFETCH(QString, kind);
        startthinking(qPrintable(kind));
        QTimer::singleShot(0, cc, [this] { cc->close(); });
        // Gives up, should the close box not end the loop.
        QTimer::singleShot(60000, cc, [] { QCoreApplication::exit(99); });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(answers, 0);
        // The windows go as the program ends; their search thread is joined.
        closewindows();
        openwindows(); // for cleanup
    }
};

QTEST_MAIN(ThinkingTest)
#include "thinking_test.moc"
