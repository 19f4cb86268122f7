// The configuration dialog: loads the settings it is handed into its
// controls, and stores them back into a value when closed with OK. Its lists
// of kinds of player and its speed options come from the table of players
// (player.h).
#pragma once

#include <memory>

#include <QDialog>

// Decimal value of an edit's text: leading white space, an optional sign,
// then digits up to the first non-digit. No digit gives 0; values beyond the
// 32-bit range give the nearest 32-bit limit.
int decimalvalue(const QString &text);

namespace Ui {
class TConfigDlg;
}
struct gamesettings;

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

private:
    struct column;
    column columnof(int player) const;
};
