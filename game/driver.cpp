#include "driver.h"

#include <chrono>

#include "board.h"
#include "hooks.h"
#include "settings.h"
#include "sides.h"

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

bool computermove(gamestate &game)
{
    cancelmove = false;
    searcher &s = windowsearch();
    s.clearstop();
    s.overflowed = [](const char *) { msgbox("Movegen overflow"); };
    const boardcells position = game.cells;
    const stamp start = now();
    const searchresult chosen =
        s.choosemove(position.data(), game.computerpiece, settingsof(game.currentplayer), randomgen);
    const stamp end = now();
    if (chosen.move.from < 0 || chosen.stopped || cancelmove)
        return false;

    game.nodes = chosen.nodes;
    game.movefrom = chosen.move.from;
    game.moveto = chosen.move.to;
    applymove(game.cells.data(), chosen.move);
    if (hooks.blinkmove)
        hooks.blinkmove();
    if (cancelmove)
        return false;

    game.movetime = elapsedms(start.seconds, start.millis, end.seconds, end.millis);
    const int k = sideindex(game.computerpiece);
    game.totalnodes[k] += game.nodes;
    game.movecount[k] += 1;
    game.totaltime[k] += game.movetime;
    if (hooks.showstats)
        hooks.showstats(game.computerpiece, game.nodes, game.totalnodes[k], game.movecount[k],
                        game.movetime, game.totaltime[k]);
    return true;
}
