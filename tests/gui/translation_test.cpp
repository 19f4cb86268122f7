// The game in each of its languages: every text translated, the
// placeholders of each translation those of its English text, every
// translated text fitting where the English one stands in the real windows,
// overlapping no other, and no character alone on a line of a wrapped text.
#include <limits>
#include <tuple>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QXmlStreamReader>

#include "Main.h"
#include "about.h"
#include "comment.h"
#include "config.h"
#include "guitest.h"
#include "language.h"
#include "widgets.h"

namespace {

struct message {
    QString context, source, translation;
    bool unfinished = false;
};

// The messages of a language's .ts file, as kept in the tree.
QList<message> readts(const QString &language)
{
    QFile file(QStringLiteral(CC_SOURCE_DIR "/resources/translations/chinesecheckers_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QList<message> messages;
    message m;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            m.context = xml.readElementText();
        } else if (xml.name() == u"source") {
            m.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // A translation follows its source text.
            const QStringView type = xml.attributes().value("type");
            m.unfinished = type == u"unfinished" || type == u"vanished" || type == u"obsolete";
            m.translation = xml.readElementText();
            messages << m;
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
    return messages;
}

// The placeholders of a text, in order: printf's (%d, %ld, %lld, %s) and
// QString::arg's (%1); "%%" is a percent sign. The command-line tool's
// texts (context "cli") take QString::arg's alone, so a "95 % confidence"
// there is text.
QStringList placeholders(const QString &text, const QString &context)
{
    static const QRegularExpression printf(R"(%(?:%|[-+ #0]*\d*(?:\.\d+)?(?:hh|h|ll|l|z)?[diouxXeEfgGcsp]|\d+))");
    static const QRegularExpression arg(R"(%\d+)");
    QStringList found;
    for (const QRegularExpressionMatch &m : (context == "cli" ? arg : printf).globalMatch(text))
        if (m.captured() != "%%")
            found << m.captured();
    return found;
}

// The option names a text of the command-line tool's help mentions, each
// once.
QStringList optionnames(const QString &text)
{
    static const QRegularExpression pattern(R"(--[a-z][a-z0-9-]*)");
    QStringList found;
    for (const QRegularExpressionMatch &m : pattern.globalMatch(text))
        found << m.captured();
    found.removeDuplicates();
    found.sort();
    return found;
}

// The lines of a help text that are a command to type or output the tool
// prints, which every language keeps as written.
QStringList verbatimlines(const QString &text)
{
    static const QRegularExpression pattern(
        R"(^ {2,}(FROM TO|game over:|line N:|echo |chinesecheckers-cli |\d+ \d+ ))");
    QStringList found;
    for (const QString &line : text.split('\n'))
        if (pattern.match(line).hasMatch())
            found << line;
    return found;
}

// Where a control's text may go: from its left edge to the nearest control
// to its right on the same lines, or to the window's edge. The board image
// and the frame lie under the texts, so they do not bound them.
int roomfor(const QWidget *w)
{
    const QWidget *form = w->parentWidget();
    int right = form->width();
    for (const QWidget *other : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == w || !other->isVisibleTo(form) || other->inherits("TBoardImage") ||
            (qobject_cast<const QFrame *>(other) && !qobject_cast<const QLabel *>(other)))
            continue;
        const QRect g = other->geometry();
        if (g.left() > w->x() && g.top() < w->y() + w->height() && w->y() < g.bottom() + 1)
            right = std::min(right, g.left());
    }
    return right - w->x();
}

// The controls of a form whose text does not fit, each with its text.
QStringList clipped(QWidget *form)
{
    QStringList out;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(form))
            continue;
        const QFontMetrics fm(w->font());
        auto report = [&](const QString &text, int need, int have) {
            out << QStringLiteral("%1 \"%2\": %3 pixels wide, room for %4")
                       .arg(w->objectName(), text)
                       .arg(need)
                       .arg(have);
        };
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap()) {
                // Wrapped within its width: no word wider than the label,
                // and the lines end above the window's bottom.
                const QRect text = fm.boundingRect(QRect(0, 0, label->width(), 10000),
                                                   Qt::TextWordWrap | label->alignment(), label->text());
                if (text.width() > label->width())
                    report(label->text(), text.width(), label->width());
                if (label->y() + text.height() > form->height())
                    report(label->text(), label->y() + text.height(), form->height());
                continue;
            }
            const int need = fm.boundingRect(QRect(), Qt::AlignLeft, label->text()).width();
            if (need > roomfor(label))
                report(label->text(), need, roomfor(label));
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const int have = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            const int need = fm.horizontalAdvance(button->text());
            if (need > have)
                report(button->text(), need, have);
        } else if (auto *box = qobject_cast<QCheckBox *>(w)) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const int have = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
            const int need = fm.horizontalAdvance(box->text());
            if (need > have)
                report(box->text(), need, have);
        } else if (auto *list = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = list->isEditable();
            const int have = list->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                                 .width();
            for (int i = 0; i < list->count(); i++)
                if (fm.horizontalAdvance(list->itemText(i)) > have)
                    report(list->itemText(i), fm.horizontalAdvance(list->itemText(i)), have);
        }
    }
    return out;
}

// The visible labels of a form whose texts overlap, in pairs.
QStringList overlapping(QWidget *form)
{
    QList<QLabel *> labels;
    for (QLabel *label : form->findChildren<QLabel *>())
        if (label->isVisibleTo(form) && !label->text().isEmpty())
            labels << label;
    QStringList out;
    for (int i = 0; i < labels.size(); i++)
        for (int j = i + 1; j < labels.size(); j++)
            if (labels[i]->geometry().intersects(labels[j]->geometry()))
                out << QStringLiteral("%1 \"%2\" and %3 \"%4\" overlap")
                           .arg(labels[i]->objectName(), labels[i]->text(), labels[j]->objectName(),
                                labels[j]->text());
    return out;
}

// The lines of a word-wrapped label as it draws them: its text laid out in
// its font within its contents' width, line breaks kept.
QStringList drawnlines(const QLabel *label)
{
    QString text = label->text();
    text.replace('\n', QChar::LineSeparator);
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
    }
    layout.endLayout();
    return lines;
}

// The word-wrapped labels of a form, shown or not, with a line that holds a
// single character.
QStringList lonecharacters(QWidget *form)
{
    QStringList out;
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (!label->wordWrap() || label->text().isEmpty())
            continue;
        const QStringList lines = drawnlines(label);
        for (const QString &line : lines) {
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
            int count = 0;
            while (graphemes.toNextBoundary() >= 0)
                count++;
            if (count < 2)
                out << QStringLiteral("%1: %2").arg(label->objectName(), lines.join(" | "));
        }
    }
    return out;
}

} // namespace

class translationfixture : public guitest {
protected:
    // The widest texts the windows show in a game: both players described as
    // the computer, statistics with many digits, each result.
    QStringList clippedinplay()
    {
        QStringList out;
        out << clipped(cc) << clipped(ConfigDlg) << clipped(AboutDlg);
        out << lonecharacters(AboutDlg) << lonecharacters(commentarydlg);
        // Every text of the main window's two status lines.
        for (const char *status : {"Player %d First Move", "Player %d Second Move", "Player %d move over",
                                   "Computer Player %d Thinking", "Computer Player %d Moved",
                                   "Computer Player %d cannot move"}) {
            cc->setstatus(formatted(QCoreApplication::translate("turncontroller", status), 2));
            out << clipped(cc);
        }
        for (const char *state : {"Game in Progress : Yes", "Game Paused", "Player 1 Wins !!", "Player 2 wins !!"}) {
            cc->setgamestate(QCoreApplication::translate("turncontroller", state));
            out << clipped(cc);
        }
        gamesettings computers{.playertype = {1, 1}};
        commentarydlg->showplayers(computers);
        // Counts as a long game makes them, and the largest the counters hold.
        const nodecount most = std::numeric_limits<nodecount>::max();
        const int longest = std::numeric_limits<int>::max();
        for (const auto &[nodes, total, moves, time] :
             {std::tuple{nodecount{9999999}, nodecount{99999999}, 10, 99999},
              std::tuple{nodecount{123456789012}, nodecount{999999999999}, 1, 99999999},
              std::tuple{most, most, 1, longest}}) {
            for (char side : {'o', 'r'})
                commentarydlg->showstats(side, nodes, total, moves, time, time);
            for (gameresult result : {gameresult::inprogress, gameresult::player1won, gameresult::player2won}) {
                commentarydlg->showresult(result);
                out << clipped(commentarydlg) << overlapping(commentarydlg) << lonecharacters(commentarydlg);
            }
        }
        computers.playertype[0] = 0;
        commentarydlg->showplayers(computers);
        out << clipped(commentarydlg);
        return out;
    }
};

class TranslationTest : public translationfixture {
    Q_OBJECT
private slots:
    void cleanup()
    {
        translation.use({});
    }

    void languagechoice_data()
    {
        QTest::addColumn<QStringList>("locales");
        QTest::addColumn<QString>("language");
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("C.UTF-8") << QStringList{"C.UTF-8"} << "";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "";
        QTest::newRow("English") << QStringList{"en_GB.UTF-8"} << "";
        QTest::newRow("English before German") << QStringList{"en", "de_DE.UTF-8"} << "";
        QTest::newRow("German of Austria") << QStringList{"de_AT.UTF-8@euro"} << "de";
        QTest::newRow("Swiss French") << QStringList{"fr_CH"} << "fr";
        QTest::newRow("Mexican Spanish") << QStringList{"es_MX.UTF-8"} << "es";
        QTest::newRow("Japanese") << QStringList{"ja_JP.eucJP"} << "ja";
        QTest::newRow("Chinese of China") << QStringList{"zh_CN.UTF-8"} << "zh_CN";
        QTest::newRow("Chinese of Singapore") << QStringList{"zh_SG"} << "zh_CN";
        QTest::newRow("Chinese alone") << QStringList{"zh"} << "zh_CN";
        QTest::newRow("Chinese of Taiwan") << QStringList{"zh_TW.UTF-8"} << "zh_TW";
        QTest::newRow("Chinese of Hong Kong") << QStringList{"zh_HK.UTF-8"} << "zh_TW";
        QTest::newRow("Traditional script") << QStringList{"zh_Hant"} << "zh_TW";
        QTest::newRow("untranslated, then French") << QStringList{"pt_BR", "fr_FR.UTF-8"} << "fr";
        QTest::newRow("untranslated only") << QStringList{"ko_KR.UTF-8"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void languagechoice()
    {
        QFETCH(QStringList, locales);
        QFETCH(QString, language);
        QCOMPARE(translationfor(locales), language);
    }

    void environment_data()
    {
        QTest::addColumn<QString>("lcall");
        QTest::addColumn<QString>("lcmessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("languagelist");
        QTest::addColumn<QString>("language");
        QTest::newRow("LANG") << "" << "" << "de_DE.UTF-8" << "" << "de";
        QTest::newRow("LC_MESSAGES over LANG") << "" << "ja_JP.UTF-8" << "de_DE.UTF-8" << "" << "ja";
        QTest::newRow("LC_ALL over both") << "C" << "ja_JP.UTF-8" << "de_DE.UTF-8" << "" << "";
        QTest::newRow("LANGUAGE first") << "" << "" << "de_DE.UTF-8" << "fr:de" << "fr";
        QTest::newRow("LANGUAGE not for C") << "" << "" << "C.UTF-8" << "fr" << "";
        QTest::newRow("nothing set") << "" << "" << "" << "es" << "";
    }
    void environment()
    {
        QFETCH(QString, lcall);
        QFETCH(QString, lcmessages);
        QFETCH(QString, lang);
        QFETCH(QString, languagelist);
        QFETCH(QString, language);
        const char *names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
        const QString values[] = {lcall, lcmessages, lang, languagelist};
        QByteArray saved[4];
        for (int i = 0; i < 4; i++) {
            saved[i] = qgetenv(names[i]);
            if (values[i].isEmpty())
                qunsetenv(names[i]);
            else
                qputenv(names[i], values[i].toUtf8());
        }
        const QString chosen = translationfor(wantedlanguages());
        for (int i = 0; i < 4; i++) {
            if (saved[i].isNull())
                qunsetenv(names[i]);
            else
                qputenv(names[i], saved[i]);
        }
        QCOMPARE(chosen, language);
    }

    void complete_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : translatedlanguages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void complete()
    {
        QFETCH(QString, language);
        QVERIFY(translation.use(language, CC_BUILD_TRANSLATIONS));
        QCOMPARE(translation.current(), language);
        const QList<message> messages = readts(language);
        QVERIFY(messages.size() > 50);
        for (const message &m : messages) {
            const QByteArray where = (m.context + ": \"" + m.source + "\"").toUtf8();
            QVERIFY2(!m.unfinished && !m.translation.isEmpty(), where);
            QCOMPARE(placeholders(m.translation, m.context), placeholders(m.source, m.context));
            // The built file carries it.
            QCOMPARE(QCoreApplication::translate(m.context.toUtf8(), m.source.toUtf8()), m.translation);
        }
        // Qt's own texts come along: its standard buttons speak the language.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != "Cancel");
    }

    // The command-line tool's help: each of its texts in every language,
    // naming the same options and keeping its commands and output lines.
    void tooltexts_data() { complete_data(); }
    void tooltexts()
    {
        QFETCH(QString, language);
        int count = 0;
        for (const message &m : readts(language)) {
            if (m.context != "cli")
                continue;
            ++count;
            const QByteArray where = m.source.toUtf8();
            QVERIFY2(!m.unfinished && !m.translation.isEmpty(), where);
            QCOMPARE(optionnames(m.translation), optionnames(m.source));
            const QStringList lines = m.translation.split('\n');
            for (const QString &line : verbatimlines(m.source))
                QVERIFY2(lines.contains(line), qPrintable(language + ": \"" + line + "\" is not kept"));
        }
        // Every command's help, not only the tool's.
        QVERIFY(count >= 60);
    }

    void fits_data()
    {
        complete_data();
        QTest::newRow("English") << QString();
    }
    void fits()
    {
        QFETCH(QString, language);
        QVERIFY(translation.use(language, CC_BUILD_TRANSLATIONS));
        openwindows();
        if (!language.isEmpty())
            QVERIFY(cc->ui->startbtn->text() != "Start" || language == "de");
        const QStringList out = clippedinplay();
        closewindows();
        QVERIFY2(out.isEmpty(), qPrintable(out.join('\n')));
    }

    void englishunchanged()
    {
        translation.use({});
        openwindows();
        QCOMPARE(cc->windowTitle(), QString("Chinese Checkers"));
        QCOMPARE(cc->ui->btnConfigure->text(), QString("Configure"));
        QCOMPARE(ConfigDlg->ui->heuristic1->itemText(3), QString("H4 : H3 + Split"));
        QCOMPARE(AboutDlg->ui->Label1->text(), QString("Chinese Checkers\nwritten by\nthe Hop Across team"));
        closewindows();
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
