#include "comment.h"
#include "ui_comment.h"

#include <algorithm>
#include <array>

#include "gamesettings.h"
#include "player.h"
#include "sides.h"
#include "widgets.h"

Tcommentarydlg::Tcommentarydlg(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::Tcommentarydlg>()), endlabel(new QLabel(this))
{
    ui->setupUi(this);
    // In the colour and face of "Game in Progress", where it stands, small
    // enough for a sentence.
    endlabel->setObjectName("endlabel");
    endlabel->setGeometry(ui->gameinprogresslabel->geometry());
    endlabel->setFont(ui->gameinprogresslabel->font());
    endlabel->setPalette(ui->gameinprogresslabel->palette());
    endlabel->setWordWrap(true);
    endlabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setpixelheight(endlabel, 16);
    endlabel->hide();
    setWindowFlags(Qt::Tool);
    setpixelheight(this, 11);
    for (QLabel *label : {ui->win1label, ui->win2label, ui->gameinprogresslabel}) {
        setpixelheight(label, 48);
        fitwrapped(label);
        // Should the text still need more lines than the designed height
        // holds, the label grows downwards, keeping its designed width.
        label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
        label->hide();
    }
    for (const QLabel *label : findChildren<QLabel *>())
        designed.insert(label, label->pos());
    arrange();
}

Tcommentarydlg::~Tcommentarydlg() = default;

void Tcommentarydlg::showplayers(const gamesettings &settings)
{
    QLabel *const playerlabel[2] = {ui->player1label, ui->player2label};
    QLabel *const heuristiclabel[2] = {ui->heuristic1label, ui->heuristic2label};
    QLabel *const optlabel[2] = {ui->optmovegen1label, ui->optmovegen2label};
    QLabel *const pliesl[2] = {ui->plies1label, ui->plies2label};
    QLabel *const modelabel[2] = {ui->selection1, ui->selection2};
    for (int p = 0; p < 2; p++) {
        if (!settings.computerplays(p)) {
            setcaption(playerlabel[p], formatted(tr("Player %d is human"), playernumber(p)));
            continue;
        }
        const playersettings &s = settings.players[p];
        setcaption(playerlabel[p], formatted(tr("Player %d is computer"), playernumber(p)));
        setcaption(heuristiclabel[p], formatted(tr("Heur : %s"), kindof(s.heuristic).heurname));
        setcaption(optlabel[p], s.optmovegen ? tr("Optimization : Yes") : tr("Optimization : No"));
        setcaption(pliesl[p], formatted(tr("Plies : %d"), s.plies));
        setcaption(modelabel[p], s.sortmoves       ? tr("Mode : Sort")
                                 : s.bestmovefirst ? tr("Mode : Best")
                                                   : tr("Mode : None"));
    }
    arrange();
}

void Tcommentarydlg::showstats(char side, nodecount nodes, nodecount totalnodes, int movecount,
                               int movetime, int totaltime)
{
    const bool one = sideindex(side) == 0;
    setcaption(one ? ui->noofnodes1label : ui->noofnodes2label, formatted(tr("Nodes : %lld"), static_cast<long long>(nodes)));
    setcaption(one ? ui->totalnodes1 : ui->totalnodes2,
               formatted(tr("Total Nodes : %lld"), static_cast<long long>(totalnodes)));
    setcaption(one ? ui->average1 : ui->average2,
               formatted(tr("Average Nodes : %lld"), static_cast<long long>(totalnodes / movecount)));
    setcaption(one ? ui->time1 : ui->time2, formatted(tr("Time : %d"), movetime));
    setcaption(one ? ui->totaltime1 : ui->totaltime2, formatted(tr("Total Time : %d"), totaltime));
    setcaption(one ? ui->averagetime1 : ui->averagetime2,
               formatted(tr("Average Time : %d"), totaltime / movecount));
    arrange();
}

namespace {

// The rows of the two columns, top to bottom.
QList<std::array<QLabel *, 2>> rows(const Ui::Tcommentarydlg *d)
{
    return {{d->player1label, d->player2label},       {d->heuristic1label, d->heuristic2label},
            {d->optmovegen1label, d->optmovegen2label}, {d->selection1, d->selection2},
            {d->plies1label, d->plies2label},         {d->noofnodes1label, d->noofnodes2label},
            {d->totalnodes1, d->totalnodes2},         {d->average1, d->average2},
            {d->time1, d->time2},                     {d->totaltime1, d->totaltime2},
            {d->averagetime1, d->averagetime2}};
}

QList<QLabel *> statslabels(const Ui::Tcommentarydlg *d)
{
    // The last six rows, Player 1's column first.
    const QList<std::array<QLabel *, 2>> all = rows(d);
    QList<QLabel *> labels;
    for (int column = 0; column < 2; column++)
        for (qsizetype row = all.size() - 6; row < all.size(); row++)
            labels << all[row][column];
    return labels;
}

} // namespace

QStringList Tcommentarydlg::statstexts() const
{
    QStringList texts;
    for (const QLabel *label : statslabels(ui.get()))
        texts << label->text();
    return texts;
}

void Tcommentarydlg::setstatstexts(const QStringList &texts)
{
    const QList<QLabel *> labels = statslabels(ui.get());
    for (int i = 0; i < labels.size() && i < texts.size(); i++)
        setcaption(labels[i], texts[i]);
    arrange();
}

void Tcommentarydlg::arrange()
{
    // A column's text ends a few pixels before the next column or the
    // window's edge.
    constexpr int gap = 4;
    int shift = 0;
    for (const auto &row : rows(ui.get())) {
        int added = 0;
        for (QLabel *label : row) {
            const QPoint at = designed.value(label);
            const int right = label == row[0] ? designed.value(row[1]).x() : width();
            const int room = right - gap - at.x();
            label->setWordWrap(false);
            label->adjustSize();
            const int oneline = label->height();
            if (label->width() > room) {
                label->setWordWrap(true);
                label->resize(room, label->heightForWidth(room));
            }
            label->move(at.x(), at.y() + shift);
            added = std::max(added, label->height() - oneline);
        }
        shift += added;
    }
    for (QLabel *label : {ui->win1label, ui->win2label, ui->gameinprogresslabel, endlabel})
        label->move(designed.value(label) + QPoint(0, shift));
}

void Tcommentarydlg::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!designed.isEmpty())
        arrange();
}

void Tcommentarydlg::showresult(gameresult result, const QString &ending)
{
    const bool said = result != gameresult::inprogress && !ending.isEmpty();
    ui->gameinprogresslabel->setVisible(result == gameresult::inprogress);
    ui->win2label->setVisible(result == gameresult::player2won && !said);
    ui->win1label->setVisible(result == gameresult::player1won && !said);
    setcaption(endlabel, said ? ending : QString());
    endlabel->resize(endlabel->width(), endlabel->heightForWidth(endlabel->width()));
    endlabel->setVisible(said);
}
