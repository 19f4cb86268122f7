// Playing without the mouse: the arrow keys move a cursor over the holes,
// Space or Enter does what a click does, Escape puts a picked-up piece back;
// the cursor shows at the first of these keys in a game, thick and blue.
// Tab goes through the buttons as they lie on the screen, and the one with
// the focus shows it plainly.
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Main.h"
#include "boardgeometry.h"
#include "boardview.h"
#include "config.h"
#include "guitest.h"

class keyboardfixture : public guitest {
protected:
    void key(int k)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : cc, Qt::Key(k));
    }

    // Pixels of the cursor's blue ring anywhere on the board.
    int bluepixels()
    {
        const QImage &picture = cc->ui->board->picture;
        int count = 0;
        for (int y = 0; y < picture.height(); y++)
            for (int x = 0; x < picture.width(); x++)
                count += picture.pixel(x, y) == 0xff0000ff;
        return count;
    }

    // The blue ring's pixel left of a cell's disc, in picture pixels.
    QRgb ringpixel(int cell)
    {
        int x, y;
        cellxy(cell, x, y);
        return boardpixel(x - 5, y + 6);
    }

    int cursor()
    {
        return cc->view->cursor();
    }

    static constexpr QRgb blue = 0xff0000ff;

    // The pixels of a widget as drawn, after a moment for the focus to arrive.
    QImage drawn(QWidget *w)
    {
        return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

class KeyboardPlayTest : public keyboardfixture {
    Q_OBJECT
private slots:
    void init() { openactivewindows(); }
    void cleanup() { closewindows(); }

    void arrowsneedahumanturn()
    {
        for (int k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape})
            key(k);
        QCOMPARE(cursor(), -1);
        QCOMPARE(bluepixels(), 0);
    }

    void cursorshowsafterthefirstarrow()
    {
        starthumangame();
        QCOMPARE(bluepixels(), 0);
        QCOMPARE(cursor(), -1);

        key(Qt::Key_Right);
        const int first = cursor();
        // On the mover's front row, one of its pieces, ringed in blue, and
        // the board has the keys.
        QCOMPARE(first / boardrows, 13);
        QCOMPARE(live().cells()[first], 'o');
        QCOMPARE(ringpixel(first), blue);
        QCOMPARE(QApplication::focusWidget(), cc->ui->board);
        // Three pixels of blue all round, set off by white from the disc and
        // its neighbours; more pixels than a destination dot has.
        const QStringList faults = ringfaults(first, {green, white, blue, white});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        int dot = 0;
        clickcell(first);
        for (int i = 0; i < boardsize; i++)
            if (cc->view->marked(i)) {
                dot = pixelsnear(i, white, 5);
                break;
            }
        QVERIFY(dot > 0);
        QVERIFY(pixelsnear(first, blue, 13) >= 3 * dot);
        key(Qt::Key_Escape);

        key(Qt::Key_Left);
        QCOMPARE(cursor(), first - 1);
        QCOMPARE(ringpixel(first), white);
        QCOMPARE(ringpixel(first - 1), QRgb(0xff0000ff));

        // A new game hides it until its own first arrow.
        starthumangame();
        QCOMPARE(cursor(), -1);
        QCOMPARE(bluepixels(), 0);
    }

    void moveandputback()
    {
        starthumangame();
        key(Qt::Key_Right);
        const int piece = cursor();
        key(Qt::Key_Return);
        QCOMPARE(status(), QString("Player 1 Second Move"));
        QVERIFY(clicks().pieceselected);
        QCOMPARE(clicks().fromcell, piece);

        // Escape puts it back: no marks, no ring, the first move again.
        key(Qt::Key_Escape);
        QCOMPARE(status(), QString("Player 1 First Move"));
        QVERIFY(!clicks().pieceselected);
        QCOMPARE(clicks().selectedcell, -1);
        for (int i = 0; i < boardsize; i++)
            QVERIFY(!cc->view->marked(i));
        QCOMPARE(discoutline(piece), white);

        // Space picks it up again; up to the row ahead, a destination; Enter
        // moves there.
        key(Qt::Key_Space);
        QVERIFY(clicks().pieceselected);
        key(Qt::Key_Up);
        const int target = cursor();
        QCOMPARE(target / boardrows, 12);
        QVERIFY(cc->view->marked(target));
        key(Qt::Key_Enter);
        QCOMPARE(status(), QString("Player 1 move over"));
        QCOMPARE(live().cells()[target], 'o');
        QCOMPARE(live().cells()[piece], 'c');
        // The computer answers and the next human turn opens, cursor in place.
        QTRY_COMPARE(status(), QString("Player 1 First Move"));
        QCOMPARE(cursor(), target);
    }

    void clicksstillwork()
    {
        starthumangame();
        key(Qt::Key_Right);
        const int piece = cursor();
        clickcell(piece);
        QCOMPARE(status(), QString("Player 1 Second Move"));
        key(Qt::Key_Escape);
        QVERIFY(!clicks().pieceselected);
    }

    // Any key of keyboard play shows the cursor first, without acting; the
    // board takes Space and Enter once clicked.
    void firstkeyshowsthecursor_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("picked");
        QTest::newRow("Space") << int(Qt::Key_Space) << false;
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Space, a piece picked up") << int(Qt::Key_Space) << true;
        QTest::newRow("Escape, a piece picked up") << int(Qt::Key_Escape) << true;
        QTest::newRow("an arrow, a piece picked up") << int(Qt::Key_Up) << true;
    }
    void firstkeyshowsthecursor()
    {
        QFETCH(int, first);
        QFETCH(bool, picked);
        starthumangame();
        clickcell(picked ? 231 : 144);
        QCOMPARE(clicks().pieceselected, picked);
        QCOMPARE(QApplication::focusWidget(), cc->ui->board);
        const QString before = boardtext();
        key(first);
        // On the picked-up piece, else on the mover's front row.
        if (picked)
            QCOMPARE(cursor(), 231);
        else
            QVERIFY(cursor() / boardrows == 13 && live().cells()[cursor()] == 'o');
        QCOMPARE(ringpixel(cursor()), blue);
        // Escape put the piece back; the others left it as it was.
        QCOMPARE(clicks().pieceselected, picked && first != Qt::Key_Escape);
        QCOMPARE(boardtext().replace('m', 'c'), QString(before).replace('m', 'c'));
        QCOMPARE(status(), clicks().pieceselected ? "Player 1 Second Move" : "Player 1 First Move");
        // The next Space acts: it picks up the piece under the cursor.
        key(Qt::Key_Space);
        QVERIFY(clicks().pieceselected);
        QCOMPARE(clicks().fromcell, cursor());
    }

    // From Configure, the buttons left to right along the top, then About
    // below the board, and round again.
    void tabgoesasthebuttonslie()
    {
        cc->ui->btnConfigure->setFocus(Qt::TabFocusReason);
        QStringList reached;
        for (int i = 0; i < 6; i++) {
            key(Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reached, QStringList({"startbtn", "pausebtn", "commentarybtn", "btn_help", "aboutbtn",
                                       "btnConfigure"}));
        // From the board too: the cursor gives it the keys, Tab gives them
        // back to the buttons.
        starthumangame();
        key(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), cc->ui->board);
        key(Qt::Key_Tab);
        QVERIFY(qobject_cast<QPushButton *>(QApplication::focusWidget()));
    }

    // The button with the focus has a blue frame two pixels wide along its
    // edge; the others have none. In the main window and the dialogs alike.
    void focusedbuttonshowsaframe()
    {
        QList<QPushButton *> buttons = cc->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 6);
        cc->ui->board->setFocus();
        for (QPushButton *button : buttons) {
            const QImage unfocused = drawn(button);
            button->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(button->hasFocus());
            const QImage focused = drawn(button);
            const QSize size = button->size();
            int differ = 0;
            for (int y = 0; y < size.height(); y++)
                for (int x = 0; x < size.width(); x++)
                    differ += focused.pixel(x, y) != unfocused.pixel(x, y);
            QVERIFY2(differ >= 2 * (size.width() + size.height()), qPrintable(button->objectName()));
            for (const QPoint at : {QPoint(0, size.height() / 2), QPoint(1, size.height() / 2),
                                    QPoint(size.width() / 2, 0), QPoint(size.width() - 1, size.height() / 2),
                                    QPoint(size.width() / 2, size.height() - 2)})
                QVERIFY2(focused.pixel(at) == blue, qPrintable(button->objectName()));
            QVERIFY(unfocused.pixel(size.width() / 2, 0) != blue);
        }
        onmodal([this](QWidget *modal) {
            const QImage ok = drawn(ConfigDlg->ui->OKBtn);
            QVERIFY(ConfigDlg->ui->OKBtn->hasFocus());
            QCOMPARE(ok.pixel(1, ok.height() / 2), blue);
            const QImage cancel = drawn(ConfigDlg->ui->CancelBtn);
            QVERIFY(cancel.pixel(1, cancel.height() / 2) != blue);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        cc->ui->btnConfigure->click();
    }

    void nexthole_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // The top point: its tip, then its two-hole row.
        QTest::newRow("tip, up: stays") << 4 << int(Qt::Key_Up) << 4;
        QTest::newRow("tip, down: right of two") << 4 << int(Qt::Key_Down) << 22;
        QTest::newRow("back up: the tip") << 22 << int(Qt::Key_Up) << 4;
        QTest::newRow("row start, left: stays") << 21 << int(Qt::Key_Left) << 21;
        QTest::newRow("row end, right: stays") << 22 << int(Qt::Key_Right) << 22;
        QTest::newRow("along the row") << 21 << int(Qt::Key_Right) << 22;
        // The middle row's first hole, down to the wider row below.
        QTest::newRow("middle row, down: right of two") << 140 << int(Qt::Key_Down) << 158;
        QTest::newRow("bottom tip, down: stays") << 284 << int(Qt::Key_Down) << 284;
    }
    void nexthole()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QCOMPARE(boardview::nexthole(from, key), to);
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "keyboard_play_test.moc"
