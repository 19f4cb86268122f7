#include "widgets.h"

#include <cmath>
#include <cstdarg>

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace {

// Device pixels that cover a size in pixels at a scale.
QSize devicesize(QSize size, qreal scale)
{
    return {int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale))};
}

// The style the program was started with, with its focus frames on buttons
// made plain.
class focusframestyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(QColor(0, 0, 255), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameFocusRect && qobject_cast<const QPushButton *>(widget))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

TBoardImage::TBoardImage(QWidget *parent) : QWidget(parent)
{
    // A click gives it the keys, so that Space after a click plays on the
    // board instead of pressing the button pressed last; Tab passes it by.
    setFocusPolicy(Qt::ClickFocus);
    const qreal scale = devicePixelRatioF();
    picture = QImage(devicesize(picturesize, scale), QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
}

QSize TBoardImage::sizeHint() const
{
    return picturesize;
}

void TBoardImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

void TBoardImage::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit mousedown(at.x(), at.y());
}

void TBoardImage::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit chosen();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

QString formatted(const QString &format, ...)
{
    const QByteArray bytes = format.toUtf8();
    va_list arguments;
    va_start(arguments, format);
    QString text = QString::vasprintf(bytes.constData(), arguments);
    va_end(arguments);
    return text;
}

void setcaption(QLabel *label, const QString &text)
{
    label->setText(text);
    if (!label->wordWrap())
        label->adjustSize();
}

void autosizelabels(QWidget *form)
{
    for (QLabel *label : form->findChildren<QLabel *>())
        if (label->pixmap().isNull() && !label->wordWrap())
            label->adjustSize();
}

namespace {

// The lines a text wraps into at a width in a font, as a word-wrapped label
// draws it, each without the spaces at its ends.
QStringList wrappedlines(const QString &text, const QFont &font, qreal width)
{
    // A label draws a line break as a line separator.
    QString drawn = text;
    drawn.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(drawn, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << drawn.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
    }
    layout.endLayout();
    return lines;
}

int characters(const QString &line)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
    int count = 0;
    while (graphemes.toNextBoundary() >= 0)
        count++;
    return count;
}

// Every line at least two characters and no wider than width.
bool wrapswell(const QStringList &lines, const QFontMetricsF &metrics, qreal width)
{
    for (const QString &line : lines)
        if (characters(line) < 2 || metrics.horizontalAdvance(line) > width)
            return false;
    return true;
}

} // namespace

void fitwrapped(QLabel *label)
{
    const int width = label->width();
    QFont font = label->font();
    const int designed = font.pixelSize();
    if (characters(label->text().simplified()) < 2)
        return;
    // Text drawn on another screen may come out a pixel or two wider or
    // narrower: a width counts only where a little either way wraps alike.
    constexpr int slack = 2;
    for (int pixels = designed; pixels > 1; pixels--) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        const qsizetype count = wrappedlines(label->text(), font, width).size();
        for (int w = width; w > slack; w--) {
            const QStringList lines = wrappedlines(label->text(), font, w);
            if (lines.size() != count)
                break;
            if (wrapswell(lines, metrics, w - slack) && wrappedlines(label->text(), font, w - slack) == lines &&
                wrappedlines(label->text(), font, w + slack) == lines) {
                label->setFont(font);
                const int margin = width - w;
                label->setContentsMargins(margin / 2, 0, margin - margin / 2, 0);
                return;
            }
        }
    }
}

void setpixelheight(QWidget *widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

TMessageBox::TMessageBox(QWidget *over, const QString &title, const QString &text, StandardButtons buttons)
    : QMessageBox(NoIcon, title, text, buttons), over(over)
{
}

void TMessageBox::showEvent(QShowEvent *event)
{
    // The box has its size now, and is not yet on the screen.
    QMessageBox::showEvent(event);
    if (over)
        move(over->window()->frameGeometry().center() - QPoint(width() / 2, height() / 2));
}

void usewindowfont()
{
    QFont font = QApplication::font();
    font.setFamily("Liberation Sans");
    QApplication::setFont(font);
}

void usefocusframes()
{
    if (!dynamic_cast<focusframestyle *>(QApplication::style()))
        QApplication::setStyle(new focusframestyle(QApplication::style()->name()));
}

void showlogo(QLabel *label)
{
    const qreal scale = label->devicePixelRatioF();
    if (scale <= 1) {
        label->setPixmap(QPixmap(":/logo.bmp"));
        return;
    }
    const QSize size = devicesize(QImageReader(":/logo.bmp").size(), scale);
    QImage logo(":/logo@2x.png");
    if (logo.size() != size)
        logo = logo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    logo.setDevicePixelRatio(scale);
    label->setPixmap(QPixmap::fromImage(logo));
}

QIcon applicationicon()
{
    QSvgRenderer drawing(QStringLiteral(":/icon.svg"));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        drawing.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
