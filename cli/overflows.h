// "Movegen overflow" in the command-line tool. A search can meet the limit
// of 100 successors at millions of positions; the tool counts them (the
// search reports the count) and reports the count once per input line or
// game.
#pragma once

#include <string>

#include "counts.h"

// The report of n such positions: "Movegen overflow at n positions (...)".
std::string overflowreport(nodecount n);
