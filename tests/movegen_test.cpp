/*
 * Tests the searcher's move generator: successor order from the initial position, what the
 * optimised mode filters out, the empty list, the limit of ten moving pieces and the cap of a
 * hundred successors. Every check runs through generate, which fills a heap list by movegen,
 * checks its count and turns its successor boards back into moves to compare with hand-written
 * lists. The node counter, the overflow counter and the overflow callback are checked after the
 * runs.
 */
#include <memory>
#include <vector>

#include "testboard.h"

namespace {

using movegentest = enginetest;

// A successor list is large; keep it off the stack.
struct generated {
    std::unique_ptr<successorlist> list = std::make_unique<successorlist>();
    std::vector<piecemove> moves;
};

generated generate(searcher &search, const testboard &b, char side)
{
    generated g;
    // The returned count must equal the list's own; successormoves then recovers each move by
    // comparing its successor board with b, and a from of -1 would mark a successor that no single
    // move explains.
    const int count = search.movegen(b.data(), side, *g.list);
    EXPECT_EQ(count, g.list->count);
    g.moves = successormoves(b.data(), *g.list);
    for (const auto &m : g.moves)
        EXPECT_NE(m.from, -1) << "every successor is the board with one move applied";
    return g;
}

TEST_F(movegentest, InitialPositionGivesFourteenSuccessorsInPieceThenDestinationOrder)
{
    const std::vector<piecemove> o = {
        {230, 212}, {230, 213}, {231, 213}, {231, 214}, {232, 214}, {232, 215}, {233, 215},
        {233, 216}, {248, 212}, {248, 214}, {249, 213}, {249, 215}, {250, 214}, {250, 216},
    };
    const std::vector<piecemove> r = {
        {38, 72}, {38, 74}, {39, 73}, {39, 75}, {40, 74}, {40, 76}, {55, 72},
        {55, 73}, {56, 73}, {56, 74}, {57, 74}, {57, 75}, {58, 75}, {58, 76},
    };
    int expectednodes = 0;
    // Nodes add up across calls, one per successor: 14 and 28 with the filters on, then 42 and 56
    // with them off, since no move from the initial position is filtered.
    for (bool optimise : {true, false}) {
        search.curoptmovegen = optimise;
        EXPECT_EQ(generate(search, initialposition(), 'o').moves, o) << "optimise " << optimise;
        EXPECT_EQ(search.nodes, expectednodes += 14);
        EXPECT_EQ(generate(search, initialposition(), 'r').moves, r) << "optimise " << optimise;
        EXPECT_EQ(search.nodes, expectednodes += 14);
    }
    // No call overflowed the list, so boxes stays at zero.
    EXPECT_EQ(boxes, 0);
}

// Optimize Movegen drops moves that end in a row behind the piece, whatever
// path the jumps took; the sideways step between the two middle cells of a
// goal camp's widest row is dropped always.
TEST_F(movegentest, FiltersDropBackwardMovesAndTheMiddleStepOfTheGoalCamp)
{
    struct {
        const char *name;
        testboard board;
        char side;
        int piece;
        std::vector<int> unfiltered, optimised;
    } const cases[] = {
        {"o in row 8", withpieces({144}, {}), 'o', 144,
         {126, 127, 143, 145, 161, 162}, {126, 127, 143, 145}},
        {"r in row 8", withpieces({}, {144}), 'r', 144,
         {126, 127, 143, 145, 161, 162}, {143, 145, 161, 162}},
        {"o jumping back and up again", withpieces({144}, {162, 163}), 'o', 144,
         {126, 127, 143, 145, 146, 161, 180}, {126, 127, 143, 145, 146}},
        {"o jumping up twice", withpieces({144, 93}, {127}), 'o', 144,
         {76, 110, 126, 143, 145, 161, 162}, {76, 110, 126, 143, 145}},
        {"r on 231", withpieces({}, {231}), 'r', 231, {213, 214, 230, 248, 249}, {230, 248, 249}},
        {"r on 232", withpieces({}, {232}), 'r', 232, {214, 215, 233, 249, 250}, {233, 249, 250}},
        {"r on 230 keeps its step to 231", withpieces({}, {230}), 'r', 230, {212, 213, 231, 248},
         {231, 248}},
        {"o on 56", withpieces({56}, {}), 'o', 56, {38, 39, 55, 73, 74}, {38, 39, 55}},
        {"o on 57", withpieces({57}, {}), 'o', 57, {39, 40, 58, 74, 75}, {39, 40, 58}},
        {"o on 55 keeps its step to 56", withpieces({55}, {}), 'o', 55, {38, 56, 72, 73}, {38, 56}},
    };
    // Only the moves of the case's piece are kept, in generation order, and checked against the
    // list for the mode.
    for (const auto &c : cases) {
        for (bool optimise : {false, true}) {
            search.curoptmovegen = optimise;
            std::vector<int> to;
            for (const auto &m : generate(search, c.board, c.side).moves)
                if (m.from == c.piece)
                    to.push_back(m.to);
            EXPECT_EQ(to, optimise ? c.optimised : c.unfiltered) << c.name << ", optimise " << optimise;
        }
    }
}

TEST_F(movegentest, SideWithoutAMoveThatPassesTheFiltersGetsAnEmptyList)
{
    // Ten o filling the top camp can only go back.
    const testboard b = withpieces({4, 21, 22, 38, 39, 40, 55, 56, 57, 58}, {140});
    search.curoptmovegen = true;
    EXPECT_TRUE(generate(search, b, 'o').moves.empty());
    // The node count grows only with successors produced, so an empty list leaves it at zero.
    EXPECT_EQ(search.nodes, 0);
    search.curoptmovegen = false;
    EXPECT_EQ(generate(search, b, 'o').moves.size(), 14u);
}

TEST_F(movegentest, OnlyTheFirstTenPiecesInIndexOrderMove)
{
    testboard b = initialposition();
    b[144] = 'r'; // an eleventh r, after the ten of the top camp
    for (const auto &m : generate(search, b, 'r').moves)
        EXPECT_NE(m.from, 144);
}

TEST_F(movegentest, MoreThanAHundredMovesGiveTheFirstHundredAndOneBox)
{
    const testboard b = withpieces({109, 123, 124, 130, 146, 160, 163, 165, 178, 195},
                                   {73, 74, 88, 107, 111, 113, 128, 143, 144, 147});
    search.curoptmovegen = true;

    // Every forward or sideways move of o, in generation order.
    std::vector<piecemove> legal;
    // The cell index divided by 17 is the row, as cell 144 is the piece of the row 8 cases above,
    // so this keeps the moves the filters let through.
    for (const auto &m : legalmoves(b, 'o'))
        if (m.to / 17 <= m.from / 17)
            legal.push_back(m);
    ASSERT_GT(legal.size(), 100u);
    // Only the first hundred are expected back, in the same order.
    legal.resize(100);

    // Starting from 5 shows the count is added to, not reset: 5 plus the 100 kept successors gives
    // 105.
    search.nodes = 5;
    const generated g = generate(search, b, 'o');
    EXPECT_EQ(g.list->count, 100);
    EXPECT_EQ(g.moves, legal);
    EXPECT_EQ(search.nodes, 105);
    // One overflow each: the searcher's counter, the callback's count in boxes and the position it
    // was handed.
    EXPECT_EQ(search.overflows, 1);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(overflowed, b) << "the callback gets the position that met the limit";

    // Without a callback the count alone tells.
    search.overflowed = nullptr;
    generate(search, b, 'o');
    EXPECT_EQ(search.overflows, 2);
}

} // namespace
