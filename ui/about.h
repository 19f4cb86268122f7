// The About dialog: the logo, the credits and an OK button.
#pragma once

#include <memory>

#include <QDialog>

namespace Ui {
class TAboutDlg;
}

class TAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAboutDlg(QWidget *parent = nullptr);
    ~TAboutDlg() override;

    // The form's controls, named as in its layout.
    const std::unique_ptr<Ui::TAboutDlg> ui;

    // The close box ends the dialog with 2, OK with 1.
    void reject() override;
};
