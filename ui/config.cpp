#include "config.h"
#include "ui_config.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <QIntValidator>
#include <QLabel>

#include "bounds.h"
#include "state.h"
#include "widgets.h"

TConfigDlg *ConfigDlg = nullptr;

int decimalvalue(const QString &text)
{
    // strtol reads exactly this form and saturates on overflow; long is wider
    // than 32 bits here, so clamping gives the nearest 32-bit limit.
    const QByteArray bytes = text.toLatin1();
    const long value = std::strtol(bytes.constData(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

namespace {

// A number from 1 to top, or nothing yet. From 1 up every start of such a
// number is one itself, so whatever QIntValidator would let stand for
// later (0, a number above top) is refused at the key.
class depthvalidator : public QIntValidator {
public:
    depthvalidator(int top, QObject *parent) : QIntValidator(1, top, parent) {}
    State validate(QString &input, int &position) const override
    {
        const State state = QIntValidator::validate(input, position);
        return state == Intermediate && !input.isEmpty() ? Invalid : state;
    }
};

} // namespace

TConfigDlg::TConfigDlg(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TConfigDlg>())
{
    ConfigDlg = this;
    ui->setupUi(this);
    setpixelheight(this, 11);
    setpixelheight(ui->Label8, 16);
    autosizelabels(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // A screen reader names each player's controls with the player, as the
    // columns show it.
    const struct {
        QWidget *control;
        const QLabel *player;
        QString what;
    } columns[] = {
        {ui->player1, ui->Label1, {}},
        {ui->player2, ui->Label2, {}},
        {ui->heuristic1, ui->Label1, ui->Label5->text()},
        {ui->heuristic2, ui->Label2, ui->Label4->text()},
        {ui->optmovegen1, ui->Label1, ui->optmovegen1->text()},
        {ui->optmovegen2, ui->Label2, ui->optmovegen2->text()},
        {ui->sortmoves1, ui->Label1, ui->sortmoves1->text()},
        {ui->sortmoves2, ui->Label2, ui->sortmoves2->text()},
        {ui->bestmovefirst1, ui->Label1, ui->bestmovefirst1->text()},
        {ui->bestmovefirst2, ui->Label2, ui->bestmovefirst2->text()},
        {ui->plies1, ui->Label1, ui->Label6->text()},
        {ui->plies2, ui->Label2, ui->Label7->text()},
    };
    for (const auto &c : columns)
        c.control->setAccessibleName(c.what.isEmpty() ? c.player->text()
                                                      : tr("%1, %2").arg(c.what, c.player->text()));
    ui->noofblinks->setAccessibleName(ui->Label3->text());
    // The plies edits take only the depths the game plays.
    for (QLineEdit *edit : {ui->plies1, ui->plies2})
        edit->setValidator(new depthvalidator(maxplies, edit));
    // The first control in tab order has the focus when the dialog opens.
    ui->OKBtn->setFocus();
    connect(ui->OKBtn, &QPushButton::clicked, this, &TConfigDlg::OKBtnClick);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &TConfigDlg::CancelBtnClick);
}

TConfigDlg::~TConfigDlg()
{
    if (ConfigDlg == this)
        ConfigDlg = nullptr;
}

void TConfigDlg::loadsettings()
{
    ui->player1->setCurrentIndex(playertype[0]);
    ui->player2->setCurrentIndex(playertype[1]);
    ui->heuristic1->setCurrentIndex(heuristic[0]);
    ui->heuristic2->setCurrentIndex(heuristic[1]);
    ui->optmovegen1->setChecked(optmovegen[0]);
    ui->optmovegen2->setChecked(optmovegen[1]);
    ui->sortmoves1->setChecked(sortmoves[0]);
    ui->sortmoves2->setChecked(sortmoves[1]);
    ui->bestmovefirst1->setChecked(bestmovefirst[0]);
    ui->bestmovefirst2->setChecked(bestmovefirst[1]);
}

void TConfigDlg::storesettings()
{
    playertype[0] = ui->player1->currentIndex() == 1 ? 1 : 0;
    playertype[1] = ui->player2->currentIndex() == 1 ? 1 : 0;
    heuristic[0] = ui->heuristic1->currentIndex();
    heuristic[1] = ui->heuristic2->currentIndex();
    optmovegen[0] = ui->optmovegen1->isChecked();
    optmovegen[1] = ui->optmovegen2->isChecked();
    sortmoves[0] = ui->sortmoves1->isChecked();
    sortmoves[1] = ui->sortmoves2->isChecked();
    bestmovefirst[0] = ui->bestmovefirst1->isChecked();
    bestmovefirst[1] = ui->bestmovefirst2->isChecked();
    // The game searches 1 to maxplies plies deep (a deep search takes its
    // time): whatever else an edit holds is stored as the nearest of those,
    // and the edit shows the depth stored.
    QLineEdit *const pliesedits[2] = {ui->plies1, ui->plies2};
    for (int p = 0; p < 2; p++) {
        plies[p] = std::clamp(decimalvalue(pliesedits[p]->text()), 1, maxplies);
        pliesedits[p]->setText(QString::number(plies[p]));
    }
    // The game waits for the blink: a huge count would never give the turn back.
    blinks = std::clamp(decimalvalue(ui->noofblinks->text()), 0, maxblinks);
}

void TConfigDlg::reject()
{
    done(2);
}

void TConfigDlg::OKBtnClick()
{
    done(1);
}

void TConfigDlg::CancelBtnClick()
{
    done(2);
}
