// Entry: the command line, then the application, its four windows, and its
// message loop.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QMessageBox>

#include "language.h"
#include "stdstreams.h"
#include "terminaltext.h"
#include "version.h"
#include "windows.h"

namespace {

const char context[] = "chinesecheckers";

QString translated(const char *text)
{
    return QCoreApplication::translate(context, text);
}

// Qt's own options, which QApplication takes from the command line: they are
// declared so that the parser accepts and lists them.
struct qtoption {
    const char *name, *description, *value;
};
const qtoption qtoptions[] = {
    {"platform", QT_TRANSLATE_NOOP("chinesecheckers", "Qt: the windowing system plugin, e.g. xcb, wayland or offscreen."),
     QT_TRANSLATE_NOOP("chinesecheckers", "name")},
    {"display", QT_TRANSLATE_NOOP("chinesecheckers", "Qt (X11): the X display to use."),
     QT_TRANSLATE_NOOP("chinesecheckers", "display")},
    {"style", QT_TRANSLATE_NOOP("chinesecheckers", "Qt: the widget style, e.g. Fusion."),
     QT_TRANSLATE_NOOP("chinesecheckers", "style")},
    {"stylesheet", QT_TRANSLATE_NOOP("chinesecheckers", "Qt: a style sheet file for the windows."),
     QT_TRANSLATE_NOOP("chinesecheckers", "file")},
    {"reverse", QT_TRANSLATE_NOOP("chinesecheckers", "Qt: lays the windows out from right to left."), nullptr},
    {"qwindowgeometry", QT_TRANSLATE_NOOP("chinesecheckers", "Qt: the main window's geometry, e.g. 600x580+0+0."),
     QT_TRANSLATE_NOOP("chinesecheckers", "geometry")},
    {"qwindowtitle", QT_TRANSLATE_NOOP("chinesecheckers", "Qt: the main window's title."),
     QT_TRANSLATE_NOOP("chinesecheckers", "title")},
};

// %1 is the folder of the installed help page.
const char description[] = QT_TRANSLATE_NOOP(
    "chinesecheckers",
    "Chinese checkers for 2, 3, 4 or 6 players on the 121-hole star: each player\n"
    "is a human playing with the mouse or the computer, at random or by\n"
    "alpha-beta search. The turn goes clockwise round the star from the bottom\n"
    "point; with more than two, a player who fills its goal point takes the\n"
    "next place and the others play on.\n"
    "\n"
    "Keys: Ctrl+Z takes back moves until a person is to move again (against the\n"
    "computer: its moves and yours); H shows a hint, the move the computer would\n"
    "play for you.\n"
    "On your turn the arrow keys move a cursor over the holes, Space or Enter\n"
    "acts as a click on the hole under it, and Escape puts a picked-up piece\n"
    "back; Tab goes through the buttons.\n"
    "\n"
    "Help opens the page index.htm in the current working directory; the\n"
    "desktop entry starts the game in %1,\n"
    "where the page is installed.");

const char rulesnote[] = QT_TRANSLATE_NOOP(
    "chinesecheckers",
    "Configuration chooses the rules of the next game: Classic, the default,\n"
    "which a side wins by filling its goal point, or Tournament, the rules of\n"
    "the rating lists of computer players, under which every game ends: a\n"
    "piece in its goal point stays there, a full goal point with pieces of the\n"
    "other side among its own also wins (anti-block), and a game is drawn on\n"
    "equal turns, by a position that comes a third time, after 240 moves, or\n"
    "when the side to move cannot move. With 3, 4 or 6 players a game ends\n"
    "after 600, 700 or 900 moves under either rules, and a game that ends so\n"
    "places the players left by how far their pieces still have to go.");

// The help, laid out as Qt lays it out but in the user's language
// throughout and fitted to the terminal by the columns each text takes
// there, which a translation may take in wide characters.
std::string helptext(const QString &about, const QList<QCommandLineOption> &options)
{
    const std::size_t width = terminalcolumns();
    std::vector<std::pair<std::string, std::string>> entries;
    std::size_t widest = 0;
    for (const QCommandLineOption &o : options) {
        QStringList names;
        for (const QString &name : o.names())
            names << (name.size() == 1 ? "-" : "--") + name;
        QString entry = "  " + names.join(", ");
        if (!o.valueName().isEmpty())
            entry += " <" + o.valueName() + ">";
        entries.emplace_back(entry.toStdString(), o.description().toStdString());
        widest = std::max(widest, textcolumns(entries.back().first));
    }
    std::string out =
        fittext(translated(QT_TRANSLATE_NOOP("chinesecheckers", "Usage: chinesecheckers [options]")).toStdString(), width) +
        "\n" + fittext(about.toStdString(), width) + "\n\n" +
                      translated(QT_TRANSLATE_NOOP("chinesecheckers", "Options:")).toStdString() + "\n";
    const std::size_t column = std::min(widest + 2, width / 2);
    for (const auto &[name, text] : entries)
        out += listentry(name, text, column, width);
    return out;
}

// Standard output written out: a failed write (a full disk, a closed
// stream, or one the caller closed, outputclosed) is said, with status 1,
// never reported as success.
int flushed(bool outputclosed)
{
    errno = 0;
    if (!outputclosed && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    const int error = outputclosed ? EBADF : errno;
    const QString message =
        error ? translated(QT_TRANSLATE_NOOP("chinesecheckers", "chinesecheckers: cannot write standard output: %1"))
                    .arg(QString::fromLocal8Bit(std::strerror(error)))
              : translated(QT_TRANSLATE_NOOP("chinesecheckers", "chinesecheckers: cannot write standard output"));
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

// What Qt says while the application object connects to the window system:
// its complaints, kept until it is known whether they matter, and what is
// said when no window system can be reached, translated beforehand (the
// application object that fails to reach one has no translations yet).
struct windowsystem {
    QStringList warnings;
    QString cannotopen, nodisplay, available;
};

// Qt's message handler is a plain function: it finds what it needs here,
// which main fills in before it installs the handler.
windowsystem &connecting()
{
    static windowsystem state;
    return state;
}

void translatewindowsystemtexts()
{
    windowsystem &w = connecting();
    w.cannotopen = translated(QT_TRANSLATE_NOOP("chinesecheckers", "chinesecheckers: cannot open a window: %1"));
    w.nodisplay = translated(QT_TRANSLATE_NOOP(
        "chinesecheckers", "chinesecheckers: DISPLAY is not set; xvfb-run runs the game on a virtual display"));
    w.available = translated(QT_TRANSLATE_NOOP("chinesecheckers", "chinesecheckers: the window systems here: %1"));
}

// While the application object is made: Qt gives up (and would abort) when
// no window system can be reached. Then one plain message, status 1.
void windowsystemmessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    windowsystem &w = connecting();
    if (type != QtFatalMsg) {
        w.warnings << text;
        return;
    }
    QString reason = w.warnings.isEmpty() ? text.section('\n', 0, 0) : w.warnings.first();
    std::fprintf(stderr, "%s\n", qPrintable(w.cannotopen.arg(reason.trimmed())));
    const QString available = text.section("Available platform plugins are:", 1).trimmed();
    if (reason.contains("display", Qt::CaseInsensitive)) {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            std::fprintf(stderr, "%s\n", qPrintable(w.nodisplay));
    } else if (!available.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(w.available.arg(available)));
    }
    std::_Exit(1);
}

// The command line, read before any window exists so that --help and
// --version need no display. An exit status when the program should stop.
std::optional<int> readcommandline(int argc, char **argv, bool outputclosed)
{
    QStringList arguments;
    for (int i = 0; i < argc; i++)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's options are written with one dash: -platform, -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt's help and version options, with texts of our own: Qt's
    // translations lack some of them.
    const QCommandLineOption help({"h", "help"},
                                  translated(QT_TRANSLATE_NOOP("chinesecheckers", "Displays help on commandline options.")));
    const QCommandLineOption helpall(
        "help-all", translated(QT_TRANSLATE_NOOP("chinesecheckers", "Displays help including Qt specific options.")));
    const QCommandLineOption version({"v", "version"},
                                     translated(QT_TRANSLATE_NOOP("chinesecheckers", "Displays version information.")));
    QList<QCommandLineOption> options = {help, helpall, version};
    for (const qtoption &o : qtoptions) {
        if (o.value)
            options.append({o.name, translated(o.description), translated(o.value)});
        else
            options.append({o.name, translated(o.description)});
    }
    parser.addOptions(options);

    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate("chinesecheckers", "chinesecheckers: %1 Try 'chinesecheckers --help'.")
                                    .arg(parser.errorText())));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                                    "chinesecheckers", "chinesecheckers: unexpected argument '%1'. Try 'chinesecheckers --help'.")
                                    .arg(parser.positionalArguments().first())));
        return 2;
    }
    // --help-all adds Qt's options, which --help lists already.
    if (parser.isSet(help) || parser.isSet(helpall)) {
        std::fputs(helptext(translated(description).arg(CC_HELPDIR) + "\n\n" + translated(rulesnote), options).c_str(),
                   stdout);
        return flushed(outputclosed);
    }
    if (parser.isSet(version)) {
        std::puts("chinesecheckers " CC_VERSION);
        return flushed(outputclosed);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    const bool outputclosed = holdstandardstreams();
    const QString wanted = translationfor(wantedlanguages());
    translations language;
    {
        // Only the translations, for --help: no window system is needed yet.
        // Named as the usage line names the program, whatever path started it.
        int coreargc = 1;
        char name[] = "chinesecheckers";
        char *coreargv[] = {name, nullptr};
        QCoreApplication core(coreargc, coreargv);
        language.use(wanted);
        translatewindowsystemtexts();
        if (const std::optional<int> status = readcommandline(argc, argv, outputclosed))
            return *status;
    }

    const QtMessageHandler qtmessages = qInstallMessageHandler(windowsystemmessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtmessages);
    // Connected after all: what Qt had to say goes where it would have gone.
    for (const QString &warning : std::exchange(connecting().warnings, {}))
        qWarning().noquote() << warning;
    language.use(wanted);
    try {
        setupapplication();
        const gamewindows windows(language);
        windows.cc->show();
        app.exec();
    } catch (const std::exception &error) {
        QMessageBox::critical(nullptr, QApplication::applicationName(), error.what());
    } catch (...) {
        QMessageBox::critical(nullptr, QApplication::applicationName(), QCoreApplication::translate("chinesecheckers", "Unexpected error"));
    }
    return 0;
}
