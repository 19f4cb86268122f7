// What a screen reader gets through Qt's accessibility interfaces: the
// board's 121 holes with their row, place and contents, the status texts as
// they stand, the hole under the keyboard's cursor, and a name for every
// control of the four windows.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "Main.h"
#include "about.h"
#include "access.h"
#include "boardview.h"
#include "comment.h"
#include "config.h"
#include "guitest.h"

// Helpers for the tests below: board() asks Qt afresh on each call for the board widget's
// accessibility interface, and hole() reads the spoken name of one hole.
class accessfixture : public guitest {
protected:
    QAccessibleInterface *board()
    {
        return QAccessible::queryAccessibleInterface(cc->ui->board);
    }

    QString hole(int cell)
    {
        // The cell is a board index such as 231, not a child position; holeindex turns it into the
        // child's place among the 121, and that child is used without a null check.
        return board()->child(holeindex(cell))->text(QAccessible::Name);
    }
};

class AccessibilityTest : public accessfixture {
    Q_OBJECT
private slots:
    // Windows are opened before and closed after every test slot, so each slot starts from a fresh
    // game.
    void init() { openactivewindows(); }
    void cleanup() { closewindows(); }

    void holes()
    {
        QAccessibleInterface *b = board();
        QVERIFY(b);
        QCOMPARE(b->role(), QAccessible::List);
        QCOMPARE(b->text(QAccessible::Name), QString("Board"));
        QCOMPARE(b->childCount(), 121);
        // Starting a game fills the camps, so the names checked next can name pieces.
        starthumangame();
        // For example, cell 4 is the first hole of row 1 and holds Player 2's piece, while cell
        // 284, the first hole of row 17, holds one of Player 1's.
        QCOMPARE(hole(4), QString("Row 1, hole 1: Player 2 piece"));
        QCOMPARE(hole(144), QString("Row 9, hole 5: empty"));
        QCOMPARE(hole(231), QString("Row 14, hole 2: Player 1 piece"));
        QCOMPARE(hole(284), QString("Row 17, hole 1: Player 1 piece"));
        // Each hole once, in reading order, and where it is drawn.
        for (int i = 0; i < 121; i++) {
            QAccessibleInterface *h = b->child(i);
            // Each child maps back to its own index and parent, and hit-testing at the centre of
            // its rectangle returns that same child, so the rectangles and childAt agree.
            QCOMPARE(b->indexOfChild(h), i);
            QCOMPARE(h->parent(), b);
            QCOMPARE(h->role(), QAccessible::ListItem);
            const QPoint centre = h->rect().center();
            QCOMPARE(b->childAt(centre.x(), centre.y()), h);
        }

        // A picked-up piece, pressed as a screen reader presses it: selected,
        // its destinations say so.
        QAccessibleActionInterface *const press = b->child(holeindex(231))->actionInterface();
        QVERIFY(press);
        // The press action picks the piece up just as a click would, which moves the status on to
        // the second move.
        press->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(status(), QString("Player 1 Second Move"));
        QVERIFY(b->child(holeindex(231))->state().selected);
        int destinations = 0;
        for (int i = 0; i < 121; i++)
            destinations += b->child(i)->text(QAccessible::Name).endsWith(": destination");
        // Exactly two holes announce themselves as destinations for the piece on 231, and they are
        // 213 and 214.
        QCOMPARE(destinations, 2);
        QVERIFY(hole(213).endsWith(": destination") && hole(214).endsWith(": destination"));
    }

    void statuslines()
    {
        QAccessibleInterface *const statuslabel = QAccessible::queryAccessibleInterface(cc->ui->statuslabel);
        QAccessibleInterface *const gamelabel = QAccessible::queryAccessibleInterface(cc->ui->gameinprogresslabel);
        // Before any game starts, the label reads that no game is in progress.
        QCOMPARE(gamelabel->text(QAccessible::Name), QString("Game in Progress : No"));
        starthumangame();
        QCOMPARE(statuslabel->text(QAccessible::Name), QString("Player 1 First Move"));
        QCOMPARE(gamelabel->text(QAccessible::Name), QString("Game in Progress : Yes"));
        clickcell(231);
        QCOMPARE(statuslabel->text(QAccessible::Name), QString("Player 1 Second Move"));
        cc->ui->pausebtn->click();
        QCOMPARE(gamelabel->text(QAccessible::Name), QString("Game Paused"));
    }

    void cursorfocus()
    {
        starthumangame();
        // No hole has focus until a key moves the keyboard cursor; a non-negative cursor() means
        // the cursor rests on a hole.
        QVERIFY(!board()->focusChild());
        QTest::keyClick(cc, Qt::Key_Right);
        const int cell = cc->view->cursor();
        QVERIFY(cell >= 0);
        QAccessibleInterface *h = board()->focusChild();
        QVERIFY(h);
        QCOMPARE(h, board()->child(holeindex(cell)));
        QVERIFY(h->state().focused);
        // The first hole the cursor reaches holds a Player 1 piece.
        QVERIFY(h->text(QAccessible::Name).endsWith("Player 1 piece"));
    }

    void everycontrolnamed()
    {
        // Only the buttons, line edits and combo boxes of the four windows must carry a name; a
        // failure reports the control's objectName.
        for (QWidget *window : {static_cast<QWidget *>(cc), static_cast<QWidget *>(ConfigDlg),
                                static_cast<QWidget *>(commentarydlg), static_cast<QWidget *>(AboutDlg)}) {
            for (QWidget *w : window->findChildren<QWidget *>()) {
                if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLineEdit *>(w) &&
                    !qobject_cast<QComboBox *>(w))
                    continue;
                const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
            }
        }
        // Each player's controls are told apart.
        QCOMPARE(QAccessible::queryAccessibleInterface(ConfigDlg->ui->plies2)->text(QAccessible::Name),
                 QString("Plies, Player 2"));
        // The two players' columns hold alike controls, so each name ends with the player it
        // belongs to.
        QCOMPARE(QAccessible::queryAccessibleInterface(ConfigDlg->ui->sortmoves1)->text(QAccessible::Name),
                 QString("Sort Moves, Player 1"));
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
