// The player notation: what the tool, the records and the tests write a
// player as ("H4:3,nosort").
#include <gtest/gtest.h>

#include <string>

#include "bounds.h"
#include "player.h"

// Besides exact settings, the cases pin the defaults and the name: bare H4 gets three plies, H5:8
// reaches maxplies, options are written back in a fixed order whatever order they came in, and
// weights appear in the name only where they differ from the Expert's own.
TEST(ParsePlayer, ReadsHeuristicPliesAndOptions)
{
    // Later words override earlier ones for options and search alike, and since H6:3 alone equals
    // the result of "search=paranoid,search=brs", brs is the default search.
    struct {
        const char *text;
        playersettings expected;
        // The short form playername writes for the parsed settings.
        const char *name;
    } cases[] = {
        {"H1", {.heuristic = playerkind::random}, "H1"},
        {"H4", {.heuristic = playerkind::split}, "H4:3"},
        {"H4:3", {.heuristic = playerkind::split, .plies = 3}, "H4:3"},
        {"h2:1", {.heuristic = playerkind::vertical, .plies = 1}, "H2:1"},
        {"H5:8", {.heuristic = playerkind::backmoves, .plies = maxplies}, "H5:8"},
        {"H5:4,nosort", {.heuristic = playerkind::backmoves, .plies = 4, .sortmoves = false}, "H5:4,nosort"},
        {"H3:5,noopt,nosort,nobest",
         {.heuristic = playerkind::horizontal, .plies = 5, .optmovegen = false, .sortmoves = false, .bestmovefirst = false},
         "H3:5,noopt,nosort,nobest"},
        {"H3:2,nobest,noopt",
         {.heuristic = playerkind::horizontal, .plies = 2, .optmovegen = false, .bestmovefirst = false},
         "H3:2,noopt,nobest"},
        // The last word about an option holds.
        {"H4:2,nosort,sort,opt", {.heuristic = playerkind::split, .plies = 2}, "H4:2"},
        {"H1:4,noopt", {.heuristic = playerkind::random, .plies = 4, .optmovegen = false}, "H1"},
        {"H6:8", {.heuristic = playerkind::expert, .plies = 8}, "H6:8"},
        {"H6:6,ms=250", {.heuristic = playerkind::expert, .plies = 6, .millis = 250}, "H6:6,ms=250"},
        {"H6:7,nodes=100000,ms=50", {.heuristic = playerkind::expert, .plies = 7, .millis = 50, .nodes = 100000},
         "H6:7,ms=50,nodes=100000"},
        // The Expert's weights, named only where they differ from its own.
        {"H6:4,lag=12,home=0,walled=64",
         {.heuristic = playerkind::expert, .plies = 4, .weights = {.distance = 8, .home = 0, .lag = 12, .walled = 64}},
         "H6:4,home=0,lag=12"},
        // The search of games of more than two players.
        {"H6:3,search=paranoid", {.heuristic = playerkind::expert, .plies = 3, .search = seatsearch::paranoid},
         "H6:3,search=paranoid"},
        {"H6:3,search=paranoid,search=brs", {.heuristic = playerkind::expert, .plies = 3}, "H6:3"},
        {"H6:4,distance=9,nodes=5",
         {.heuristic = playerkind::expert, .plies = 4, .nodes = 5, .weights = {.distance = 9}},
         "H6:4,nodes=5,distance=9"},
    };
    // Each case is parsed, compared whole through ==, then named.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        // parseplayer yields an empty result on failure and leaves its reason in error, which the
        // assertion prints.
        const auto p = parseplayer(c.text, error);
        ASSERT_TRUE(p) << error;
        EXPECT_EQ(*p, c.expected);
        EXPECT_EQ(playername(*p), c.name);
        // The short form reads back as the same player (plies aside for H1).
        const auto again = parseplayer(playername(*p), error);
        ASSERT_TRUE(again);
        if (p->heuristic != playerkind::random) {
            EXPECT_EQ(*again, *p);
        }
    }
}

// Each reason is matched as a substring, so a case can give just the start, as "plies must be"
// does for every malformed or out-of-range count.
TEST(ParsePlayer, RejectsBadDescriptionsWithAReason)
{
    struct {
        const char *text;
        // Where a range is part of the reason, its bounds are checked too, as 1 to 3600000 for ms
        // and 0 to 1000 for a weight.
        const char *reason;
    } cases[] = {
        {"", "expected H1..H6"},
        {"H", "expected H1..H6"},
        {"H0", "expected H1..H6"},
        {"H7:3", "expected H1..H6"},
        {"H5:3,ms=10", "only H6 takes ms=N"},
        {"H6:3,ms=-1", "ms must be a whole number"},
        {"H6:3,nodes=0", "nodes must be a whole number"},
        {"H6:3,ms=3600001", "ms must be a whole number from 1 to 3600000"},
        {"H4:3,lag=4", "only H6 takes ms=N, nodes=N or an evaluation weight"},
        {"H6:3,lag=1001", "lag must be a whole number from 0 to 1000"},
        {"H6:3,home=-1", "home must be a whole number from 0 to 1000"},
        {"H6:3,speed=2", "only H6 takes"},
        {"H4:3,search=brs", "only H6 takes search=brs or search=paranoid"},
        {"H6:3,search=maxn", "search must be brs or paranoid"},
        {"X4:3", "expected H1..H6"},
        {"4:3", "expected H1..H6"},
        {"H43", "expected H1..H6"},
        {"H4;3", "expected H1..H6"},
        {"H4:", "expected H1..H6"},
        {"H4:0", "plies must be"},
        {"H4:9", "plies must be a whole number from 1 to 8"},
        {"H4:-1", "plies must be"},
        {"H4:+3", "plies must be"},
        {"H4:3x", "plies must be"},
        {"H4:99999999999", "plies must be"},
        {"H4:3,fast", "unknown option 'fast'"},
        {"H4:3,", "unknown option ''"},
        {"H4:3,,nosort", "unknown option ''"},
        {"H4:3,NOSORT", "unknown option 'NOSORT'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(parseplayer(c.text, error));
        // The message quotes the whole text, so even the empty text must show up as a pair of
        // single quotes.
        EXPECT_NE(error.find(std::string("'") + c.text + "'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
