#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <QString>

#include "cli.h"
#include "player.h"
#include "stdstreams.h"
#include "version.h"

namespace {

const char toolname[] = "chinesecheckers-cli";

// Columns a text takes on a terminal: East Asian wide characters two, any
// other character one (UTF-8 continuation bytes none).
std::size_t columns(const std::string &text)
{
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80)
            continue;
        char32_t code = byte;
        if (byte >= 0xE0 && i + 2 < text.size())
            code = (byte & 0x0F) << 12 | (text[i + 1] & 0x3F) << 6 | (text[i + 2] & 0x3F);
        const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                          (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                          (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
                          (code >= 0xFFE0 && code <= 0xFFE6) || byte >= 0xF0;
        width += wide ? 2 : 1;
    }
    return width;
}

// The help in the user's language: CLI11's own words (group names, usage,
// the labels beside an option) translated, and an option's description
// lined up by the columns its name takes, which a translated label may take
// in wide characters.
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

    // CLI11 keeps an option's Needs and Excludes in sets ordered by where
    // the options lie in memory: listed here in the order the command
    // declares them, the same in every run and every language.
    std::string make_option_opts(const CLI::Option *option) const override
    {
        std::string out = CLI::Formatter::make_option_opts(option);
        const std::set<CLI::Option *> needs = option->get_needs(), excludes = option->get_excludes();
        if (!shown || !option->get_option_text().empty() || (needs.empty() && excludes.empty()))
            return out;
        const std::string needslabel = " " + get_label("Needs") + ":";
        const std::string excludeslabel = " " + get_label("Excludes") + ":";
        out.erase(out.rfind(needs.empty() ? excludeslabel : needslabel));
        const std::vector<const CLI::Option *> declared = shown->get_options();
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
        if (!needs.empty())
            out += needslabel + names(needs);
        if (!excludes.empty())
            out += excludeslabel + names(excludes);
        return out;
    }

    std::string make_option(const CLI::Option *option, bool positional) const override
    {
        const std::string name = "  " + make_option_name(option, positional) + make_option_opts(option);
        const std::string description = make_option_desc(option);
        const std::string indent(column_width_, ' ');
        std::string out = name;
        if (!description.empty()) {
            const std::size_t width = columns(name);
            out += width >= column_width_ ? "\n" + indent : std::string(column_width_ - width, ' ');
            for (char c : description) {
                out += c;
                if (c == '\n')
                    out += indent;
            }
        } else if (columns(name) < column_width_) {
            out += std::string(column_width_ - columns(name), ' ');
        }
        return out + "\n";
    }

private:
    // The command whose help is being written.
    mutable const CLI::App *shown = nullptr;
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

// The reason of the first failed write to standard output; closed by the
// caller, it fails every write.
bool outputclosed = false;
bool outputbroken = false;
int outputerror = 0;

// Standard output written out to the end: a write that failed on the way,
// or fails now, turns success into failure, and says so.
int flushed(const std::string &command, int status)
{
    if (!outputfailed())
        return status;
    const int failure = streamfailure(command, "write", "standard output", outputerror);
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

bool outputfailed()
{
    if (!outputbroken && outputclosed) {
        outputbroken = true;
        outputerror = EBADF;
    }
    if (!outputbroken) {
        errno = 0;
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            outputbroken = true;
            outputerror = errno;
        }
    }
    return outputbroken;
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
                                     addopenings(tool), addladder(tool), addbench(tool)};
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
    if (run) {
        // A closed pipe then fails the write, which each command notices and
        // reports as it does any other failed write, in one process or many.
        std::signal(SIGPIPE, SIG_IGN);
        outputclosed = holdstandardstreams();
    }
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
        return e.get_exit_code() == 0 ? flushed("", tool.exit(e)) : usageerror(tool, format, e);
    }
    for (const command &c : commands)
        if (c.parser->parsed())
            return run ? flushed(c.parser->get_name(), c.run()) : exitok;
    return exitusage;
}
