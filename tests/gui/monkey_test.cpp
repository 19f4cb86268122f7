// A seeded monkey on the real windows: random clicks on the board and the
// buttons, dialog edits, answers to boxes and keys, delivered through the
// windows as a user's input is (so a window blocked by a modal one drops
// them), and windows closed by their close boxes, the main window too. After
// every step both sides have ten pieces, no marks are left outside an open
// human turn, and the program keeps answering; once the main window is
// closed, the program gets back to its main loop with every window gone.
//
// CC_MONKEY_SEED (default 1) and CC_MONKEY_STEPS (default 300) choose the
// run: seed after seed until that many steps are done, as a closed main
// window ends a seed; CC_MONKEY_SECONDS runs seeds of that many steps for
// that long. A failure names
// its seed and step, and the last actions, so that it can be replayed.
#include <cstdio>
#include <random>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Main.h"
#include "about.h"
#include "board.h"
#include "comment.h"
#include "config.h"
#include "guitest.h"

namespace {

int envnumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}


class monkeyfixture : public guitest {
protected:
    class monkey : public QObject {
    public:
        monkey(monkeyfixture &test, int seed, int steps)
            : seed(seed), target(steps), test(test), gen(static_cast<unsigned>(seed))
        {
            // Computer moves stay quick: searches of at most 3 plies, short timers.
            test.fasttimers();
            test.settings().players[0].plies = test.settings().players[1].plies = 2;
            sincelast.start();
            next();
        }

        int seed, target;
        int done = 0;
        bool stopped = false; // the steps are over, or one failed, or the main window closed
        bool closed = false;  // the main window was closed
        QString failure;
        qint64 longestgap = 0;

    private:
        monkeyfixture &test;
        std::mt19937 gen;
        QElapsedTimer sincelast;
        QStringList actions;
        QTimer *watchdog = nullptr;

        int pick(int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); }
        bool chance(int percent) { return pick(100) < percent; }

        void next()
        {
            // Scheduled before the step acts, so that the next step also comes
            // inside any dialog or blink the action opens.
            QTimer::singleShot(pick(15), this, [this] { step(); });
        }

        void note(const QString &action)
        {
            actions << QString("%1: %2").arg(done).arg(action);
            if (actions.size() > 15)
                actions.removeFirst();
        }

        void fail(const QString &what)
        {
            if (failure.isEmpty())
                failure = QString("monkey seed %1, step %2: %3\nlast actions:\n  %4")
                              .arg(seed)
                              .arg(done)
                              .arg(what, actions.join("\n  "));
        }

        void check()
        {
            const QString board = test.boardtext();
            if (board.count('o') != 10 || board.count('r') != 10)
                fail("a side has not ten pieces: " + board);
            if (board.contains('m') && !(test.clicks().acceptclicks && test.clicks().pieceselected))
                fail("marks on the board outside a human turn");
        }

        void step()
        {
            if (closed)
                return;
            longestgap = std::max(longestgap, sincelast.restart());
            check();
            if (!failure.isEmpty() || done >= target)
                return winddown();
            ++done;
            next();
            act();
            if (closed)
                return;
            check();
        }

        // After the last step: dialogs and boxes still open are closed, and the
        // test's own loop must then get control back. A dialog, box or blink
        // that never ended would keep it from ever doing so.
        void winddown()
        {
            if (!watchdog) {
                watchdog = new QTimer(this);
                connect(watchdog, &QTimer::timeout, this, [this] {
                    qFatal("monkey seed %d: the program did not get back to its main loop within "
                           "30 s after step %d\nlast actions:\n  %s",
                           seed, done, qPrintable(actions.join("\n  ")));
                });
                watchdog->start(30000);
                stopped = true;
            }
            next();
            if (QWidget *modal = QApplication::activeModalWidget()) {
                note("escape " + modal->objectName());
                QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
            }
        }

        // The main window's close box: the program ends, from wherever it is
        // (a search, a blink, a dialog, a box), so the run stops here.
        void closemain()
        {
            note("close the main window");
            closed = true;
            if (!watchdog) {
                watchdog = new QTimer(this);
                connect(watchdog, &QTimer::timeout, this, [this] {
                    qFatal("monkey seed %d: the program did not get back to its main loop within "
                           "30 s after its main window closed at step %d\nlast actions:\n  %s",
                           seed, done, qPrintable(actions.join("\n  ")));
                });
                watchdog->start(30000);
            }
            stopped = true;
            test.cc->close();
        }

        void act()
        {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && chance(5)) {
                note("close box of " + modal->objectName());
                modal->close();
                return;
            }
            if (chance(1))
                return closemain();
            if (modal == test.ConfigDlg && chance(80))
                return editdialog();
            if (auto *box = qobject_cast<QMessageBox *>(modal); box && chance(70))
                return answer(box, box->buttons());
            if (modal == test.AboutDlg && chance(70))
                return answer(modal, modal->findChildren<QAbstractButton *>());
            switch (pick(10)) {
            case 0:
            case 1:
            case 2:
            case 3:
                return clickboard();
            case 4:
            case 5:
            case 6:
                return clickbutton();
            case 7:
            case 8:
                return presskey();
            default:
                if (test.commentarydlg->isVisible() && chance(30)) {
                    note("close the commentary");
                    test.commentarydlg->close();
                } else {
                    note("wait");
                    QTest::qWait(pick(30));
                }
            }
        }

        // A left click, as the window system delivers it, at a point of widget.
        void click(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
        {
            QWidget *window = widget->window();
            QTest::mouseClick(window->windowHandle(), button, {}, widget->mapTo(window, at));
        }

        void clickboard()
        {
            const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                               Qt::MiddleButton};
            const Qt::MouseButton button = buttons[pick(4)];
            QList<int> marked, own;
            for (int i = 0; i < boardsize; ++i) {
                if (test.shown(i) == 'm')
                    marked << i;
                if (test.live().humanpiece && test.live().cells()[i] == test.live().humanpiece)
                    own << i;
            }
            QPoint at;
            if (!marked.isEmpty() && chance(50)) {
                at = test.boxcentre(marked[pick(static_cast<int>(marked.size()))]);
            } else if (!own.isEmpty() && chance(50)) {
                at = test.boxcentre(own[pick(static_cast<int>(own.size()))]);
            } else if (chance(70)) {
                int i;
                do
                    i = pick(boardsize);
                while (!instar(i));
                at = test.boxcentre(i);
            } else {
                at = QPoint(pick(test.cc->ui->board->width()), pick(test.cc->ui->board->height()));
            }
            note(QString("click board at %1,%2 button %3").arg(at.x()).arg(at.y()).arg(button));
            click(test.cc->ui->board, at, button);
        }

        void clickbutton()
        {
            QPushButton *const buttons[] = {test.cc->ui->startbtn,      test.cc->ui->startbtn,  test.cc->ui->pausebtn,
                                            test.cc->ui->btnConfigure,  test.cc->ui->btnConfigure,
                                            test.cc->ui->commentarybtn, test.cc->ui->aboutbtn,  test.cc->ui->btn_help};
            QPushButton *b = buttons[pick(8)];
            note("click " + b->objectName());
            click(b, b->rect().center());
        }

        void presskey()
        {
            const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,
                                    Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Down, Qt::Key_A,
                                    Qt::Key_5, Qt::Key_Minus};
            QWidget *target = QApplication::activeModalWidget();
            if (!target)
                target = test.commentarydlg->isVisible() && chance(20) ? static_cast<QWidget *>(test.commentarydlg) : test.cc;
            const Qt::Key key = keys[pick(10)];
            note(QString("key %1 to %2").arg(QKeySequence(key).toString(), target->objectName()));
            QTest::keyClick(target->windowHandle(), key);
        }

        void answer(QWidget *modal, const QList<QAbstractButton *> &buttons)
        {
            if (chance(25) || buttons.isEmpty()) {
                note("escape " + modal->objectName());
                QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
                return;
            }
            QAbstractButton *b = buttons[pick(static_cast<int>(buttons.size()))];
            note("answer " + b->text());
            click(b, b->rect().center());
        }

        void editdialog()
        {
            TConfigDlg *d = test.ConfigDlg;
            // Depths stay small so that searches stay quick; the rest is any text.
            const char *pliestexts[] = {"0", "1", "2", "3", "", "abc", "-7", "2x", " 1"};
            const char *blinktexts[] = {"0", "1", "3", "99999999999", "-5", "x", "10"};
            switch (pick(9)) {
            case 0:
                note("dialog: player 1 list");
                d->ui->player1->setCurrentIndex(pick(2));
                break;
            case 1:
                note("dialog: player 2 list");
                d->ui->player2->setCurrentIndex(pick(2));
                break;
            case 2:
                note("dialog: heuristics");
                d->ui->heuristic1->setCurrentIndex(pick(5));
                d->ui->heuristic2->setCurrentIndex(pick(5));
                break;
            case 3: {
                QList<QCheckBox *> boxes = d->findChildren<QCheckBox *>();
                QCheckBox *box = boxes[pick(static_cast<int>(boxes.size()))];
                note("dialog: toggle " + box->objectName());
                click(box, box->rect().center());
                break;
            }
            case 4:
                note("dialog: plies");
                (chance(50) ? d->ui->plies1 : d->ui->plies2)->setText(pliestexts[pick(9)]);
                break;
            case 5:
                note("dialog: blinks");
                d->ui->noofblinks->setText(blinktexts[pick(7)]);
                break;
            case 6:
            case 7:
                note("dialog: OK");
                click(d->ui->OKBtn, d->ui->OKBtn->rect().center());
                break;
            default:
                if (chance(50)) {
                    note("dialog: Cancel");
                    click(d->ui->CancelBtn, d->ui->CancelBtn->rect().center());
                } else {
                    note("dialog: Escape");
                    QTest::keyClick(d->windowHandle(), Qt::Key_Escape);
                }
            }
        }
    };
};

} // namespace

class MonkeyTest : public monkeyfixture {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Help finds no page here, and says so in a box, which the monkey answers.
        QVERIFY(workdir.isValid());
        QDir::setCurrent(workdir.path());
    }

    void randominput()
    {
        const int firstseed = envnumber("CC_MONKEY_SEED", 1);
        const int steps = envnumber("CC_MONKEY_STEPS", 300);
        const int seconds = envnumber("CC_MONKEY_SECONDS", 0);
        QElapsedTimer clock;
        clock.start();
        int totalsteps = 0, seeds = 0, closes = 0;
        qint64 longestgap = 0;
        for (int seed = firstseed;; ++seed) {
            openwindows();
            {
                // A closed main window ends a seed early: the next seed goes on.
                monkey m(*this, seed, seconds > 0 ? steps : steps - totalsteps);
                // Back in the main loop only when no dialog, box or blink is
                // open: the program must get there once the monkey stops.
                QTRY_VERIFY_WITH_TIMEOUT(m.stopped, 60000 + 30 * steps);
                QVERIFY2(m.failure.isEmpty(), qPrintable(m.failure));
                // Every step came, however long a search or a dialog took.
                QVERIFY(m.closed || m.done == m.target);
                if (m.closed) {
                    // Closed: back here with every window and box gone.
                    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 30000);
                    QVERIFY2(!cc->isVisible() && !commentarydlg->isVisible() && !ConfigDlg->isVisible() &&
                                 !AboutDlg->isVisible(),
                             qPrintable(QString("monkey seed %1: a window stayed after the main window closed")
                                            .arg(seed)));
                    ++closes;
                }
                totalsteps += m.done;
                longestgap = std::max(longestgap, m.longestgap);
            }
            closewindows();
            ++seeds;
            if (seconds > 0 ? clock.elapsed() >= 1000LL * seconds : totalsteps >= steps)
                break;
        }
        // On standard error: Qt Test drops messages past its limit of warnings.
        std::fprintf(stderr,
                     "monkey: %d steps over %d seed(s) from %d, %d main-window closes, longest wait %lld ms\n",
                     totalsteps, seeds, firstseed, closes, static_cast<long long>(longestgap));
    }

private:
    QTemporaryDir workdir;
};

// QTEST_MAIN, with room for a run longer than Qt Test's five minutes per
// test function.
int main(int argc, char **argv)
{
    const int seconds = envnumber("CC_MONKEY_SECONDS", 0);
    if (seconds > 0 && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number((seconds + 300) * 1000LL));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    MonkeyTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "monkey_test.moc"
