#include "config.h"
#include "ui_config.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <QIntValidator>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>

#include "boardview.h"
#include "bounds.h"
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
    namecolumns();
    ui->noofblinks->setAccessibleName(ui->Label3->text());
    ui->rules->setAccessibleName(ui->Label9->text());
    // The edits take only the numbers the game uses.
    for (QLineEdit *edit : {ui->plies1, ui->plies2})
        edit->setValidator(new rangevalidator(1, maxplies, edit));
    ui->noofblinks->setValidator(new rangevalidator(0, maxblinks, ui->noofblinks));
    // The first control in tab order has the focus when the dialog opens.
    ui->OKBtn->setFocus();
    designedheading = ui->Label8->pos();
    // The number of players, and the seats' list for more than two.
    for (int n = 2; n <= maxseats; n++)
        if (validplayercount(n))
            ui->playercount->addItem(QString::number(n), n);
    ui->playercount->setAccessibleName(ui->playercountlabel->text());
    ui->seats->setAccessibleName(ui->seatslabel->text());
    ui->seats->setIconSize(QSize(12, 12));
    for (int s = 0; s < maxseats; s++)
        pliestext[s] = s < 2 ? columnof(s).plies->text() : QString::number(editing.players[s].plies);
    showplayers(2);
    connect(ui->playercount, &QComboBox::currentIndexChanged, this, &TConfigDlg::countchosen);
    connect(ui->seats, &QListWidget::currentRowChanged, this, &TConfigDlg::seatchosen);
    connect(ui->player1, &QComboBox::currentIndexChanged, this, &TConfigDlg::nameseats);
    connect(ui->OKBtn, &QPushButton::clicked, this, &TConfigDlg::OKBtnClick);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &TConfigDlg::CancelBtnClick);
}

TConfigDlg::~TConfigDlg() = default;

// A screen reader names each player's controls with the player, as the
// columns show it.
void TConfigDlg::namecolumns()
{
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
}

namespace {

// A disc of a seat's colour, as the board shows its pieces.
QIcon seaticon(char letter)
{
    QPixmap disc(24, 24);
    disc.setDevicePixelRatio(2);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(piececolour(letter));
    painter.drawEllipse(QRectF(0.5, 0.5, 11, 11));
    return QIcon(disc);
}

} // namespace

// The seats' list says who plays each seat, as the left column has it for
// the seat it shows.
void TConfigDlg::nameseats()
{
    if (players == 2)
        return;
    for (int s = 0; s < ui->seats->count(); s++) {
        const bool computer = s == shown ? ui->player1->currentIndex() == 1 : editing.computerplays(s);
        ui->seats->item(s)->setText(computer ? tr("Player %1, computer").arg(s + 1)
                                             : tr("Player %1, human").arg(s + 1));
    }
}

// A column's lists and check boxes show a seat's settings; with more than
// two players the kinds that play only two-player games are left out of
// the list, and a seat set to one of them shows the Expert that plays it.
void TConfigDlg::showcolumn(int index, int seat)
{
    const column c = columnof(index);
    const playersettings s = seatplayer(editing, seat, players);
    c.player->setCurrentIndex(editing.playertype[seat]);
    auto *kinds = static_cast<QStandardItemModel *>(c.heuristic->model());
    for (int k = 0; k < kinds->rowCount(); k++) {
        const bool plays = playsplayers(kindofsetting(k).value(), players);
        static_cast<QListView *>(c.heuristic->view())->setRowHidden(k, !plays);
        kinds->item(k)->setEnabled(plays);
    }
    c.heuristic->setCurrentIndex(settingof(s.heuristic));
    for (std::size_t k = 0; k < speedoptions().size(); k++)
        c.speed[k]->setChecked(s.*speedoptions()[k].flag);
}

void TConfigDlg::takecolumn(int index, int seat)
{
    const column c = columnof(index);
    // A kind that plays only two-player games stays the seat's for them
    // unless another is chosen: the Expert shown for it plays the others.
    const playerkind playing = seatplayer(editing, seat, players).heuristic;
    playersettings &s = editing.players[seat];
    editing.playertype[seat] = c.player->currentIndex() == 1 ? 1 : 0;
    if (const playerkind chosen = kindofsetting(c.heuristic->currentIndex()).value_or(playing); chosen != playing)
        s.heuristic = chosen;
    for (std::size_t k = 0; k < speedoptions().size(); k++)
        s.*speedoptions()[k].flag = c.speed[k]->isChecked();
    pliestext[seat] = c.plies->text();
}

// The columns' controls go into the settings being edited.
void TConfigDlg::keepcolumns()
{
    if (players == 2) {
        takecolumn(0, 0);
        takecolumn(1, 1);
    } else {
        takecolumn(0, shown);
    }
}

// Two players: the two columns, as ever. More: the seats' list and its
// note in the right column's place, and the left column shows a seat.
void TConfigDlg::showplayers(int count)
{
    players = count;
    const bool two = count == 2;
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->Label2, ui->player2, ui->Label4, ui->heuristic2, ui->optmovegen2, ui->sortmoves2,
             ui->bestmovefirst2, ui->Label7, ui->plies2})
        w->setVisible(two);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->seatslabel, ui->seats, ui->twoplayernote})
        w->setVisible(!two);
    ui->playercount->setCurrentIndex(ui->playercount->findData(count));
    if (two) {
        shown = 0;
        // The .ui's caption, in the language of the windows.
        ui->Label1->setText(tr("Player 1"));
        showcolumn(0, 0);
        showcolumn(1, 1);
        ui->plies1->setText(pliestext[0]);
        ui->plies2->setText(pliestext[1]);
    } else {
        shown = std::min(shown, count - 1);
        {
            const QSignalBlocker quiet(ui->seats);
            ui->seats->clear();
            for (int s = 0; s < count; s++)
                ui->seats->addItem(new QListWidgetItem(seaticon(seatletter(count, s)), QString()));
            ui->seats->setCurrentRow(shown);
        }
        ui->Label1->setText(tr("Player %1").arg(shown + 1));
        showcolumn(0, shown);
        ui->plies1->setText(pliestext[shown]);
        nameseats();
    }
    ui->Label1->adjustSize();
    // The heading of the speed options keeps clear of the seats' list.
    ui->Label8->move(two ? designedheading : QPoint(std::min(designedheading.x(), ui->seats->x() - 8 - ui->Label8->width()),
                                                    designedheading.y()));
    namecolumns();
}

void TConfigDlg::countchosen()
{
    const int count = ui->playercount->currentData().toInt();
    if (count == players)
        return;
    keepcolumns();
    showplayers(count);
}

void TConfigDlg::seatchosen()
{
    const int seat = ui->seats->currentRow();
    if (players == 2 || seat < 0 || seat == shown)
        return;
    takecolumn(0, shown);
    shown = seat;
    showplayers(players);
}

void TConfigDlg::loadsettings(const gamesettings &settings)
{
    // The edits keep their text: what the settings hold goes into the
    // controls' lists and check boxes only.
    if (players == 2) {
        pliestext[0] = ui->plies1->text();
        pliestext[1] = ui->plies2->text();
    } else {
        pliestext[shown] = ui->plies1->text();
    }
    const auto profiles = ruleprofiles();
    for (std::size_t k = 0; k < profiles.size(); k++)
        if (profiles[k].profile == settings.rules)
            ui->rules->setCurrentIndex(static_cast<int>(k));
    editing = settings;
    showplayers(validplayercount(settings.playercount) ? settings.playercount : 2);
}

void TConfigDlg::storesettings(gamesettings &settings)
{
    keepcolumns();
    for (int seat = 0; seat < maxseats; seat++) {
        // The game searches 1 to maxplies plies deep (a deep search takes
        // its time): whatever else an edit holds is stored as the nearest of
        // those, and the edit shows the depth stored.
        playersettings &s = editing.players[seat];
        s.plies = std::clamp(decimalvalue(pliestext[seat]), 1, maxplies);
        pliestext[seat] = QString::number(s.plies);
    }
    if (players == 2) {
        ui->plies1->setText(pliestext[0]);
        ui->plies2->setText(pliestext[1]);
    } else {
        ui->plies1->setText(pliestext[shown]);
    }
    // The game waits for the blink: a huge count would never give the turn
    // back. The edit shows the count stored.
    editing.blinks = std::clamp(decimalvalue(ui->noofblinks->text()), 0, maxblinks);
    ui->noofblinks->setText(QString::number(editing.blinks));
    // What the controls set, seat by seat; the rest of each seat's settings
    // stays as it is.
    for (int seat = 0; seat < maxseats; seat++) {
        const playersettings &from = editing.players[seat];
        playersettings &to = settings.players[seat];
        settings.playertype[seat] = editing.playertype[seat];
        to.heuristic = from.heuristic;
        for (const speedoption &option : speedoptions())
            to.*option.flag = from.*option.flag;
        to.plies = from.plies;
    }
    settings.blinks = editing.blinks;
    settings.playercount = players;
    const auto profiles = ruleprofiles();
    const int chosen = ui->rules->currentIndex();
    if (chosen >= 0 && chosen < static_cast<int>(profiles.size()))
        settings.rules = profiles[static_cast<std::size_t>(chosen)].profile;
    editing = settings;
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
