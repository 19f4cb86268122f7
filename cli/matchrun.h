// A match run from its first game to its summary: its games played on
// threads (matchjobs.h), each added to the tally and handed in order to
// every output, until the last or until the SPRT decides.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "elo.h"
#include "matchoutputs.h"
#include "matchplay.h"
#include "matchtally.h"

enum class matchend {
    played,      // every game; the outputs have ended
    decided,     // the SPRT decided at the end of a pair; the outputs have ended
    stopped,     // carryon said no after a game
    writefailed, // an output's write failed: the run's failure says which
    unplayable,  // the games could not be played: the run's error says why
};

struct matchrun {
    matchend end = matchend::played;
    writefailure failure;
    std::string error;
};

// Plays games 1 to ngames of this run (game setup.firstgame + n - 1 of the
// whole match) on jobs threads. Starts every output, then, for each game in
// the order of the numbers, adds it to tally, hands it to every output in
// turn and asks carryon, when given, whether to go on; with test, stops at
// the end of a pair once the SPRT decides. Ends the outputs after the last
// game it needed. The first output whose write fails stops the run at once.
matchrun runmatch(const matchsetup &setup, int ngames, int jobs, const sprtsetup *test,
                  std::span<matchoutput *const> outputs, matchtally &tally,
                  const std::function<bool()> &carryon = {});
