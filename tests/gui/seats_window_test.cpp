// Games of three, four and six players in the window: the dialog's number
// of players and its seats, each seat's colour on the board (run once at
// scale 1 and once on a screen scaled by 2), the names a screen reader hears,
// a human seat between two computer seats with undo and hint, and the
// places at the end.
#include <cmath>

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

#include "Main.h"
#include "access.h"
#include "boardgeometry.h"
#include "boardview.h"
#include "comment.h"
#include "config.h"
#include "guitest.h"
#include "player.h"
#include "seats.h"
#include "turns.h"

namespace {

// CIE lightness L* of a colour, 0 black to 100 white.
double lightness(QRgb rgb)
{
    const auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double y = 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
    return y > 0.008856 ? 116 * std::cbrt(y) - 16 : 903.3 * y;
}

QStringList itemtexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); i++)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

class SeatsWindowTest : public guitest {
    Q_OBJECT
private:
    void undo() { QTest::keyClick(cc, Qt::Key_Z, Qt::ControlModifier); }

    // Every seat of a game of players played as types says, the others
    // the computer at random.
    void seats(int players, std::initializer_list<int> types)
    {
        settings().playercount = players;
        int seat = 0;
        for (int type : types) {
            settings().playertype[seat] = type;
            settings().players[seat++] = settingsfrom("H1");
        }
    }

    QLabel *placeslabel() { return commentarydlg->findChild<QLabel *>("placeslabel"); }

private slots:
    void init() { openactivewindows(thinking::fake); }
    void cleanup() { closewindows(); }

    // Two players keep their two columns; more get the seats' list in the
    // right column's place, the left column shows the seat chosen there,
    // and the kinds that play only two-player games leave its list, with
    // the note that says so.
    void dialogchoosesthenumberofplayers()
    {
        const Ui::TConfigDlg *d = ConfigDlg->ui.get();
        ConfigDlg->loadsettings(settings());
        QStringList counts;
        for (int i = 0; i < d->playercount->count(); i++)
            counts << d->playercount->itemText(i);
        QCOMPARE(counts, QStringList({"2", "3", "4", "6"}));
        QCOMPARE(d->playercount->currentText(), QString("2"));
        const QList<QWidget *> twocolumns = {d->Label2, d->player2, d->heuristic2, d->optmovegen2, d->plies2};
        const QList<QWidget *> seatcontrols = {d->seatslabel, d->seats, d->twoplayernote};
        const auto visible = [this](const QList<QWidget *> &widgets, bool shown) {
            for (QWidget *w : widgets)
                if (w->isVisibleTo(ConfigDlg) != shown)
                    return false;
            return true;
        };
        QVERIFY(visible(twocolumns, true));
        QVERIFY(visible(seatcontrols, false));

        d->playercount->setCurrentIndex(d->playercount->findText("3"));
        QVERIFY(visible(twocolumns, false));
        QVERIFY(visible(seatcontrols, true));
        QCOMPARE(itemtexts(d->seats), QStringList({"Player 1, human", "Player 2, computer", "Player 3, computer"}));
        QCOMPARE(d->twoplayernote->text(), QString("H2 to H5 play only in games of two players."));
        QCOMPARE(d->Label1->text(), QString("Player 1"));
        auto *listview = static_cast<QListView *>(d->heuristic1->view());
        auto *kinds = static_cast<QStandardItemModel *>(d->heuristic1->model());
        for (int k = 0; k < d->heuristic1->count(); k++) {
            const bool plays = k == 0 || k == 5; // H1 and H6
            QCOMPARE(listview->isRowHidden(k), !plays);
            QCOMPARE(kinds->item(k)->isEnabled(), plays);
        }

        // Player 2 plays H4, which cannot play three: it shows the Expert
        // that plays for it. Player 3 made a human at random, five plies.
        d->seats->setCurrentRow(1);
        QCOMPARE(d->Label1->text(), QString("Player 2"));
        QCOMPARE(d->heuristic1->currentText(), QString("H6 : Expert"));
        d->seats->setCurrentRow(2);
        QCOMPARE(d->Label1->text(), QString("Player 3"));
        QCOMPARE(d->heuristic1->accessibleName(), QString("Heuristic, Player 3"));
        d->player1->setCurrentIndex(0);
        d->heuristic1->setCurrentIndex(0);
        d->plies1->setText("5");
        QCOMPARE(d->seats->item(2)->text(), QString("Player 3, human"));
        d->seats->setCurrentRow(0);
        QCOMPARE(d->plies1->text(), QString("3"));
        d->seats->setCurrentRow(2);
        QCOMPARE(d->plies1->text(), QString("5"));
        QCOMPARE(d->player1->currentIndex(), 0);

        // Back to two: the columns as they were; then three again, and OK.
        d->playercount->setCurrentIndex(d->playercount->findText("2"));
        QVERIFY(visible(twocolumns, true));
        QVERIFY(visible(seatcontrols, false));
        QCOMPARE(d->Label1->text(), QString("Player 1"));
        QCOMPARE(d->player2->currentText(), QString("COMPUTER"));
        QCOMPARE(d->heuristic2->currentText(), QString("H4 : H3 + Split"));
        for (int k = 0; k < d->heuristic2->count(); k++)
            QVERIFY(!static_cast<QListView *>(d->heuristic2->view())->isRowHidden(k));
        d->playercount->setCurrentIndex(d->playercount->findText("3"));
        const gamesettings before = settings();
        ConfigDlg->storesettings(settings());
        QCOMPARE(settings().playercount, 3);
        QCOMPARE(settings().playertype[2], 0);
        QCOMPARE(settings().players[2].heuristic, playerkind::random);
        QCOMPARE(settings().players[2].plies, 5);
        // Seats not changed keep what they had.
        QCOMPARE(settings().players[1], before.players[1]);
        QCOMPARE(settings().playertype[1], 1);

        // Reopened, the dialog shows the seats again; six players list six.
        ConfigDlg->loadsettings(settings());
        QCOMPARE(d->seats->count(), 3);
        d->playercount->setCurrentIndex(d->playercount->findText("6"));
        QCOMPARE(d->seats->count(), 6);
    }

    // Each seat's pieces in its own colour, the two-player game's green
    // and red among them: six colours apart in lightness too, filling the
    // discs at the screen's resolution.
    void seatcoloursdiffer()
    {
        seats(6, {0, 0, 0, 0, 0, 0});
        starthumangame();
        const qreal scale = cc->ui->board->picture.devicePixelRatio();
        QList<QRgb> colours;
        for (int point = 0; point < starpoints; point++) {
            const int tip = campapex(point);
            int x, y;
            cellxy(tip, x, y);
            const QRgb fill = cc->ui->board->picture.pixel(int((x + 6) * scale), int((y + 6) * scale));
            // The disc's middle, 5 pixels round, all of it that colour.
            QVERIFY2(pixelsnear(tip, fill, 5) >= int(0.9 * M_PI * 25 * scale * scale), qPrintable(QString::number(point)));
            QCOMPARE(QColor(fill), piececolour(pointletter(point)));
            colours << fill;
        }
        QCOMPARE(colours[0], green);
        QCOMPARE(colours[3], red);
        for (int a = 0; a < colours.size(); a++)
            for (int b = a + 1; b < colours.size(); b++)
                QVERIFY2(std::abs(lightness(colours[a]) - lightness(colours[b])) >= 7,
                         qPrintable(QString("points %1 and %2").arg(a).arg(b)));
        // And none is the empty hole's grey or the ground's white.
        for (QRgb c : colours)
            QVERIFY(c != silver && c != white);
    }

    // A screen reader hears whose piece each hole holds, seat by seat,
    // and the names beside the camps say the same.
    void holesnameeveryseat()
    {
        seats(4, {0, 0, 0, 0});
        starthumangame();
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(cc->ui->board);
        QVERIFY(board);
        for (int seat = 0; seat < 4; seat++) {
            const int tip = campapex(seatpoint(4, seat));
            const QString name = board->child(holeindex(tip))->text(QAccessible::Name);
            QVERIFY2(name.endsWith(QString(": Player %1 piece").arg(seat + 1)), qPrintable(name));
        }
        const int empty = campapex(2);
        QVERIFY(board->child(holeindex(empty))->text(QAccessible::Name).endsWith(": empty"));
        // The top is Player 3's in a game of four; the names of the side
        // points are shown where a seat sits.
        QCOMPARE(cc->ui->Label1->text(), QString("Player 3"));
        QCOMPARE(cc->ui->Label2->text(), QString("Player 1"));
        const auto pointlabel = [this](int point) { return cc->findChild<QLabel *>(QString("point%1label").arg(point)); };
        QCOMPARE(pointlabel(1)->text(), QString("Player 2"));
        QCOMPARE(pointlabel(4)->text(), QString("Player 4"));
        QVERIFY(pointlabel(1)->isVisible() && pointlabel(4)->isVisible());
        QVERIFY(!pointlabel(2)->isVisible() && !pointlabel(5)->isVisible());
        QCOMPARE(pointlabel(1)->palette().color(QPalette::WindowText), seattextcolour(seatletter(4, 1)));
        // Two players again: the layout's names.
        settings().playercount = 2;
        starthumangame();
        QCOMPARE(cc->ui->Label1->text(), QString("Player 2"));
        QCOMPARE(cc->ui->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(!pointlabel(1)->isVisible() && !pointlabel(4)->isVisible());
    }

    // Keyboard play at a seat other than the first: the cursor comes to
    // one of that seat's pieces, and Space picks it up.
    void keysplayanyseat()
    {
        seats(4, {1, 0, 1, 1});
        fasttimers();
        fake->autoanswer = true;
        cc->ui->startbtn->click();
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        QTest::keyClick(cc, Qt::Key_Right);
        const int cell = cc->view->cursor();
        QVERIFY(cell >= 0);
        QCOMPARE(live().cells()[cell], seatletter(4, 1));
        QTest::keyClick(cc->ui->board, Qt::Key_Space);
        QVERIFY(clicks().pieceselected);
        QCOMPARE(clicks().fromcell, cell);
        QCOMPARE(status(), QString("Player 2 Second Move"));
    }

    // A person between two computer seats: both play in turn, each counted
    // in its own column; undo takes back all three moves to the person's
    // turn, and the hint is a move of the person's seat.
    void undotakesbacktothehumanseat()
    {
        seats(3, {0, 1, 1});
        fasttimers();
        fake->autoanswer = true;
        statuslog log(*cc);
        starthumangame();
        const QString start = boardtext();
        const QStringList stats = commentarydlg->statstexts();
        QCOMPARE(stats.size(), 18);
        const piecemove first = live().game.legalmoves().front();
        clickcell(first.from);
        clickcell(first.to);
        QTRY_COMPARE(live().game.played().size(), std::size_t(3));
        QTRY_COMPARE(status(), QString("Player 1 First Move"));
        for (const char *text : {"Computer Player 2 Thinking", "Computer Player 2 Moved",
                                 "Computer Player 3 Thinking", "Computer Player 3 Moved"})
            QVERIFY2(log.seen().contains(text), text);
        QCOMPARE(live().movecount[1], 1);
        QCOMPARE(live().movecount[2], 1);
        QCOMPARE(live().movecount[0], 0);
        QCOMPARE(commentarydlg->statstexts().mid(12, 1), QStringList({"Nodes : 0"}));
        QCOMPARE(fake->asked.players(), 3);

        undo();
        QCOMPARE(boardtext(), start);
        QCOMPARE(live().game.played().size(), std::size_t(0));
        QCOMPARE(live().currentplayer(), 0);
        QCOMPARE(status(), QString("Player 1 First Move"));
        QCOMPARE(commentarydlg->statstexts(), stats);
        QVERIFY(clicks().acceptclicks);

        // The hint of seat 0, searched by the Expert that plays for its H1.
        QTest::keyClick(cc, Qt::Key_H);
        QTRY_VERIFY(cc->view->hintshown());
        const QList<int> ringed = hintedcells();
        QCOMPARE(ringed.size(), 2);
        const piecemove hinted = live().cells()[ringed[0]] == 'o' ? piecemove{ringed[0], ringed[1]}
                                                                  : piecemove{ringed[1], ringed[0]};
        QVERIFY(live().game.legal(hinted));
    }

    // A person whose pieces are hemmed in has nothing to click: the turn
    // passes at once, says so, and the computer seats play on.
    void hemmedinpersonpasses()
    {
        seats(3, {0, 1, 1});
        fasttimers();
        fake->autoanswer = true;
        statuslog log(*cc);
        starthumangame();
        // Player 1 at home; the five holes above its camp and the six its
        // jumps would land on taken by the others' pieces.
        boardcells cells = initialcells();
        for (char &c : cells)
            if (c != '0')
                c = 'c';
        for (int cell : campof(0))
            cells[cell] = 'o';
        const int blockers[] = {212, 213, 214, 215, 216, 194, 195, 196, 197, 198, 199};
        for (int i = 0; i < 11; i++)
            cells[blockers[i]] = i % 2 ? 'b' : 'y';
        int more = 0;
        for (int cell : campof(2))
            if (more++ < 5)
                cells[cell] = 'b';
        more = 0;
        for (int cell : campof(4))
            if (more++ < 4)
                cells[cell] = 'y';
        live().game = game(3, cells, 0, {});
        QVERIFY(!live().game.canmove(0));
        QVERIFY(live().game.canmove(1) && live().game.canmove(2));
        clicks() = {};
        cc->gametimer->start();
        QTRY_VERIFY(log.seen().contains("Computer Player 3 Moved"));
        QCOMPARE(live().game.played().front(), piecemove({-1, -1}));
        QVERIFY(log.seen().contains("Player 1 cannot move"));
    }

    // The last move that leaves one seat unplaced ends the game: the
    // status names the first place and the commentary every place.
    void endshowsplaces()
    {
        seats(3, {0, 0, 0});
        starthumangame();
        // Player 2 ('b', upper left) has filled its goal, the lower right;
        // Player 1 has nine pieces in the top camp and steps into the tenth
        // hole; Player 3 is still at home.
        boardcells cells = initialcells();
        for (char &c : cells)
            if (c != '0')
                c = 'c';
        for (int cell : campof(5))
            cells[cell] = 'b';
        for (int cell : campof(4))
            cells[cell] = 'y';
        for (int cell : campof(3))
            cells[cell] = 'o';
        cells[58] = 'c';
        cells[75] = 'o';
        live().game = game(3, cells, 0, {});
        QVERIFY(live().game.placed(1));
        QVERIFY(!live().game.result().over());
        cc->paintboard();
        clickcell(75);
        clickcell(58);
        QTRY_VERIFY(!live().gameinprogress);
        QCOMPARE(cc->ui->gameinprogresslabel->text(), QString("Player 2 wins !!"));
        QCOMPARE(live().game.result().places, std::vector<int>({1, 0, 2}));
        QLabel *places = placeslabel();
        QVERIFY(places);
        QVERIFY(places->isVisibleTo(commentarydlg));
        QVERIFY(!commentarydlg->ui->gameinprogresslabel->isVisibleTo(commentarydlg));
        QVERIFY(!commentarydlg->ui->win1label->isVisibleTo(commentarydlg));
        QVERIFY(!commentarydlg->ui->win2label->isVisibleTo(commentarydlg));
        const QString text = places->text();
        const qsizetype firstat = text.indexOf("1st: Player 2"), secondat = text.indexOf("2nd: Player 1"),
                        thirdat = text.indexOf("3rd: Player 3");
        QVERIFY2(firstat >= 0 && firstat < secondat && secondat < thirdat, qPrintable(text));
        // Taken back, the game goes on with the place taken before it.
        QTest::keyClick(cc, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(live().gameinprogress);
        QCOMPARE(status(), QString("Player 1 First Move"));
        QVERIFY(commentarydlg->ui->gameinprogresslabel->isVisibleTo(commentarydlg));
        QVERIFY(places->isVisibleTo(commentarydlg));
        QVERIFY2(places->text().contains("1st: Player 2") && !places->text().contains("2nd"),
                 qPrintable(places->text()));
        // A new game shows the game in progress again.
        starthumangame();
        QVERIFY(!places->isVisibleTo(commentarydlg));
        QVERIFY(commentarydlg->ui->gameinprogresslabel->isVisibleTo(commentarydlg));
    }
};

QTEST_MAIN(SeatsWindowTest)
#include "seats_window_test.moc"
