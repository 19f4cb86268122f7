// The rules in the window: the dialog's choice of the rule profile, which
// reaches the game at the next Start, and a game under the Tournament rules
// that ends in an anti-block win, said in the status line and the
// commentary.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "Main.h"
#include "comment.h"
#include "config.h"
#include "guitest.h"
#include "rules.h"

class RulesTest : public guitest {
    Q_OBJECT
private slots:
    void init() { openwindows(); }
    void cleanup() { closewindows(); }

    void thedialogchoosestherulesofthenextgame()
    {
        QComboBox *const rules = ConfigDlg->ui->rules;
        // Its names in the profiles' order, in free space of the dialog.
        QStringList names;
        for (int k = 0; k < rules->count(); k++)
            names << rules->itemText(k);
        QCOMPARE(names, QStringList({"Classic", "Tournament"}));
        QVERIFY(ConfigDlg->rect().contains(rules->geometry()));
        for (QWidget *other : ConfigDlg->findChildren<QWidget *>()) {
            if (other == rules || other->parent() != ConfigDlg || other == ConfigDlg->ui->Bevel1 ||
                other == ConfigDlg->ui->Label9)
                continue;
            QVERIFY2(!other->geometry().intersects(rules->geometry()), qPrintable(other->objectName()));
        }
        QCOMPARE(rules->accessibleName(), QString("Rules"));

        const auto configure = [this](int choice, const char *button) {
            onmodal([this, choice, button](QWidget *) {
                ConfigDlg->ui->rules->setCurrentIndex(choice);
                QTest::mouseClick(button == QString("OK") ? ConfigDlg->ui->OKBtn : ConfigDlg->ui->CancelBtn,
                                  Qt::LeftButton);
            });
            cc->ui->btnConfigure->click();
        };
        // Cancel keeps Classic; OK stores Tournament, and the dialog shows it
        // when opened again.
        configure(1, "Cancel");
        QCOMPARE(settings().rules, ruleprofile::classic);
        configure(1, "OK");
        QCOMPARE(settings().rules, ruleprofile::tournament);
        onmodal([this](QWidget *) {
            QCOMPARE(ConfigDlg->ui->rules->currentText(), QString("Tournament"));
            QTest::mouseClick(ConfigDlg->ui->CancelBtn, Qt::LeftButton);
        });
        cc->ui->btnConfigure->click();

        // The game under way keeps its rules; the next Start plays the new ones.
        QCOMPARE(live().game.rules(), rulesof(ruleprofile::classic));
        starthumangame();
        QCOMPARE(live().game.rules(), rulesof(ruleprofile::tournament));
    }

    void atournamentgameendsinanantiblockwin()
    {
        settings().rules = ruleprofile::tournament;
        human(1);
        starthumangame();
        // Player 1's goal camp full but for hole 58, Player 2's piece on its
        // tip; Player 1's piece on 75 steps into the last hole.
        QString board = initialboard();
        for (int i = 0; i < boardsize; i++)
            if (board[i] != '0')
                board[i] = 'c';
        board[4] = 'r';
        for (const int i : {21, 22, 38, 39, 40, 55, 56, 57, 75, cellat(8, 8)})
            board[i] = 'o';
        int placed = 1;
        for (int i = cellat(10, 0); placed < 10; i++)
            if (board[i] == 'c')
                board[i] = 'r', placed++;
        boardcells cells;
        for (int i = 0; i < boardsize; i++)
            cells[i] = board[i].toLatin1();
        live().game = game(cells, 0, rulesof(ruleprofile::tournament));
        QVERIFY(!live().game.result().over());

        clickcell(75);
        QCOMPARE(shown(58), 'm');
        clickcell(58);
        const QString said = "Player 1 wins: its goal is full (anti-block)";
        QTRY_COMPARE(cc->ui->gameinprogresslabel->text(), said);
        QVERIFY(!live().gameinprogress);
        QCOMPARE(live().game.result(), (outcome{ending::antiblock, 0}));
        // The commentary says it in place of the big texts.
        QVERIFY(commentarydlg->endlabel->isVisibleTo(commentarydlg));
        QCOMPARE(commentarydlg->endlabel->text(), said);
        for (const QLabel *label :
             {commentarydlg->ui->win1label, commentarydlg->ui->win2label, commentarydlg->ui->gameinprogresslabel})
            QVERIFY(!label->isVisibleTo(commentarydlg));

        // A new game clears it.
        starthumangame();
        QVERIFY(!commentarydlg->endlabel->isVisibleTo(commentarydlg));
        QVERIFY(commentarydlg->ui->gameinprogresslabel->isVisibleTo(commentarydlg));
    }
};

QTEST_MAIN(RulesTest)
#include "rules_window_test.moc"
