// Board painting read back from the image's pixels, and the two-click human
// move through mouse presses on the board.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Main.h"
#include "board.h"
#include "boardgeometry.h"
#include "guitest.h"

// Shared helpers: incamp tests whether an index is one of a camp's ten cells, and humanturn starts
// a game and waits for Player 1's human turn.
class boardfixture : public guitest {
protected:
    // A plain linear search over the ten cells of the camp array.
    bool incamp(const int (&camp)[10], int index)
    {
        return std::find(std::begin(camp), std::end(camp), index) != std::end(camp);
    }

    // Starts a game whose first turn is Player 1's human turn, and waits for it.
    void humanturn()
    {
        cc->ui->startbtn->click();
        // QTRY_VERIFY runs the event loop and retries up to its timeout, so the test fails instead
        // of hanging if clicks are never accepted.
        QTRY_VERIFY(clicks().acceptclicks);
    }
};

class BoardTest : public boardfixture {
    Q_OBJECT
private slots:
    // Each slot starts on freshly opened windows and ends by closing them.
    void init() { openwindows(); }
    void cleanup() { closewindows(); }

    void startdrawsinitialposition()
    {
        cc->ui->startbtn->click();
        // boardsize also counts cells outside the star; those are skipped once their coordinates
        // have been taken.
        for (int i = 0; i < boardsize; i++) {
            int x, y;
            cellxy(i, x, y);
            if (!instar(i))
                continue;
            // The start position: top camp red, bottom camp green, and every other hole silver.
            const QRgb want = incamp(topcamp, i)      ? red
                              : incamp(bottomcamp, i) ? green
                                                      : silver;
            QCOMPARE(discfill(i), want);
            // The disc's white outline, 16 pixels across: x-2 to x+13.
            QCOMPARE(boardpixel(x - 2, y + 5), white);
            QCOMPARE(boardpixel(x + 13, y + 5), white);
            // The fill runs from x-1 to x+12, so together with one outline pixel on each side the
            // disc is 16 pixels wide.
            QCOMPARE(boardpixel(x - 1, y + 5), want);
            QCOMPARE(boardpixel(x + 12, y + 5), want);
        }
        // Nothing outside the star shows: the corners of the image stay white.
        QCOMPARE(boardpixel(40, 40), white);
        QCOMPARE(boardpixel(430, 430), white);
        QCOMPARE(boardpixel(94 - 40, 300), white);
    }

    void marksdotsandring()
    {
        humanturn();
        // Picking up the piece on 232 marks its two destinations, 214 and 215, with 'm' and rings
        // the piece in black.
        clickcell(232);
        QCOMPARE(status(), QString("Player 1 Second Move"));
        QCOMPARE(clicks().selectedcell, 232);
        for (int i : {214, 215}) {
            QCOMPARE(shown(i), 'm');
            int x, y;
            cellxy(i, x, y);
            QCOMPARE(boardpixel(x + 5, y + 5), white); // the dot: x+2 to x+9
            QCOMPARE(boardpixel(x + 2, y + 5), white);
            QCOMPARE(boardpixel(x + 9, y + 5), white);
            // The white dot spans x+2 to x+9, so one pixel beyond it on each side still shows the
            // hole's silver.
            QCOMPARE(boardpixel(x + 1, y + 5), silver);
            QCOMPARE(boardpixel(x + 10, y + 5), silver);
        }
        // 213 is not a destination of 232, so it keeps its plain silver fill.
        QCOMPARE(discfill(213), silver);
        QCOMPARE(discoutline(232), black);
        QCOMPARE(discfill(232), green);

        // Another own piece: the marks and the ring move with it.
        clickcell(249);
        // Selecting another own piece moves the marks to its destinations, 213 and 215, clears 214
        // back to an empty 'c' hole, and takes the black ring off 232.
        QCOMPARE(clicks().selectedcell, 249);
        QCOMPARE(live().cells()[214], 'c');
        QCOMPARE(discfill(214), silver);
        QCOMPARE(discoutline(232), white);
        QCOMPARE(discoutline(249), black);
        QCOMPARE(shown(213), 'm');
        QCOMPARE(shown(215), 'm');
    }

    void ringgoeswhereverselectedcellpoints()
    {
        // The ring is painted wherever selectedcell points, even on an empty hole, and -1 paints
        // none; the test sets the field directly and repaints.
        clicks().selectedcell = 144; // an empty hole
        cc->paintboard();
        QCOMPARE(discoutline(144), black);
        QCOMPARE(discfill(144), silver);
        clicks().selectedcell = -1;
        cc->paintboard();
        QCOMPARE(discoutline(144), white);
    }

    void twoclickmove()
    {
        humanturn();
        QCOMPARE(status(), QString("Player 1 First Move"));
        // The game timer stays off while the human is choosing and is running once the move is
        // made, with humanmoved set.
        QVERIFY(!cc->gametimer->isActive());
        clickcell(233);
        clickcell(216);
        QCOMPARE(status(), QString("Player 1 move over"));
        // The second click completes the move: 233 becomes an empty 'c', 216 holds 'o', and no
        // marks are left.
        QCOMPARE(live().cells()[233], 'c');
        QCOMPARE(live().cells()[216], 'o');
        QVERIFY(boardtext().count('m') == 0);
        QCOMPARE(discfill(216), green);
        QCOMPARE(discfill(233), silver);
        QCOMPARE(discoutline(216), black);
        QVERIFY(clicks().humanmoved);
        QVERIFY(cc->gametimer->isActive());
    }

    void clicksonboxborderslandnowhere()
    {
        humanturn();
        int x, y;
        cellxy(232, x, y);
        // A cell's box runs from x to x+12 and from y to y+12; presses on its four border lines
        // hit no cell and reset selectedcell from the preset 77 to -1.
        const QPoint borders[] = {{x, y + 5}, {x + 12, y + 5}, {x + 5, y}, {x + 5, y + 12}};
        for (QPoint at : borders) {
            clicks().selectedcell = 77;
            clickboard(at);
            QCOMPARE(clicks().selectedcell, -1);
            QVERIFY(!clicks().pieceselected);
        }
        // Just inside the corners of the box.
        clickboard({x + 1, y + 1});
        // One pixel inside the top-left corner already picks the piece up.
        QVERIFY(clicks().pieceselected);
        clickcell(250);
        clickboard({x + 11, y + 11});
        // One pixel inside the bottom-right corner, after the click on 250, still makes 232 the
        // piece to move.
        QCOMPARE(clicks().fromcell, 232);
    }

    void clicksthatdonotfit()
    {
        humanturn();
        const QString before = boardtext();
        // Clicks on an opponent's piece (4), on an empty hole (144), or at 20,20 outside every box
        // select nothing and leave the board text unchanged.
        for (int cell : {4, 144}) { // an opponent's piece, an empty hole
            clickcell(cell);
            QCOMPARE(clicks().selectedcell, -1);
            QVERIFY(!clicks().pieceselected);
        }
        clickboard({20, 20}); // outside every box
        QCOMPARE(clicks().selectedcell, -1);
        QCOMPARE(boardtext(), before);

        // With a piece picked up, a click on an unmarked hole keeps the marks.
        clickcell(231);
        // With 231 picked up, a click on a hole that is not a destination only moves selectedcell
        // to that hole; the piece stays picked up and the marks stay.
        clickcell(144);
        QVERIFY(clicks().pieceselected);
        QCOMPARE(clicks().selectedcell, 144);
        QCOMPARE(shown(213), 'm');
        QCOMPARE(status(), QString("Player 1 Second Move"));
    }

    void clicksoutsideahumanturnchangenothing()
    {
        // Before the first Start the status still reads the idle text, and clicks are ignored.
        clickcell(232); // before the first Start
        QCOMPARE(clicks().selectedcell, -1);
        QVERIFY(!clicks().pieceselected);
        QCOMPARE(status(), QString("Turn : Player"));
    }

    void pieceswithoutdestinations()
    {
        humanturn();
        // The piece on 284 has no destination, yet it is picked up and the status still moves to
        // the second move, with no marks shown.
        clickcell(284);
        QVERIFY(clicks().pieceselected);
        QCOMPARE(status(), QString("Player 1 Second Move"));
        QCOMPARE(boardtext().count('m'), 0);
        clickcell(144);
        QVERIFY(clicks().pieceselected);
        // A later click on another own piece replaces it as the piece to move.
        clickcell(232);
        QCOMPARE(clicks().fromcell, 232);
    }

    void jumpchaininoneclick()
    {
        humanturn();
        // Only the piece on 144 and the two it hops over, with Player 2's
        // pieces far away in the top camp.
        QString board = boardtext();
        // Every 'o' becomes an empty 'c', then 'o' is put back on 144 and 93 and an 'r' on 127;
        // the 'r' pieces of the top camp stay where they are.
        board.replace('o', 'c');
        board[144] = 'o';
        board[127] = 'r';
        board[93] = 'o';
        setboard(qPrintable(board));
        clickcell(144);
        // Five single steps to neighbouring holes, plus 110 by hopping over 127 and 76 by hopping
        // over 93 as well.
        for (int cell : {126, 143, 145, 161, 162, 110, 76})
            QCOMPARE(shown(cell), 'm');
        // One click on the end of the chain moves the piece straight from 144 to 76; 110 stays
        // empty and both hopped pieces stay on the board.
        clickcell(76);
        QCOMPARE(live().cells()[76], 'o');
        QCOMPARE(live().cells()[144], 'c');
        QCOMPARE(live().cells()[110], 'c');
        QCOMPARE(live().cells()[127], 'r');
        QCOMPARE(live().cells()[93], 'o');
    }

    void everymousebuttonactsalike()
    {
        humanturn();
        // The second argument picks another mouse button; picking up and moving work with any of
        // them.
        clickcell(230, 2);
        QVERIFY(clicks().pieceselected);
        clickcell(212, 3);
        QCOMPARE(live().cells()[212], 'o');
    }

    void turnpassesaftertheclick()
    {
        // A playertype of 0 makes Player 2 a person too, so the turn passes between two humans.
        settings().playertype[1] = 0;
        humanturn();
        clickcell(230);
        clickcell(212);
        QTRY_COMPARE(status(), QString("Player 2 First Move"));
        // After Player 1 has moved, the pieces the human moves are the 'r' ones.
        QCOMPARE(live().humanpiece, 'r');
        clickcell(55);
        clickcell(72);
        QCOMPARE(live().cells()[72], 'r');
        QTRY_COMPARE(status(), QString("Player 1 First Move"));
    }
};

// QTEST_MAIN supplies main, and the moc include serves the Q_OBJECT class declared in this file.
QTEST_MAIN(BoardTest)
#include "board_image_test.moc"
