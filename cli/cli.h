// The commands of chinesecheckers-cli on one option parser (CLI11). Each
// command adds itself to the tool's parser and hands back what runs it once
// the command line has been read; the run returns the exit status.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "player.h"
#include "rules.h"
#include "settings.h"
#include "tool.h"

// The table of exit statuses (tool.h) for the users, at the end of every --help.
extern const char exitstatustext[];

// A text of the help in the user's language, once main has loaded its
// translation, else as written: text is an English source text marked with
// QT_TRANSLATE_NOOP("cli", ...) where it is written, so that Qt's
// translation tools find it. Each value takes the place of the lowest
// numbered %1, %2, ... left, as QString::arg does.
std::string translated(const char *text, const std::vector<std::string> &values = {});
// A name of a player or of a speed option (player.h) as the game shows it in
// the user's language.
std::string playerstext(const char *text);

// Standard output as one run of the tool writes it: whether a write to it
// has failed, and why. The tool reports the failure, with its reason, when
// the command returns; a command only stops early.
class standardoutput {
public:
    // closed: the caller closed it (`>&-`), and every write to it fails.
    explicit standardoutput(bool closed = false);
    // Flushes it; true once a write to it has failed, and from then on.
    bool failed();
    // errno of the first write that failed (0: reason unknown).
    int error() const { return reason; }

private:
    bool closed, broken = false;
    int reason = 0;
};

struct command {
    CLI::App *parser;
    // Runs the command, writing to out; returns its exit status.
    std::function<int(standardoutput &out)> run;
};

// A read or write of what ("standard output", "'games.csv'") that failed
// with errno error (0: reason unknown): says so on standard error for the
// command and gives the exit status for it, exitfailed.
int streamfailure(const std::string &command, const char *action, const std::string &what,
                  int error);

// The tool's parser: its description, --help and --version, the commands
// and their options, as runtool reads the command line with it.
std::vector<command> maketool(CLI::App &tool);

command addbest(CLI::App &tool);
command addmatch(CLI::App &tool);
command addsummary(CLI::App &tool);
command addopenings(CLI::App &tool);
command addladder(CLI::App &tool);
command addbench(CLI::App &tool);
command addccp(CLI::App &tool);

// A numeric option of a command, read in decimal (see decimal in player.h).
template <typename T>
CLI::Option *addnumber(CLI::App &command, const std::string &name, T &value, const std::string &help)
{
    return command.add_option(name, value, help)->transform(CLI::Validator(decimal, ""));
}

// A player in the tool's notation, H<1-6>[:<plies>][,noopt][,nosort][,nobest][,ms=N][,nodes=N]
// (see parseplayer in player.h), as the value of option name; a bad one is
// refused naming the option and what is wrong.
CLI::Option *addplayer(CLI::App &command, const std::string &name, playersettings &player,
                       const std::string &help);

struct sprtsetup;
// The --sprt option of a command, elo0,elo1,alpha,beta (elo.h), read into
// test; text is what the user wrote, "" without the option.
CLI::Option *addsprt(CLI::App &command, std::string &text, sprtsetup &test);

// The rules a command plays by, as --rules classic|tournament (a profile's
// notation, rules.h): rules becomes that profile's; left as it is without
// the option.
CLI::Option *addrules(CLI::App &command, gamerules &rules, const std::string &help);
