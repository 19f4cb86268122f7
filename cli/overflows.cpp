#include "overflows.h"

#include "hooks.h"

namespace {

nodecount counted = 0;
int (*saved)(const char *) = nullptr;

} // namespace

overflowcounter::overflowcounter()
{
    saved = hooks.messagebox;
    counted = 0;
    // The search goes on as after OK.
    hooks.messagebox = [](const char *) {
        ++counted;
        return 1;
    };
}

overflowcounter::~overflowcounter()
{
    hooks.messagebox = saved;
}

std::string overflowreport(nodecount n)
{
    return "Movegen overflow at " + std::to_string(n) + (n == 1 ? " position" : " positions") +
           " (the limit of 100 successors; each was searched with those 100)";
}

nodecount overflowcounter::take()
{
    const nodecount n = counted;
    counted = 0;
    return n;
}
