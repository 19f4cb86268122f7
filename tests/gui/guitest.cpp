#include "guitest.h"

#include <algorithm>
#include <cstring>

#include <QAbstractButton>
#include <QLabel>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "Main.h"
#include "blink.h"
#include "board.h"
#include "boardgeometry.h"
#include "boardview.h"
#include "gamemodel.h"
#include "state.h"

translations &testlanguage()
{
    static translations language;
    return language;
}

void openwindows()
{
    resetsettings();
    setupapplication();
    createwindows(testlanguage());
    cc->show();
    if (!QTest::qWaitForWindowExposed(cc))
        qFatal("main window not exposed");
}

void openactivewindows()
{
    openwindows();
    cc->activateWindow();
    if (!QTest::qWaitForWindowActive(cc))
        qFatal("main window not active");
}

void starthumangame()
{
    cc->ui->startbtn->click();
    QTRY_COMPARE(status(), QString("Player 1 First Move"));
}

void closewindows()
{
    destroywindows();
}

void fasttimers()
{
    cc->gametimer->setInterval(1);
    cc->blinktimer->setInterval(1);
    blinks = 0;
}

void settle()
{
    QTimer later;
    later.setInterval(std::max(cc->gametimer->interval(), cc->blinktimer->interval()));
    later.setTimerType(Qt::PreciseTimer);
    int fired = 0;
    QObject::connect(&later, &QTimer::timeout, [&fired] { fired++; });
    later.start();
    QTRY_VERIFY_WITH_TIMEOUT(fired >= 3, 60000);
}

QString status()
{
    return cc->ui->statuslabel->text();
}

QPoint boxcentre(int index)
{
    int x, y;
    cellxy(index, x, y);
    return {x + 6, y + 6};
}

void clickboard(QPoint at, int button)
{
    const Qt::MouseButton b = button == 1   ? Qt::LeftButton
                              : button == 2 ? Qt::RightButton
                                            : Qt::MiddleButton;
    QTest::mouseClick(cc->ui->board, b, Qt::NoModifier, at);
}

void clickcell(int index, int button)
{
    clickboard(boxcentre(index), button);
}

QRgb boardpixel(int x, int y)
{
    return cc->ui->board->picture.pixel(x, y);
}

QRgb discfill(int index)
{
    int x, y;
    cellxy(index, x, y);
    return boardpixel(x + 5, y + 5);
}

QRgb discoutline(int index)
{
    int x, y;
    cellxy(index, x, y);
    return boardpixel(x + 5, y - 2);
}

int pixelsnear(int cell, QRgb colour, double distance)
{
    const QImage &picture = cc->ui->board->picture;
    const qreal scale = picture.devicePixelRatio();
    int x, y;
    cellxy(cell, x, y);
    const double cx = (x + 6) * scale, cy = (y + 6) * scale, reach = distance * scale;
    int count = 0;
    for (int j = int(cy - reach); j <= int(cy + reach); j++)
        for (int i = int(cx - reach); i <= int(cx + reach); i++) {
            const double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
            if (dx * dx + dy * dy <= reach * reach && picture.valid(i, j) && picture.pixel(i, j) == colour)
                count++;
        }
    return count;
}

QList<int> hintedcells()
{
    // Inside the amber's outer edge, where another cell's ring cannot reach.
    QList<int> cells;
    for (int i = 0; i < boardsize; i++)
        if (instar(i) && pixelsnear(i, boardview::hintcolour, 11.5) > 20)
            cells << i;
    return cells;
}

QList<QRgb> coloursoutfrom(int cell, int dx, int dy)
{
    const QImage &picture = cc->ui->board->picture;
    const int scale = int(picture.devicePixelRatio());
    int x, y;
    cellxy(cell, x, y);
    // The device pixel just beside the centre on the side looked at.
    const int cx = (x + 6) * scale - (dx < 0 ? 1 : 0), cy = (y + 6) * scale - (dy < 0 ? 1 : 0);
    QList<QRgb> colours;
    for (int k = 0; k < 14 * scale; k++) {
        const QRgb c = picture.pixel(cx + k * dx, cy + k * dy);
        if (colours.isEmpty() || colours.last() != c)
            colours << c;
    }
    return colours;
}

QStringList ringfaults(int cell, const QList<QRgb> &expected)
{
    QStringList faults;
    for (const auto &[dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const QList<QRgb> out = coloursoutfrom(cell, dx, dy);
        if (out == expected)
            continue;
        QStringList seen;
        for (QRgb c : out)
            seen << QString::number(c, 16);
        faults << QString("cell %1 towards %2,%3: %4").arg(cell).arg(dx).arg(dy).arg(seen.join(' '));
    }
    return faults;
}

void onmodal(std::function<void(QWidget *)> action)
{
    // Owned by the main window, so a box that never came does not outlive the test.
    auto *poll = new QTimer(cc);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            action(modal);
        }
    });
    poll->start(5);
}

void answermodal(const QString &button)
{
    onmodal([button](QWidget *modal) {
        for (QAbstractButton *b : modal->findChildren<QAbstractButton *>())
            if (b->text().remove('&') == button) {
                b->click();
                return;
            }
        qFatal("no button %s", qPrintable(button));
    });
}

gamestate &live()
{
    return cc->model->game();
}

char shown(int index)
{
    return cc->view->marked(index) ? 'm' : live().cells[index];
}

QString boardtext()
{
    QString text(boardsize, '0');
    for (int i = 0; i < boardsize; i++)
        text[i] = shown(i);
    return text;
}

QString initialboard()
{
    QString board(boardsize, '0');
    for (int i = 0; i < boardsize; i++)
        if (instar(i))
            board[i] = 'c';
    for (int i = 0; i < 10; i++) {
        board[topcamp[i]] = 'r';
        board[bottomcamp[i]] = 'o';
    }
    return board;
}

void setboard(const char *letters)
{
    std::memcpy(live().cells.data(), letters, boardsize);
}

statuslog::statuslog()
{
    cc->gametimer->installEventFilter(this);
    cc->blinktimer->installEventFilter(this);
}

void statuslog::sample()
{
    const QString text = cc->ui->statuslabel->text();
    if (texts.isEmpty() || texts.last() != text)
        texts << text;
}

QStringList statuslog::seen()
{
    sample();
    return texts;
}

bool statuslog::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Timer)
        sample();
    return false;
}

tickcounter::tickcounter()
{
    cc->gametimer->installEventFilter(this);
}

bool tickcounter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Timer)
        count++;
    return false;
}

const char overflowboard[] =
    "0000c000000000000"
    "0000cc00000000000"
    "0000ccc0000000000"
    "0000cocc000000000"
    "ccccooccccccc0000"
    "0cccccocrcccc0000"
    "00cccrcrcoccc0000"
    "000rcccrccccc0000"
    "0000cocrcrocc0000"
    "0000cocrcrcccc000"
    "0000ccococccccc00"
    "0000ccccccrccccc0"
    "0000ccccccccccccc"
    "000000000cccc0000"
    "0000000000ccc0000"
    "00000000000cc0000"
    "000000000000c0000";
static_assert(sizeof overflowboard == boardsize + 1);
