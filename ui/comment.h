// The commentary window: describes the players at Start, shows each seat's
// search statistics after its computer moves, and the result of the game.
// Two players have its two columns; more have a column each, in rows of
// three (two for four players), and the end shows their places.
#pragma once

#include <memory>

#include <array>
#include <vector>

#include <QHash>
#include <QPoint>
#include <QWidget>

#include "counts.h"
#include "gamestate.h"
#include "seats.h"

class QLabel;
struct gamesettings;

namespace Ui {
class Tcommentarydlg;
}

class Tcommentarydlg : public QWidget {
    Q_OBJECT
public:
    explicit Tcommentarydlg(QWidget *parent = nullptr);
    ~Tcommentarydlg() override;

    // The form's controls, named as in its layout.
    const std::unique_ptr<Ui::Tcommentarydlg> ui;

    // Describes the players of a game of settings.playercount as settings
    // has them.
    void showplayers(const gamesettings &settings);
    // The statistics of the seat whose pieces have the letter side.
    void showstats(char side, nodecount nodes, nodecount totalnodes, int movecount, int movetime,
                   int totaltime);
    // The result; ending, when given, says how a game ended that was not
    // won by filling a goal, in place of the big texts.
    void showresult(gameresult result, const QString &ending = {});

    // The text of such an ending, where "Game in Progress" stands.
    QLabel *const endlabel;
    // The places of a game of more than two, first place first: those
    // taken so far while it is in progress (none shows nothing), every
    // seat's once it is over, instead of "Game in Progress".
    void showplaces(const std::vector<int> &places, bool over);

    // The six statistics texts of each seat, Player 1's column first, to
    // put back as they were.
    QStringList statstexts() const;
    void setstatstexts(const QStringList &texts);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Lays the labels out from their designed places: a text wider than its
    // column wraps under itself, and what lies below moves down by the lines
    // it adds.
    void arrange();
    // Where a label of the designed layout, or of a seat's column, lies
    // before any text wraps.
    QPoint placeof(const QLabel *label) const;
    QHash<const QLabel *, QPoint> designed;
    // The players of the game described, and each seat's column of labels,
    // top to bottom: the first two the layout's, the others made like the
    // second.
    int players = 2;
    static constexpr int rowcount = 11;
    std::array<std::array<QLabel *, rowcount>, maxseats> seatcolumns{};
    QHash<const QLabel *, int> seatof;
    QLabel *placeslabel = nullptr;
    QPalette designedpalette[2];
    QSize designedsize;
    // A seat's column, and a row of columns, with more than two players.
    static constexpr int columnwidth = 144, blockheight = 224;
    // Room for the places taken so far above "Game in Progress".
    static constexpr int placesroom = 48;
};
