// Taking moves back (Ctrl+Z) and asking for a hint (H), pressed on the real
// main window: what a take-back restores, where the keys do nothing, that a
// hint is the move the command-line tool's computer player gives, and that
// it stays on the board until the human acts.
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "Main.h"
#include "board.h"
#include "boardgeometry.h"
#include "boardview.h"
#include "comment.h"
#include "config.h"
#include "guitest.h"
#include "game.h"
#include "player.h"
#include "turns.h"

class undofixture : public guitest {
protected:

    void undo()
    {
        QTest::keyClick(cc, Qt::Key_Z, Qt::ControlModifier);
    }

    void hint()
    {
        QTest::keyClick(cc, Qt::Key_H);
    }

    // Waits until nothing is under way: a hint's search is over.
    void settled()
    {
        QTRY_COMPARE(cc->turns->now(), turncontroller::phase::idle);
    }

    // Presses H and waits for the hint on the board.
    void showhint()
    {
        hint();
        settled();
        QVERIFY(cc->view->hintshown());
    }

    // Everything a take-back has to put back, apart from the picture.
    QString gametext()
    {
        QStringList s;
        s << boardtext() << status() << cc->ui->gameinprogresslabel->text()
          << QString("player %1 human %2 computer %3 selected %4 from %5")
                 .arg(live().currentplayer())
                 .arg(QChar(live().humanpiece ? live().humanpiece : '-'))
                 .arg(QChar(live().computerpiece ? live().computerpiece : '-'))
                 .arg(clicks().selectedcell)
                 .arg(clicks().fromcell)
          << QString("accept %1 picked %2 moved %3 inprogress %4 paused %5 ticking %6")
                 .arg(clicks().acceptclicks)
                 .arg(clicks().pieceselected)
                 .arg(clicks().humanmoved)
                 .arg(live().gameinprogress)
                 .arg(live().paused)
                 .arg(cc->gametimer->isActive())
          << QString("nodes %1 time %2").arg(live().nodes).arg(live().movetime);
        for (int k = 0; k < 2; k++)
            s << QString("side %1: %2 nodes %3 moves %4 ms").arg(k).arg(live().totalnodes[k]).arg(live().movecount[k]).arg(live().totaltime[k]);
        s << commentarydlg->statstexts();
        for (QLabel *label : {commentarydlg->ui->gameinprogresslabel, commentarydlg->ui->win1label, commentarydlg->ui->win2label})
            s << QString("%1 %2").arg(label->objectName()).arg(label->isVisibleTo(commentarydlg));
        return s.join('\n');
    }

    struct saved {
        QString state;
        QImage picture;
    };
    saved save()
    {
        return {gametext(), cc->ui->board->picture};
    }

    void sameasbefore(const saved &before)
    {
        QCOMPARE(gametext(), before.state);
        QVERIFY(cc->ui->board->picture == before.picture);
    }

    void waitforturn(int player)
    {
        QTRY_VERIFY(clicks().acceptclicks);
        QCOMPARE(status(), QString("Player %1 First Move").arg(player + 1));
    }

    void move(int from, int to)
    {
        clickcell(from);
        QCOMPARE(shown(to), 'm');
        clickcell(to);
    }

    // A game against the computer at one ply, at Player 1's first turn.
    void startagainstcomputer()
    {
        settings().players[1].plies = 1;
        cc->ui->startbtn->click();
        waitforturn(0);
    }

    // Player 1's opening step and the computer's answer.
    void playopening()
    {
        move(232, 214);
        waitforturn(0);
    }

    // The cells ringed black at each tick of a blink, and "stop" for its end.
    class blinkwatch : public QObject {
    public:
        explicit blinkwatch(Tcc &main, std::function<void()> during = {}) : during(std::move(during))
        {
            before = main.ui->board->picture;
            connect(main.blinktimer, &QTimer::timeout, this, [this, &main] {
                if (!main.blinktimer->isActive()) {
                    ticks << "stop";
                    return;
                }
                QList<int> black;
                for (int i = 0; i < boardsize; i++)
                    if (instar(i) && outline(main.ui->board->picture, i) != outline(before, i))
                        black << i;
                std::sort(black.begin(), black.end());
                QStringList text;
                for (int i : black)
                    text << QString::number(i);
                ticks << (text.isEmpty() ? "white" : text.join(' '));
                if (this->during) {
                    auto once = std::move(this->during);
                    this->during = {};
                    once();
                }
            });
        }
        QStringList ticks;

    private:
        // The top of a disc's outline in a picture.
        static QRgb outline(const QImage &picture, int index)
        {
            int x, y;
            cellxy(index, x, y);
            return picture.pixel(x + 5, y - 2);
        }
        QImage before;
        std::function<void()> during;
    };

    // What 'chinesecheckers-cli best' answers for side on the live board with
    // the side's settings, as "FROM TO".
    QString clibest(int player)
    {
        const playerkind kind = settings().players[player].heuristic;
        QStringList args{"best", "--heuristic", QString::number(kind == playerkind::random ? 3 : settingof(kind)),
                         "--plies", QString::number(settings().players[player].plies)};
        if (!settings().players[player].optmovegen)
            args << "--no-optmovegen";
        if (!settings().players[player].sortmoves)
            args << "--no-sortmoves";
        if (!settings().players[player].bestmovefirst)
            args << "--no-bestmovefirst";
        QProcess cli;
        cli.start(CC_CLI, args);
        QString board = boardtext();
        board.replace('m', 'c');
        cli.write(QString("%1 %2\n").arg(player == 0 ? 'o' : 'r').arg(board).toLatin1());
        cli.closeWriteChannel();
        if (!cli.waitForFinished(60000) || cli.exitCode() != 0)
            qFatal("chinesecheckers-cli failed: %s", cli.readAllStandardError().constData());
        const QStringList answer = QString::fromLatin1(cli.readAllStandardOutput()).split(' ');
        return answer[0] + ' ' + answer[1];
    }

    // The two cells of a move "FROM TO" in order.
    static QList<int> ringed(const QString &move)
    {
        const QStringList cells = move.split(' ');
        const int from = cells[0].toInt(), to = cells[1].toInt();
        return {std::min(from, to), std::max(from, to)};
    }

    // A position some moves into a game, with Player 1 to move after an even
    // number of moves, Player 2 after an odd one.
    static QByteArray midgame(int moves)
    {
        const QString start = initialboard();
        char board[boardsize];
        for (int i = 0; i < boardsize; i++)
            board[i] = start[i].toLatin1();
        boardcells cells;
        std::copy(board, board + boardsize, cells.begin());
        ::game played(cells, 0);
        std::mt19937 gen; // searching players draw nothing
        const std::atomic<bool> never{false};
        for (int m = 0; m < moves; m++) {
            const std::unique_ptr<::player> p = makeplayer({.heuristic = *kindofsetting(1 + m % 3), .plies = 1});
            const piecemove chosen = p->choose(played, {.depth = 1}, gen, never).move;
            if (chosen.from < 0)
                qFatal("no move");
            played.play(chosen);
        }
        return QByteArray(played.board289(), boardsize);
    }
};

class UndoHintTest : public undofixture {
    Q_OBJECT
private slots:
    void init() { openactivewindows(); }
    void cleanup() { closewindows(); }

    void undoagainstthecomputer()
    {
        startagainstcomputer();
        const saved first = save();
        playopening();
        QCOMPARE(live().movecount[1], 1);
        const saved second = save();
        const nodecount secondnodes = live().totalnodes[1];
        move(231, 213);
        waitforturn(0);
        QCOMPARE(live().movecount[1], 2);

        // A picked-up piece goes with the take-back; the computer's move and
        // the human's before it go, and with them the computer's figures.
        clickcell(249);
        QVERIFY(clicks().pieceselected);
        undo();
        sameasbefore(second);
        undo();
        sameasbefore(first);
        QCOMPARE(boardtext(), initialboard());
        // Nothing more to take back.
        undo();
        sameasbefore(first);

        // The game goes on from there as before (only the times may differ).
        playopening();
        QCOMPARE(live().movecount[1], 1);
        QCOMPARE(live().totalnodes[1], secondnodes);
        QCOMPARE(gametext().section('\n', 0, 4), second.state.section('\n', 0, 4));
    }

    void undobetweenhumans()
    {
        human(1);
        cc->ui->startbtn->click();
        waitforturn(0);
        const saved first = save();
        move(232, 214);
        waitforturn(1);
        const saved second = save();
        clickcell(56);
        clickcell(74);
        waitforturn(0);

        undo(); // the last move only
        sameasbefore(second);
        // A paused game stays paused.
        cc->ui->pausebtn->click();
        undo();
        QVERIFY(live().paused);
        QCOMPARE(cc->ui->gameinprogresslabel->text(), QString("Game Paused"));
        cc->ui->pausebtn->click();
        sameasbefore(first);
    }

    void undoagainstacomputerthatmovesfirst()
    {
        settings() = {.playertype = {1, 0}, .players = {settingsfrom("H4:1"), {}}};
        cc->ui->startbtn->click();
        waitforturn(1);
        // Taking back the computer's opening move would not reach a human turn.
        const saved opening = save();
        undo();
        sameasbefore(opening);

        clickcell(56);
        clickcell(74);
        waitforturn(1);
        undo();
        sameasbefore(opening);
    }

    void undoafteralostgame()
    {
        computer(1, "H4:1");
        fasttimers();
        cc->ui->startbtn->click();
        // Red nine pieces home with one hole left; green in the star's left
        // point, but for one piece that steps to and fro in the middle.
        QString board = initialboard();
        for (int i = 0; i < boardsize; i++)
            if (board[i] != '0')
                board[i] = 'c';
        for (int i = 0; i < 10; i++)
            board[bottomcamp[i]] = 'r';
        board[284] = 'c';
        board[110] = 'r';
        for (int i : {68, 69, 70, 71, 86, 87, 88, 104, 105, 144})
            board[i] = 'o';
        setboard(board.toLatin1().constData());
        cc->paintboard();

        int piece = 144, lastpiece = 144;
        saved last;
        for (int turn = 0; turn < 40 && live().gameinprogress; turn++) {
            QTRY_VERIFY(clicks().acceptclicks || !live().gameinprogress);
            if (!live().gameinprogress)
                break;
            last = save();
            lastpiece = piece;
            const int to = live().cells()[piece + 1] == 'c' ? piece + 1 : piece - 1;
                        move(piece, to);
            piece = to;
            QTRY_VERIFY(clicks().acceptclicks || !live().gameinprogress);
        }
        QVERIFY(!live().gameinprogress);
        QCOMPARE(cc->ui->gameinprogresslabel->text(), QString("Player 2 wins !!"));
        QVERIFY(commentarydlg->ui->win2label->isVisibleTo(commentarydlg));
        const int redmoves = live().movecount[1];

        // Red's winning move and green's before it go.
        undo();
        sameasbefore(last);
        QCOMPARE(status(), QString("Player 1 First Move"));
        QCOMPARE(cc->ui->gameinprogresslabel->text(), QString("Game in Progress : Yes"));
        QVERIFY(commentarydlg->ui->gameinprogresslabel->isVisibleTo(commentarydlg));
        QVERIFY(!commentarydlg->ui->win2label->isVisibleTo(commentarydlg));
        QCOMPARE(live().movecount[1], redmoves - 1);
        QVERIFY(live().gameinprogress);

        // The reopened game plays on to the same end.
        move(lastpiece, piece);
        QTRY_VERIFY(!live().gameinprogress);
        QCOMPARE(live().movecount[1], redmoves);
    }

    void keysdonothingwhereitisnotahumansturn()
    {
        // Before the first Start.
        saved idle = save();
        undo();
        hint();
        settle();
        sameasbefore(idle);
        QVERIFY(!cc->blinktimer->isActive());

        // During a computer's move, while it blinks.
        settings() = {.playertype = {1, 0}, .players = {settingsfrom("H4:1"), {}}, .blinks = 2};
        cc->blinktimer->setInterval(5);
        blinkwatch watch(*cc, [this] {
            undo();
            hint();
        });
        cc->ui->startbtn->click();
        waitforturn(1);
        QCOMPARE(watch.ticks, QStringList({"214 248", "white", "214 248", "white", "stop"}));
        QCOMPARE(live().cells()[214], 'o');
        QCOMPARE(live().movecount[0], 1);

        // While a dialog is open over the window.
        const saved waiting = save();
        onmodal([this](QWidget *modal) {
            undo();
            hint();
            settle();
            QVERIFY(!cc->blinktimer->isActive());
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        cc->ui->btnConfigure->click();
        sameasbefore(waiting);

        // After the human's move, until the turn has passed.
        cc->ui->pausebtn->click();
        clickcell(56);
        clickcell(74);
        const saved moved = save();
        undo();
        hint();
        settle();
        sameasbefore(moved);
    }

    void hintisthecomputersmove_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("heur");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("opt");
        QTest::addColumn<bool>("sort");
        QTest::addColumn<bool>("best");
        QTest::newRow("opening, H1 as H4, 3 plies") << 0 << 0 << 3 << true << true << true;
        QTest::newRow("red, H5, 2 plies, no sort") << 7 << 4 << 2 << true << false << true;
        QTest::newRow("green, H3, 3 plies, no optimisation") << 10 << 2 << 3 << false << true << false;
        QTest::newRow("red, H2, 1 ply, plain") << 13 << 1 << 1 << true << false << false;
    }

    void hintisthecomputersmove()
    {
        QFETCH(int, moves);
        QFETCH(int, heur);
        QFETCH(int, depth);
        QFETCH(bool, opt);
        QFETCH(bool, sort);
        QFETCH(bool, best);
        human(1);
        cc->ui->startbtn->click();
        waitforturn(0);
        const int side = moves % 2;
        if (side == 1) {
            move(232, 214);
            waitforturn(1);
        }
        // The other side's settings must not count.
        settings().players[side] = {.heuristic = *kindofsetting(heur), .plies = depth, .optmovegen = opt,
                                    .sortmoves = sort, .bestmovefirst = best};
        settings().players[1 - side] = settingsfrom("H2:1");
        setboard(midgame(moves).constData());
        cc->paintboard();
        const QString want = clibest(side);
        const int hintfrom = want.section(' ', 0, 0).toInt();
        QVERIFY(hintfrom >= 0);

        // With a piece picked up, not the one the hint moves: the marks are
        // no pieces to the search, and they stay.
        const char letter = side == 0 ? 'o' : 'r';
        int own = 0;
        for (; own < boardsize; own++) {
            if (live().cells()[own] != letter || own == hintfrom)
                continue;
            clickcell(own);
            if (boardtext().contains('m'))
                break;
        }
        QVERIFY(clicks().pieceselected);
        const int mark = boardtext().indexOf('m');
        const saved before = save();
        // While the search runs, a second H, a take-back and a click on a
        // mark are not taken: the hint is for the position as it stands.
        hint();
        QCOMPARE(cc->turns->now(), turncontroller::phase::hintthinking);
        hint();
        undo();
        clickcell(mark);
        settled();
        QVERIFY(cc->view->hintshown());
        QCOMPARE(QString("%1 %2").arg(hintmove().from).arg(hintmove().to), want);
        QCOMPARE(hintedcells(), ringed(want));
        QCOMPARE(gametext(), before.state);
        // H again takes it away, and the picture is as before.
        hint();
        QVERIFY(!cc->view->hintshown());
        sameasbefore(before);
    }

    void hintsearchshowsnobox()
    {
        // A box would dispatch clicks and keys in the middle of the search.
        human(1);
        cc->ui->startbtn->click();
        waitforturn(0);
        settings().players[0].optmovegen = false;
        settings().players[0].plies = 1;
        setboard(overflowboard);
        cc->paintboard();
        const QString want = clibest(0);
        bool boxed = false;
        onmodal([&boxed](QWidget *modal) {
            boxed = true;
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        const saved before = save();
        showhint();
        QCOMPARE(hintedcells(), ringed(want));
        QVERIFY(!boxed);
        QCOMPARE(gametext(), before.state);
    }

    // Start while the hint's search runs drops it: no hint comes; Start
    // while one is shown takes it away with the old game.
    void startduringahint()
    {
        startagainstcomputer();
        playopening();
        hint();
        cc->ui->startbtn->click();
        settled();
        settle();
        QVERIFY(!cc->view->hintshown());
        QCOMPARE(hintedcells(), QList<int>());

        playopening();
        showhint();
        cc->ui->startbtn->click();
        QVERIFY(!cc->view->hintshown());
        QCOMPARE(hintedcells(), QList<int>());
        QCOMPARE(boardtext(), initialboard());
        waitforturn(0);
        const saved fresh = save();
        undo(); // the new game has nothing to take back
        sameasbefore(fresh);
        QCOMPARE(discfill(214), silver);
    }

    // The hint stays however long the human thinks, and goes with whatever
    // the human does next on the board.
    void hintstaysuntilthehumanacts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("after");
        QTest::newRow("H again") << "h" << "Player 1 First Move";
        QTest::newRow("a click on an own piece") << "click piece" << "Player 1 Second Move";
        QTest::newRow("a click on an empty hole") << "click hole" << "Player 1 First Move";
        QTest::newRow("an arrow key") << "arrow" << "Player 1 First Move";
        QTest::newRow("Escape") << "escape" << "Player 1 First Move";
        QTest::newRow("a take-back") << "undo" << "Player 1 First Move";
        QTest::newRow("Start") << "start" << "Player 1 First Move";
        // The turn ends; the computer's waits for a tick that does not come.
        QTest::newRow("the side made the computer") << "configure" << "Player 1 First Move";
    }
    void hintstaysuntilthehumanacts()
    {
        QFETCH(QString, action);
        QFETCH(QString, after);
        startagainstcomputer();
        playopening();
        showhint();
        const QList<int> hinted = hintedcells();
        QCOMPARE(hinted.size(), 2);
        // Ticks, blinks and time change nothing.
        cc->ui->pausebtn->click();
        cc->ui->pausebtn->click();
        settle();
        QCOMPARE(hintedcells(), hinted);

        if (action == "h") {
            hint();
        } else if (action == "click piece") {
            clickcell(249);
        } else if (action == "click hole") {
            clickcell(144);
        } else if (action == "arrow") {
            QTest::keyClick(cc, Qt::Key_Left);
        } else if (action == "escape") {
            QTest::keyClick(cc, Qt::Key_Escape);
        } else if (action == "undo") {
            undo();
        } else if (action == "start") {
            cc->ui->startbtn->click();
            waitforturn(0);
        } else {
            cc->gametimer->setInterval(1000000);
            onmodal([this](QWidget *) {
                ConfigDlg->ui->player1->setCurrentIndex(1);
                QTest::mouseClick(ConfigDlg->ui->OKBtn, Qt::LeftButton);
            });
            cc->ui->btnConfigure->click();
        }
        QVERIFY(!cc->view->hintshown());
        QCOMPARE(hintedcells(), QList<int>());
        QCOMPARE(status(), after);
        QCOMPARE(clicks().acceptclicks, action != "configure");
    }

    // Each ring is amber between two black edges, so that it stands out
    // from a green or a red piece, an empty hole and the white ground alike.
    void hintstandsout_data()
    {
        QTest::addColumn<int>("player");
        QTest::newRow("green") << 0;
        QTest::newRow("red") << 1;
    }
    void hintstandsout()
    {
        QFETCH(int, player);
        human(1);
        cc->ui->startbtn->click();
        waitforturn(0);
        if (player == 1) {
            move(232, 214);
            waitforturn(1);
        }
        showhint();
        const auto [piece, destination] = hintmove();
        for (const auto &[cell, fill] : {std::pair{piece, player == 0 ? green : red}, std::pair{destination, silver}}) {
            const QStringList faults = ringfaults(cell, {fill, black, boardview::hintcolour, black, white});
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            // Three pixels wide all round: as many pixels as a destination
            // dot has, three times over.
            QVERIFY(pixelsnear(cell, boardview::hintcolour, 12) >= 150);
        }
    }

    void hintleavesthelastcomputermovesfigures()
    {
        startagainstcomputer();
        playopening();
        QVERIFY(live().nodes > 0);
        settings().players[0].plies = 2;
        const gamestate value = live();
        const saved before = save();
        showhint();
        hint();
        sameasbefore(before);
        QVERIFY(live() == value);

        // A count past 32 bits comes back whole.
        live().nodes = nodecount{5'000'000'000};
        const saved big = save();
        showhint();
        hint();
        sameasbefore(big);
        QCOMPARE(live().nodes, nodecount{5'000'000'000});
    }

    void fastkeysandclickskeeptenpiecesaside()
    {
        settings().players[1].plies = 1;
        fasttimers();
        cc->ui->startbtn->click();
        waitforturn(0);
        QRandomGenerator gen(13);
        QList<int> star;
        for (int i = 0; i < boardsize; i++)
            if (instar(i))
                star << i;
        for (int step = 0; step < 600 && live().gameinprogress; step++) {
            switch (gen.bounded(5)) {
            case 0:
                undo();
                break;
            case 1:
                // The board takes no click until the hint has been shown.
                hint();
                settled();
                break;
            default:
                clickcell(star[gen.bounded(star.size())]);
                break;
            }
            if (step % 7 == 0)
                QTest::qWait(1);
            QCOMPARE(boardtext().count('o'), 10);
            QCOMPARE(boardtext().count('r'), 10);
        }
        QTRY_VERIFY(!cc->gametimer->isActive());
        QVERIFY(live().movecount[1] > 0);
        // Every move taken back leads to the opening position.
        for (int i = 0; i < 200 && boardtext() != initialboard(); i++)
            undo();
        QCOMPARE(boardtext(), initialboard());
        QCOMPARE(live().movecount[1], 0);
        QCOMPARE(live().totalnodes[1], 0);
        QCOMPARE(status(), QString("Player 1 First Move"));
    }

    // Each take-back gives back the whole game value of the turn, newest
    // first: a stack of values, not a replay.
    void undorestoresthevaluesofearlierturns()
    {
        startagainstcomputer();
        const gamestate first = live();
        playopening();
        const gamestate second = live();
        QVERIFY(second != first);
        move(231, 213);
        waitforturn(0);
        QVERIFY(live() != second);
        undo();
        QVERIFY(live() == second);
        undo();
        QVERIFY(live() == first);
        undo();
        QVERIFY(live() == first);
    }

    void startclearsthehistorybutsettingsdonot()
    {
        startagainstcomputer();
        const saved first = save();
        playopening();
        settings().players[1].plies = 2; // as the dialog stores it
        undo();
        sameasbefore(first);

        playopening();
        cc->ui->startbtn->click();
        waitforturn(0);
        const saved fresh = save();
        undo();
        sameasbefore(fresh);
    }
};

QTEST_MAIN(UndoHintTest)
#include "undo_hint_test.moc"
