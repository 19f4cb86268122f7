// Games of 3, 4 and 6 players: the seats and their camps, the turn going
// round past seats that have their places, the end and its places, undo,
// the Tournament rules for every seat, and a computer move for each seat.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <string>
#include <vector>

#include "game.h"
#include "player.h"
#include "rules.h"
#include "seats.h"

namespace {

// The star with every hole empty.
boardcells emptystar()
{
    boardcells b = initialcells();
    for (char &c : b)
        if (c != '0')
            c = 'c';
    return b;
}

void fill(boardcells &b, int point, char letter)
{
    for (const int i : campof(point))
        b[i] = letter;
}

std::unique_ptr<player> made(const char *notation)
{
    std::string error;
    const auto s = parseplayer(notation, error);
    EXPECT_TRUE(s) << error;
    return makeplayer(*s);
}

// Three players: seat 0 'o' (bottom, to the top), seat 1 'b' (upper left,
// to the lower right), seat 2 'y' (upper right, to the lower left).
constexpr int lowerright = 5, lowerleft = 1;
// The innermost hole of the lower right camp and the hole beside it, just
// outside the camp.
constexpr int inner = cellat(9, 13), outside = cellat(9, 12);

// Seat 1 one step from filling its goal camp: nine pieces in it, the tenth
// beside its last hole; the others at home.
boardcells onestepfromgoal()
{
    boardcells b = emptystar();
    fill(b, 0, 'o');
    fill(b, 4, 'y');
    fill(b, lowerright, 'b');
    b[inner] = 'c';
    b[outside] = 'b';
    return b;
}

} // namespace

TEST(Seats, PointsLettersAndCampsOfEveryCount)
{
    struct {
        int players;
        std::vector<int> points;
        std::string letters;
    } cases[] = {
        {2, {0, 3}, "or"},
        {3, {0, 2, 4}, "oby"},
        {4, {0, 1, 3, 4}, "ogry"},
        {6, {0, 1, 2, 3, 4, 5}, "ogbryp"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.players);
        ASSERT_TRUE(validplayercount(c.players));
        const game g(c.players, rulesof(ruleprofile::classic, c.players));
        EXPECT_EQ(g.players(), c.players);
        EXPECT_EQ(g.currentplayer(), 0);
        boardcells expected = emptystar();
        for (int s = 0; s < c.players; ++s) {
            EXPECT_EQ(seatpoint(c.players, s), c.points[s]);
            EXPECT_EQ(seatletter(c.players, s), c.letters[s]);
            fill(expected, c.points[s], c.letters[s]);
            // A seat's goal is the opposite point: filled there, it is done.
            boardcells done = emptystar();
            fill(done, goalpoint(c.points[s]), c.letters[s]);
            EXPECT_TRUE(hasfilledgoalof(done.data(), c.points[s]));
            EXPECT_FALSE(hasfilledgoalof(g.board289(), c.points[s]));
        }
        EXPECT_EQ(g.cells(), expected);
        EXPECT_EQ(seatpoint(c.players, c.players), -1);
    }
    for (const int n : {0, 1, 5, 7})
        EXPECT_FALSE(validplayercount(n));
    EXPECT_THROW(game(5, gamerules{}), std::invalid_argument);
    // Two players through the count are the two-player game itself.
    EXPECT_EQ(game(2, gamerules{}), game(gamerules{}));

    // The six camps: ten holes each, none shared, each the mirror image of
    // the opposite one through the middle; the top and bottom as ever.
    std::vector<int> all;
    for (int p = 0; p < starpoints; ++p) {
        SCOPED_TRACE(p);
        for (const int i : campof(p)) {
            EXPECT_TRUE(instar(i));
            EXPECT_EQ(pointofcell(i), p);
            all.push_back(i);
            const auto opposite = campof(goalpoint(p));
            EXPECT_NE(std::find(opposite.begin(), opposite.end(), boardsize - 1 - i), opposite.end());
        }
        EXPECT_EQ(stepstoapex(p, campapex(p)), 0);
    }
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.size(), 60u);
    EXPECT_TRUE(std::equal(campof(3).begin(), campof(3).end(), topcamp));
    EXPECT_TRUE(std::equal(campof(0).begin(), campof(0).end(), bottomcamp));
    EXPECT_EQ(pointofcell(cellat(8, 8)), -1);
}

TEST(Seats, TurnGoesRoundSkippingPlacedSeats)
{
    // Seat 2 has its place: after seat 1 comes seat 0 again.
    boardcells b = emptystar();
    fill(b, 0, 'o');
    fill(b, 2, 'b');
    fill(b, lowerleft, 'y');
    game g(3, b, 1, gamerules{});
    EXPECT_TRUE(g.placed(2));
    EXPECT_FALSE(g.result().over());
    std::vector<int> turns;
    for (int k = 0; k < 4; ++k) {
        turns.push_back(g.currentplayer());
        g.play(g.legalmoves().front());
    }
    EXPECT_EQ(turns, (std::vector<int>{1, 0, 1, 0}));

    // Without places the turn goes round every seat in order.
    game six(6, gamerules{});
    turns.clear();
    for (int k = 0; k < 7; ++k) {
        turns.push_back(six.currentplayer());
        six.play(six.legalmoves().front());
    }
    EXPECT_EQ(turns, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
}

TEST(Seats, LastSeatButOneToFinishEndsTheGameAndUndoReopensIt)
{
    // Seat 0 has filled its goal; seat 1 fills its own: seat 2 is last.
    boardcells b = onestepfromgoal();
    fill(b, 0, 'c');
    fill(b, 3, 'o');
    game g(3, b, 1, gamerules{});
    ASSERT_TRUE(g.legal({outside, inner}));
    g.play({outside, inner});
    const outcome end = g.result();
    EXPECT_EQ(end.how, ending::filled);
    EXPECT_EQ(end.winner, 0);
    EXPECT_EQ(end.places, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(g.legalmoves().empty());

    ASSERT_TRUE(g.undo());
    EXPECT_FALSE(g.result().over());
    EXPECT_FALSE(g.placed(1));
    EXPECT_TRUE(g.placed(0));
    EXPECT_EQ(g.currentplayer(), 1);

    // The first to finish of three only takes first place: play goes on.
    game first(3, onestepfromgoal(), 1, gamerules{});
    first.play({outside, inner});
    EXPECT_FALSE(first.result().over());
    EXPECT_TRUE(first.placed(1));
    EXPECT_EQ(first.placedseats(), (std::vector<int>{1}));
    EXPECT_EQ(first.currentplayer(), 2);
    first.play(first.legalmoves().front());
    EXPECT_EQ(first.currentplayer(), 0);
}

TEST(Seats, UndoTakesBackTurnsOfSeveralSeats)
{
    for (const int n : {3, 4, 6}) {
        SCOPED_TRACE(n);
        const game start(n, rulesof(ruleprofile::tournament, n));
        game g = start;
        const auto random = made("H1");
        std::mt19937 gen(n);
        const std::atomic<bool> stop{false};
        std::vector<game> before;
        for (int k = 0; k < 2 * n + 1; ++k) {
            before.push_back(g);
            g.play(random->choose(g, {}, gen, stop).move);
        }
        while (!before.empty()) {
            ASSERT_TRUE(g.undo());
            EXPECT_EQ(g, before.back());
            before.pop_back();
        }
        EXPECT_FALSE(g.undo());
        EXPECT_EQ(g, start);
    }
}

TEST(Seats, EveryComputerPlayerMovesForEverySeat)
{
    const std::atomic<bool> stop{false};
    for (const char *notation : {"H1", "H6:2,nodes=3000", "H6:2,nodes=3000,search=paranoid", "H4:2"}) {
        for (const int n : {3, 4, 6}) {
            SCOPED_TRACE(std::string(notation) + " of " + std::to_string(n));
            const auto p = made(notation);
            ASSERT_EQ(playsplayers(p->settings().heuristic, n), std::string(notation) != "H4:2");
            game g(n, rulesof(ruleprofile::tournament, n));
            std::mt19937 gen(1);
            for (int s = 0; s < n; ++s) {
                ASSERT_EQ(g.currentplayer(), s);
                const choice c = p->choose(g, limitsof(p->settings(), 2000), gen, stop);
                ASSERT_FALSE(c.stopped);
                ASSERT_TRUE(g.legal(c.move)) << c.move.from << '-' << c.move.to;
                ASSERT_GE(c.move.from, 0);
                g.play(c.move);
            }
        }
    }
}

TEST(Seats, TheExpertTakesAPlaceWhenItCanAndOtherwiseRaces)
{
    const std::atomic<bool> stop{false};
    std::mt19937 gen(1);
    for (const char *notation : {"H6:1", "H6:3", "H6:3,search=paranoid"}) {
        SCOPED_TRACE(notation);
        const auto p = made(notation);
        game g(3, onestepfromgoal(), 1, gamerules{});
        const choice c = p->choose(g, limitsof(p->settings(), 0), gen, stop);
        EXPECT_EQ(c.move, (piecemove{outside, inner}));

        // From the start every seat's first move takes a piece nearer its goal.
        game start(4, gamerules{});
        for (int s = 0; s < 4; ++s) {
            const piecemove m = p->choose(start, limitsof(p->settings(), 0), gen, stop).move;
            const int goal = goalpoint(seatpoint(4, s));
            EXPECT_LT(stepstoapex(goal, m.to), stepstoapex(goal, m.from));
            start.play(m);
        }
    }
}

TEST(Seats, TournamentRulesHoldForEverySeat)
{
    const gamerules tournament = rulesof(ruleprofile::tournament, 3);
    EXPECT_EQ(rulesof(ruleprofile::tournament, 2).maxplies, 240);
    EXPECT_EQ(tournament.maxplies, 600);
    EXPECT_EQ(rulesof(ruleprofile::tournament, 4).maxplies, 700);
    EXPECT_EQ(rulesof(ruleprofile::tournament, 6).maxplies, 900);
    // Under the classic rules only a game of two has no limit of its own.
    EXPECT_EQ(rulesof(ruleprofile::classic, 2).maxplies, 0);
    EXPECT_EQ(rulesof(ruleprofile::classic, 3).maxplies, 600);
    EXPECT_EQ(rulesof(ruleprofile::classic, 6).maxplies, 900);

    // Goal locking: seat 1's piece in its goal camp stays in it.
    boardcells b = emptystar();
    fill(b, 0, 'o');
    fill(b, 2, 'b');
    fill(b, 4, 'y');
    b[cellat(4, 0)] = 'c';
    b[inner] = 'b';
    EXPECT_TRUE(game(3, b, 1, gamerules{}).legal({inner, outside}));
    EXPECT_FALSE(game(3, b, 1, tournament).legal({inner, outside}));
    EXPECT_TRUE(game(3, b, 1, tournament).legal({inner, cellat(10, 13)}));

    // Anti-block: seat 2 fills the last hole of seat 1's goal camp, where
    // seat 1 has pieces: seat 1 takes its place under Tournament rules.
    boardcells blocked = onestepfromgoal();
    blocked[outside] = 'c';
    blocked[campof(4)[0]] = 'b';
    blocked[campof(lowerright)[9]] = 'y';
    blocked[campof(4)[9]] = 'c';
    blocked[outside] = 'y';
    for (const bool antiblock : {false, true}) {
        game g(3, blocked, 2, antiblock ? tournament : gamerules{});
        ASSERT_TRUE(g.legal({outside, inner}));
        g.play({outside, inner});
        EXPECT_EQ(g.placed(1), antiblock);
        EXPECT_FALSE(g.result().over());
    }

    // The move limit ends the game; the seats without a place are ranked by
    // their way still to go, on equal ways by seat.
    game late(3, game(3, tournament).cells(), 0, tournament, 599);
    const piecemove forward{cellat(13, 9), cellat(12, 8)};
    ASSERT_TRUE(late.legal(forward));
    late.play(forward);
    const outcome end = late.result();
    EXPECT_EQ(end.how, ending::movelimit);
    EXPECT_EQ(end.winner, -1);
    EXPECT_EQ(end.places, (std::vector<int>{0, 1, 2}));
    // Every seat steps out and back twice: the start comes a third time
    // with seat 0 to move, which ends a Tournament game and no other.
    for (const gamerules &rules : {tournament, gamerules{}}) {
        game g(3, rules);
        const piecemove out[] = {{cellat(13, 9), cellat(12, 8)}, {cellat(7, 3), cellat(8, 4)},
                                 {cellat(7, 12), cellat(8, 12)}};
        for (int round = 0; round < 2; ++round)
            for (const bool back : {false, true})
                for (const piecemove m : out) {
                    const piecemove step = back ? piecemove{m.to, m.from} : m;
                    ASSERT_TRUE(g.legal(step)) << g.plies();
                    g.play(step);
                }
        EXPECT_EQ(g.result().how, rules.draws ? ending::repetition : ending::none);
        if (rules.draws) {
            EXPECT_EQ(g.result().places, (std::vector<int>{0, 1, 2}));
        }
    }

    // Seat 2 and seat 0 a step nearer each, seat 1 not: 0 and 2 tie.
    game tie(3, game(3, tournament).cells(), 2, tournament, 598);
    for (const piecemove m : {piecemove{cellat(7, 12), cellat(8, 12)}, forward}) {
        ASSERT_TRUE(tie.legal(m));
        tie.play(m);
    }
    EXPECT_EQ(tie.result().places, (std::vector<int>{0, 2, 1}));
}
