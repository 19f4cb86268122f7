#include "driver.h"

#include <chrono>

#include "board.h"
#include "hooks.h"
#include "settings.h"
#include "sides.h"
#include "state.h"

int movefrom, moveto;
nodecount nodes;
int movetime;
nodecount totalnodes[2];
int movecount[2];
int totaltime[2];
std::mt19937 randomgen;
bool cancelmove;

namespace {

struct stamp {
    long seconds;
    int millis;
};

stamp now()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return {static_cast<long>(ms / 1000), static_cast<int>(ms % 1000)};
}

// The window's searcher.
searcher &windowsearch()
{
    static searcher s;
    return s;
}

} // namespace

int elapsedms(long startseconds, int startmillis, long endseconds, int endmillis)
{
    return static_cast<int>((endseconds - startseconds) * 1000 + (endmillis - startmillis));
}

void stopcomputermove()
{
    windowsearch().stop();
}

bool computermove()
{
    cancelmove = false;
    searcher &s = windowsearch();
    s.clearstop();
    s.overflowed = [](const char *board) {
        copyboard(board, cells);
        msgbox("Movegen overflow");
    };
    char position[boardsize];
    copyboard(cells, position);
    nodes = 0;
    const stamp start = now();
    const searchresult chosen = s.choosemove(position, computerpiece, settingsof(currentplayer), randomgen);
    const stamp end = now();
    copyboard(position, cells);
    nodes = chosen.nodes;
    if (chosen.move.from < 0 || chosen.stopped || cancelmove)
        return false;

    movefrom = chosen.move.from;
    moveto = chosen.move.to;
    applymove(cells, chosen.move);
    if (hooks.blinkmove)
        hooks.blinkmove();
    if (cancelmove)
        return false;

    movetime = elapsedms(start.seconds, start.millis, end.seconds, end.millis);
    const int k = sideindex(computerpiece);
    totalnodes[k] += nodes;
    movecount[k] += 1;
    totaltime[k] += movetime;
    if (hooks.showstats)
        hooks.showstats(computerpiece, nodes, totalnodes[k], movecount[k], movetime, totaltime[k]);
    return true;
}
