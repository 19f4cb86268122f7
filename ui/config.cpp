#include "config.h"
#include "ui_config.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <QIntValidator>
#include <QLabel>

#include "bounds.h"
#include "gamesettings.h"
#include "player.h"
#include "rules.h"
#include "widgets.h"

int decimalvalue(const QString &text)
{
    // strtol reads exactly this form and saturates on overflow; long is wider
    // than 32 bits here, so clamping gives the nearest 32-bit limit.
    const QByteArray bytes = text.toLatin1();
    const long value = std::strtol(bytes.constData(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

namespace {

// A number from bottom (0 or 1) to top, or nothing yet. From 0 or 1 up
// every start of such a number is one itself, so whatever QIntValidator
// would let stand for later (a number out of the range) is refused at the
// key.
class rangevalidator : public QIntValidator {
public:
    rangevalidator(int bottom, int top, QObject *parent) : QIntValidator(bottom, top, parent) {}
    State validate(QString &input, int &position) const override
    {
        const State state = QIntValidator::validate(input, position);
        return state == Intermediate && !input.isEmpty() ? Invalid : state;
    }
};

} // namespace

// The controls of one player's column.
struct TConfigDlg::column {
    QComboBox *player, *heuristic;
    QCheckBox *speed[3]; // in the order of speedoptions()
    QLineEdit *plies;
};

TConfigDlg::column TConfigDlg::columnof(int p) const
{
    if (p == 0)
        return {ui->player1, ui->heuristic1, {ui->optmovegen1, ui->sortmoves1, ui->bestmovefirst1}, ui->plies1};
    return {ui->player2, ui->heuristic2, {ui->optmovegen2, ui->sortmoves2, ui->bestmovefirst2}, ui->plies2};
}

TConfigDlg::TConfigDlg(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TConfigDlg>())
{
    ui->setupUi(this);
    // The kinds of player and the speed options, named as the table of
    // players names them.
    for (int p = 0; p < 2; p++) {
        const column c = columnof(p);
        for (const kindinfo &kind : playerkinds())
            c.heuristic->addItem(QCoreApplication::translate(playerscontext, kind.heuristicname));
        for (std::size_t k = 0; k < speedoptions().size(); k++)
            c.speed[k]->setText(QCoreApplication::translate(playerscontext, speedoptions()[k].caption));
    }
    // The rule profiles, named as their table names them, in its order.
    for (const profileinfo &p : ruleprofiles())
        ui->rules->addItem(QCoreApplication::translate(rulescontext, p.name));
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
    ui->rules->setAccessibleName(ui->Label9->text());
    // The edits take only the numbers the game uses.
    for (QLineEdit *edit : {ui->plies1, ui->plies2})
        edit->setValidator(new rangevalidator(1, maxplies, edit));
    ui->noofblinks->setValidator(new rangevalidator(0, maxblinks, ui->noofblinks));
    // The first control in tab order has the focus when the dialog opens.
    ui->OKBtn->setFocus();
    connect(ui->OKBtn, &QPushButton::clicked, this, &TConfigDlg::OKBtnClick);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &TConfigDlg::CancelBtnClick);
}

TConfigDlg::~TConfigDlg() = default;

void TConfigDlg::loadsettings(const gamesettings &settings)
{
    for (int p = 0; p < 2; p++) {
        const column c = columnof(p);
        const playersettings &s = settings.players[p];
        c.player->setCurrentIndex(settings.playertype[p]);
        c.heuristic->setCurrentIndex(settingof(s.heuristic));
        for (std::size_t k = 0; k < speedoptions().size(); k++)
            c.speed[k]->setChecked(s.*speedoptions()[k].flag);
    }
    const auto profiles = ruleprofiles();
    for (std::size_t k = 0; k < profiles.size(); k++)
        if (profiles[k].profile == settings.rules)
            ui->rules->setCurrentIndex(static_cast<int>(k));
}

void TConfigDlg::storesettings(gamesettings &settings)
{
    for (int p = 0; p < 2; p++) {
        const column c = columnof(p);
        playersettings &s = settings.players[p];
        settings.playertype[p] = c.player->currentIndex() == 1 ? 1 : 0;
        s.heuristic = kindofsetting(c.heuristic->currentIndex()).value_or(s.heuristic);
        for (std::size_t k = 0; k < speedoptions().size(); k++)
            s.*speedoptions()[k].flag = c.speed[k]->isChecked();
        // The game searches 1 to maxplies plies deep (a deep search takes its
        // time): whatever else an edit holds is stored as the nearest of
        // those, and the edit shows the depth stored.
        s.plies = std::clamp(decimalvalue(c.plies->text()), 1, maxplies);
        c.plies->setText(QString::number(s.plies));
    }
    // The game waits for the blink: a huge count would never give the turn
    // back. The edit shows the count stored.
    settings.blinks = std::clamp(decimalvalue(ui->noofblinks->text()), 0, maxblinks);
    ui->noofblinks->setText(QString::number(settings.blinks));
    const auto profiles = ruleprofiles();
    const int chosen = ui->rules->currentIndex();
    if (chosen >= 0 && chosen < static_cast<int>(profiles.size()))
        settings.rules = profiles[static_cast<std::size_t>(chosen)].profile;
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
