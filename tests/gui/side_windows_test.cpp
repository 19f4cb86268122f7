// The side windows: commentary texts and placement, Help, About.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include "Main.h"
#include "about.h"
#include "comment.h"
#include "guitest.h"
#include "language.h"

// Stands in for xdg-open: a script first on PATH that writes the file it was
// given to "opened", waits while a file "hold" exists, and exits with the
// status written in "status" (0 when there is none), saying a few lines on
// the way unless a file "quiet" exists. Without a script, no opener is found
// at all.
class Opener {
public:
    // Saves PATH before anything else so the destructor can restore it. With the script installed,
    // PATH becomes the temporary directory followed by the old PATH; for example "/usr/bin" turns
    // into "<dir>:/usr/bin", so this xdg-open is found first. Without it, PATH holds only the
    // empty temporary directory, so a lookup by name finds no opener at all.
    explicit Opener(bool installed = true) : oldpath(qgetenv("PATH"))
    {
        if (installed) {
            QFile script(dir.filePath("xdg-open"));
            script.open(QIODevice::WriteOnly);
            // The script first changes into its own directory, so the relative names quiet,
            // opened, hold and status all refer to the temporary directory. It writes the name to
            // opened.part and then moves it to opened, so a reader polling opened() never sees
            // half a name. "opener noise 3" goes to stderr last, after the hold loop, which makes
            // it the opener's last word when it fails.
            script.write("#!/bin/sh\n"
                         "cd \"$(dirname \"$0\")\"\n"
                         "[ -e quiet ] || { echo 'opener noise 1'; echo 'opener noise 2' >&2; }\n"
                         "printf '%s' \"$1\" > opened.part && mv opened.part opened\n"
                         "while [ -e hold ]; do sleep 0.02; done\n"
                         "[ -e quiet ] || echo 'opener noise 3' >&2\n"
                         "exit \"$(cat status 2>/dev/null || echo 0)\"\n");
            script.close();
            // Without the owner's execute bit, a PATH lookup would skip the script.
            script.setPermissions(script.permissions() | QFile::ExeOwner);
            qputenv("PATH", QFile::encodeName(dir.path()) + ":" + oldpath);
        } else {
            qputenv("PATH", QFile::encodeName(dir.path()));
        }
    }
    // Only PATH is put back here; the temporary directory and its files go with the dir member
    // afterwards.
    ~Opener() { qputenv("PATH", oldpath); }

    // For example, exitwith(3) writes "3", so the script exits with status 3.
    void exitwith(int status) { write("status", QByteArray::number(status)); }
    // Only the file's existence matters to the script, so an empty file is enough.
    void quiet() { write("quiet", ""); }
    void hold() { write("hold", ""); }
    // Once hold is gone, the script's loop ends within one 0.02 second sleep, and the script then
    // exits.
    void release() { QFile::remove(dir.filePath("hold")); }
    // Stays empty until the script has moved opened.part into place, so QTRY checks on it wait for
    // the handover.
    QString opened() const
    {
        QFile file(dir.filePath("opened"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

private:
    // WriteOnly truncates any earlier content. The QFile destructor closes the file, so the script
    // reads the whole value.
    void write(const char *name, const QByteArray &content)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
    // Removed with everything in it when the Opener is destroyed.
    QTemporaryDir dir;
    QByteArray oldpath;
};

// Whatever the program writes to its standard output and error while it
// lives, kept in a file instead of reaching the terminal.
class terminalcapture {
public:
    // Flushes the C streams first so that earlier buffered output still reaches the real terminal.
    // Then descriptors 1 and 2 are saved in saved[0] and saved[1] (fd - 1) and pointed at the
    // temporary file.
    terminalcapture()
    {
        file.open();
        std::fflush(stdout);
        std::fflush(stderr);
        for (int fd : {1, 2}) {
            saved[fd - 1] = dup(fd);
            dup2(file.handle(), fd);
        }
    }
    // Restores the terminal even when text() was never called.
    ~terminalcapture() { restore(); }
    // Restores first, which flushes and ends the capture, so everything written so far is in the
    // file. Writing through the redirected descriptors left the file position at the end, hence
    // the seek to 0 before reading.
    QString text()
    {
        restore();
        file.seek(0);
        return QString::fromLocal8Bit(file.readAll());
    }

private:
    // Each saved descriptor is reset to -1 after it is put back, so a second call, as from the
    // destructor after text(), does nothing.
    void restore()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        for (int fd : {1, 2})
            if (saved[fd - 1] >= 0) {
                dup2(saved[fd - 1], fd);
                close(saved[fd - 1]);
                saved[fd - 1] = -1;
            }
    }
    QTemporaryFile file;
    // -1 marks a descriptor with nothing saved.
    int saved[2] = {-1, -1};
};

class sidefixture : public guitest {
protected:
    // Help's openers still running.
    int runningopeners()
    {
        // A process that has ended but has not yet been deleted is still a child, but it counts 0
        // here.
        int running = 0;
        for (QProcess *opener : cc->findChildren<QProcess *>())
            running += opener->state() != QProcess::NotRunning;
        return running;
    }

    // Waits until the game has handled the end of every opener: an opener
    // is deleted only once the handler of its end, with any box it shows,
    // has returned to the event loop.
    void handledopenersend()
    {
        // Searches with a 60-second limit; an opener held by a test may take a while to be
        // handled.
        QTRY_VERIFY_WITH_TIMEOUT(cc->findChildren<QProcess *>().isEmpty(), 60000);
    }

    // Order of the labels: player, heuristic, move-generation option, selection mode, plies. p ==
    // 0 is player 1; any other value is player 2.
    QStringList column(int p)
    {
        const Ui::Tcommentarydlg *d = commentarydlg->ui.get();
        QList<QLabel *> labels =
            p == 0 ? QList<QLabel *>{d->player1label, d->heuristic1label, d->optmovegen1label,
                                     d->selection1, d->plies1label}
                   : QList<QLabel *>{d->player2label, d->heuristic2label, d->optmovegen2label,
                                     d->selection2, d->plies2label};
        QStringList texts;
        for (QLabel *label : labels)
            texts << label->text();
        return texts;
    }

    // Order of the labels: nodes, total nodes, average nodes, time, total time, average time,
    // matching the arguments of showstats.
    QStringList stats(int p)
    {
        const Ui::Tcommentarydlg *d = commentarydlg->ui.get();
        QList<QLabel *> labels =
            p == 0 ? QList<QLabel *>{d->noofnodes1label, d->totalnodes1, d->average1, d->time1,
                                     d->totaltime1, d->averagetime1}
                   : QList<QLabel *>{d->noofnodes2label, d->totalnodes2, d->average2, d->time2,
                                     d->totaltime2, d->averagetime2};
        QStringList texts;
        for (QLabel *label : labels)
            texts << label->text();
        return texts;
    }
};

class SideTest : public sidefixture {
    Q_OBJECT
    QString startdir;
private slots:
    // Tests change into temporary directories that are deleted afterwards, so cleanup returns to
    // the directory recorded here.
    void initTestCase() { startdir = QDir::currentPath(); }
    void init() { openwindows(); }
    // Closes the windows first, then resets the directory and switches back to the default
    // (English) translation, so no test inherits another's state.
    void cleanup()
    {
        closewindows();
        QDir::setCurrent(startdir);
        translation.use({});
    }

    // The default settings make player 1 human and player 2 a computer. The human's column keeps
    // its bare captions, and the computer's column names its settings.
    void startdescribestheplayers()
    {
        cc->ui->startbtn->click();
        QCOMPARE(column(0), QStringList({"Player 1 is human", "Heuristic :", "Movegenopt :",
                                         "Mode :", "Plies :"}));
        QCOMPARE(column(1), QStringList({"Player 2 is computer", "Heur : VHSplit",
                                         "Optimization : Yes", "Mode : Sort", "Plies : 3"}));
        QVERIFY(commentarydlg->ui->gameinprogresslabel->isVisibleTo(commentarydlg));
        QVERIFY(!commentarydlg->ui->win1label->isVisibleTo(commentarydlg));
        QVERIFY(!commentarydlg->ui->win2label->isVisibleTo(commentarydlg));
        // The statistics keep their captions until a computer move.
        QCOMPARE(stats(0)[0], QString("No. of nodes :"));
        // The captions of the two columns differ in case and spacing; they are compared as they
        // stand.
        QCOMPARE(stats(1)[0], QString("No. of Nodes:"));
    }

    // The rows pair kindofsetting indices with the names shown: 0 Random, 2 VH, 4 VHSBack, 5
    // Expert. When both sort and best are set, the mode shows Sort; with best alone it shows Best;
    // with neither it shows None.
    void modesandheuristicnames_data()
    {
        QTest::addColumn<int>("heur");
        QTest::addColumn<bool>("opt");
        QTest::addColumn<bool>("sort");
        QTest::addColumn<bool>("best");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("sort wins over best")
            << 0 << false << true << true
            << QStringList{"Player 1 is computer", "Heur : Random", "Optimization : No",
                           "Mode : Sort", "Plies : 5"};
        QTest::newRow("best") << 2 << true << false << true
                              << QStringList{"Player 1 is computer", "Heur : VH",
                                             "Optimization : Yes", "Mode : Best", "Plies : 5"};
        QTest::newRow("none") << 4 << true << false << false
                              << QStringList{"Player 1 is computer", "Heur : VHSBack",
                                             "Optimization : Yes", "Mode : None", "Plies : 5"};
        QTest::newRow("expert") << 5 << true << true << true
                                << QStringList{"Player 1 is computer", "Heur : Expert",
                                               "Optimization : Yes", "Mode : Sort", "Plies : 5"};
    }

    void modesandheuristicnames()
    {
        QFETCH(int, heur);
        QFETCH(bool, opt);
        QFETCH(bool, sort);
        QFETCH(bool, best);
        QFETCH(QStringList, texts);
        // Player 1 is a computer (playertype 1) with 5 plies; player 2 keeps its default settings.
        gamesettings shown{.playertype = {1, 0},
                           .players = {{.heuristic = *kindofsetting(heur), .plies = 5, .optmovegen = opt,
                                        .sortmoves = sort, .bestmovefirst = best}}};
        commentarydlg->showplayers(shown);
        QCOMPARE(column(0), texts);
        // Each label must be resized to fit its new text, so its size equals its size hint.
        for (QLabel *label : {commentarydlg->ui->heuristic1label, commentarydlg->ui->selection1})
            QCOMPARE(label->size(), label->sizeHint());

        // Made human again, the player keeps the texts of its computer days.
        shown.playertype[0] = 0;
        commentarydlg->showplayers(shown);
        texts[0] = "Player 1 is human";
        QCOMPARE(column(0), texts);
    }

    void statisticstexts()
    {
        // 'r' fills player 2's column. The third argument divides the totals: 10 / 3 gives Average
        // Nodes 3, and 20 / 3 gives Average Time 6 after integer division.
        commentarydlg->showstats('r', 4, 10, 3, 7, 20);
        QCOMPARE(stats(1), QStringList({"Nodes : 4", "Total Nodes : 10", "Average Nodes : 3",
                                        "Time : 7", "Total Time : 20", "Average Time : 6"}));
        // Player 1's column still shows its caption, because the 'r' call left it alone.
        QCOMPARE(stats(0)[1], QString("Total"));
        // 'o' fills player 1's column; a negative node count is shown as given.
        commentarydlg->showstats('o', -1, 0, 1, 0, 0);
        QCOMPARE(stats(0)[0], QString("Nodes : -1"));
        QCOMPARE(commentarydlg->ui->noofnodes1label->size(),
                 commentarydlg->ui->noofnodes1label->sizeHint());
        // Counts beyond 32 bits, as a deep search without the speed options
        // makes them.
        commentarydlg->showstats('o', 5000000000, 12000000001, 2, 90000, 180000);
        // 12000000001 / 2 gives 6000000000 after truncation. All three values exceed 2^32, so they
        // must keep 64 bits all the way to the text.
        QCOMPARE(stats(0).mid(0, 3), QStringList({"Nodes : 5000000000", "Total Nodes : 12000000001",
                                                  "Average Nodes : 6000000000"}));
    }

    void commentarybuttontogglesbesidethemainwindow()
    {
        cc->ui->commentarybtn->click();
        QVERIFY(commentarydlg->isVisible());
        // QRect::right() is the last pixel of the frame, so right() + 1 places the dialog's frame
        // edge to edge with the main window, at the same top. QTRY allows for the window system
        // placing windows asynchronously.
        QTRY_COMPARE(commentarydlg->frameGeometry().topLeft(),
                     QPoint(cc->frameGeometry().right() + 1, cc->frameGeometry().top()));
        cc->ui->commentarybtn->click();
        QVERIFY(!commentarydlg->isVisible());

        // The position is worked out again at each show, so after the main window moves, the
        // dialog follows.
        cc->move(100, 50);
        QTRY_COMPARE(cc->frameGeometry().topLeft(), QPoint(100, 50));
        cc->ui->commentarybtn->click();
        QVERIFY(commentarydlg->isVisible());
        QTRY_COMPARE(commentarydlg->frameGeometry().topLeft(),
                     QPoint(cc->frameGeometry().right() + 1, 50));

        // Its own close box only hides it.
        commentarydlg->close();
        QVERIFY(!commentarydlg->isVisible());
        // The close box only hides the dialog, so the pointer is still set and the button can show
        // it again.
        QVERIFY(commentarydlg != nullptr);
        cc->ui->commentarybtn->click();
        QVERIFY(commentarydlg->isVisible());
    }

    void helpopensthepageintheworkingdirectory()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(CC_SOURCE_DIR "/resources/index.htm", dir.filePath("index.htm")));
        QDir::setCurrent(dir.path());
        Opener opener;
        bool boxshown = false;
        // Any modal window means failure here; it is closed so the test is not blocked.
        onmodal([&boxshown](QWidget *modal) {
            boxshown = true;
            modal->close();
        });
        cc->ui->btn_help->click();
        // The opener runs asynchronously. It receives the absolute path of the page in the current
        // directory.
        QTRY_COMPARE(opener.opened(), dir.filePath("index.htm"));
        // A failure box would come only when the opener ends, so the flag is checked after that
        // end has been handled.
        handledopenersend();
        QVERIFY(!boxshown);
    }

    // The page in the player's language when it is there, else the English one.
    void helpopensthepageofthelanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("opened");
        QTest::newRow("German") << "de" << QStringList{"index.htm", "index_de.htm"} << "index_de.htm";
        // With both Chinese pages present, the exact locale zh_TW is chosen over zh_CN.
        QTest::newRow("Traditional Chinese") << "zh_TW" << QStringList{"index.htm", "index_zh_CN.htm", "index_zh_TW.htm"}
                                             << "index_zh_TW.htm";
        QTest::newRow("no page of the language") << "fr" << QStringList{"index.htm", "index_de.htm"} << "index.htm";
        QTest::newRow("English") << "" << QStringList{"index.htm", "index_de.htm"} << "index.htm";
    }
    void helpopensthepageofthelanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, pages);
        QFETCH(QString, opened);
        QTemporaryDir dir;
        for (const QString &page : pages)
            QVERIFY(QFile::copy(CC_SOURCE_DIR "/resources/" + page, dir.filePath(page)));
        QDir::setCurrent(dir.path());
        // An empty language selects English.
        QVERIFY(translation.use(language, CC_BUILD_TRANSLATIONS));
        Opener opener;
        cc->ui->btn_help->click();
        QTRY_COMPARE(opener.opened(), dir.filePath(opened));
        // Waits for the opener to end, so no process outlives the test's temporary directory.
        QTRY_COMPARE(runningopeners(), 0);
        translation.use({});
    }

    // The window goes on while the opener runs (some run the browser itself
    // until it is closed), and a late success shows nothing.
    void helpdoesnotwaitfortheopener()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(CC_SOURCE_DIR "/resources/index.htm", dir.filePath("index.htm")));
        QDir::setCurrent(dir.path());
        Opener opener;
        // The script writes opened and then waits in its loop, so it is still running while the
        // checks below are made.
        opener.hold();
        bool boxshown = false;
        onmodal([&boxshown](QWidget *modal) {
            boxshown = true;
            modal->close();
        });
        cc->ui->btn_help->click();
        QTRY_VERIFY(!opener.opened().isEmpty());
        QCOMPARE(runningopeners(), 1);
        // A game starts and reaches the human's turn meanwhile.
        cc->ui->startbtn->click();
        // The human's turn arrives while the opener still runs, showing that Help did not block
        // the event loop.
        QTRY_VERIFY(clicks().acceptclicks);
        QCOMPARE(runningopeners(), 1);
        // Released, the script exits with 0; a successful end after the game moved on must show no
        // box.
        opener.release();
        handledopenersend();
        QVERIFY(!boxshown);
    }

    // The box names the page it tried and says why it is not shown: the
    // page is missing, the opener could not start, or the opener's own last
    // word; in the player's language.
    void helpfailuresaysso_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("opener"); // 0 none, 1 saying why it fails, 2 failing quietly
        QTest::addColumn<QString>("expected");
        // "DIR" stands for the temporary directory and is replaced in the test. In the "no opener"
        // row, the expected text is only a prefix; the system's reason follows it.
        QTest::newRow("no index.htm") << "" << QStringList() << 1
                                      << "Unable to open help file index.htm\nThere is no such file in the folder DIR.";
        QTest::newRow("opener fails") << "" << QStringList{"index.htm"} << 1
                                      << "Unable to open help file index.htm\nxdg-open failed: opener noise 3";
        QTest::newRow("opener fails quietly") << "" << QStringList{"index.htm"} << 2
                                              << "Unable to open help file index.htm\nxdg-open failed with status 3.";
        QTest::newRow("no opener")
            << "" << QStringList{"index.htm"} << 0
            << "Unable to open help file index.htm\nxdg-open, which opens web pages, could not be started: ";
        // The page the box names is the Chinese one, even in the row where that page is missing.
        QTest::newRow("Chinese, opener fails") << "zh_CN" << QStringList{"index.htm", "index_zh_CN.htm"} << 1
                                               << "无法打开帮助文件 index_zh_CN.htm\nxdg-open 失败：opener noise 3";
        QTest::newRow("Chinese, no page") << "zh_CN" << QStringList() << 1
                                          << "无法打开帮助文件 index_zh_CN.htm\n文件夹 DIR 中没有这个文件。";
    }

    // The message comes whenever the page is not shown, and changes nothing.
    void helpfailuresaysso()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, pages);
        QFETCH(int, opener);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString &page : pages)
            QVERIFY(QFile::copy(CC_SOURCE_DIR "/resources/" + page, dir.filePath(page)));
        QDir::setCurrent(dir.path());
        expected.replace("DIR", dir.path());
        QVERIFY(translation.use(language, CC_BUILD_TRANSLATIONS));
        // Modes 1 and 2 install the script; 0 leaves no opener on PATH.
        Opener fake(opener != 0);
        // Status 3 is what the quiet failure reports. With quiet set, stderr stays empty, so the
        // message falls back to the status.
        fake.exitwith(3);
        if (opener == 2)
            fake.quiet();
        // A game at the human's turn, with its board recorded, lets the end of the test show that
        // the box changed nothing.
        cc->ui->startbtn->click();
        QTRY_VERIFY(clicks().acceptclicks);
        const QString board = boardtext();
        // Away from the screen's centre, where a box would open by itself.
        cc->move(137, 23);
        QTRY_COMPARE(cc->frameGeometry().topLeft(), QPoint(137, 23));

        QString text, title, family, labelfamily;
        QPoint boxcentre;
        int buttons = 0;
        QMessageBox::Icon icon = QMessageBox::Warning;
        onmodal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            buttons = box->buttons().size();
            icon = box->icon();
            family = QFontInfo(box->font()).family();
            // If the box has no child by that name, labelfamily stays empty and the check below
            // fails.
            if (auto *label = box->findChild<QLabel *>("qt_msgbox_label"))
                labelfamily = QFontInfo(label->font()).family();
            boxcentre = box->frameGeometry().center();
            box->button(QMessageBox::Ok)->click();
        });
        // What the opener says stays out of the terminal; the box's text is
        // logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(QString(expected).replace('\n', ' '))));
        // The capture starts just before the click, so any opener output that reached descriptors
        // 1 or 2 ends up in the file.
        terminalcapture terminal;
        cc->ui->btn_help->click();
        QTRY_VERIFY(!text.isEmpty());
        // Without an opener, the text must be longer than the prefix, because the system's reason
        // is appended.
        QVERIFY2(opener == 0 ? text.startsWith(expected) && text.size() > expected.size() : text == expected,
                 qPrintable(text));
        // Reading the capture only after the opener's end has been handled means its last noise
        // line would already be there.
        handledopenersend();
        const QString terminaltext = terminal.text();
        QVERIFY2(!terminaltext.contains("opener noise"), qPrintable(terminaltext));
        QCOMPARE(title, QCoreApplication::translate("Tcc", "Chinese Checkers"));
        QCOMPARE(buttons, 1);
        QCOMPARE(icon, QMessageBox::NoIcon);
        // In the windows' font, centred over the main window.
        QCOMPARE(family, QString("Liberation Sans"));
        QCOMPARE(labelfamily, QString("Liberation Sans"));
        const QPoint centre = cc->frameGeometry().center();
        // Allows 3 pixels each way for frame rounding.
        QVERIFY2(std::abs(boxcentre.x() - centre.x()) <= 3 && std::abs(boxcentre.y() - centre.y()) <= 3,
                 qPrintable(QString("box centred at %1,%2, the window at %3,%4")
                                .arg(boxcentre.x()).arg(boxcentre.y()).arg(centre.x()).arg(centre.y())));
        // Without a page there is nothing to hand over.
        QCOMPARE(fake.opened(), pages.isEmpty() || opener == 0 ? QString() : dir.filePath(pages.last()));
        QTRY_COMPARE(runningopeners(), 0);
        QVERIFY(clicks().acceptclicks);
        QCOMPARE(boardtext(), board);
    }

    void aboutclosesanyway_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("result");
        // The expected dialog result is 1 for OK and for Enter, and 2 for the close box.
        QTest::newRow("OK") << 0 << 1;
        QTest::newRow("Enter") << 1 << 1;
        QTest::newRow("close box") << 2 << 2;
    }

    void aboutclosesanyway()
    {
        QFETCH(int, way);
        QFETCH(int, result);
        bool shown = false;
        onmodal([&](QWidget *modal) {
            // Checked while the dialog is modal: it must be the About dialog, with its image, a
            // non-empty label and the OK button all shown.
            shown = modal == AboutDlg && AboutDlg->ui->Image1->isVisible() &&
                    !AboutDlg->ui->Label1->text().isEmpty() && AboutDlg->ui->OKBtn->isVisible();
            if (way == 0)
                QTest::mouseClick(AboutDlg->ui->OKBtn, Qt::LeftButton);
            else if (way == 1)
                QTest::keyClick(modal, Qt::Key_Return);
            else
                modal->close();
        });
        // The click returns only after the handler above has closed the modal dialog, so the
        // checks below see it closed.
        cc->ui->aboutbtn->click();
        QVERIFY(shown);
        QVERIFY(!AboutDlg->isVisible());
        QCOMPARE(AboutDlg->result(), result);
        // About must not start a game.
        QVERIFY(!live().gameinprogress);
    }
};

// QTEST_MAIN builds the application and runs the private slots. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SideTest)
#include "side_windows_test.moc"
