// The status lines' changes announced as a screen reader's bridge receives
// them: Qt hands each accessibility event to the platform only while a
// screen reader listens, so this test runs on a real window system with an
// accessibility bus (see withaccessibility.sh), and takes the events where
// the bridge would.
#include <QAccessible>
#include <QTest>

#include "Main.h"
#include "guitest.h"

namespace {

// The events the game sends, each with its object's name as it was when
// sent.
struct announcement {
    QObject *object;
    QAccessible::Event type;
    QString name;
};
QList<announcement> announcements;

void receive(QAccessibleEvent *event)
{
    QAccessibleInterface *const sender = event->accessibleInterface();
    announcements << announcement{event->object(), event->type(), sender ? sender->text(QAccessible::Name) : QString()};
}

// The names a label announced as changed, in order.
QStringList announced(QObject *label)
{
    QStringList names;
    for (const announcement &a : announcements)
        if (a.object == label && (a.type == QAccessible::NameChanged || a.type == QAccessible::ValueChanged))
            names << a.name;
    return names;
}

} // namespace

class AnnouncementTest : public guitest {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The platform's bridge turns accessibility on once it has reached
        // the accessibility bus.
        QTRY_VERIFY2(QAccessible::isActive(), "no accessibility bridge: run under withaccessibility.sh");
    }
    void init()
    {
        openactivewindows();
        announcements.clear();
        platform = QAccessible::installUpdateHandler(receive);
    }
    void cleanup()
    {
        QAccessible::installUpdateHandler(platform);
        closewindows();
    }

    void computerthinking()
    {
        // The computer as Player 1, a quick search; a person as Player 2.
        settings() = {.playertype = {1, 0}, .players = {settingsfrom("H3:1"), {}}};
        cc->ui->startbtn->click();
        // The computer's turn, then the person's once it has moved.
        QTRY_VERIFY2(announced(cc->ui->statuslabel).contains("Player 2 First Move"),
                     qPrintable(announced(cc->ui->statuslabel).join(" | ")));
        const QStringList status = announced(cc->ui->statuslabel);
        const qsizetype thinking = status.indexOf("Computer Player 1 Thinking");
        QVERIFY2(thinking >= 0, qPrintable(status.join(" | ")));
        QVERIFY2(thinking < status.indexOf("Player 2 First Move"), qPrintable(status.join(" | ")));
        // The last announcement names the text shown now.
        QCOMPARE(status.last(), cc->ui->statuslabel->text());
        QVERIFY(announced(cc->ui->gameinprogresslabel).contains("Game in Progress : Yes"));
    }

    void humanmove()
    {
        starthumangame();
        QVERIFY(announced(cc->ui->statuslabel).contains("Player 1 First Move"));
        announcements.clear();
        clickcell(231);
        QCOMPARE(announced(cc->ui->statuslabel).join(" | "), QString("Player 1 Second Move"));
        cc->ui->pausebtn->click();
        QCOMPARE(announced(cc->ui->gameinprogresslabel), QStringList{"Game Paused"});
    }

private:
    QAccessible::UpdateHandler platform = nullptr;
};

QTEST_MAIN(AnnouncementTest)
#include "announcement_test.moc"
