// The four windows as the program opens them: layout, captions, fonts,
// colours, tab order, timers, and the logo.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Main.h"
#include "about.h"
#include "comment.h"
#include "config.h"
#include "guitest.h"
#include "board.h"
#include "player.h"

namespace {

// One row of a layout table: a widget's object name, the position it must have, and its size,
// which is checked only when width is not 0. The text must match as well unless the text is null.
struct place {
    const char *name;
    int left, top, width, height; // width 0: a label, which sizes itself to its text
    const char *text;
};

// Compares each listed child of form with its row. The widget is looked up by object name, and a
// missing one fails with that name. A failed check returns from this helper only, and the calling
// slot then goes on. Text is compared only for labels, buttons (check boxes included) and line
// edits; a row with text on any other kind of widget has its text ignored.
void checkplaces(QWidget *form, std::initializer_list<place> places)
{
    for (const place &p : places) {
        QWidget *w = form->findChild<QWidget *>(p.name);
        QVERIFY2(w, p.name);
        QCOMPARE(w->pos(), QPoint(p.left, p.top));
        if (p.width)
            QCOMPARE(w->size(), QSize(p.width, p.height));
        if (!p.text)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            QCOMPARE(label->text(), QString(p.text));
            // A label with width 0 and no word wrap must be exactly as big as its size hint, so
            // its text fits with nothing clipped and no space left over. A wrapping label's size
            // depends on its width, so it is left out.
            if (!p.width && !label->wordWrap())
                QCOMPARE(label->size(), label->sizeHint());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            QCOMPARE(button->text(), QString(p.text));
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            QCOMPARE(edit->text(), QString(p.text));
        }
    }
}

// The widgets that take focus with Tab, in the order they take it, from the
// one that has the focus when the window opens.
QStringList taborder(QWidget *form)
{
    // Starts at the widget that has focus when the window opens, or at the one after the form if
    // none has it. The list therefore begins where a user's first Tab press would act.
    QWidget *const first = form->focusWidget() ? form->focusWidget() : form->nextInFocusChain();
    QStringList names;
    QWidget *w = first;
    // The focus chain is circular, so walking nextInFocusChain from first comes back to first
    // after one full round; each widget is visited once.
    do {
        // The form itself and widgets that take no Tab focus, such as labels (NoFocus) or
        // click-only controls, are skipped. Only widgets Tab can reach are kept.
        if (w != form && (w->focusPolicy() & Qt::TabFocus))
            names << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    return names;
}

// QFont::pixelSize is -1 for a font sized in points, so a comparison with 11 or 16 also shows that
// the font was set in pixels.
int pixelheight(QWidget *w)
{
    return w->font().pixelSize();
}

} // namespace

// Each slot checks one window right after it is opened, before any game has been played.
class WindowsTest : public guitest {
    Q_OBJECT
private slots:
    // init runs before every slot and cleanup after it, so no slot sees what an earlier slot
    // changed.
    void init() { openwindows(); }
    void cleanup() { closewindows(); }

    void applicationandmainwindow()
    {
        QCOMPARE(QApplication::applicationName(), QString("Chinese Checkers"));
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(cc->windowTitle(), QString("Chinese Checkers"));
        // frameGeometry includes the title bar and border, so it is the outer frame, not only the
        // client area, that sits at the screen's top left corner.
        QCOMPARE(cc->frameGeometry().topLeft(), QPoint(0, 0));
        QCOMPARE(cc->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(pixelheight(cc), 11);
        QVERIFY(cc->font().family().contains("Sans"));

        // The board's left of -40 puts part of the board widget to the left of the window's edge.
        // Its 465 by 445 size is the size that startstate expects of the board picture.
        checkplaces(cc, {
            {"board", -40, 96, 465, 445, nullptr},
            {"statuslabel", 17, 56, 0, 0, "Turn : Player"},
            {"Image1", 353, 8, 221, 106, nullptr},
            {"gameinprogresslabel", 17, 72, 0, 0, "Game in Progress : No"},
            {"Label1", 80, 120, 0, 0, "Player 2"},
            {"Label2", 88, 464, 0, 0, "Player 1"},
            {"btnConfigure", 4, 8, 56, 25, "Configure"},
            {"startbtn", 64, 8, 49, 25, "Start"},
            {"pausebtn", 120, 8, 49, 25, "Pause"},
            {"commentarybtn", 176, 8, 75, 25, "Commentary"},
            {"btn_help", 259, 8, 75, 25, "Help"},
            {"aboutbtn", 368, 504, 75, 25, "About..."},
        });
        for (QLabel *label : {cc->ui->Label1, cc->ui->Label2}) {
            QCOMPARE(pixelheight(label), 16);
            QVERIFY(label->font().bold());
        }
        // Player 2's label is red and Player 1's is green, the same colours as the winners' labels
        // in the commentary window.
        QCOMPARE(cc->ui->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(cc->ui->Label2->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        // As the buttons lie: along the top, then About below the board.
        QCOMPARE(taborder(cc), QStringList({"btnConfigure", "startbtn", "pausebtn",
                                            "commentarybtn", "btn_help", "aboutbtn"}));

        // The buttons lie above everything, the labels and the logo above the board.
        QWidget *const order[] = {cc->ui->board, cc->ui->statuslabel, cc->ui->Image1,
                                  cc->ui->gameinprogresslabel, cc->ui->Label1, cc->ui->Label2,
                                  cc->ui->btnConfigure};
        // Sibling widgets are listed in children() from bottom to top, so each widget in order
        // must come after the one before it. For example, statuslabel after board means the label
        // is painted over the board.
        const QObjectList children = cc->children();
        for (int i = 1; i < int(std::size(order)); i++)
            QVERIFY(children.indexOf(order[i - 1]) < children.indexOf(order[i]));
    }

    void startstate()
    {
        // The game timer ticks every 40 ms and the blink timer every 200 ms. Neither runs until a
        // game is started.
        QCOMPARE(cc->gametimer->interval(), 40);
        QCOMPARE(cc->blinktimer->interval(), 200);
        QVERIFY(!cc->gametimer->isActive());
        QVERIFY(!cc->blinktimer->isActive());
        QVERIFY(!ConfigDlg->isVisible());
        QVERIFY(!commentarydlg->isVisible());
        QVERIFY(!AboutDlg->isVisible());
        QCOMPARE(live().currentplayer(), 0);
        // A selected cell of -1 means no cell is selected.
        QCOMPARE(clicks().selectedcell, -1);
        QVERIFY(!clicks().acceptclicks && !clicks().pieceselected && !clicks().humanmoved && !live().gameinprogress && !live().paused);

        // The board holds the initial position but nothing is drawn yet, and a
        // repaint of the window draws nothing either.
        QCOMPARE(live().cells()[4], 'r');
        // The picture has the same size as the board widget. It is all white before the first
        // game: a window repaint must not draw on it.
        QCOMPARE(cc->ui->board->picture.size(), QSize(465, 445));
        QImage blank(465, 445, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QCOMPARE(cc->ui->board->picture, blank);
        cc->repaint();
        QCOMPARE(cc->ui->board->picture, blank);
        // The grab is what the widget actually shows on screen. It is converted to the blank
        // image's format before the comparison.
        QCOMPARE(cc->ui->board->grab().toImage().convertToFormat(QImage::Format_RGB32), blank);
    }

    // The logo resource must be a 24-bit BMP of 221 by 106 pixels, and both windows show it at
    // that size.
    void logo()
    {
        QFile file(":/logo.bmp");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bmp = file.readAll();
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        // In a BMP with the usual info header, bits per pixel is a little-endian field at byte
        // offset 28. Only its low byte is read here.
        QCOMPARE(int(uchar(bmp[28])), 24); // bits per pixel
        const QImage logo = QImage::fromData(bmp);
        QCOMPARE(logo.size(), QSize(221, 106));
        // The bottom-right pixel is white, so the logo's edge blends with the white window ground.
        QCOMPARE(logo.pixel(220, 105), QColor(Qt::white).rgb());
        QCOMPARE(cc->ui->Image1->pixmap().size(), QSize(221, 106));
        QCOMPARE(AboutDlg->ui->Image1->pixmap().size(), QSize(221, 106));
    }

    void configurationdialog()
    {
        QCOMPARE(ConfigDlg->windowTitle(), QString("Configuration"));
        // The dialog has a fixed size of 454 by 351, and the rows below give each control's place
        // inside it.
        QCOMPARE(ConfigDlg->size(), QSize(454, 351));
        QCOMPARE(pixelheight(ConfigDlg), 11);
        checkplaces(ConfigDlg, {
            {"Bevel1", 8, 8, 441, 289, nullptr},
            {"Label1", 25, 32, 0, 0, "Player 1"},
            {"player1", 78, 28, 145, 21, nullptr},
            {"Label2", 236, 32, 0, 0, "Player 2"},
            {"player2", 286, 28, 145, 21, nullptr},
            {"Label5", 26, 69, 0, 0, "Heuristic"},
            {"heuristic1", 78, 61, 145, 21, nullptr},
            {"Label4", 231, 67, 0, 0, "Heuristic"},
            {"heuristic2", 286, 61, 145, 21, nullptr},
            {"Label8", 166, 106, 0, 0, "Optimizations"},
            {"optmovegen1", 88, 136, 113, 17, "Optimize Movegen"},
            {"optmovegen2", 280, 136, 113, 17, "Optimize Movegen"},
            {"sortmoves1", 88, 160, 97, 17, "Sort Moves"},
            {"sortmoves2", 280, 160, 97, 17, "Sort Moves"},
            {"bestmovefirst1", 88, 184, 97, 17, "Best Move First"},
            {"bestmovefirst2", 280, 184, 97, 17, "Best Move First"},
            {"Label6", 82, 220, 0, 0, "Plies"},
            {"plies1", 120, 216, 41, 21, "3"},
            {"Label7", 282, 220, 0, 0, "Plies"},
            {"plies2", 320, 216, 41, 21, "3"},
            {"Label3", 312, 264, 0, 0, "No. of blinks"},
            {"noofblinks", 391, 260, 42, 21, "3"},
            {"Label9", 25, 264, 0, 0, "Rules"},
            {"rules", 78, 260, 145, 21, nullptr},
            {"OKBtn", 119, 308, 75, 25, "OK"},
            {"CancelBtn", 223, 308, 75, 25, "Cancel"},
            // The number of players; for more than two the seats' list
            // and its note take the right column's place.
            {"playercountlabel", 25, 108, 0, 0, "Players"},
            {"playercount", 78, 104, 49, 21, nullptr},
            {"seatslabel", 236, 32, 0, 0, "Seats"},
            {"seats", 286, 28, 145, 112, nullptr},
            {"twoplayernote", 236, 152, 197, 52, "H2 to H5 play only in games of two players."},
        });
        QCOMPARE(pixelheight(ConfigDlg->ui->Label8), 16);
        QVERIFY(ConfigDlg->ui->Label8->font().bold());
        // The first entry is OKBtn, so OK has focus when the dialog opens. After it, Tab moves
        // through the two player columns pairwise, each left control followed by its right
        // partner.
        QCOMPARE(taborder(ConfigDlg),
                 QStringList({"OKBtn", "CancelBtn", "player1", "player2", "noofblinks",
                              "heuristic1", "heuristic2", "optmovegen1", "optmovegen2",
                              "plies1", "plies2", "sortmoves1", "sortmoves2",
                              "bestmovefirst1", "bestmovefirst2", "rules", "playercount", "seats"}));
        // As the default button, OK is pressed by Enter from anywhere in the dialog.
        QVERIFY(ConfigDlg->ui->OKBtn->isDefault());

        const QStringList heuristics{"H1 : Random", "H2 : Vertical", "H3 : H2 + Horizontal",
                                     "H4 : H3 + Split", "H5 : H4 + Back Moves", "H6 : Expert"};
        for (QComboBox *list : {ConfigDlg->ui->heuristic1, ConfigDlg->ui->heuristic2}) {
            QVERIFY(!list->isEditable());
            QStringList items;
            for (int i = 0; i < list->count(); i++)
                items << list->itemText(i);
            QCOMPARE(items, heuristics);
            // The command-line tool names them from the game's own list.
            for (int i = 0; i < list->count(); i++)
                QCOMPARE(items[i], QString(playerkinds()[i].heuristicname));
            QCOMPARE(list->toolTip(),
                     QString("Higher the heuristic , the better the computer will play."));
        }
        for (QComboBox *list : {ConfigDlg->ui->player1, ConfigDlg->ui->player2}) {
            QCOMPARE(list->count(), 2);
            QCOMPARE(list->itemText(0), QString("PLAYER"));
            QCOMPARE(list->itemText(1), QString("COMPUTER"));
        }
        QCOMPARE(ConfigDlg->ui->player1->toolTip(), QString("Choose Player 1"));
        QCOMPARE(ConfigDlg->ui->player2->toolTip(), QString("Choose Player 2"));
        const QString speed = "These options speed up the search process for a computer "
                              "player. It is recommended to switch them on.";
        // Player 1's optimisation tooltip has no space after "player.". The replace works on a
        // copy, so speed stays unchanged for the five boxes checked after it.
        QCOMPARE(ConfigDlg->ui->optmovegen1->toolTip(), QString(speed).replace("player. It", "player.It"));
        for (QWidget *w : std::initializer_list<QWidget *>{
                 ConfigDlg->ui->optmovegen2, ConfigDlg->ui->sortmoves1, ConfigDlg->ui->sortmoves2,
                 ConfigDlg->ui->bestmovefirst1, ConfigDlg->ui->bestmovefirst2})
            QCOMPARE(w->toolTip(), speed);
        QCOMPARE(ConfigDlg->ui->plies1->toolTip(),
                 QString("This decides the depth of foresight. Higher depth takes more time."));
        QCOMPARE(ConfigDlg->ui->plies2->toolTip(), ConfigDlg->ui->plies1->toolTip());
        QCOMPARE(ConfigDlg->ui->noofblinks->toolTip(),
                 QString("Number of blinks computer will make to indicate its next move "
                         "before moving."));
    }

    // The commentary window is a Tool window with a white ground.
    void commentarywindow()
    {
        QCOMPARE(commentarydlg->windowTitle(), QString("Commentary"));
        QVERIFY(commentarydlg->windowFlags() & Qt::Tool);
        QCOMPARE(commentarydlg->palette().color(QPalette::Window), QColor(Qt::white));
        checkplaces(commentarydlg, {
            {"player1label", 24, 8, 0, 0, "Player 1"},
            {"player2label", 168, 8, 0, 0, "Player 2"},
            {"heuristic1label", 24, 29, 0, 0, "Heuristic :"},
            {"heuristic2label", 168, 29, 0, 0, "Heuristic :"},
            {"optmovegen1label", 24, 48, 0, 0, "Movegenopt :"},
            {"optmovegen2label", 168, 48, 0, 0, "Movegenopt :"},
            {"selection1", 24, 67, 0, 0, "Mode :"},
            {"selection2", 168, 67, 0, 0, "Mode :"},
            {"plies1label", 24, 85, 0, 0, "Plies :"},
            {"plies2label", 168, 85, 0, 0, "Plies :"},
            {"noofnodes1label", 24, 101, 0, 0, "No. of nodes :"},
            {"noofnodes2label", 168, 102, 0, 0, "No. of Nodes:"},
            {"totalnodes1", 24, 122, 0, 0, "Total"},
            {"totalnodes2", 168, 124, 0, 0, "Total"},
            {"average1", 24, 140, 0, 0, "Average"},
            {"average2", 169, 142, 0, 0, "Average"},
            {"time1", 24, 160, 0, 0, "Time :"},
            {"time2", 168, 160, 0, 0, "Time :"},
            {"totaltime1", 24, 180, 0, 0, "Total Time :"},
            {"totaltime2", 168, 180, 0, 0, "Total Time :"},
            {"averagetime1", 24, 200, 0, 0, "Average Time:"},
            {"averagetime2", 168, 200, 0, 0, "Average Time:"},
            {"win1label", 73, 264, 0, 0, "Player 1 wins !"},
            {"win2label", 65, 320, 0, 0, "Player 2 wins !"},
            {"gameinprogresslabel", 49, 296, 200, 121, "Game in Progress"},
        });
        QVERIFY(commentarydlg->ui->player1label->font().bold());
        QVERIFY(commentarydlg->ui->player2label->font().bold());
        // Green for Player 1 winning, red for Player 2 winning, and blue for a game in progress.
        const std::pair<QLabel *, QColor> results[] = {
            {commentarydlg->ui->win1label, QColor(0, 128, 0)},
            {commentarydlg->ui->win2label, QColor(255, 0, 0)},
            {commentarydlg->ui->gameinprogresslabel, QColor(0, 0, 255)}};
        for (const auto &[label, colour] : results) {
            // isVisibleTo asks whether the label would show if the dialog were shown, so the check
            // holds even though the dialog itself is hidden at start.
            QVERIFY(!label->isVisibleTo(commentarydlg));
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
            // 48 pixels, or a little less where a character would otherwise
            // stand alone on a line ("!" under "1 wins").
            QVERIFY(pixelheight(label) <= 48 && pixelheight(label) >= 40);
            QVERIFY(label->font().bold());
            QVERIFY(label->wordWrap());
            QCOMPARE(label->alignment(), Qt::AlignCenter);
        }
        // Unlike the winners' labels, which may go down to 40 pixels, the game-in-progress label
        // stays at exactly 48 pixels.
        QCOMPARE(pixelheight(commentarydlg->ui->gameinprogresslabel), 48);
        // The winners' labels keep their designed width and grow downwards
        // from their designed height until the wrapped text fits.
        for (QLabel *label : {commentarydlg->ui->win1label, commentarydlg->ui->win2label}) {
            QCOMPARE(label->width(), 152);
            QVERIFY(label->height() >= 105);
            // heightForWidth gives the height the wrapped text needs at width 152, so no line of a
            // winner's label is cut off at the bottom.
            QVERIFY(label->height() >= label->heightForWidth(152));
        }
    }

    void aboutdialog()
    {
        QCOMPARE(AboutDlg->windowTitle(), QString("About"));
        // The About dialog has a fixed size and holds only the logo, a bold wrapped text and OK.
        QCOMPARE(AboutDlg->size(), QSize(337, 378));
        QCOMPARE(AboutDlg->palette().color(QPalette::Window), QColor(Qt::white));
        checkplaces(AboutDlg, {
            {"Image1", 56, 16, 221, 106, nullptr},
            {"Label1", 40, 144, 242, 145, nullptr},
            {"OKBtn", 135, 332, 75, 25, "OK"},
        });
        QVERIFY(AboutDlg->ui->OKBtn->isDefault());
        QVERIFY(AboutDlg->ui->Label1->wordWrap());
        QVERIFY(AboutDlg->ui->Label1->font().bold());
        QCOMPARE(pixelheight(AboutDlg->ui->Label1), 24);
        // The alignment is tested with a mask, so the horizontal centring is required and any
        // vertical flag may also be set.
        QVERIFY(AboutDlg->ui->Label1->alignment() & Qt::AlignHCenter);
        QVERIFY(!AboutDlg->ui->Label1->text().isEmpty());
    }
};

// QTEST_MAIN makes the program's main function, which creates the application object and runs
// every private slot in turn. The moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(WindowsTest)
#include "window_layout_test.moc"
