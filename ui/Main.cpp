#include "Main.h"
#include "ui_Main.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include "about.h"
#include "access.h"
#include "blink.h"
#include "boardview.h"
#include "comment.h"
#include "config.h"
#include "gamemodel.h"
#include "language.h"
#include "seats.h"
#include "thinker.h"
#include "turns.h"
#include "widgets.h"

Tcc::Tcc(const translations &language, std::unique_ptr<thinker> thinking, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::Tcc>()), model(new gamemodel(this)),
      computer(thinking ? std::move(thinking) : makethinker()), language(language)
{
    ui->setupUi(this);
    setpixelheight(this, 11);
    setpixelheight(ui->Label1, 16);
    setpixelheight(ui->Label2, 16);
    autosizelabels(this);
    showlogo(ui->Image1);
    // The logo shows the game's name.
    ui->Image1->setAccessibleName(tr("Chinese Checkers"));

    gametimer = new QTimer(this);
    gametimer->setInterval(40);
    blinktimer = new QTimer(this);
    blinktimer->setInterval(200);

    view = std::make_unique<boardview>(ui->board);
    blink = new blinker(*blinktimer, *view, model->settings, this);
    turns = new turncontroller(*this, *model, *view, *blink, *gametimer, *computer, this);
    ui->board->holes = turns;

    connect(ui->board, &TBoardImage::mousedown, this, &Tcc::boardMouseDown);
    connect(gametimer, &QTimer::timeout, this, &Tcc::gametimerTimer);
    connect(blinktimer, &QTimer::timeout, this, &Tcc::blinktimerTimer);
    connect(ui->btnConfigure, &QPushButton::clicked, this, &Tcc::btnConfigureClick);
    connect(ui->startbtn, &QPushButton::clicked, this, &Tcc::startbtnClick);
    connect(ui->pausebtn, &QPushButton::clicked, this, &Tcc::pausebtnClick);
    connect(ui->commentarybtn, &QPushButton::clicked, this, &Tcc::commentarybtnClick);
    connect(ui->aboutbtn, &QPushButton::clicked, this, &Tcc::aboutbtnClick);
    connect(ui->btn_help, &QPushButton::clicked, this, &Tcc::btn_helpClick);

    // Keys only: no menu or button shows them. Ctrl+Z and the platform's
    // Undo keys take back moves; H rings the move the computer would make.
    auto *undoaction = new QAction(this);
    QList<QKeySequence> undokeys = QKeySequence::keyBindings(QKeySequence::Undo);
    if (!undokeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Z)))
        undokeys.prepend(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undoaction->setShortcuts(undokeys);
    auto *hintaction = new QAction(this);
    hintaction->setShortcut(QKeySequence(Qt::Key_H));
    addActions({undoaction, hintaction});
    connect(undoaction, &QAction::triggered, this, &Tcc::undoactionTriggered);
    connect(hintaction, &QAction::triggered, this, &Tcc::hintactionTriggered);

    // Keyboard play: the arrows move the cursor over the holes wherever the
    // focus is in this window (a button's own arrow keys only move the
    // focus), Escape puts a picked-up piece back, Space and Enter act on the
    // board once the cursor has brought the focus there.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        auto *arrow = new QAction(this);
        arrow->setShortcut(QKeySequence(key));
        connect(arrow, &QAction::triggered, this, [this, key] { turns->arrowkey(key); });
        addAction(arrow);
    }
    auto *putback = new QAction(this);
    putback->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(putback, &QAction::triggered, turns, &turncontroller::putback);
    addAction(putback);
    connect(ui->board, &TBoardImage::chosen, turns, &turncontroller::choose);

    // The side points' names, made like the top one's, beside their camps
    // where the board leaves room; shown for games of more than two.
    const QPoint beside[6] = {{}, {44, 414}, {44, 180}, {}, {292, 180}, {292, 414}};
    for (int point = 0; point < 6; point++) {
        if (point == 0 || point == 3) {
            pointlabels[point] = point == 0 ? ui->Label2 : ui->Label1;
            continue;
        }
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("point%1label").arg(point));
        label->setFont(ui->Label1->font());
        label->move(beside[point]);
        label->hide();
        pointlabels[point] = label;
    }
    designedtexts[0] = ui->Label2->text();
    designedtexts[1] = ui->Label1->text();
    designedpalettes[0] = ui->Label2->palette();
    designedpalettes[1] = ui->Label1->palette();

    move(0, 0);
}

Tcc::~Tcc()
{
    ui->board->holes = nullptr;
    // An opener still running may be the browser showing the help page: it
    // outlives the game instead of being killed with its QProcess.
    for (QProcess *opener : findChildren<QProcess *>())
        if (opener->state() != QProcess::NotRunning)
            opener->setParent(nullptr);
}

void Tcc::sidewindows(TConfigDlg &config, Tcommentarydlg &commentarywindow, TAboutDlg &aboutdialog)
{
    configdlg = &config;
    commentary = &commentarywindow;
    about = &aboutdialog;
}

// A screen reader hears each new status: the label announces its new text
// itself (a name change), once.
void Tcc::setstatus(const QString &text)
{
    setcaption(ui->statuslabel, text);
}

void Tcc::setgamestate(const QString &text)
{
    setcaption(ui->gameinprogresslabel, text);
}

void Tcc::cursormoved(int cell)
{
    ui->board->setFocus(Qt::OtherFocusReason);
    announcehole(ui->board, cell);
}

void Tcc::paintboard()
{
    view->paint(model->state().cells(), turns->clicks.selectedcell);
}

void Tcc::showplayers(const gamesettings &settings)
{
    commentary->showplayers(settings);
}

void Tcc::showstats(char side, nodecount nodes, nodecount totalnodes, int movecount, int movetime, int totaltime)
{
    commentary->showstats(side, nodes, totalnodes, movecount, movetime, totaltime);
}

void Tcc::showresult(gameresult result, const QString &ending)
{
    commentary->showresult(result, ending);
}

void Tcc::showplaces(const std::vector<int> &places, bool over)
{
    commentary->showplaces(places, over);
}

void Tcc::showseats(int players)
{
    for (int point = 0; point < 6; point++) {
        QLabel *label = pointlabels[point];
        const int seat = seatofletter(players, pointletter(point));
        if (players == 2) {
            // The layout's names and colours, as ever.
            label->setVisible(point == 0 || point == 3);
            if (point == 0 || point == 3) {
                label->setText(designedtexts[point == 0 ? 0 : 1]);
                label->setPalette(designedpalettes[point == 0 ? 0 : 1]);
            }
        } else {
            label->setVisible(seat >= 0);
            if (seat < 0)
                continue;
            label->setText(tr("Player %1").arg(seat + 1));
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, seattextcolour(seatletter(players, seat)));
            label->setPalette(palette);
        }
        label->adjustSize();
    }
}

QStringList Tcc::statstexts() const
{
    return commentary->statstexts();
}

void Tcc::setstatstexts(const QStringList &texts)
{
    commentary->setstatstexts(texts);
}

void Tcc::boardMouseDown(int x, int y)
{
    turns->choosehole(boardview::cellat(x, y));
}

void Tcc::gametimerTimer()
{
    turns->tick();
}

void Tcc::blinktimerTimer()
{
    blink->tick();
}

void Tcc::undoactionTriggered()
{
    turns->undo();
}

void Tcc::hintactionTriggered()
{
    turns->hint();
}

void Tcc::startbtnClick()
{
    turns->start();
}

void Tcc::pausebtnClick()
{
    turns->pause();
}

void Tcc::btnConfigureClick()
{
    configdlg->loadsettings(model->settings);
    if (configdlg->exec() != 1)
        return;
    configdlg->storesettings(model->settings);
    turns->settingschanged();
}

void Tcc::commentarybtnClick()
{
    commentary->setVisible(!commentary->isVisible());
    const QRect frame = frameGeometry();
    commentary->move(frame.x() + frame.width(), frame.y());
}

void Tcc::aboutbtnClick()
{
    about->exec();
}

// The page is handed to xdg-open without waiting for it: the opener, or the
// browser it runs in the foreground on some desktops, can take its time.
// Only its end tells whether the page could be shown. What it says stays out
// of the terminal; when it fails, its last line, which tells why (no program
// for web pages, say), goes into the box.
void Tcc::btn_helpClick()
{
    // The page in the player's language, else the English one.
    const QString wanted = language.helppagename();
    QString page = QDir::current().absoluteFilePath(wanted);
    if (!QFileInfo::exists(page))
        page = QDir::current().absoluteFilePath("index.htm");
    if (!QFileInfo::exists(page)) {
        helpfailed(wanted, tr("There is no such file in the folder %1.")
                               .arg(QDir::toNativeSeparators(QDir::currentPath())));
        return;
    }
    const QString name = QFileInfo(page).fileName();
    auto *opener = new QProcess(this);
    // Only the end is kept, however much a browser in the foreground says.
    auto tail = std::make_shared<QByteArray>();
    connect(opener, &QProcess::readyReadStandardOutput, this, [opener, tail] {
        *tail = tail->append(opener->readAllStandardOutput()).right(2000);
    });
    connect(opener, &QProcess::errorOccurred, this, [this, opener, name](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        helpfailed(name, tr("xdg-open, which opens web pages, could not be started: %1").arg(opener->errorString()));
    });
    connect(opener, &QProcess::finished, this, [this, opener, tail, name](int code, QProcess::ExitStatus how) {
        opener->deleteLater();
        if (how == QProcess::NormalExit && code == 0)
            return;
        const QByteArray text = tail->append(opener->readAllStandardOutput()).trimmed();
        const QString last = QString::fromLocal8Bit(text.mid(text.lastIndexOf('\n') + 1)).trimmed();
        helpfailed(name, !last.isEmpty()            ? tr("xdg-open failed: %1").arg(last)
                         : how == QProcess::NormalExit ? tr("xdg-open failed with status %1.").arg(code)
                                                       : tr("xdg-open ended abnormally."));
    });
    opener->setProcessChannelMode(QProcess::MergedChannels);
    opener->start("xdg-open", {page});
}

// Also logged, for a report of the fault.
void Tcc::helpfailed(const QString &page, const QString &reason)
{
    const QString text = tr("Unable to open help file %1").arg(page) + "\n" + reason;
    qWarning("%s", qPrintable(QString(text).replace('\n', ' ')));
    TMessageBox box(this, tr("Chinese Checkers"), text, QMessageBox::Ok);
    box.exec();
}

void Tcc::closeEvent(QCloseEvent *event)
{
    turns->close();
    // Boxes opened from inside a turn end with the program.
    while (QWidget *modal = QApplication::activeModalWidget()) {
        modal->close();
        if (modal->isVisible())
            break;
    }
    if (commentary)
        commentary->hide();
    event->accept();
    QCoreApplication::quit();
}
