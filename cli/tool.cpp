#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <QString>

#include "cli.h"
#include "player.h"
#include "stdstreams.h"
#include "terminaltext.h"
#include "version.h"

namespace {

const char toolname[] = "chinesecheckers-cli";

// A word of a value's name as CLI11 writes it, in the user's language.
std::string valueword(const std::string &word)
{
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("cli", "INT"),    QT_TRANSLATE_NOOP("cli", "UINT"), QT_TRANSLATE_NOOP("cli", "TEXT"),
        QT_TRANSLATE_NOOP("cli", "PLAYER"), QT_TRANSLATE_NOOP("cli", "FILE"),
    };
    for (const char *w : words)
        if (word == w)
            return translated(w);
    return word;
}

// The value an option takes, as the help names it: CLI11's type and checks
// ("INT:INT in [1 - 100000]", "TEXT:PLAYER", "K:INT in [1 - 1000000000]")
// read as one name with its range ("INT in [1 - 100000]", "PLAYER",
// "K in [1 - 1000000000]"), in the user's language.
std::string valuename(const CLI::Option *option)
{
    std::vector<std::string> parts;
    const std::string full = option->get_type_name();
    for (std::size_t start = 0; start <= full.size();) {
        const std::size_t end = std::min(full.find(':', start), full.size());
        parts.push_back(full.substr(start, end - start));
        start = end + 1;
    }
    if (parts.size() > 1 && parts[0] == "TEXT")
        parts.erase(parts.begin());
    const std::string name = valueword(parts[0]);
    std::string out = name;
    static const std::regex range(R"(([A-Z]+) in \[(.*) - (.*)\])"), atmost(R"(([A-Z]+)<=(.*))");
    for (std::size_t k = 1; k < parts.size(); ++k) {
        std::smatch m;
        if (std::regex_match(parts[k], m, range))
            out = translated(QT_TRANSLATE_NOOP("cli", "%1 in [%2 - %3]"), {name, m[2], m[3]});
        else if (std::regex_match(parts[k], m, atmost))
            out = name + "<=" + m[2].str();
        else
            out += ":" + parts[k];
    }
    return out;
}

// The help in the user's language: CLI11's own words (group names, usage,
// the labels beside an option, the names of values) translated, and every
// description fitted to the terminal's width by the columns its text takes
// there, which a translation may take in wide characters.
class helpformat : public CLI::Formatter {
public:
    helpformat()
    {
        label("Usage", translated(QT_TRANSLATE_NOOP("cli", "usage")));
        label("OPTIONS", translated(QT_TRANSLATE_NOOP("cli", "OPTIONS")));
        label("SUBCOMMAND", translated(QT_TRANSLATE_NOOP("cli", "SUBCOMMAND")));
        label("Positionals", translated(QT_TRANSLATE_NOOP("cli", "Positionals")));
        label("REQUIRED", translated(QT_TRANSLATE_NOOP("cli", "REQUIRED")));
        label("Needs", translated(QT_TRANSLATE_NOOP("cli", "Needs")));
        label("Excludes", translated(QT_TRANSLATE_NOOP("cli", "Excludes")));
    }

    std::string make_group(std::string group, bool positional, std::vector<const CLI::Option *> options) const override
    {
        if (group == "Options")
            group = translated(QT_TRANSLATE_NOOP("cli", "Options"));
        return CLI::Formatter::make_group(group, positional, options);
    }

    std::string make_help(const CLI::App *app, std::string name, CLI::AppFormatMode mode) const override
    {
        shown = app;
        return CLI::Formatter::make_help(app, std::move(name), mode);
    }

    std::string make_description(const CLI::App *app) const override
    {
        const std::string text = app->get_description();
        return text.empty() ? text : fittext(text, width) + "\n";
    }

    std::string make_usage(const CLI::App *app, std::string name) const override
    {
        std::string line = CLI::Formatter::make_usage(app, std::move(name));
        line.pop_back();
        return fittext(line, width) + "\n";
    }

    std::string make_footer(const CLI::App *app) const override
    {
        const std::string text = app->get_footer();
        return text.empty() ? text : fittext(text, width) + "\n";
    }

    std::string make_subcommand(const CLI::App *command) const override
    {
        return listentry("  " + command->get_display_name(true), command->get_description(), column_width_, width);
    }

    // An argument is named by its value (FILE, PLAYER), in the user's
    // language.
    std::string make_option_name(const CLI::Option *option, bool positional) const override
    {
        return positional ? valueword(option->get_name(true, false)) : option->get_name(false, true);
    }

    // In the usage line: an argument that takes several values is followed
    // by "...".
    std::string make_option_usage(const CLI::Option *option) const override
    {
        const std::string name = make_option_name(option, true) + (option->get_expected_max() > 1 ? "..." : "");
        return option->get_required() ? name : "[" + name + "]";
    }

    // The value's name (an argument's only where it says more than the
    // argument's name), "..." for several values, REQUIRED, and what the
    // option needs and excludes, listed in the order the command declares
    // them (CLI11 keeps them in sets ordered by where the options lie in
    // memory): the same in every run and every language.
    std::string make_option_opts(const CLI::Option *option) const override
    {
        std::string out;
        if (option->get_type_size() != 0) {
            const std::string value = valuename(option);
            if (!value.empty() && !(option->get_positional() && value == make_option_name(option, true)))
                out += " " + value;
            if (option->get_expected_max() > 1)
                out += " ...";
            if (option->get_required())
                out += " " + get_label("REQUIRED");
        }
        const std::vector<const CLI::Option *> declared = shown ? shown->get_options() : decltype(declared){};
        const auto names = [&](const std::set<CLI::Option *> &others) {
            std::string list;
            for (const CLI::Option *o : declared)
                if (others.count(const_cast<CLI::Option *>(o)))
                    list += " " + o->get_name();
            for (const CLI::Option *o : others)
                if (std::find(declared.begin(), declared.end(), o) == declared.end())
                    list += " " + o->get_name();
            return list;
        };
        if (!option->get_needs().empty())
            out += " " + get_label("Needs") + ":" + names(option->get_needs());
        if (!option->get_excludes().empty())
            out += " " + get_label("Excludes") + ":" + names(option->get_excludes());
        return out;
    }

    std::string make_option(const CLI::Option *option, bool positional) const override
    {
        return listentry("  " + make_option_name(option, positional) + make_option_opts(option),
                         make_option_desc(option), column_width_, width);
    }

private:
    // The command whose help is being written.
    mutable const CLI::App *shown = nullptr;
    const std::size_t width = terminalcolumns();
};

// A bad command line: one line naming what is wrong, the usage of the
// command it was meant for, and where to read more.
int usageerror(const CLI::App &tool, const CLI::Formatter &format, const CLI::ParseError &e)
{
    const CLI::App *where = &tool;
    std::string name = toolname;
    for (const CLI::App *command : tool.get_subcommands()) {
        where = command;
        name += " " + command->get_name();
    }
    std::fprintf(stderr, "%s: %s\n%sRun '%s --help' for more.\n", name.c_str(), e.what(),
                 format.make_usage(where, name).c_str(), name.c_str());
    return exitusage;
}

// Standard output written out to the end: a write that failed on the way,
// or fails now, turns success into failure, and says so.
int flushed(standardoutput &out, const std::string &command, int status)
{
    if (!out.failed())
        return status;
    const int failure = streamfailure(command, "write", "standard output", out.error());
    return status ? status : failure;
}

} // namespace

const char exitstatustext[] =
    QT_TRANSLATE_NOOP("cli", "Exit status: 0 done; 1 a read or write failed (also a closed pipe) or\n"
                             "the run could not go on; 2 bad usage or unreadable input.");

std::string translated(const char *text, const std::vector<std::string> &values)
{
    QString out = QCoreApplication::translate("cli", text);
    for (const std::string &value : values)
        out = out.arg(QString::fromStdString(value));
    return out.toStdString();
}

std::string playerstext(const char *text)
{
    return QCoreApplication::translate(playerscontext, text).toStdString();
}

standardoutput::standardoutput(bool closed) : closed(closed) {}

bool standardoutput::failed()
{
    if (!broken && closed) {
        broken = true;
        reason = EBADF;
    }
    if (!broken) {
        errno = 0;
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            broken = true;
            reason = errno;
        }
    }
    return broken;
}

int streamfailure(const std::string &command, const char *action, const std::string &what,
                  int error)
{
    const std::string name = command.empty() ? toolname : std::string(toolname) + " " + command;
    std::fprintf(stderr, "%s: cannot %s %s%s%s\n", name.c_str(), action, what.c_str(),
                 error ? ": " : "", error ? std::strerror(error) : "");
    return exitfailed;
}

CLI::Option *addplayer(CLI::App &command, const std::string &name, playersettings &player,
                       const std::string &help)
{
    const CLI::Validator form(
        [](std::string &text) {
            std::string error;
            return parseplayer(text, error) ? std::string() : error;
        },
        "PLAYER");
    return command
        .add_option_function<std::string>(
            name,
            [&player](const std::string &text) {
                std::string error;
                player = *parseplayer(text, error);
            },
            help)
        ->check(form);
}

CLI::Option *addrules(CLI::App &command, gamerules &rules, const std::string &help)
{
    std::string names;
    for (const profileinfo &p : ruleprofiles())
        names += (names.empty() ? "" : "|") + std::string(p.notation);
    const CLI::Validator form(
        [names](std::string &text) {
            return parseprofile(text) ? std::string() : "'" + text + "' is not a rule profile (" + names + ")";
        },
        "RULES");
    return command
        .add_option_function<std::string>(
            "--rules", [&rules](const std::string &text) { rules = rulesof(*parseprofile(text)); }, help)
        ->check(form);
}

std::vector<command> maketool(CLI::App &tool)
{
    tool.description(
        translated(QT_TRANSLATE_NOOP("cli", "The computer player of Chinese checkers without the window.")));
    tool.name(toolname);
    // One look for the tool's and the commands' help, set before the
    // commands are added so that they share it, as they share the help flag.
    tool.formatter(std::make_shared<helpformat>());
    tool.set_help_flag("-h,--help", translated(QT_TRANSLATE_NOOP("cli", "Print this help message and exit")));
    tool.set_version_flag("--version", std::string(toolname) + " " + CC_VERSION,
                          translated(QT_TRANSLATE_NOOP("cli", "Display program version information and exit")));
    tool.require_subcommand(0, 1);
    std::vector<command> commands = {addbest(tool),     addmatch(tool),  addsummary(tool),
                                     addopenings(tool), addladder(tool), addbench(tool),
                                     addccp(tool)};
    const std::string statuses = translated(exitstatustext);
    tool.footer(
        translated(QT_TRANSLATE_NOOP("cli", "Run 'chinesecheckers-cli COMMAND --help' for the options of a command.")) +
        "\n\n" + statuses);
    for (const command &c : commands) {
        c.parser->footer(c.parser->get_footer() + "\n\n" + statuses);
        c.parser->group(translated(QT_TRANSLATE_NOOP("cli", "Subcommands")));
    }
    // Set after the commands, which refuse what they do not know themselves.
    tool.allow_extras();
    return commands;
}

int runtool(int argc, char **argv, bool run)
{
    bool outputclosed = false;
    if (run) {
        // A closed pipe then fails the write, which each command notices and
        // reports as it does any other failed write, in one process or many.
        std::signal(SIGPIPE, SIG_IGN);
        outputclosed = holdstandardstreams();
    }
    standardoutput out(outputclosed);
    CLI::App tool;
    const std::vector<command> commands = maketool(tool);
    // Errors stay in English, as their texts from the parser are: the usage
    // line after one too.
    CLI::Formatter format;
    format.label("Usage", "usage");
    try {
        tool.parse(argc, argv);
        // What is not a command is named before a missing command is.
        if (!tool.remaining().empty())
            throw CLI::ExtrasError(tool.remaining());
        if (tool.get_subcommands().empty())
            throw CLI::RequiredError("A command");
    } catch (const CLI::ParseError &e) {
        // --help and --version end here too, with status 0.
        return e.get_exit_code() == 0 ? flushed(out, "", tool.exit(e)) : usageerror(tool, format, e);
    }
    for (const command &c : commands)
        if (c.parser->parsed())
            return run ? flushed(out, c.parser->get_name(), c.run(out)) : exitok;
    return exitusage;
}
