// Small pieces shared by the four windows: the board image widget and the
// way labels take their text and fonts.
#pragma once

#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class QIcon;
class QLabel;
class boardholes;

// The board drawing surface: a 465 by 445 picture, white until something is
// drawn on it, shown at the widget's top-left corner. A press of any mouse
// button is reported in picture pixels. On a screen scaled above 1 the
// picture holds that many device pixels per picture pixel (its device pixel
// ratio), so what is drawn on it in picture pixels comes out sharp.
class TBoardImage : public QWidget {
    Q_OBJECT
public:
    explicit TBoardImage(QWidget *parent = nullptr);

    static constexpr QSize picturesize{465, 445};
    QImage picture;

    // What its holes show a screen reader, and what pressing one does; none
    // until the window that plays on it says.
    boardholes *holes = nullptr;

    QSize sizeHint() const override;

signals:
    void mousedown(int x, int y);
    // Space or Enter while the board has the focus.
    void chosen();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// A message box centred over the window it belongs to when it opens, also
// where no window manager places it. It is not that window's child: a box
// modal to no window leaves the window's buttons working.
class TMessageBox : public QMessageBox {
public:
    TMessageBox(QWidget *over, const QString &title, const QString &text, StandardButtons buttons);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<QWidget> over;
};

// A printf-style text from a translated format: its %d, %ld, %s as
// QString::asprintf takes them.
QString formatted(const QString &format, ...);

// Labels size themselves to their text.
void setcaption(QLabel *label, const QString &text);
void autosizelabels(QWidget *form);

// Fits a word-wrapped label's text to its width so that no line holds one
// character alone ("!" under "1 wins", "中" under "对局进行"): the largest
// character height up to the label's own at which such a wrap exists, and
// of the narrower widths that wrap it into as many lines, the widest, with
// the margins that keep the text centred. The label keeps its size.
void fitwrapped(QLabel *label);

// Character height in pixels, keeping the family and weight the layout gave.
void setpixelheight(QWidget *widget, int pixels);

// Shows the logo on a label, sharp at the screen's scale: the picture as
// drawn at scale 1, or above it the drawing made at scale 2.
void showlogo(QLabel *label);

// Every text of the program in the family the windows' layouts are made for,
// also in message boxes and windows that name no font: the desktop's default
// sans-serif can be any font, even a monospaced one.
void usewindowfont();

// A button that has the keyboard's focus shows it plainly: a blue frame
// two pixels wide along its edge, in every window, over the style's own
// faint one. Once per program; further calls do nothing.
void usefocusframes();

// The application's icon at the usual sizes, from its vector drawing.
QIcon applicationicon();
