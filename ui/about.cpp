/*
 * Builds the About dialog from its form with a fixed size, only a title and close box, set text
 * heights and the logo; OK ends it with 1.
 */
#include "about.h"
#include "ui_about.h"

#include "widgets.h"

TAboutDlg::TAboutDlg(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TAboutDlg>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size());
    setpixelheight(this, 11);
    setpixelheight(ui->Label1, 24);
    showlogo(ui->Image1);
    connect(ui->OKBtn, &QPushButton::clicked, this, [this] { done(1); });
}

TAboutDlg::~TAboutDlg() = default;

void TAboutDlg::reject()
{
    done(2);
}
