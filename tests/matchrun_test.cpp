// A match run hands every game, in order, to every output, and stops where
// the SPRT, a failed write or its caller says; on one thread or several.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "matchrun.h"
#include "settings.h"

namespace {

// An output that logs the calls it gets, and fails its writes from game
// failat on when told to.
class fakeoutput : public matchoutput {
public:
    explicit fakeoutput(int failat = 0) : failat(failat) {}

    void start(const matchsetup &) override { calls.push_back("start"); }
    void tick(int done) override
    {
        EXPECT_GE(done, lastdone);
        lastdone = done;
    }
    void game(const matchsetup &, const gameresult &g) override
    {
        calls.push_back("game " + std::to_string(g.number));
        if (g.number == failat)
            failed = writefailure{"fake", ENOSPC};
    }
    void end(const matchsetup &, const matchtally &t, const sprtsetup *) override
    {
        calls.push_back("end " + std::to_string(t.games));
    }
    const writefailure *failure() const override { return failed.file.empty() ? nullptr : &failed; }

    std::vector<std::string> calls;

private:
    int failat;
    int lastdone = 0;
    writefailure failed;
};

// The calls a run of games first to last makes, ending with end when the
// outputs end.
std::vector<std::string> calls(int first, int last, bool end)
{
    std::vector<std::string> expected{"start"};
    for (int n = first; n <= last; ++n)
        expected.push_back("game " + std::to_string(n));
    if (end)
        expected.push_back("end " + std::to_string(last - first + 1));
    return expected;
}

// Games that end at once: the suite's opening fills the move limit, so no
// player searches and every game is unfinished.
const matchsetup quick{.players = {{.heuristic = playerkind::split}, {.heuristic = playerkind::random}},
                       .maxmoves = 6,
                       .firstgame = 11};

} // namespace

TEST(MatchRun, EveryGameInOrderToEveryOutput)
{
    for (const int jobs : {1, 3}) {
        SCOPED_TRACE("jobs " + std::to_string(jobs));
        fakeoutput a, b;
        matchoutput *const outputs[] = {&a, &b};
        matchtally tally;
        const matchrun run = runmatch(quick, 7, jobs, nullptr, outputs, tally);
        EXPECT_EQ(run.end, matchend::played);
        EXPECT_EQ(a.calls, calls(11, 17, true));
        EXPECT_EQ(b.calls, a.calls);
        EXPECT_EQ(tally.games, 7);
        EXPECT_EQ(tally.unfinished, 7);
    }
    // Without outputs, as the ladder runs its pairings: the tally alone.
    matchtally tally;
    EXPECT_EQ(runmatch(quick, 4, 2, nullptr, {}, tally).end, matchend::played);
    EXPECT_EQ(tally.pairs, (pentanomial{0, 0, 2, 0, 0}));
}

// Every pair a draw: the SPRT of elo0 0 against elo1 200 gathers evidence
// for H0 pair by pair and stops the match at the end of the pair where it
// decides, the outputs ending with the games played.
TEST(MatchRun, StopsWhereTheSprtDecides)
{
    const sprtsetup test{0, 200, 0.05, 0.05};
    long long pairs = 1;
    while (sprt(test, {0, 0, pairs, 0, 0}).decision == sprtdecision::undecided)
        ++pairs;
    ASSERT_EQ(sprt(test, {0, 0, pairs, 0, 0}).decision, sprtdecision::h0);
    ASSERT_GT(pairs, 1);
    for (const int jobs : {1, 3}) {
        SCOPED_TRACE("jobs " + std::to_string(jobs));
        fakeoutput out;
        matchoutput *const outputs[] = {&out};
        matchtally tally;
        const matchsetup setup{.players = {quick.players[0], quick.players[1]}, .maxmoves = quick.maxmoves};
        EXPECT_EQ(runmatch(setup, 100, jobs, &test, outputs, tally).end, matchend::decided);
        EXPECT_EQ(out.calls, calls(1, static_cast<int>(2 * pairs), true));
    }
}

// The first output whose write fails stops the run at once: the outputs
// after it never see that game, and none ends. So does the caller.
TEST(MatchRun, StopsAtAFailedWriteOrWhenTheCallerSaysSo)
{
    for (const int jobs : {1, 3}) {
        SCOPED_TRACE("jobs " + std::to_string(jobs));
        fakeoutput first, failing(13), last;
        matchoutput *const outputs[] = {&first, &failing, &last};
        matchtally tally;
        const matchrun run = runmatch(quick, 8, jobs, nullptr, outputs, tally);
        EXPECT_EQ(run.end, matchend::writefailed);
        EXPECT_EQ(run.failure.file, "fake");
        EXPECT_EQ(run.failure.error, ENOSPC);
        EXPECT_EQ(first.calls, calls(11, 13, false));
        EXPECT_EQ(failing.calls, calls(11, 13, false));
        EXPECT_EQ(last.calls, calls(11, 12, false));

        fakeoutput out;
        matchoutput *const one[] = {&out};
        int asked = 0;
        const matchrun stopped = runmatch(quick, 8, jobs, nullptr, one, tally, [&] { return ++asked < 2; });
        EXPECT_EQ(stopped.end, matchend::stopped);
        EXPECT_EQ(out.calls, calls(11, 12, false));
    }
}
