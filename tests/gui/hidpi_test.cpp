// The windows on a screen scaled by 2: the board is painted at the screen's
// resolution in the same picture coordinates, the hint's and the cursor's
// rings with it, and the logo is sharp.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include "Main.h"
#include "about.h"
#include "board.h"
#include "boardgeometry.h"
#include "boardview.h"
#include "guitest.h"
#include "turns.h"
#include "rules.h"

// The screen's scale.
constexpr int scale = 2;

class hidpifixture : public guitest {
protected:
    // A device pixel of the board picture.
    QRgb devicepixel(int x, int y)
    {
        return cc->ui->board->picture.pixel(x, y);
    }

    // Where the colour changes along the device rows and columns crossing a
    // cell's disc, as device coordinates of the first pixel after each change.
    struct edges {
        QList<int> xs, ys;
    };

    edges discedges(int index)
    {
        int x, y;
        cellxy(index, x, y);
        edges found;
        // The disc's box, 16 picture pixels across, and a device pixel more.
        const int left = (x - 2) * scale - 1, top = (y - 2) * scale - 1, size = 16 * scale + 2;
        for (int j = top; j < top + size; j++)
            for (int i = left + 1; i < left + size; i++)
                if (devicepixel(i, j) != devicepixel(i - 1, j))
                    found.xs << i;
        for (int i = left; i < left + size; i++)
            for (int j = top + 1; j < top + size; j++)
                if (devicepixel(i, j) != devicepixel(i, j - 1))
                    found.ys << j;
        return found;
    }

    bool anyodd(const QList<int> &values)
    {
        return std::any_of(values.begin(), values.end(), [](int v) { return v % 2 != 0; });
    }
};

class HidpiTest : public hidpifixture {
    Q_OBJECT
private slots:
    void init() { openwindows(); }
    void cleanup() { closewindows(); }

    // The picture has two device pixels per picture pixel; the window's
    // layout, the board's place and size stay in picture pixels.
    void geometryunchanged()
    {
        QCOMPARE(cc->devicePixelRatioF(), qreal(scale));
        QCOMPARE(cc->ui->board->picture.devicePixelRatio(), qreal(scale));
        QCOMPARE(cc->ui->board->picture.size(), QSize(465, 445) * scale);
        QCOMPARE(cc->ui->board->geometry(), QRect(-40, 96, 465, 445));
        QCOMPARE(cc->ui->startbtn->geometry(), QRect(64, 8, 49, 25));
        QCOMPARE(cc->ui->Image1->geometry(), QRect(353, 8, 221, 106));
    }

    // Disc edges fall on odd device pixels too: the picture is drawn at the
    // device's resolution, not a picture-pixel drawing blown up in 2 by 2
    // blocks. The colours are where the picture coordinates put them.
    void discsaredrawnatdeviceresolution()
    {
        cc->ui->startbtn->click();
        QTRY_VERIFY(clicks().acceptclicks);
        for (int index : {bottomcamp[0], topcamp[0], 144}) {
            const edges found = discedges(index);
            QVERIFY(!found.xs.isEmpty() && !found.ys.isEmpty());
            QVERIFY2(anyodd(found.xs) && anyodd(found.ys), qPrintable(QString::number(index)));
        }
        int x, y;
        cellxy(bottomcamp[0], x, y);
        QCOMPARE(devicepixel((x + 6) * scale, (y + 6) * scale), green);
        // The disc's outer edge is the box from x - 2 to x + 14: just inside
        // it on the middle row is the white outline, then the fill.
        const int row = (y + 6) * scale;
        QCOMPARE(devicepixel((x - 2) * scale - 1, row), white);
        QCOMPARE(devicepixel((x + 14) * scale, row), white);
        QCOMPARE(devicepixel((x - 2) * scale + 2, row), green);
        QCOMPARE(devicepixel((x + 14) * scale - 3, row), green);
        cellxy(topcamp[0], x, y);
        QCOMPARE(devicepixel((x + 6) * scale, (y + 6) * scale), red);
    }

    // Clicks are taken in picture pixels: a piece is picked up and its
    // destinations dotted, the ring drawn at device resolution.
    void clicksmapasatscaleone()
    {
        cc->ui->startbtn->click();
        QTRY_VERIFY(clicks().acceptclicks);
        const int from = bottomcamp[6];
        clickcell(from);
        QVERIFY(clicks().pieceselected);
        QCOMPARE(clicks().selectedcell, from);
        int marked = -1;
        for (int i = 0; i < boardsize; i++)
            if (shown(i) == 'm')
                marked = i;
        QVERIFY(marked >= 0);
        int x, y;
        cellxy(marked, x, y);
        QCOMPARE(devicepixel((x + 6) * scale, (y + 6) * scale), white);  // the dot
        QCOMPARE(devicepixel((x + 1) * scale, (y + 6) * scale), silver); // around it
        cellxy(from, x, y);
        QCOMPARE(devicepixel((x + 6) * scale, (y - 2) * scale), black); // the ring
        clickcell(marked);
        QCOMPARE(live().cells()[marked], 'o');
        QCOMPARE(live().cells()[from], 'c');
    }

    // The hint's amber between black edges and the cursor's blue, at twice
    // the pixels, as they are at scale 1.
    void hintandcursorareasatscaleone()
    {
        cc->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(cc));
        cc->ui->startbtn->click();
        QTRY_VERIFY(clicks().acceptclicks);
        QTest::keyClick(cc, Qt::Key_Right);
        const int cursor = cc->view->cursor();
        QVERIFY(cursor >= 0);
        QTest::keyClick(cc, Qt::Key_H);
        QTRY_VERIFY(cc->view->hintshown());
        QCOMPARE(cc->turns->now(), turncontroller::phase::idle);
        const auto [piece, destination] = hintmove();
        QCOMPARE(hintedcells(), QList<int>({std::min(piece, destination), std::max(piece, destination)}));
        QStringList faults;
        for (const auto &[cell, fill] : {std::pair{piece, green}, std::pair{destination, silver}})
            if (cell != cursor)
                faults << ringfaults(cell, {fill, black, boardview::hintcolour, black, white});
        faults << ringfaults(cursor, {green, white, 0xff0000ff, white});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QVERIFY(pixelsnear(piece, boardview::hintcolour, 12) >= 150 * scale * scale);
        QTest::keyClick(cc, Qt::Key_H);
        QCOMPARE(hintedcells(), QList<int>());
    }

    // Both windows show the logo drawn at scale 2, at the logo's own size.
    void logoisdrawnattwice()
    {
        const QImage drawn(":/logo@2x.png");
        QCOMPARE(drawn.size(), QSize(221, 106) * scale);
        for (QLabel *logo : {cc->ui->Image1, AboutDlg->ui->Image1}) {
            const QPixmap shown = logo->pixmap();
            QCOMPARE(shown.devicePixelRatio(), qreal(scale));
            QCOMPARE(shown.deviceIndependentSize(), QSizeF(221, 106));
            QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32),
                     drawn.convertToFormat(QImage::Format_RGB32));
        }
    }

    // The window icon comes from the vector drawing at every size asked.
    void windowiconatlargesizes()
    {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
        const QImage large = icon.pixmap(QSize(256, 256), 1.0).toImage();
        QCOMPARE(large.size(), QSize(256, 256));
        // The top point's top hole, red, and the corner left clear.
        QCOMPARE(qAlpha(large.pixel(0, 0)), 0);
        QCOMPARE(QColor(large.pixel(128, 15)).red(), 255);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    QApplication app(argc, argv);
    HidpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
