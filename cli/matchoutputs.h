// What a match shows of itself, each format behind one interface, as
// fastchess's IOutput is: the text, --json (streamed as the games come),
// --csv FILE and --records FILE. A match hands every output the same calls
// in the same order and never asks which format it is; `summary` prints
// the same summaries from records.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "elo.h"
#include "matchplay.h"
#include "matchtally.h"

// A write to a file that failed: the file's name, and errno.
struct writefailure {
    std::string file;
    int error = 0;
};

class matchoutput {
public:
    virtual ~matchoutput() = default;

    // Before the first game.
    virtual void start(const matchsetup &setup) { (void)setup; }
    // Every few hundred milliseconds or oftener: the games of the run over
    // so far, in any order.
    virtual void tick(int gamesdone) { (void)gamesdone; }
    // Game g is over, and every game of the run before it.
    virtual void game(const matchsetup &setup, const gameresult &g) = 0;
    // After the last game, or the last the SPRT needed: the summary, with
    // the SPRT's state when test is given.
    virtual void end(const matchsetup &setup, const matchtally &tally, const sprtsetup *test) = 0;
    // The write that failed, once one has, to a file of the output's own;
    // nothing while all is well. (A failed write to standard output is the
    // tool's to notice.)
    virtual const writefailure *failure() const { return nullptr; }
};

struct outputchoice {
    bool json = false;   // JSON on the stream instead of text
    std::string csv{};     // a file of one CSV row per game; "" none
    std::string records{}; // a file of one record per game; "" none
};

// The outputs chosen, in the order a match hands them each game: text or
// JSON on stream, then the CSV file and the records. Opens the files (the
// CSV file with its header line); when one cannot be opened, returns none
// and says which in failure.
std::vector<std::unique_ptr<matchoutput>> makeoutputs(const outputchoice &choice, std::FILE *stream,
                                                      writefailure &failure);

// The summary alone, as `summary` prints it from records: the text that
// ends a match's text, or the "summary" member of match --json as an
// object of its own.
void writesummary(std::FILE *stream, bool json, const matchsetup &setup, const matchtally &tally,
                  const sprtsetup *test);
