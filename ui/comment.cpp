/*
 * Shows each seat's settings and search statistics in a column of labels, the places of a game of
 * more than two, and the result. The constructor records where the form puts each label and builds
 * the further seats' columns from the second's; arrange() then lays everything out afresh from
 * those places whenever the player count, a caption or the size changes. Two players keep the
 * designed layout; more go in blocks of three, or two for four players, with wrapped captions
 * pushing later rows down. showstats and showplaces find seats by the player count showplayers
 * last set.
 */
#include "comment.h"
#include "ui_comment.h"

#include <algorithm>
#include <array>

#include "boardview.h"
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
    // Takes the place, face and colours of "Game in Progress", so a sentence about the game's end
    // appears where that label stands.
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
    // Records every form label's designed place before the extra seats' labels exist; arrange
    // always starts from these, so repeated layouts never add up their shifts.
    for (const QLabel *label : findChildren<QLabel *>())
        designed.insert(label, label->pos());
    const Ui::Tcommentarydlg *d = ui.get();
    // A column's rows from the top: the seat's caption, its settings, then six statistics rows,
    // which showstats and statstexts reach from rowcount - 6.
    seatcolumns[0] = {d->player1label, d->heuristic1label, d->optmovegen1label, d->selection1, d->plies1label,
                      d->noofnodes1label, d->totalnodes1, d->average1, d->time1, d->totaltime1, d->averagetime1};
    seatcolumns[1] = {d->player2label, d->heuristic2label, d->optmovegen2label, d->selection2, d->plies2label,
                      d->noofnodes2label, d->totalnodes2, d->average2, d->time2, d->totaltime2, d->averagetime2};
    designedpalette[0] = d->player1label->palette();
    designedpalette[1] = d->player2label->palette();
    designedsize = size();
    // The other seats' columns start with the second's captions.
    for (int seat = 2; seat < maxseats; seat++) {
        for (int row = 0; row < rowcount; row++) {
            const QLabel *like = seatcolumns[1][row];
            auto *label = new QLabel(this);
            label->setFont(like->font());
            label->setPalette(like->palette());
            // The caption row is renamed for the seat; the other rows copy the second seat's texts
            // until showplayers or showstats sets them.
            label->setText(row == 0 ? tr("Player %1").arg(seat + 1) : like->text());
            label->adjustSize();
            label->hide();
            seatcolumns[seat][row] = label;
        }
    }
    for (int seat = 0; seat < maxseats; seat++)
        for (const QLabel *label : seatcolumns[seat])
            seatof.insert(label, seat);
    // The places of a game of more than two, below the statistics and
    // above "Game in Progress", which they replace at the end.
    placeslabel = new QLabel(this);
    placeslabel->setObjectName("placeslabel");
    setpixelheight(placeslabel, 16);
    QFont bold = placeslabel->font();
    bold.setBold(true);
    placeslabel->setFont(bold);
    placeslabel->setTextFormat(Qt::RichText);
    placeslabel->hide();
    designed.insert(placeslabel, QPoint(24, 228));
    arrange();
}

Tcommentarydlg::~Tcommentarydlg() = default;

void Tcommentarydlg::showplayers(const gamesettings &settings)
{
    // Compared below, so that an unchanged player count leaves the window at the size the person
    // gave it.
    const int before = players;
    players = validplayercount(settings.playercount) ? settings.playercount : 2;
    for (int p = 0; p < maxseats; p++) {
        for (QLabel *label : seatcolumns[p])
            label->setVisible(p < players);
        // Built afresh from the designed palette, so a seat colour set for more players does not
        // stay once the game is back to two.
        QPalette palette = designedpalette[std::min(p, 1)];
        if (players > 2)
            palette.setColor(QPalette::WindowText, seattextcolour(seatletter(players, p)));
        seatcolumns[p][0]->setPalette(palette);
    }
    for (int p = 0; p < players; p++) {
        QLabel *const *column = seatcolumns[p].data();
        // A human seat only gets its caption; its other rows keep whatever text they last had.
        if (!settings.computerplays(p)) {
            setcaption(column[0], formatted(tr("Player %d is human"), playernumber(p)));
            continue;
        }
        const playersettings s = seatplayer(settings, p, players);
        setcaption(column[0], formatted(tr("Player %d is computer"), playernumber(p)));
        setcaption(column[1], formatted(tr("Heur : %s"), kindof(s.heuristic).heurname));
        setcaption(column[2], s.optmovegen ? tr("Optimization : Yes") : tr("Optimization : No"));
        setcaption(column[4], formatted(tr("Plies : %d"), s.plies));
        setcaption(column[3], s.sortmoves       ? tr("Mode : Sort")
                              : s.bestmovefirst ? tr("Mode : Best")
                                                : tr("Mode : None"));
    }
    // A column for each seat: two side by side as designed, or rows of
    // three (of two for four players) below each other.
    if (players == before) {
        // The size the window has, as the person left it.
    } else if (players == 2) {
        resize(designedsize);
    } else {
        // Rounds up: five players give across 3 and down 2, four give 2 and 2, three give one
        // block; each block beyond the first adds blockheight, plus room for the places.
        const int across = players == 4 ? 2 : 3, down = (players + across - 1) / across;
        resize(std::max(designedsize.width(), 24 + across * columnwidth),
               designedsize.height() + (down - 1) * blockheight + placesroom);
    }
    arrange();
}

void Tcommentarydlg::showstats(char side, nodecount nodes, nodecount totalnodes, int movecount,
                               int movetime, int totaltime)
{
    // A letter that belongs to no seat of this game leaves the statistics as they are.
    const int seat = seatofletter(players, side);
    if (seat < 0)
        return;
    // Points at the first of the six statistics rows of the seat's column.
    QLabel *const *column = seatcolumns[seat].data() + (rowcount - 6);
    setcaption(column[0], formatted(tr("Nodes : %lld"), static_cast<long long>(nodes)));
    setcaption(column[1], formatted(tr("Total Nodes : %lld"), static_cast<long long>(totalnodes)));
    setcaption(column[2], formatted(tr("Average Nodes : %lld"), static_cast<long long>(totalnodes / movecount)));
    setcaption(column[3], formatted(tr("Time : %d"), movetime));
    setcaption(column[4], formatted(tr("Total Time : %d"), totaltime));
    setcaption(column[5], formatted(tr("Average Time : %d"), totaltime / movecount));
    arrange();
}

QStringList Tcommentarydlg::statstexts() const
{
    QStringList texts;
    for (int seat = 0; seat < players; seat++)
        for (int row = rowcount - 6; row < rowcount; row++)
            texts << seatcolumns[seat][row]->text();
    return texts;
}

void Tcommentarydlg::setstatstexts(const QStringList &texts)
{
    // Text i goes to seat i / 6, statistics row i % 6, so text 7 is the second seat's total nodes;
    // texts beyond the current seats are dropped.
    for (int i = 0; i < texts.size() && i < players * 6; i++)
        setcaption(seatcolumns[i / 6][rowcount - 6 + i % 6], texts[i]);
    arrange();
}

QPoint Tcommentarydlg::placeof(const QLabel *label) const
{
    const int seat = seatof.value(label, -1);
    // Labels of no seat, and every label of a two-player game, keep their designed places.
    if (seat < 0 || players == 2)
        return designed.value(label);
    // Seat s lies in the column and row of three (two) it falls in, each
    // row as the designed first column.
    const int across = players == 4 ? 2 : 3;
    const int row = static_cast<int>(std::find(seatcolumns[seat].begin(), seatcolumns[seat].end(), label) -
                                     seatcolumns[seat].begin());
    const QPoint first = designed.value(seatcolumns[0][row]);
    // With five players seat 4 sits in column 4 % 3 = 1 and block 4 / 3 = 1: one column width
    // right of and one block height below the first seat's label of that row.
    return first + QPoint(seat % across * columnwidth, seat / across * blockheight);
}

void Tcommentarydlg::arrange()
{
    // A column's text ends a few pixels before the next column or the
    // window's edge.
    constexpr int gap = 4;
    // Must agree with placeof and showplayers, which split the seats the same way.
    const int across = players == 2 ? 2 : players == 4 ? 2 : 3;
    int shift = 0;
    for (int first = 0; first < players; first += across) {
        const int last = std::min(first + across, players);
        // Rows run inside each block, so the extra height a wrapped caption adds to one row moves
        // every later row and every later block down.
        for (int row = 0; row < rowcount; row++) {
            int added = 0;
            for (int seat = first; seat < last; seat++) {
                QLabel *label = seatcolumns[seat][row];
                const QPoint at = placeof(label);
                const int right = seat + 1 < last ? placeof(seatcolumns[seat + 1][row]).x() : width();
                const int room = right - gap - at.x();
                // Measured unwrapped first, so a label that wrapped in an earlier layout returns
                // to one line once it fits again.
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
    }
    const int blocks = (players + across - 1) / across;
    const QPoint below(0, shift + (blocks - 1) * blockheight);
    placeslabel->move(designed.value(placeslabel) + below);
    // With more than two players the places so far come between the
    // statistics and "Game in Progress".
    const QPoint results = below + QPoint(0, players > 2 ? placesroom : 0);
    for (QLabel *label : {ui->win1label, ui->win2label, ui->gameinprogresslabel, endlabel})
        label->move(designed.value(label) + results);
}

void Tcommentarydlg::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // arrange needs the designed places and seat columns the constructor fills, so until they
    // exist a resize only resizes.
    if (!designed.isEmpty())
        arrange();
}

void Tcommentarydlg::showresult(gameresult result, const QString &ending)
{
    // A finished game with a sentence shows the sentence instead of the win labels; player 1
    // winning with an empty ending still shows win1label.
    const bool said = result != gameresult::inprogress && !ending.isEmpty();
    placeslabel->hide();
    ui->gameinprogresslabel->setVisible(result == gameresult::inprogress);
    ui->win2label->setVisible(result == gameresult::player2won && !said);
    ui->win1label->setVisible(result == gameresult::player1won && !said);
    setcaption(endlabel, said ? ending : QString());
    endlabel->resize(endlabel->width(), endlabel->heightForWidth(endlabel->width()));
    endlabel->setVisible(said);
}

void Tcommentarydlg::showplaces(const std::vector<int> &places, bool over)
{
    // The ordinal of each place, then whose it is, in the seat's colour.
    static const char *const ordinals[maxseats] = {
        QT_TR_NOOP("1st: Player %1"), QT_TR_NOOP("2nd: Player %1"), QT_TR_NOOP("3rd: Player %1"),
        QT_TR_NOOP("4th: Player %1"), QT_TR_NOOP("5th: Player %1"), QT_TR_NOOP("6th: Player %1")};
    QStringList lines;
    // At most as many places as there are ordinals; each line is HTML-escaped because the label
    // reads rich text.
    for (std::size_t place = 0; place < places.size() && place < std::size(ordinals); place++) {
        const int seat = places[place];
        lines << QStringLiteral("<span style=\"color:%1\">%2</span>")
                     .arg(seattextcolour(seatletter(players, seat)).name(),
                          tr(ordinals[place]).arg(seat + 1).toHtmlEscaped());
    }
    placeslabel->setText(lines.join("<br>"));
    placeslabel->adjustSize();
    placeslabel->setVisible(!places.empty());
    // The places replace the win labels; "Game in Progress" stays below them until the game is
    // over.
    ui->gameinprogresslabel->setVisible(!over);
    ui->win1label->hide();
    ui->win2label->hide();
}
