/*
 * Builds the one-line report, with singular or plural for n.
 */
#include "overflows.h"

std::string overflowreport(nodecount n)
{
    return "Movegen overflow at " + std::to_string(n) + (n == 1 ? " position" : " positions") +
           " (the limit of 100 successors; each was searched with those 100)";
}
