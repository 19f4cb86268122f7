// Pictures of the four windows in one language, for a person to look at:
// the main window during a game (the keyboard's cursor on a picked-up
// piece, its destinations, the hint, and the focus frame of Start), the
// configuration dialog, the commentary with both players described, the
// longest statistics and each of two results, and About; then the main
// window, the dialog and the commentary of a game of three and of six
// players, some moves into the game.
// Usage: screenshots LANGUAGE FOLDER (LANGUAGE "en" for English); run it on
// a real display (xvfb-run), with QT_SCALE_FACTOR=2 for a scaled screen.
#include <limits>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include "Main.h"
#include "about.h"
#include "comment.h"
#include "config.h"
#include "guitest.h"
#include "boardview.h"
#include "seats.h"
#include "widgets.h"

// The windows of one run, as the tests make them.
class screenshots : public guitest {
public:
    int take(const QString &language, const QDir &folder);

private:
    int takeseats(int players, const QString &language, const QDir &folder);
};

// A game of players some rounds in: each seat makes the move that brings
// a piece nearest its goal's tip, Player 1 to move again; the commentary
// describes every seat but the first as the Expert, with statistics, and
// shows for three players the places of an ended game, for six the four
// places taken in a game still in progress.
int screenshots::takeseats(int players, const QString &language, const QDir &folder)
{
    settings().playercount = players;
    for (int seat = 0; seat < maxseats; seat++)
        settings().playertype[seat] = 0;
    starthumangame();
    for (int ply = 0; ply < 5 * players; ply++) {
        const int seat = live().game.currentplayer();
        const int goal = goalpoint(seatpoint(players, seat));
        piecemove best;
        int gain = std::numeric_limits<int>::min();
        for (const piecemove m : live().game.legalmoves()) {
            const int g = stepstoapex(goal, m.from) - stepstoapex(goal, m.to);
            if (g > gain) {
                gain = g;
                best = m;
            }
        }
        live().game.play(best);
    }
    cc->paintboard();
    cc->setstatus(formatted(QCoreApplication::translate("turncontroller", "Player %d First Move"), 1));
    gamesettings described = settings();
    for (int seat = 1; seat < players; seat++) {
        described.playertype[seat] = 1;
        described.players[seat] = settingsfrom("H6:4");
    }
    commentarydlg->showplayers(described);
    for (int seat = 1; seat < players; seat++)
        commentarydlg->showstats(seatletter(players, seat), 20000 + seat, 120000 * seat, 5, 400 + seat, 2000 * seat);
    if (players == 3)
        commentarydlg->showplaces({1, 0, 2}, true);
    else
        commentarydlg->showplaces({3, 0, 5, 1}, false);
    ConfigDlg->loadsettings(described);
    ConfigDlg->ui->seats->setCurrentRow(1);
    const QList<QPair<QWidget *, QString>> shots = {
        {cc, "main"}, {ConfigDlg, "config"}, {commentarydlg, "commentary"}};
    for (const auto &[window, name] : shots) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return 1;
        const QString file = folder.filePath(QStringLiteral("%1-%2-%3players.png").arg(language, name).arg(players));
        if (!window->grab().save(file))
            return 1;
    }
    ConfigDlg->hide();
    return 0;
}

int screenshots::take(const QString &language, const QDir &folder)
{
    if (!translation.use(language == "en" ? QString() : language, CC_BUILD_TRANSLATIONS)) {
        std::fprintf(stderr, "screenshots: no translation %s\n", qPrintable(language));
        return 1;
    }
    openwindows();
    // A human turn with the keyboard's cursor on a picked-up piece, under
    // the longest status texts.
    cc->activateWindow();
    if (!QTest::qWaitForWindowActive(cc))
        return 1;
    cc->ui->startbtn->click();
    if (!QTest::qWaitFor([this] { return clicks().acceptclicks; }))
        return 1;
    QTest::keyClick(cc, Qt::Key_Right);
    QTest::keyClick(cc->ui->board, Qt::Key_Return);
    QTest::keyClick(cc, Qt::Key_H);
    if (!QTest::qWaitFor([this] { return cc->view->hintshown(); }))
        return 1;
    cc->ui->startbtn->setFocus(Qt::TabFocusReason);
    cc->setstatus(formatted(QCoreApplication::translate("turncontroller", "Computer Player %d cannot move"), 2));
    cc->setgamestate(QCoreApplication::translate("turncontroller", "Player 1 Wins !!"));
    commentarydlg->showplayers(gamesettings{.playertype = {1, 1}});
    const nodecount most = std::numeric_limits<nodecount>::max();
    commentarydlg->showstats('o', most, most, 1, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    commentarydlg->showstats('r', 123456789012, 999999999999, 10, 9999, 99999);
    commentarydlg->showresult(gameresult::player2won);
    ConfigDlg->loadsettings(settings());
    const QList<QPair<QWidget *, QString>> shots = {
        {cc, "main"}, {ConfigDlg, "config"}, {commentarydlg, "commentary"}, {AboutDlg, "about"}};
    for (const auto &[window, name] : shots) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return 1;
        const QString file = folder.filePath(QStringLiteral("%1-%2.png").arg(language, name));
        if (!window->grab().save(file))
            return 1;
    }
    // The commentary again, while the game is in progress.
    commentarydlg->showresult(gameresult::inprogress);
    if (!commentarydlg->grab().save(folder.filePath(QStringLiteral("%1-commentary-inprogress.png").arg(language))))
        return 1;
    ConfigDlg->hide();
    for (int players : {3, 6})
        if (takeseats(players, language, folder) != 0)
            return 1;
    closewindows();
    return 0;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: screenshots LANGUAGE FOLDER\n");
        return 2;
    }
    screenshots shots;
    return shots.take(QString::fromLocal8Bit(argv[1]), QDir(QString::fromLocal8Bit(argv[2])));
}
