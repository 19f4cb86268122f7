// The two rule profiles on positions built by hand: the moves each allows
// (goal locking), how each ends a game (anti-block, the draws, the move
// limit), the players under Tournament rules, and the paths of landings a
// move takes.
#include <algorithm>
#include <vector>

#include "expert.h"
#include "testboard.h"

namespace {

using ruleprofiles = testing::Test;

const gamerules classic = rulesof(ruleprofile::classic);
const gamerules tournament = rulesof(ruleprofile::tournament);

// 'r' far from both goal camps.
const std::initializer_list<int> redmiddle = {140, 141, 142, 143, 144, 157, 158, 159, 160, 161};

TEST_F(ruleprofiles, TheTableNamesBothProfilesAndTheirRules)
{
    EXPECT_EQ(classic, gamerules{});
    EXPECT_EQ(tournament, (gamerules{.profile = ruleprofile::tournament,
                                     .goallocking = true,
                                     .antiblock = true,
                                     .draws = true,
                                     .maxplies = 240}));
    EXPECT_EQ(parseprofile("classic"), ruleprofile::classic);
    EXPECT_EQ(parseprofile("Tournament"), ruleprofile::tournament);
    EXPECT_FALSE(parseprofile("tournaments"));
    EXPECT_FALSE(parseprofile(""));
    EXPECT_STREQ(profileof(ruleprofile::tournament).name, "Tournament");
}

// Goal locking: from a goal cell, steps and jumps land only in the goal, and
// a chain that has entered the goal never leaves it again.
TEST_F(ruleprofiles, GoalLockingKeepsEveryLandingAfterTheGoalInside)
{
    struct {
        const char *name;
        testboard board;
        int piece;
        std::vector<int> classicmoves, tournamentmoves;
    } const cases[] = {
        // 74 jumps over 57 into the goal at 40; over 58 the chain would go
        // on out to 76.
        {"chain entering the goal", withpieces({74, 57}, {58}), 74, {40, 56, 73, 75, 76, 91, 92},
         {40, 56, 73, 75, 91, 92}},
        {"steps from the goal", withpieces({57}, {}), 57, {39, 40, 56, 58, 74, 75}, {39, 40, 56, 58}},
        {"jump out of the goal", withpieces({39}, {56}), 39, {21, 22, 38, 40, 57, 73}, {21, 22, 38, 40, 57}},
        {"r locked in the bottom camp", withpieces({}, {231, 249}), 231, {213, 214, 230, 232, 248, 267},
         {230, 232, 248, 267}},
        {"o at home is not locked", withpieces({231}, {}), 231, {213, 214, 230, 232, 248, 249},
         {213, 214, 230, 232, 248, 249}},
        {"the other side's goal locks nothing", withpieces({}, {57}), 57, {39, 40, 56, 58, 74, 75},
         {39, 40, 56, 58, 74, 75}},
    };
    for (const auto &c : cases) {
        for (const auto &[rules, expected] :
             {std::pair{classic, c.classicmoves}, std::pair{tournament, c.tournamentmoves}}) {
            char map[boardsize];
            findmoves(c.board.data(), c.piece, map, rules);
            EXPECT_EQ(destinations(map), expected) << c.name << ", " << profileof(rules.profile).notation;
            const game g(c.board, sideindex(c.board[c.piece]), rules);
            for (int to = 0; to < boardsize; ++to)
                EXPECT_EQ(g.legal({c.piece, to}), map[to] == 1) << c.name << " to " << to;
        }
    }
    // Under Classic rules the map is the one of the rules alone.
    char plain[boardsize], ruled[boardsize];
    for (int i = 0; i < boardsize; ++i) {
        if (initialposition()[i] != 'o' && initialposition()[i] != 'r')
            continue;
        findmoves(initialposition().data(), i, plain);
        findmoves(initialposition().data(), i, ruled, classic);
        EXPECT_TRUE(std::equal(plain, plain + boardsize, ruled)) << i;
    }
}

// Boards of ten pieces a side: o on the cells of o, r on those of r.
testboard sides(std::initializer_list<int> o, std::initializer_list<int> r)
{
    EXPECT_EQ(o.size(), 10u);
    EXPECT_EQ(r.size(), 10u);
    return withpieces(o, r);
}

TEST_F(ruleprofiles, EachProfileEndsTheGamesItEnds)
{
    struct {
        const char *name;
        testboard board;
        char tomove;
        outcome classicend, tournamentend;
    } const cases[] = {
        {"o filled its goal, r cannot complete",
         sides({4, 21, 22, 38, 39, 40, 55, 56, 57, 58}, redmiddle), 'r', {ending::filled, 0},
         {ending::filled, 0}},
        // r has nine home and steps from 212 into 230 in reply: equal turns.
        {"o filled its goal, r completes in reply",
         sides({4, 21, 22, 38, 39, 40, 55, 56, 57, 58}, {212, 231, 232, 233, 248, 249, 250, 266, 267, 284}), 'r',
         {ending::filled, 0}, {ending::equalturns, -1}},
        {"o filled its goal, r's reply made and not completing",
         sides({4, 21, 22, 38, 39, 40, 55, 56, 57, 58}, {194, 231, 232, 233, 248, 249, 250, 266, 267, 284}), 'o',
         {ending::filled, 0}, {ending::filled, 0}},
        {"r filled its goal after o's turn",
         sides({4, 21, 22, 38, 39, 40, 55, 56, 57, 75}, {230, 231, 232, 233, 248, 249, 250, 266, 267, 284}), 'o',
         {ending::filled, 1}, {ending::filled, 1}},
        {"both goals filled", sides({4, 21, 22, 38, 39, 40, 55, 56, 57, 58},
                                    {230, 231, 232, 233, 248, 249, 250, 266, 267, 284}),
         'o', {ending::filled, 1}, {ending::equalturns, -1}},
        {"o's goal full with one blocker", sides({21, 22, 38, 39, 40, 55, 56, 57, 58, 140}, {4, 141, 142, 143, 144, 157,
                                                                                           158, 159, 160, 161}),
         'r', {}, {ending::antiblock, 0}},
        {"o's goal full with three blockers",
         sides({21, 38, 39, 55, 56, 57, 58, 140, 141, 142}, {4, 22, 40, 143, 144, 157, 158, 159, 160, 161}), 'r', {},
         {ending::antiblock, 0}},
        {"r's goal full with o's blocker, o to move",
         sides({284, 140, 141, 142, 143, 144, 145, 146, 147, 148}, {230, 231, 232, 233, 248, 249, 250, 266, 267, 160}),
         'o', {}, {ending::antiblock, 1}},
        {"o's goal one hole short of full with blockers",
         sides({21, 38, 39, 55, 56, 57, 58, 140, 141, 142}, {22, 40, 143, 144, 157, 158, 159, 160, 161, 162}), 'r', {},
         {}},
        {"initial position: each goal full of the opponent's pieces alone", initialposition(), 'o', {}, {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(game(c.board, sideindex(c.tomove), classic).result(), c.classicend) << c.name << ", classic";
        EXPECT_EQ(game(c.board, sideindex(c.tomove), tournament).result(), c.tournamentend)
            << c.name << ", tournament";
    }
}

TEST_F(ruleprofiles, NoLegalMoveIsADrawUnderTournamentRules)
{
    // Five o pieces locked in their goal: the one free hole, the tip, is
    // out of reach behind r's pieces.
    const testboard b = withpieces({39, 55, 56, 57, 58}, {21, 22, 38, 40, 140, 141, 142, 143, 144, 157});
    const game locked(b, 0, tournament);
    EXPECT_EQ(locked.result(), (outcome{ending::nomoves, -1}));
    EXPECT_TRUE(isdraw(locked.result().how));
    EXPECT_TRUE(locked.legalmoves().empty());
    EXPECT_FALSE(locked.legal({}));
    const game free(b, 0, classic);
    EXPECT_FALSE(free.result().over()) << "without goal locking the pieces leave the goal";
    EXPECT_FALSE(free.legalmoves().empty());
}

TEST_F(ruleprofiles, TheThirdTimeAPositionComesIsADraw)
{
    // Each side steps out and back: the initial position with o to move
    // comes again every four plies.
    const piecemove shuffle[] = {{230, 212}, {55, 72}, {212, 230}, {72, 55}};
    for (const gamerules &rules : {classic, tournament}) {
        game g(rules);
        for (int ply = 0; ply < 8; ++ply) {
            ASSERT_FALSE(g.result().over()) << ply;
            ASSERT_TRUE(g.legal(shuffle[ply % 4])) << ply;
            g.play(shuffle[ply % 4]);
        }
        EXPECT_EQ(g.result(), (rules.draws ? outcome{ending::repetition, -1} : outcome{}))
            << profileof(rules.profile).notation;
        EXPECT_TRUE(g.undo());
        EXPECT_FALSE(g.result().over()) << "twice is not yet a draw";
    }
}

TEST_F(ruleprofiles, TheMoveLimitEndsTheGameAndCountsThePliesBeforeThePosition)
{
    gamerules short4 = tournament;
    short4.maxplies = 4;
    game g(short4);
    for (const piecemove m : {piecemove{230, 212}, piecemove{55, 72}, piecemove{231, 213}}) {
        ASSERT_FALSE(g.result().over());
        g.play(m);
    }
    EXPECT_FALSE(g.result().over());
    g.play({56, 73});
    EXPECT_EQ(g.result(), (outcome{ending::movelimit, -1}));
    EXPECT_TRUE(isdraw(g.result().how));

    // A referee's position after 239 plies: one more reaches the 240th.
    game late(initialcells(), 1, tournament, {}, 239);
    EXPECT_EQ(late.plies(), 239);
    EXPECT_FALSE(late.result().over());
    late.play({55, 72});
    EXPECT_EQ(late.result(), (outcome{ending::movelimit, -1}));
    // No limit at all under Classic rules.
    game classicgame(initialcells(), 1, classic, {}, 100000);
    EXPECT_FALSE(classicgame.result().over());
}

TEST_F(ruleprofiles, MovePathsListEveryLandingOfAChain)
{
    struct {
        const char *name;
        testboard board;
        piecemove move;
        gamerules rules;
        std::vector<int> path;
    } const cases[] = {
        {"step", initialposition(), {230, 212}, classic, {230, 212}},
        {"one jump", initialposition(), {248, 214}, classic, {248, 214}},
        {"two jumps over either side", withpieces({144, 93}, {127}), {144, 76}, classic, {144, 110, 76}},
        {"through the goal and out", withpieces({74, 57}, {58}), {74, 76}, classic, {74, 40, 76}},
        {"not under goal locking", withpieces({74, 57}, {58}), {74, 76}, tournament, {}},
        {"no move", initialposition(), {230, 196}, classic, {}},
        {"no piece", initialposition(), {212, 194}, classic, {}},
        {"outside the board", initialposition(), {230, -1}, classic, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(movepath(c.board.data(), c.move, c.rules), c.path) << c.name;
}

// Every player makes only moves the rules allow: goal locking included,
// and no pass while a move is there, in games under Tournament rules.
TEST_F(ruleprofiles, PlayersMakeOnlyMovesTheTournamentRulesAllow)
{
    std::mt19937 gen(3);
    for (const char *notation : {"H1", "H2:1", "H4:2,noopt", "H5:1", "H6:2,nodes=2000"}) {
        const std::unique_ptr<player> p = playerof(notation);
        const std::unique_ptr<player> random = playerof("H1");
        game g(tournament);
        while (!g.result().over() && g.plies() < 150) {
            player &mover = g.currentplayer() == 0 ? *p : *random;
            const choice c = mover.choose(g, limitsof(mover.settings(), 0), gen, nostop());
            if (c.move.from < 0 && &mover != random.get() && !g.legalmoves().empty())
                break; // a search whose filter keeps nothing: not a move
            ASSERT_TRUE(g.legal(c.move)) << notation << " ply " << g.plies() << ": " << c.move.from << "-"
                                         << c.move.to;
            g.play(c.move);
        }
    }
}

TEST_F(ruleprofiles, TheExpertTakesAnAntiBlockWinAndKnowsItIsOne)
{
    // o's goal: r's piece on the tip, eight of o's around it, 58 free and
    // o's piece on 75 one step from it.
    const testboard b = sides({21, 22, 38, 39, 40, 55, 56, 57, 75, 150},
                              {4, 140, 141, 142, 143, 144, 157, 158, 159, 160});
    for (int depth = 1; depth <= 4; ++depth) {
        expert::search s;
        const expert::result r = s.choose(game(b, 0, tournament), {.depth = depth});
        EXPECT_EQ(r.move, (piecemove{75, 58})) << "depth " << depth;
        EXPECT_EQ(r.score, expert::winscore - 1) << "depth " << depth;
        game after(b, 0, tournament);
        after.play(r.move);
        EXPECT_EQ(after.result(), (outcome{ending::antiblock, 0}));
    }
    // Under Classic rules that move wins nothing.
    expert::search s;
    EXPECT_LT(s.choose(game(b, 0, classic), {.depth = 2}).score, expert::winscore - 1000);
}

TEST_F(ruleprofiles, TheExpertSeesAMoveLimitDrawAhead)
{
    // Far from any win, one ply before the limit: every line ends in a
    // draw.
    gamerules rules = tournament;
    rules.maxplies = 11;
    expert::search s;
    const expert::result r = s.choose(game(initialcells(), 0, rules, {}, 10), {.depth = 3});
    EXPECT_EQ(r.score, 0);
    EXPECT_NE(s.choose(game(initialcells(), 0, tournament), {.depth = 3}).score, 0);
}

} // namespace
