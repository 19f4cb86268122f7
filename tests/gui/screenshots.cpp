// Pictures of the four windows in one language, for a person to look at:
// the main window during a game (the keyboard's cursor on a picked-up
// piece, its destinations, the hint, and the focus frame of Start), the
// configuration dialog, the commentary with both players described, the
// longest statistics and each of two results, and About.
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
#include "widgets.h"

// The windows of one run, as the tests make them.
class screenshots : public guitest {
public:
    int take(const QString &language, const QDir &folder);
};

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
