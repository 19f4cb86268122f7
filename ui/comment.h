// The commentary window: describes both players at Start, shows each side's
// search statistics after its computer moves, and the result of the game.
#pragma once

#include <memory>

#include <QHash>
#include <QPoint>
#include <QWidget>

#include "counts.h"
#include "gamestate.h"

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

    // Describes both players as settings has them.
    void showplayers(const gamesettings &settings);
    void showstats(char side, nodecount nodes, nodecount totalnodes, int movecount, int movetime,
                   int totaltime);
    // The result; ending, when given, says how a game ended that was not
    // won by filling a goal, in place of the big texts.
    void showresult(gameresult result, const QString &ending = {});

    // The text of such an ending, where "Game in Progress" stands.
    QLabel *const endlabel;

    // The twelve statistics texts, Player 1's column first, to put back as
    // they were.
    QStringList statstexts() const;
    void setstatstexts(const QStringList &texts);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Lays the labels out from their designed places: a text wider than its
    // column wraps under itself, and what lies below moves down by the lines
    // it adds.
    void arrange();
    QHash<const QLabel *, QPoint> designed;
};
