// The window while the computer thinks: the search runs beside the window,
// which repaints and answers its buttons at once; Start and the close box
// stop a search under way. The deadlines are the behaviour under test, so
// they are measured; every wait ends on the event it waits for.
#include <algorithm>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Main.h"
#include "comment.h"
#include "guitest.h"
#include "state.h"
#include "turns.h"

namespace {

// Player 1 the computer searching 8 plies without the speed options: a
// search of many seconds at the first move (the Expert's stops at the
// game's time cap, two seconds).
void longsearch(int setting)
{
    playertype[0] = 1;
    playertype[1] = 0;
    heuristic[0] = setting;
    plies[0] = 8;
    optmovegen[0] = sortmoves[0] = bestmovefirst[0] = false;
}

bool thinking()
{
    return cc->turns->now() == turncontroller::phase::thinking;
}

void startthinking(int setting)
{
    longsearch(setting);
    cc->ui->startbtn->click();
    QTRY_VERIFY(thinking());
    QCOMPARE(status(), QString("Computer Player 1 Thinking"));
}

// Clicks a button the way a user's click arrives: through the event loop,
// which a window busy with a search would not run.
void postclick(QPushButton *button)
{
    QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
}

// Milliseconds from now until done() holds, waiting on the event loop; -1
// when it does not within 10 s.
// A deadline of the behaviour under test, in milliseconds of an optimised
// build. A sanitized build runs the search many times slower between two
// looks at its stop flag, and says by how much in CC_DEADLINE_SCALE.
int deadline(int ms)
{
    return ms * std::max(1, qEnvironmentVariableIntValue("CC_DEADLINE_SCALE"));
}

int msuntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    if (!QTest::qWaitFor(done, 10000))
        return -1;
    return static_cast<int>(clock.elapsed());
}

// Each test with a searching player of the classic kind and with the
// Expert.
void players()
{
    QTest::addColumn<int>("setting");
    QTest::newRow("H4") << 3;
    QTest::newRow("H6 : Expert") << 5;
}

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

} // namespace

class ThinkingTest : public QObject {
    Q_OBJECT
private slots:
    void init() { openwindows(); }
    void cleanup() { closewindows(); }

    void windowanswerswhilethinking_data() { players(); }
    void startstopsthesearch_data() { players(); }
    void closeendstheprogram_data() { players(); }

    // Pause is answered and the board repainted while the search runs.
    void windowanswerswhilethinking()
    {
        QFETCH(int, setting);
        startthinking(setting);

        postclick(cc->ui->pausebtn);
        const int paused = msuntil([] { return live().paused; });
        QVERIFY2(paused >= 0 && paused < deadline(100), qPrintable(QString::number(paused)));
        QCOMPARE(cc->ui->gameinprogresslabel->text(), QString("Game Paused"));

        paintcounter paints(cc->ui->board);
        cc->ui->board->update();
        const int painted = msuntil([&paints] { return paints.count > 0; });
        QVERIFY2(painted >= 0 && painted < deadline(100), qPrintable(QString::number(painted)));

        // Still the same search, the board untouched by it.
        QVERIFY(thinking());
        QCOMPARE(status(), QString("Computer Player 1 Thinking"));
        QCOMPARE(boardtext(), initialboard());
        QVERIFY(!live().acceptclicks);
        clickcell(230);
        QCOMPARE(live().selectedcell, -1);
    }

    // Start drops the search: the new game is there at once, and nothing of
    // the old search reaches it.
    void startstopsthesearch()
    {
        QFETCH(int, setting);
        startthinking(setting);
        playertype[0] = 0;
        postclick(cc->ui->startbtn);
        const int fresh = msuntil([] { return status() == "Player 1 First Move"; });
        QVERIFY2(fresh >= 0 && fresh < deadline(100), qPrintable(QString::number(fresh)));
        QVERIFY(!thinking());
        QCOMPARE(boardtext(), initialboard());
        QCOMPARE(live().movecount[0], 0);
        QVERIFY(live().acceptclicks);
        QCOMPARE(commentarydlg->ui->noofnodes1label->text(), QString("No. of nodes :"));

        // The search itself is over by the time Start returns. A search
        // that did not stop would take seconds every time; the best of
        // three tries keeps a busy machine's scheduling out of the figure.
        qint64 fastest = -1;
        for (int attempt = 0; attempt < 3; attempt++) {
            startthinking(setting);
            QElapsedTimer clock;
            clock.start();
            cc->ui->startbtn->click();
            const qint64 stopped = clock.elapsed();
            QVERIFY(!thinking());
            if (fastest < 0 || stopped < fastest)
                fastest = stopped;
        }
        QVERIFY2(fastest < deadline(50), qPrintable(QString::number(fastest)));
    }

    // The close box ends the program's event loop and its search within a
    // second.
    void closeendstheprogram()
    {
        QFETCH(int, setting);
        startthinking(setting);
        QElapsedTimer clock;
        QTimer::singleShot(0, cc, [&clock] {
            clock.start();
            cc->close();
        });
        QTimer::singleShot(10000, cc, [] { QCoreApplication::exit(99); });
        QCOMPARE(QApplication::exec(), 0);
        // The windows go as the program ends; their search thread is joined.
        closewindows();
        const qint64 ended = clock.elapsed();
        QVERIFY2(ended < deadline(1000), qPrintable(QString::number(ended)));
        openwindows(); // for cleanup
    }
};

QTEST_MAIN(ThinkingTest)
#include "thinking_test.moc"
