#include "matchrun.h"

#include "matchjobs.h"

matchrun runmatch(const matchsetup &setup, int ngames, int jobs, const sprtsetup *test,
                  std::span<matchoutput *const> outputs, matchtally &tally, const std::function<bool()> &carryon)
{
    matchrun run;
    // Hands a step to every output in turn; false, with the run's end and
    // failure set, at the first whose write fails.
    const auto each = [&](const auto &step) {
        for (matchoutput *o : outputs) {
            step(*o);
            if (const writefailure *f = o->failure()) {
                run.end = matchend::writefailed;
                run.failure = *f;
                return false;
            }
        }
        return true;
    };
    if (!each([&](matchoutput &o) { o.start(setup); }))
        return run;
    const bool played = playgames(
        setup, ngames, jobs,
        [&](int, const gameresult &g) {
            tally.add(g);
            if (!each([&](matchoutput &o) { o.game(setup, g); }))
                return false;
            if (carryon && !carryon()) {
                run.end = matchend::stopped;
                return false;
            }
            // A decided test ends the match at the end of a pair.
            if (test && g.number % 2 == 0 && sprt(*test, tally.pairs).decision != sprtdecision::undecided) {
                run.end = matchend::decided;
                return false;
            }
            return true;
        },
        [&](int done) {
            for (matchoutput *o : outputs)
                o->tick(done);
        },
        run.error);
    if (!played && run.end == matchend::played)
        run.end = matchend::unplayable;
    if (run.end == matchend::played || run.end == matchend::decided)
        each([&](matchoutput &o) { o.end(setup, tally, test); });
    return run;
}
