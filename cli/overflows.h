// "Movegen overflow" in the command-line tool. A search can meet the limit
// of 100 successors at millions of positions; the tool counts them instead
// of writing the message for each, and reports the count once per input
// line or game.
#pragma once

#include <string>

#include "search.h"

class overflowcounter {
public:
    // Counts from now on, in place of the message on standard error.
    overflowcounter();
    // Puts the message back.
    ~overflowcounter();
    overflowcounter(const overflowcounter &) = delete;
    overflowcounter &operator=(const overflowcounter &) = delete;

    // The positions counted since the last take, and starts again from 0.
    nodecount take();
};

// The report of n such positions: "Movegen overflow at n positions (...)".
std::string overflowreport(nodecount n);
