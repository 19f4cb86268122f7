// The configuration dialog: loads the settings of both players (game/state.h)
// into its controls and stores them back when closed with OK.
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

class TConfigDlg : public QDialog {
    Q_OBJECT
public:
    explicit TConfigDlg(QWidget *parent = nullptr);
    ~TConfigDlg() override;

    // The form's controls, named as in its layout.
    const std::unique_ptr<Ui::TConfigDlg> ui;

    // Lists and check boxes from the settings; the edits keep their text.
    void loadsettings();
    // Every setting from the controls; the plies edits then show the depths
    // stored.
    void storesettings();

    // Escape and the close box end the dialog like Cancel.
    void reject() override;

public slots:
    void OKBtnClick();
    void CancelBtnClick();
};

extern TConfigDlg *ConfigDlg;
