/*
 * Gives screen readers the board as a list of its holes, each a list item that can be read,
 * located and pressed. A factory installed once hands Qt a boardaccessible for each TBoardImage,
 * which creates a hole's interface only when first asked, registers it and deletes all of them
 * when it goes. Hole indices run in reading order through a table of star cells built once, and
 * every answer asks the boardholes object the board image carries, so a board without one has no
 * holes.
 */
#include "access.h"

#include <array>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWindow>

#include "boardgeometry.h"
#include "boardview.h"
#include "seats.h"
#include "widgets.h"

namespace {

constexpr int holecount = 121;

// index maps each board cell to its hole's place in reading order, -1 outside the star, and cell
// maps back; the third star cell met, for example, is hole 2.
struct holetable {
    std::array<int, boardsize> index{};
    std::array<int, holecount> cell{};
    holetable()
    {
        int n = 0;
        for (int i = 0; i < boardsize; i++) {
            index[i] = instar(i) ? n : -1;
            if (instar(i))
                cell[n++] = i;
        }
    }
};

const holetable &holes()
{
    static const holetable table;
    return table;
}

// The cell of the hole with an index in reading order.
int holecell(int index)
{
    return index >= 0 && index < holecount ? holes().cell[index] : -1;
}

// What the board shows in its holes; a board that was given nothing to show
// has no holes to tell of.
boardholes *holesof(const QWidget *board)
{
    // Only boards the factory made accessible reach here, and it checks for the TBoardImage class
    // name first.
    return static_cast<const TBoardImage *>(board)->holes;
}

class holeaccessible;

// The board: a list whose items are the holes.
class boardaccessible : public QAccessibleWidget {
    Q_DECLARE_TR_FUNCTIONS(boardaccessible)
public:
    explicit boardaccessible(QWidget *board) : QAccessibleWidget(board, QAccessible::List) {}
    ~boardaccessible() override;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return tr("Board");
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return holesof(widget()) ? holecount : 0; }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override
    {
        const int cell = holesof(widget()) ? holesof(widget())->cursorcell() : -1;
        // A hole is focused only while the board has keyboard focus and shows its cursor.
        return widget()->hasFocus() && cell >= 0 ? child(holeindex(cell)) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        // x and y are screen coordinates; mapped into the board, a point in no cell's box, or on a
        // cell outside the star, has no child.
        const int cell = holesof(widget()) ? boardview::cellat(at.x(), at.y()) : -1;
        return cell >= 0 && instar(cell) ? child(holeindex(cell)) : nullptr;
    }

    // What a hole holds, in words.
    static QString contents(const QWidget *board, int cell)
    {
        const boardholes *holes = holesof(board);
        const char letter = holes->shownat(cell);
        const int players = holes->playercount();
        // The destination mark is checked first, so it is read out over whatever else the hole
        // shows; the two-player letters are named before the general seat lookup.
        if (letter == 'm')
            return tr("destination");
        if (players == 2 && letter == 'o')
            return tr("Player 1 piece");
        if (players == 2 && letter == 'r')
            return tr("Player 2 piece");
        if (const int seat = seatofletter(players, letter); seat >= 0)
            return tr("Player %1 piece").arg(seat + 1);
        return tr("empty");
    }
    static QString name(const QWidget *board, int cell)
    {
        const int row = cell / boardrows;
        int place = 1;
        // Counts the star cells before this one in its row: a cell with two of them to its left is
        // hole 3.
        for (int c = row * boardrows; c < cell; c++)
            place += instar(c) ? 1 : 0;
        return tr("Row %1, hole %2: %3").arg(row + 1).arg(place).arg(contents(board, cell));
    }

private:
    // Registered ids of the holes' interfaces, 0 until child() first asks for that hole; mutable
    // because const queries fill it.
    mutable std::array<QAccessible::Id, holecount> ids{};
};

// One hole: a list item with its place on the screen; pressing it does what
// a click on it does.
class holeaccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    holeaccessible(QWidget *board, int cell) : board(board), cell(cell) {}

    // The QPointer becomes null when the board is destroyed, so a hole interface that outlives it
    // reads as invalid.
    bool isValid() const override { return board && holesof(board); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return board->window()->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(board); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return boardaccessible::name(board, cell);
        if (t == QAccessible::Value)
            return boardaccessible::contents(board, cell);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        int x, y;
        cellxy(cell, x, y);
        // The same 16 pixel square the disc's outline fills, two pixels out from the cell's 12 by
        // 12 box, in screen coordinates.
        return QRect(board->mapToGlobal(QPoint(x - 2, y - 2)), QSize(16, 16));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name != pressAction() || !isValid())
            return;
        holesof(board)->choosehole(cell);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        if (!isValid())
            return s;
        s.focused = board->hasFocus() && holesof(board)->cursorcell() == cell;
        s.selected = holesof(board)->pickedup() == cell;
        return s;
    }

private:
    QPointer<QWidget> board;
    int cell;
};

boardaccessible::~boardaccessible()
{
    // Registered interfaces belong to Qt's registry, so each hole's is deleted through its id.
    for (QAccessible::Id id : ids)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *boardaccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Created and registered on the first request; later requests get the same interface back.
    if (!ids[index])
        ids[index] = QAccessible::registerAccessibleInterface(new holeaccessible(widget(), holecell(index)));
    return QAccessible::accessibleInterface(ids[index]);
}

int boardaccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (int i = 0; i < holecount; i++)
        if (ids[i] && QAccessible::accessibleInterface(ids[i]) == child)
            return i;
    return -1;
}

QAccessibleInterface *factory(const QString &classname, QObject *object)
{
    // Any other class gets null, which leaves Qt's own handling in place.
    if (classname == QLatin1String("TBoardImage") && object && object->isWidgetType())
        return new boardaccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installaccessibility()
{
    // The function-local static runs the lambda on the first call only, so the factory is
    // installed once.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

int holeindex(int cell)
{
    // Cells off the board give -1 as well as cells outside the star.
    return cell >= 0 && cell < boardsize ? holes().index[cell] : -1;
}

void announcehole(QWidget *board, int cell)
{
    QAccessibleEvent event(board, QAccessible::Focus);
    // A cell outside the star gives child -1, which Qt takes as the board itself.
    event.setChild(holeindex(cell));
    QAccessible::updateAccessibility(&event);
}
