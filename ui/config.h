// The configuration dialog: loads the settings it is handed into its
// controls, and stores them back into a value when closed with OK. Its lists
// of kinds of player and its speed options come from the table of players
// (player.h). With two players its two columns are Player 1's and Player
// 2's; with more, a list of the seats takes the right column's place and
// the left column shows the seat chosen there.
#pragma once

#include <memory>

#include <QDialog>
#include <QPoint>
#include <QString>

#include "gamesettings.h"

// Decimal value of an edit's text: leading white space, an optional sign,
// then digits up to the first non-digit. No digit gives 0; values beyond the
// 32-bit range give the nearest 32-bit limit.
int decimalvalue(const QString &text);

namespace Ui {
class TConfigDlg;
}
class TConfigDlg : public QDialog {
    Q_OBJECT
public:
    explicit TConfigDlg(QWidget *parent = nullptr);
    ~TConfigDlg() override;

    // The form's controls, named as in its layout.
    const std::unique_ptr<Ui::TConfigDlg> ui;

    // Lists and check boxes from settings; the edits keep their text.
    void loadsettings(const gamesettings &settings);
    // Every setting from the controls into settings; the plies and blinks
    // edits then show the numbers stored.
    void storesettings(gamesettings &settings);

    // Escape and the close box end the dialog like Cancel.
    void reject() override;

public slots:
    void OKBtnClick();
    void CancelBtnClick();

    // The seat the left column shows while more than two play.
    int shownseat() const { return shown; }

private:
    struct column;
    column columnof(int player) const;
    // The columns' controls from the settings being edited, and back.
    void showcolumn(int column, int seat);
    void takecolumn(int column, int seat);
    // The controls of a number of players: the two columns, or the seats.
    void showplayers(int players);
    void keepcolumns();
    void countchosen();
    void seatchosen();
    void nameseats();
    void namecolumns();

    // What the dialog shows, kept while it is open: the settings, the
    // number of players and the seat the left column shows, and each
    // seat's plies as typed (an edit keeps its text from one opening to
    // the next).
    gamesettings editing;
    int players = 2;
    int shown = 0;
    QString pliestext[maxseats];
    QPoint designedheading;
};
