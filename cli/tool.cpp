#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli.h"
#include "match.h"
#include "stdstreams.h"
#include "version.h"

namespace {

const char toolname[] = "chinesecheckers-cli";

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

const char exitstatustext[] = "Exit status: 0 done; 1 a read or write failed (also a closed pipe) or\n"
                              "the run could not go on; 2 bad usage or unreadable input.";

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
    tool.description("The computer player of Chinese checkers without the window.");
    tool.name(toolname);
    // One look for the tool's and the commands' help, set before the
    // commands are added so that they share it.
    const auto format = std::make_shared<CLI::Formatter>();
    format->label("Usage", "usage");
    tool.formatter(format);
    tool.set_version_flag("--version", std::string(toolname) + " " + CC_VERSION);
    tool.require_subcommand(0, 1);
    std::vector<command> commands = {addbest(tool),     addmatch(tool),  addsummary(tool),
                                     addopenings(tool), addladder(tool), addbench(tool)};
    tool.footer("Run 'chinesecheckers-cli COMMAND --help' for the options of a command.\n\n" +
                std::string(exitstatustext));
    for (const command &c : commands)
        c.parser->footer(c.parser->get_footer() + "\n\n" + exitstatustext);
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
    const auto &format = static_cast<const CLI::Formatter &>(*tool.get_formatter());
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
