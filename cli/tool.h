// chinesecheckers-cli as the programs that run it see it: its exit
// statuses, the tool itself and its manual page. Without the option parser
// (cli.h), whose headers take long to compile.
#pragma once

#include <string>

// The tool's exit statuses, the same for every command. A write to a closed
// pipe (`| head`) is a failed write like any other: the tool ignores SIGPIPE,
// says what it could not write and ends with exitfailed.
enum exitstatus : int {
    exitok = 0,     // done
    exitfailed = 1, // a read or write failed, or the run could not go on
    exitusage = 2,  // a bad command line, or input the command cannot read
};

// The tool: reads the command line and, when run is set, runs the command it
// names; returns the exit status. Without run it only reads: exitok for a
// good command line (or --help and --version, which it prints), exitusage
// for a bad one.
int runtool(int argc, char **argv, bool run = true);

// The tool's manual page in roff, made from its parser, so that it names
// every command and option the tool takes.
std::string manpage();
