#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <random>
#include <string>
#include <vector>

#include "board.h"
#include "bounds.h"
#include "elo.h"
#include "match.h"
#include "matchjobs.h"
#include "openings.h"
#include "rules.h"

namespace {

playersettings notation(const char *text)
{
    std::string error;
    const auto p = parseplayer(text, error);
    EXPECT_TRUE(p) << text << ": " << error;
    return p.value_or(playersettings{});
}

std::vector<gameresult> playmatch(const char *p1, const char *p2, int games, int maxmoves,
                                  int opening, unsigned seed)
{
    const playersettings players[2] = {notation(p1), notation(p2)};
    std::mt19937 gen(seed);
    std::vector<gameresult> results;
    for (int i = 0; i < games; ++i) {
        char board[boardsize];
        const std::vector<piecemove> moves = randomopening(opening, gen, board);
        results.push_back(playgame(players, maxmoves, moves, gen));
    }
    return results;
}

void expectsamegames(const std::vector<gameresult> &a, const std::vector<gameresult> &b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        EXPECT_EQ(a[i].number, b[i].number);
        EXPECT_EQ(a[i].opening, b[i].opening);
        EXPECT_EQ(a[i].swapped, b[i].swapped);
        EXPECT_EQ(a[i].openingmoves, b[i].openingmoves);
        EXPECT_EQ(a[i].winner, b[i].winner);
        EXPECT_EQ(a[i].end, b[i].end);
        EXPECT_EQ(a[i].moves, b[i].moves);
        EXPECT_EQ(a[i].played, b[i].played);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(a[i].side[k].moves, b[i].side[k].moves);
            EXPECT_EQ(a[i].side[k].nodes, b[i].side[k].nodes);
        }
        EXPECT_EQ(a[i].overflows, b[i].overflows);
    }
}

} // namespace

TEST(ParsePlayer, ReadsHeuristicPliesAndOptions)
{
    struct {
        const char *text;
        playersettings expected;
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
        {"H6:4,distance=9,nodes=5",
         {.heuristic = playerkind::expert, .plies = 4, .nodes = 5, .weights = {.distance = 9}},
         "H6:4,nodes=5,distance=9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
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

TEST(ParsePlayer, RejectsBadDescriptionsWithAReason)
{
    struct {
        const char *text;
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
        EXPECT_NE(error.find(std::string("'") + c.text + "'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(PlayGame, SameMatchPlaysTheSameGames)
{
    const auto first = playmatch("H4:2", "H3:2,nosort", 2, 300, 0, 7);
    const auto second = playmatch("H4:2", "H3:2,nosort", 2, 300, 0, 7);
    expectsamegames(first, second);
    // Two searching players from the same start play the same game each time.
    expectsamegames({first[0]}, {first[1]});
    ASSERT_GE(first[0].winner, 0);
    EXPECT_EQ(static_cast<int>(first[0].played.size()), first[0].moves);
    EXPECT_EQ(first[0].side[0].moves + first[0].side[1].moves, first[0].moves);
    EXPECT_GT(first[0].side[0].nodes, 0);
    EXPECT_GT(first[0].side[1].nodes, 0);
}

TEST(PlayGame, RandomOpeningsDependOnTheSeedOnly)
{
    constexpr int opening = 6;
    const auto a = playmatch("H3:1", "H2:1", 3, 200, opening, 11);
    const auto b = playmatch("H3:1", "H2:1", 3, 200, opening, 11);
    const auto c = playmatch("H3:1", "H2:1", 3, 200, opening, 12);
    expectsamegames(a, b);

    const auto openingof = [](const gameresult &g) {
        return std::vector<piecemove>(g.played.begin(), g.played.begin() + opening);
    };
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        EXPECT_NE(openingof(a[i]), openingof(c[i]));
        // The opening's moves are nobody's choice: they are not in the sides' counts.
        EXPECT_EQ(a[i].side[0].moves + a[i].side[1].moves + opening, a[i].moves);
    }
    // The generator runs on from game to game, so the games of one match differ too.
    EXPECT_NE(openingof(a[0]), openingof(a[1]));
    EXPECT_NE(openingof(a[1]), openingof(a[2]));
}

TEST(PlayGame, RandomPlayerNeverBeatsH4)
{
    // H1 on either side. H4 wins where it can; H1's pieces left in their home
    // camp, walled in by H4's, can keep the goal from filling, and such a game
    // stays unfinished.
    int h4wins = 0;
    for (const bool randomfirst : {true, false}) {
        SCOPED_TRACE(randomfirst ? "H1 moves first" : "H4:3 moves first");
        const auto games = randomfirst ? playmatch("H1", "H4:3", 3, 250, 0, 3)
                                       : playmatch("H4:3", "H1", 3, 250, 0, 3);
        const int randomside = randomfirst ? 0 : 1;
        for (const gameresult &g : games) {
            EXPECT_NE(g.winner, randomside);
            h4wins += g.winner == 1 - randomside;
            EXPECT_EQ(g.side[randomside].nodes, 0);
            EXPECT_GT(g.side[1 - randomside].nodes, 0);
        }
    }
    EXPECT_GT(h4wins, 0);
}

TEST(PlayGame, WinEndsTheGameAtTheWinningMove)
{
    const auto games = playmatch("H5:2", "H2:2", 1, 400, 0, 1);
    const gameresult &g = games[0];
    ASSERT_GE(g.winner, 0);
    char board[boardsize];
    ASSERT_TRUE(replay(g.played, board));
    EXPECT_TRUE(gameover(board));
    EXPECT_EQ(g.winner, (g.moves - 1) % 2);
    // The winner's goal camp is full of its own pieces.
    const int *goal = g.winner == 0 ? topcamp : bottomcamp;
    const char letter = sideletter(g.winner);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(board[goal[i]], letter) << goal[i];
}

TEST(PlayGame, GameWithoutWinnerAtTheLimitIsUnfinished)
{
    const auto games = playmatch("H4:2", "H1", 2, 7, 3, 5);
    for (const gameresult &g : games) {
        EXPECT_EQ(g.winner, -1);
        EXPECT_EQ(g.moves, 7);
        EXPECT_EQ(g.played.size(), 7u);
        // After three opening moves, turns 5 and 7 are Player 1's own, 4 and 6
        // Player 2's.
        EXPECT_EQ(g.side[0].moves, 2);
        EXPECT_EQ(g.side[1].moves, 2);
    }
    EXPECT_EQ(games[0].end, gameend::movelimit);
}

// Games a one-ply player once kept from ending: its last piece stayed in the
// Expert's goal, walled in by the Expert's own pieces, and neither side ever
// moved to free it.
TEST(PlayGame, ExpertLeavesAStragglerAWayOut)
{
    const struct {
        const char *opponent;
        int game;
    } cases[] = {{"H2:1", 2}, {"H2:1", 20}, {"H2:1", 28}, {"H2:1", 38}, {"H3:1", 28}, {"H3:1", 32}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.opponent) + " game " + std::to_string(c.game));
        matchsetup setup;
        setup.players[0] = notation("H6:8,nodes=20000");
        setup.players[1] = notation(c.opponent);
        const gameresult g = playmatchgame(setup, c.game);
        EXPECT_EQ(g.end, gameend::won);
        EXPECT_EQ(g.winner, g.swapped ? 1 : 0) << "the Expert is Player " << (g.swapped ? 2 : 1);
    }
}

TEST(MatchTally, AddsUpPlayersNotSides)
{
    using namespace std::chrono_literals;
    // Three pairs: the first player wins both games of the first, the
    // second game of the second pair is unfinished, and the third pair is
    // split; the colours swap in every even game, and Player 2's side wins
    // both games of the third pair.
    struct {
        int winner; // side
        int moves;
    } games[6] = {{0, 100}, {1, 121}, {0, 110}, {-1, 400}, {1, 90}, {1, 95}};
    matchtally t;
    for (int i = 0; i < 6; ++i) {
        gameresult g;
        g.number = i + 1;
        g.swapped = g.number % 2 == 0;
        g.winner = games[i].winner;
        g.moves = games[i].moves;
        g.side[0] = {10, 0, 1000, 2ms};
        g.side[1] = {20, 1, 3000, 1ms};
        t.add(g);
    }
    EXPECT_EQ(t.games, 6);
    // First player: wins games 1 (side 0), 2 (side 1, swapped), 3 and 6
    // (swapped); loses game 5.
    EXPECT_EQ(t.player[0].wins, 4);
    EXPECT_EQ(t.player[0].losses, 1);
    EXPECT_EQ(t.player[0].unfinished, 1);
    EXPECT_EQ(t.player[0].wonmoves, 100 + 121 + 110 + 95);
    EXPECT_EQ(t.player[1].wins, 1);
    EXPECT_EQ(t.player[1].losses, 4);
    EXPECT_EQ(t.player[1].wonmoves, 90);
    // Sides: Player 1 won games 1, 3; Player 2 games 2, 5, 6.
    EXPECT_EQ(t.sidewins[0], 2);
    EXPECT_EQ(t.sidewins[1], 3);
    EXPECT_EQ(t.unfinished, 1);
    // Each player had side 0 in three games and side 1 in three.
    for (const playertally &p : t.player) {
        EXPECT_EQ(p.chosen, 3 * 10 + 3 * 20);
        EXPECT_EQ(p.nodes, 3 * 1000 + 3 * 3000);
        EXPECT_EQ(p.microseconds, 3 * 2000 + 3 * 1000);
    }
    // Pairs by the first player's half points: 4 (two wins), 3 (a win and
    // a draw), 2 (a loss and a win).
    EXPECT_EQ(t.pairs, (pentanomial{0, 0, 1, 1, 1}));
    EXPECT_TRUE(t.halfpairs.empty());
    EXPECT_DOUBLE_EQ(firstplayerelo(t).score, 0.75);
    const elodifference f = firstmoveelo(t);
    EXPECT_EQ(f.wins, 2);
    EXPECT_EQ(f.losses, 3);
    EXPECT_EQ(f.draws, 1);
}

// An estimate against the figures worked out by hand; infinite ones exactly.
static void expectelo(const eloestimate &e, double score, double difference, double margin)
{
    EXPECT_DOUBLE_EQ(e.score, score);
    if (std::isinf(difference))
        EXPECT_EQ(e.difference, difference);
    else
        EXPECT_NEAR(e.difference, difference, 0.001);
    if (std::isinf(margin))
        EXPECT_EQ(e.margin, margin);
    else
        EXPECT_NEAR(e.margin, margin, 0.001);
}

TEST(Elo, DifferenceAndMarginUnderTheLogisticModel)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct {
        int wins, losses, draws;
        double score, difference, margin;
    } cases[] = {
        {5, 5, 0, 0.5, 0, 251.777}, // ten games leave a wide interval
        {3, 1, 0, 0.75, 190.849, inf}, // 75 % is 191 Elo; four games cannot bound it
        {1, 3, 0, 0.25, -190.849, inf},
        {30, 10, 10, 0.7, 147.191, 95.139},
        {10, 30, 10, 0.3, -147.191, 95.139},
        {0, 0, 8, 0.5, 0, 0}, // all unfinished: draws, no spread
        {4, 0, 0, 1, inf, inf},
        {0, 4, 0, 0, -inf, inf},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.wins) + "-" + std::to_string(c.losses) + "-" +
                     std::to_string(c.draws));
        expectelo(elo(c.wins, c.losses, c.draws), c.score, c.difference, c.margin);
    }
    EXPECT_TRUE(std::isnan(elo(0, 0, 0).difference));
}

TEST(Elo, PentanomialFromThePairsSpread)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Score: pairs weighted by 0, 1/4, 1/2, 3/4, 1. Variance of one pair
    // about it; the 95 % interval of the mean, s +/- 1.96 sqrt(var / pairs),
    // turned into Elo and halved. [5,10,20,10,5]: var 0.075, interval
    // 0.5 +/- 0.0759, 400 log10(0.5759 / 0.4241) = 53.158.
    struct {
        pentanomial pairs;
        double score, difference, margin;
    } cases[] = {
        {{5, 10, 20, 10, 5}, 0.5, 0, 53.158},
        {{2, 3, 10, 15, 10}, 0.675, 126.968, 67.207},
        {{10, 15, 10, 3, 2}, 0.325, -126.968, 67.207},
        // Every pair a win and a loss: the openings decided the games, the
        // players are equal, and the pairs show it without any spread.
        {{0, 0, 20, 0, 0}, 0.5, 0, 0},
        {{1, 0, 0, 0, 3}, 0.75, 190.849, inf},
        {{0, 0, 0, 0, 4}, 1, inf, inf},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.pairs));
        expectelo(pentanomialelo(c.pairs), c.score, c.difference, c.margin);
    }
    EXPECT_TRUE(std::isnan(pentanomialelo({}).difference));
    // The same 40 games counted one by one: 20 wins, 20 losses, an interval
    // of +/- 111 Elo where the pairs show none.
    EXPECT_NEAR(elo(20, 20, 0).margin, 111.329, 0.001);
}

TEST(Sprt, DecidesAsWorkedOutByHand)
{
    // For each hypothesis the test fits the distribution over the five pair
    // scores that is likeliest for the observed pairs and has the mean s of
    // the hypothesis: elo0 0 and elo1 100 give s0 0.5 and s1
    // 1 / (1 + 10^-0.25) = 0.640065. Two cases are worked out by hand.
    // Weight moved between observed outcomes: from LD and WD (scores 1/4,
    // 3/4), WD gets (s - 1/4) / (1/2), for s1 0.780130 and LD 0.219870.
    // Weight moved onto an outcome never seen, at the far end: to lower the
    // mean, onto LL, each observed outcome of score a weighing observed *
    // s / a; to raise it, onto WW, observed * (1 - s) / (1 - a).
    // So WW alone: both fits lower the mean, a ratio s1 / s0 for every pair,
    // ln 1.280130 = 0.246962; LL alone, or LD and WD with a mean below s0:
    // both raise it, (1 - s1) / (1 - s0), ln 0.719870 = -0.328685 per pair;
    // WW and LL: WW weighs s, the same terms per WW and per LL. 1 LD and 9
    // WD (mean 0.7): s0 lowers it (LD 0.1 * 0.5 / 0.25 = 0.2, WD 0.6), s1
    // moves weight between them: ln(0.219870 / 0.2) + 9 ln(0.780130 / 0.6)
    // = 2.457490.
    // Bounds for alpha = beta = 0.05: ln(0.05 / 0.95) = -2.944439 and
    // 2.944439; for alpha 0.05, beta 0.1: ln(0.1 / 0.95) = -2.251292 and
    // ln(0.9 / 0.05) = 2.890372. Outcomes never seen weigh 0.001 each,
    // which moves these figures by less than 0.01.
    using d = sprtdecision;
    struct {
        pentanomial pairs;
        double beta;
        double llr;
        sprtdecision decision;
    } cases[] = {
        {{0, 0, 0, 0, 12}, 0.05, 2.963540, d::h1},
        {{0, 0, 0, 0, 11}, 0.05, 2.716578, d::undecided},
        {{9, 0, 0, 0, 0}, 0.05, -2.958162, d::h0},
        {{8, 0, 0, 0, 0}, 0.05, -2.629477, d::undecided},
        {{10, 0, 0, 0, 20}, 0.05, 1.652386, d::undecided},
        {{0, 1, 0, 9, 0}, 0.05, 2.457497, d::undecided},
        {{0, 2, 0, 18, 0}, 0.05, 4.914995, d::h1},
        {{0, 5, 0, 1, 0}, 0.05, -1.972108, d::undecided},
        {{0, 10, 0, 2, 0}, 0.05, -3.944216, d::h0},
        {{0, 7, 0, 1, 0}, 0.05, -2.629477, d::undecided},
        {{0, 7, 0, 1, 0}, 0.1, -2.629477, d::h0}, // a larger beta, a nearer lower bound
        {{0, 0, 0, 7, 0}, 0.05, 1.728731, d::undecided},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.pairs) + " beta " + std::to_string(c.beta));
        const sprtstate s = sprt({0, 100, 0.05, c.beta}, c.pairs);
        EXPECT_NEAR(s.llr, c.llr, 0.01);
        EXPECT_NEAR(s.upper, c.beta == 0.05 ? 2.944439 : 2.890372, 1e-6);
        EXPECT_NEAR(s.lower, c.beta == 0.05 ? -2.944439 : -2.251292, 1e-6);
        EXPECT_EQ(s.decision, c.decision);
    }
    // Nothing played: no evidence either way.
    EXPECT_EQ(sprt({0, 100, 0.05, 0.05}, {}).llr, 0);
    // Equal players in many pairs: H0 (no gain), the LLR falling with the pairs.
    const sprtstate even = sprt({0, 10, 0.05, 0.05}, {300, 600, 1200, 600, 300});
    EXPECT_EQ(even.decision, d::h0);
}

TEST(Sprt, ReadsItsFourNumbers)
{
    sprtsetup s;
    EXPECT_EQ(parsesprt("-5,5.5,0.05,0.1", s), "");
    EXPECT_EQ(s.elo0, -5);
    EXPECT_EQ(s.elo1, 5.5);
    EXPECT_EQ(s.alpha, 0.05);
    EXPECT_EQ(s.beta, 0.1);
    for (const char *bad : {"", "0,5,0.05", "0,5,0.05,0.05,1", "0,x,0.05,0.05", "5,0,0.05,0.05",
                            "0,5,0,0.05", "0,5,0.05,1", "0,5,0.6,0.5", "0,5,,0.05", "0,inf,0.05,0.05"}) {
        SCOPED_TRACE(bad);
        sprtsetup t;
        EXPECT_NE(parsesprt(bad, t), "");
    }
}

TEST(OpeningSuite, EveryOpeningIsLegalAndNew)
{
    const auto suite = openingsuite();
    EXPECT_EQ(suite.size(), 50u);
    std::set<std::string> positions;
    for (std::size_t k = 0; k < suite.size(); ++k) {
        SCOPED_TRACE("opening " + std::to_string(k + 1));
        const std::vector<piecemove> moves(std::begin(suite[k].moves), std::end(suite[k].moves));
        char board[boardsize];
        ASSERT_TRUE(replay(moves, board));
        EXPECT_FALSE(gameover(board));
        EXPECT_TRUE(positions.insert(std::string(board, boardsize)).second);
    }
}

// Pair p plays opening p twice, the first player on Player 1's side in its
// first game and on Player 2's in the other.
TEST(MatchGames, EachOpeningOnceFromEachSide)
{
    matchsetup setup;
    setup.players[0] = notation("H4:1");
    setup.players[1] = notation("H1");
    setup.maxmoves = suiteplies + 4;
    const auto suite = openingsuite();
    const int ngames = 2 * static_cast<int>(suite.size());
    std::vector<int> sides[2];
    for (int n = 1; n <= ngames; ++n) {
        SCOPED_TRACE("game " + std::to_string(n));
        const gameresult g = playmatchgame(setup, n);
        EXPECT_EQ(g.number, n);
        EXPECT_EQ(g.swapped, n % 2 == 0);
        ASSERT_EQ(g.opening, (n - 1) / 2);
        ASSERT_EQ(g.openingmoves, suiteplies);
        const suiteopening &o = suite[g.opening];
        EXPECT_EQ(std::vector<piecemove>(g.played.begin(), g.played.begin() + suiteplies),
                  std::vector<piecemove>(std::begin(o.moves), std::end(o.moves)));
        // The random player searches nothing: its side shows which it had.
        const int randomside = g.swapped ? 0 : 1;
        EXPECT_EQ(g.side[randomside].nodes, 0);
        EXPECT_GT(g.side[1 - randomside].nodes, 0);
        sides[g.swapped].push_back(g.opening);
    }
    for (const std::vector<int> &played : sides) {
        std::vector<int> expected(suite.size());
        for (std::size_t k = 0; k < expected.size(); ++k)
            expected[k] = static_cast<int>(k);
        EXPECT_EQ(played, expected);
    }
    // After the last opening, the first again, with a random move a side
    // that makes it new, the same for both games of the pair.
    const gameresult again[2] = {playmatchgame(setup, ngames + 1), playmatchgame(setup, ngames + 2)};
    for (const gameresult &g : again) {
        EXPECT_EQ(g.opening, 0);
        ASSERT_EQ(g.openingmoves, suiteplies + 2);
        EXPECT_EQ(std::vector<piecemove>(g.played.begin(), g.played.begin() + suiteplies),
                  std::vector<piecemove>(std::begin(suite[0].moves), std::end(suite[0].moves)));
        EXPECT_EQ(std::vector<piecemove>(g.played.begin(), g.played.begin() + suiteplies + 2),
                  std::vector<piecemove>(again[0].played.begin(), again[0].played.begin() + suiteplies + 2));
    }
    char board[boardsize];
    EXPECT_TRUE(replay({again[0].played.begin(), again[0].played.begin() + suiteplies + 2}, board));
    const gameresult third = playmatchgame(setup, 2 * ngames + 1);
    EXPECT_NE(std::vector<piecemove>(third.played.begin(), third.played.begin() + suiteplies + 2),
              std::vector<piecemove>(again[0].played.begin(), again[0].played.begin() + suiteplies + 2));
    // Random openings: one per pair, the same for both of its games.
    setup.openingplies = 5;
    const gameresult a = playmatchgame(setup, 3), b = playmatchgame(setup, 4), c = playmatchgame(setup, 5);
    EXPECT_EQ(a.opening, -1);
    EXPECT_EQ(std::vector<piecemove>(a.played.begin(), a.played.begin() + 5),
              std::vector<piecemove>(b.played.begin(), b.played.begin() + 5));
    EXPECT_NE(std::vector<piecemove>(a.played.begin(), a.played.begin() + 5),
              std::vector<piecemove>(c.played.begin(), c.played.begin() + 5));
}

TEST(Records, ReplayToTheFinalPosition)
{
    matchsetup setup;
    setup.players[0] = notation("H5:2,nosort");
    setup.players[1] = notation("H3:2");
    // Games 5 and 6 are won, game 4 reaches the move limit.
    for (const int n : {4, 5, 6}) {
        SCOPED_TRACE("game " + std::to_string(n));
        const gameresult g = playmatchgame(setup, n);
        ASSERT_EQ(g.end, n == 4 ? gameend::movelimit : gameend::won);
        // The final position, the game's moves played one by one.
        char board[boardsize];
        initboard(board);
        for (const piecemove &m : g.played)
            if (m.from >= 0)
                applymove(board, m);
        const std::string final(board, boardsize);
        const std::string line = gamerecord(setup, g).dump();
        ASSERT_EQ(line.find('\n'), std::string::npos); // one line per game

        matchsetup readsetup;
        gameresult read;
        ASSERT_EQ(readrecord(nlohmann::json::parse(line), readsetup, read), "");
        EXPECT_EQ(readsetup.players[0], setup.players[0]);
        EXPECT_EQ(readsetup.players[1], setup.players[1]);
        EXPECT_EQ(readsetup.openingplies, -1);
        EXPECT_EQ(read.played, g.played);
        EXPECT_EQ(read.openingmoves, suiteplies);
        EXPECT_EQ(read.opening, (n - 1) / 2);
        EXPECT_EQ(read.swapped, n % 2 == 0);
        EXPECT_EQ(read.winner, g.winner);

        std::memset(board, 'x', boardsize);
        ASSERT_TRUE(replay(read.played, board));
        EXPECT_EQ(std::string(board, boardsize), final);
        EXPECT_EQ(gameover(board), n != 4);
        if (read.winner >= 0) {
            EXPECT_TRUE(hasfilledgoal(board, sideletter(read.winner)));
        }

        EXPECT_EQ(checkgame(readsetup, read), "");
        // A record whose figures are not its moves' is found out.
        gameresult other = read;
        other.winner = read.winner < 0 ? 0 : 1 - read.winner;
        EXPECT_NE(checkgame(readsetup, other).find("has not won this game"), std::string::npos);
        if (n != 4) {
            other = read;
            other.winner = -1;
            EXPECT_NE(checkgame(readsetup, other).find("before the move limit"), std::string::npos);
        }
        other = read;
        ++other.moves;
        EXPECT_NE(checkgame(readsetup, other).find("\"moves\" is"), std::string::npos);
        other = read;
        other.played[9] = {};
        EXPECT_EQ(checkgame(readsetup, other), "turn 10 is not a move of Player 2");

        // A move the side cannot make, or one after the game is over, is
        // found out.
        std::vector<piecemove> wrong = read.played;
        std::swap(wrong[10].from, wrong[10].to);
        EXPECT_FALSE(replay(wrong, board));
        if (n != 4) {
            wrong = read.played;
            wrong.push_back(wrong[wrong.size() - 2]);
            EXPECT_FALSE(replay(wrong, board));
        }
    }
}

TEST(Records, ReadBackAsTheSameTally)
{
    matchsetup setup;
    setup.players[0] = notation("H4:2");
    setup.players[1] = notation("H1");
    setup.maxmoves = 150;
    matchtally live, read;
    for (int n = 1; n <= 6; ++n) {
        const gameresult g = playmatchgame(setup, n);
        live.add(g);
        matchsetup m;
        gameresult r;
        ASSERT_EQ(readrecord(nlohmann::json::parse(gamerecord(setup, g).dump()), m, r), "");
        read.add(r);
    }
    EXPECT_EQ(read.pairs, live.pairs);
    EXPECT_EQ(read.sidewins[0], live.sidewins[0]);
    EXPECT_EQ(read.unfinished, live.unfinished);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(read.player[k].wins, live.player[k].wins);
        EXPECT_EQ(read.player[k].nodes, live.player[k].nodes);
        EXPECT_EQ(read.player[k].microseconds, live.player[k].microseconds);
    }
}

TEST(Records, BadRecordsSayWhatIsWrong)
{
    matchsetup setup;
    gameresult g;
    g.number = 2;
    g.winner = 1;
    g.end = gameend::won;
    const nlohmann::json good = gamerecord(setup, g);
    struct {
        const char *key;
        nlohmann::json value;
        const char *reason;
    } cases[] = {
        {"players", {"H4:3"}, "two players"},
        {"players", {"H4:3", "H9"}, "bad player 'H9'"},
        {"game", 0, "1 or more"},
        {"winner", 3, "1, 2 or null"},
        {"end", "resigned", "unknown \"end\" 'resigned'"},
        {"end", "move limit", "disagree"},
        {"played", {{1, 2, 3}}, "\"played\" must be"},
        {"played", {{300, 2}}, "\"played\" must be"},
        {"sides", nlohmann::json::array(), "two sides"},
        {"seed", "one", "seed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
        nlohmann::json bad = good;
        bad[c.key] = c.value;
        matchsetup m;
        gameresult r;
        const std::string error = readrecord(bad, m, r);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    nlohmann::json missing = good;
    missing.erase("max_moves");
    EXPECT_NE(readrecord(missing, setup, g).find("max_moves"), std::string::npos);
}

// A match split into shards plays the same games as one run: the shards'
// tallies add up to the run's.
TEST(PlayGames, ShardsPlayTheGamesOfOneRun)
{
    matchsetup setup;
    setup.players[0] = notation("H3:2");
    setup.players[1] = notation("H1");
    setup.maxmoves = 200;
    const auto run = [&](int first, int ngames, std::vector<gameresult> &games, matchtally &tally) {
        setup.firstgame = first;
        std::string error;
        ASSERT_TRUE(playgames(
            setup, ngames, 2,
            [&](int, const gameresult &g) {
                games.push_back(g);
                tally.add(g);
                return true;
            },
            [](int) {}, error))
            << error;
    };
    std::vector<gameresult> whole, shards;
    matchtally one, merged;
    run(1, 9, whole, one);
    // Shards cut through a pair (games 3 and 4) and end on a half pair.
    run(1, 3, shards, merged);
    run(4, 6, shards, merged);
    expectsamegames(whole, shards);
    EXPECT_EQ(merged.pairs, one.pairs);
    EXPECT_EQ(merged.halfpairs, one.halfpairs);
    EXPECT_EQ(one.halfpairs.size(), 1u); // game 9 waits for game 10
    EXPECT_EQ(merged.player[0].wins, one.player[0].wins);
    EXPECT_EQ(merged.player[1].nodes, one.player[1].nodes);
}

// Games shared out over workers are the games of one job, handed back in
// their order, whatever order the workers finish them in.
TEST(PlayGames, WorkersPlayTheSameGamesInTheSameOrder)
{
    matchsetup setup;
    setup.players[0] = notation("H4:2");
    setup.players[1] = notation("H1");
    setup.maxmoves = 120;
    setup.openingplies = 4;
    setup.seed = 5;
    constexpr int ngames = 7;
    std::vector<gameresult> byjobs[3];
    const int jobs[3] = {1, 3, 12};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("jobs " + std::to_string(jobs[k]));
        std::vector<int> order;
        int lastdone = 0;
        std::string error;
        ASSERT_TRUE(playgames(
            setup, ngames, jobs[k],
            [&](int n, const gameresult &g) {
                order.push_back(n);
                byjobs[k].push_back(g);
                return true;
            },
            [&](int done) {
                EXPECT_GE(done, lastdone);
                lastdone = done;
            },
            error))
            << error;
        EXPECT_EQ(order, std::vector<int>({1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(lastdone, ngames);
    }
    expectsamegames(byjobs[0], byjobs[1]);
    expectsamegames(byjobs[0], byjobs[2]);
    // Game n is the same game in a match of any length.
    std::vector<gameresult> three;
    std::string error;
    ASSERT_TRUE(playgames(
        setup, 3, 2,
        [&](int, const gameresult &g) {
            three.push_back(g);
            return true;
        },
        [](int) {}, error));
    expectsamegames(three, {byjobs[0].begin(), byjobs[0].begin() + 3});
    // Each game has its own random moves.
    EXPECT_NE(byjobs[0][0].played, byjobs[0][1].played);
}

// The caller can stop a match after any game: no later game is handed over.
TEST(PlayGames, StopsWhenTheCallerSaysSo)
{
    matchsetup setup;
    setup.players[0] = notation("H3:1");
    setup.players[1] = notation("H1");
    setup.maxmoves = 60;
    for (int jobs : {1, 3}) {
        SCOPED_TRACE("jobs " + std::to_string(jobs));
        std::vector<int> order;
        std::string error;
        EXPECT_FALSE(playgames(
            setup, 8, jobs,
            [&](int n, const gameresult &) {
                order.push_back(n);
                return n < 2;
            },
            [](int) {}, error));
        EXPECT_EQ(error, "");
        EXPECT_EQ(order, std::vector<int>({1, 2}));
    }
}
