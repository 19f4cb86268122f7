// The configuration dialog through the Configure button: loading, OK,
// Cancel, Escape and the close box, and the conversion of the edits.
#include <algorithm>
#include <climits>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Main.h"
#include "bounds.h"
#include "config.h"
#include "guitest.h"

// Helpers that drive the dialog through the Configure button, with pressok and nochange as the
// usual ways to end it and to leave it unedited.
class configfixture : public guitest {
protected:
    // Opens the dialog with Configure, runs change on it, then ends it by close.
    void configure(const std::function<void()> &change, const std::function<void(QWidget *)> &close)
    {
        // The handler is set before the click so that it runs while the dialog is showing; a
        // failed QCOMPARE inside it returns from the lambda, which skips change and close.
        onmodal([this, change, close](QWidget *modal) {
            QCOMPARE(modal, static_cast<QWidget *>(ConfigDlg));
            change();
            close(modal);
        });
        cc->ui->btnConfigure->click();
        // By the time the click returns, the dialog must have been ended.
        QVERIFY(!ConfigDlg->isVisible());
    }

    // Presses the OK button with a mouse click.
    std::function<void(QWidget *)> pressok = [this](QWidget *) {
        QTest::mouseClick(ConfigDlg->ui->OKBtn, Qt::LeftButton);
    };

    // Leaves every control as it was loaded.
    static void nochange() {}
};

class ConfigTest : public configfixture {
    Q_OBJECT
private slots:
    void init() { openwindows(); }
    void cleanup() { closewindows(); }

    void opensloadedwiththesettings()
    {
        // With the default settings the dialog opens with Player 1 a person and Player 2 the
        // computer, both on the split heuristic, with every box ticked and every edit holding 3.
        configure(
            [this] {
                QCOMPARE(ConfigDlg->ui->player1->currentText(), QString("PLAYER"));
                QCOMPARE(ConfigDlg->ui->player2->currentText(), QString("COMPUTER"));
                QCOMPARE(ConfigDlg->ui->heuristic1->currentText(), QString("H4 : H3 + Split"));
                QCOMPARE(ConfigDlg->ui->heuristic2->currentText(), QString("H4 : H3 + Split"));
                for (QCheckBox *box : ConfigDlg->findChildren<QCheckBox *>())
                    QVERIFY(box->isChecked());
                for (QLineEdit *edit : ConfigDlg->findChildren<QLineEdit *>())
                    QCOMPARE(edit->text(), QString("3"));
            },
            pressok);
    }

    void okatonceonlystoresthethreeblinks()
    {
        // The blink count starts at 1 although the edit shows 3, so a plain OK stores 3 while the
        // other settings keep the values they were loaded with; result() is 1 after OK.
        QCOMPARE(settings().blinks, 1);
        configure(nochange, pressok);
        QCOMPARE(ConfigDlg->result(), 1);
        QCOMPARE(settings().blinks, 3);
        QCOMPARE(settings().playertype[0], 0);
        QCOMPARE(settings().playertype[1], 1);
        QCOMPARE(settings().players[0].heuristic, playerkind::split);
        QCOMPARE(settings().players[0].plies, 3);
        // The heuristic shown as "H4 : H3 + Split" is stored as playerkind::split.
        QVERIFY(settings().players[0].optmovegen && settings().players[1].sortmoves && settings().players[0].bestmovefirst);
    }

    void enterpressesok()
    {
        // Return pressed on the dialog acts like OK.
        configure(nochange, [](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Return); });
        QCOMPARE(ConfigDlg->result(), 1);
        QCOMPARE(settings().blinks, 3);
    }

    void cancelescapeandclosebox_data()
    {
        // Rows 0, 1 and 2 stand for the Cancel button, the Escape key and the close box.
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close box") << 2;
    }

    void cancelescapeandclosebox()
    {
        QFETCH(int, way);
        configure(
            [this] {
                // One edit of each kind of control is made before the dialog is dismissed.
                ConfigDlg->ui->plies1->setText("5");
                ConfigDlg->ui->player1->setCurrentIndex(1);
                ConfigDlg->ui->sortmoves2->setChecked(false);
            },
            [this, way](QWidget *modal) {
                if (way == 0)
                    QTest::mouseClick(ConfigDlg->ui->CancelBtn, Qt::LeftButton);
                else if (way == 1)
                    QTest::keyClick(modal, Qt::Key_Escape);
                else
                    modal->close();
            });
        // After each of the three ways, result() is 2 and none of the edits reached the settings;
        // blinks is still its initial 1.
        QCOMPARE(ConfigDlg->result(), 2);
        QCOMPARE(settings().players[0].plies, 3);
        QCOMPARE(settings().playertype[0], 0);
        QVERIFY(settings().players[1].sortmoves);
        QCOMPARE(settings().blinks, 1);

        // The typed text stays for the next opening, and OK then stores it;
        // the lists and boxes are loaded afresh from the settings.
        configure(
            [this] {
                // The typed plies text survives the cancelled opening, while the combo box and
                // check box are reloaded from the unchanged settings, so OK now stores 5.
                QCOMPARE(ConfigDlg->ui->plies1->text(), QString("5"));
                QCOMPARE(ConfigDlg->ui->player1->currentIndex(), 0);
                QVERIFY(ConfigDlg->ui->sortmoves2->isChecked());
            },
            pressok);
        QCOMPARE(settings().players[0].plies, 5);
    }

    void okstoreseverycontrol()
    {
        configure(
            [this] {
                // Index 1 of a player list is the computer, stored as playertype 1; heuristic
                // index 0 is stored as random and index 4 as backmoves.
                ConfigDlg->ui->player1->setCurrentIndex(1);
                ConfigDlg->ui->player2->setCurrentIndex(0);
                ConfigDlg->ui->heuristic1->setCurrentIndex(0);
                ConfigDlg->ui->heuristic2->setCurrentIndex(4);
                ConfigDlg->ui->optmovegen1->setChecked(false);
                ConfigDlg->ui->sortmoves2->setChecked(false);
                ConfigDlg->ui->bestmovefirst1->setChecked(false);
                ConfigDlg->ui->plies1->setText("2");
                ConfigDlg->ui->plies2->setText("5");
                // A blink count of 0 lies inside the bounds and is stored as it is.
                ConfigDlg->ui->noofblinks->setText("0");
            },
            pressok);
        QCOMPARE(settings().playertype[0], 1);
        QCOMPARE(settings().playertype[1], 0);
        QCOMPARE(settings().players[0].heuristic, playerkind::random);
        QCOMPARE(settings().players[1].heuristic, playerkind::backmoves);
        // Only the boxes unticked here turn false; every other box keeps its loaded true.
        QVERIFY(!settings().players[0].optmovegen && settings().players[1].optmovegen);
        QVERIFY(settings().players[0].sortmoves && !settings().players[1].sortmoves);
        QVERIFY(!settings().players[0].bestmovefirst && settings().players[1].bestmovefirst);
        QCOMPARE(settings().players[0].plies, 2);
        QCOMPARE(settings().players[1].plies, 5);
        QCOMPARE(settings().blinks, 0);
    }

    void decimalvalues_data()
    {
        // Rows: blanks before the number are skipped, reading stops at the first non-digit, a text
        // with no digits gives 0, and values beyond int saturate, so 2147483648 gives INT_MAX.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "12" << 12;
        QTest::newRow("leading blanks") << "  12" << 12;
        QTest::newRow("trailing letters") << "12abc" << 12;
        QTest::newRow("minus") << "-12" << -12;
        QTest::newRow("plus") << "+12" << 12;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("sign alone") << "-" << 0;
        QTest::newRow("largest") << "2147483647" << INT_MAX;
        QTest::newRow("smallest") << "-2147483648" << INT_MIN;
        QTest::newRow("just above") << "2147483648" << INT_MAX;
        QTest::newRow("just below") << "-2147483649" << INT_MIN;
        QTest::newRow("far above") << "99999999999999999999999" << INT_MAX;
        QTest::newRow("far below") << "-99999999999999999999999" << INT_MIN;
    }

    // The conversion itself, and through the dialog as the blink count,
    // which then keeps to its bounds; the edit then shows the count stored.
    void decimalvalues()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        // decimalvalue is checked on its own first, then the same text goes through the dialog as
        // the blink count.
        QCOMPARE(decimalvalue(text), value);
        configure([this, text] { ConfigDlg->ui->noofblinks->setText(text); }, pressok);
        // The stored count is the converted value clamped to 0..maxblinks: "-12" stores 0, and
        // "12abc" stores the smaller of 12 and maxblinks.
        QCOMPARE(settings().blinks, std::clamp(value, 0, maxblinks));
        // After OK the edit is rewritten to show the count actually stored.
        QCOMPARE(ConfigDlg->ui->noofblinks->text(), QString::number(std::clamp(value, 0, maxblinks)));
    }

    void blinksbeyondtheboundsarestoredasthebound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // Rows: the text set in the edit and the count to be stored; negative and empty texts both
        // give 0, and anything above the maximum gives maxblinks.
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("maximum") << QString::number(maxblinks) << maxblinks;
        QTest::newRow("one more") << QString::number(maxblinks + 1) << maxblinks;
        QTest::newRow("huge") << "99999999999" << maxblinks;
        QTest::newRow("negative") << "-1" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    // Whatever the edit holds when OK is pressed (a pasted or emptied text)
    // is stored as the nearest count the game blinks, and the dialog shows
    // that count from then on.
    void blinksbeyondtheboundsarestoredasthebound()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        configure([this, text] { ConfigDlg->ui->noofblinks->setText(text); }, pressok);
        QCOMPARE(settings().blinks, value);
        QCOMPARE(ConfigDlg->ui->noofblinks->text(), QString::number(value));
        // Reopening shows the stored count, and pressing OK again keeps it unchanged.
        configure([this, value] { QCOMPARE(ConfigDlg->ui->noofblinks->text(), QString::number(value)); }, pressok);
        QCOMPARE(settings().blinks, value);
    }

    // The blinks edit takes only the counts the game blinks, 0 to the
    // maximum: keys that would make another number are refused.
    void blinksedittakesonlywhatthegameblinks_data()
    {
        // Keys are typed one at a time, so a refused key is dropped and the rest still go in: for
        // "-3" the minus is refused and 3 is kept.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a count") << "5" << "5";
        QTest::newRow("none") << "0" << "0";
        QTest::newRow("the maximum") << QString::number(maxblinks) << QString::number(maxblinks);
        // For one more than the maximum only its first digit gets in, since the next digit would
        // go past maxblinks.
        QTest::newRow("one more") << QString::number(maxblinks + 1) << QString::number(maxblinks + 1).left(1);
        // 50 is beyond the maximum, so the 0 is refused and 5 is left.
        QTest::newRow("50") << "50" << "5";
        QTest::newRow("a sign") << "-3" << "3";
        QTest::newRow("letters") << "a1b" << "1";
    }
    void blinksedittakesonlywhatthegameblinks()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        configure(
            [this, keys, shown] {
                // The edit is cleared first, or the keys would be added to the loaded 3.
                ConfigDlg->ui->noofblinks->clear();
                QTest::keyClicks(ConfigDlg->ui->noofblinks, keys);
                QCOMPARE(ConfigDlg->ui->noofblinks->text(), shown);
            },
            pressok);
        // The text shown is what OK stores.
        QCOMPARE(settings().blinks, shown.toInt());
        QCOMPARE(ConfigDlg->ui->noofblinks->text(), shown);
    }

    // The plies edits take only the depths the game plays, 1 to the
    // maximum: keys that would make another number are refused.
    void pliesedittakesonlywhatthegameplays_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a depth") << "5" << "5";
        QTest::newRow("the maximum") << QString::number(maxplies) << QString::number(maxplies);
        // Here every key is refused and the edit stays empty, as it also does for 0, which is
        // below the least depth of 1.
        QTest::newRow("one more") << QString::number(maxplies + 1) << "";
        QTest::newRow("20") << "20" << "2";
        QTest::newRow("0") << "0" << "";
        QTest::newRow("a sign") << "-3" << "3";
        QTest::newRow("letters") << "a1b" << "1";
    }
    void pliesedittakesonlywhatthegameplays()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        configure(
            [this, keys, shown] {
                ConfigDlg->ui->plies2->clear();
                QTest::keyClicks(ConfigDlg->ui->plies2, keys);
                QCOMPARE(ConfigDlg->ui->plies2->text(), shown);
            },
            pressok);
        // An edit left empty stores a depth of 1: its toInt is 0, which the max raises to 1.
        QCOMPARE(settings().players[1].plies, std::max(shown.toInt(), 1));
    }

    // Whatever an edit holds when OK is pressed (a pasted or emptied text)
    // is stored as the nearest depth the game plays, and the dialog shows
    // that depth from then on.
    void pliesarestoredandshownasplayed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // Rows: texts below 1, empty and negative ones included, store 1, and any above maxplies
        // stores maxplies.
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("negative") << "-4" << 1;
        QTest::newRow("maximum") << QString::number(maxplies) << maxplies;
        QTest::newRow("one more") << QString::number(maxplies + 1) << maxplies;
        QTest::newRow("20") << "20" << maxplies;
        QTest::newRow("huge") << "99999999999" << maxplies;
    }
    void pliesarestoredandshownasplayed()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        configure([this, text] { ConfigDlg->ui->plies2->setText(text); }, pressok);
        // After OK the edit shows the depth stored, and reopening the dialog shows it again.
        QCOMPARE(settings().players[1].plies, value);
        QCOMPARE(ConfigDlg->ui->plies2->text(), QString::number(value));
        // That second OK leaves the stored depth as it was.
        configure([this, value] { QCOMPARE(ConfigDlg->ui->plies2->text(), QString::number(value)); }, pressok);
        QCOMPARE(settings().players[1].plies, value);
        // The other player's edit is left as it was.
        QCOMPARE(ConfigDlg->ui->plies1->text(), QString("3"));
    }

    // The help page tells the player the same bounds the dialog enforces.
    void helppagestatesthemaximum_data()
    {
        // The page has to hold each sentence word for word, with the bound filled in.
        QTest::addColumn<QString>("sentence");
        QTest::newRow("plies") << QString("The box takes only depths from 1 to %1").arg(maxplies);
        QTest::newRow("blinks") << QString("The box takes only 0 to %1 blinks; should it hold nothing when "
                                           "you press OK, 0 is stored. After OK it shows how often the rings "
                                           "blink")
                                       .arg(maxblinks);
    }

    void helppagestatesthemaximum()
    {
        QFETCH(QString, sentence);
        // The page is opened from the source tree named by CC_SOURCE_DIR.
        QFile page(CC_SOURCE_DIR "/resources/index.htm");
        QVERIFY(page.open(QIODevice::ReadOnly));
        // simplified() collapses the page's line breaks and runs of spaces, so a sentence split
        // across lines in the HTML still matches.
        const QString text = QString::fromUtf8(page.readAll()).simplified();
        QVERIFY2(text.contains(sentence), qPrintable(sentence));
    }
};

// QTEST_MAIN supplies main, and the moc include serves the Q_OBJECT class declared in this file.
QTEST_MAIN(ConfigTest)
#include "config_dialog_test.moc"
