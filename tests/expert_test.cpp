// The Expert's search: wins it must see, moves the rules allow, the same
// results from run to run and thread to thread, the draw of a position
// seen before, its stop flag, and the Zobrist key kept move by move.
#include <algorithm>
#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "expert.h"
#include "positions.h"
#include "testboard.h"
#include "zobrist.h"

namespace {

using expertsearch = enginetest;

expert::result choose(const testboard &b, int side, const expert::limits &l,
                      std::span<const expert::zobrist> seen = {})
{
    expert::search s;
    return s.choose(b.data(), side, l, seen);
}

// 'r' far from everything that matters: the middle of the star.
const std::initializer_list<int> redmiddle = {140, 141, 142, 143, 144, 157, 158, 159, 160, 161};

TEST_F(expertsearch, TakesAWinInOneAtEveryDepth)
{
    // Nine pieces home, the tenth one step from the last free goal cell.
    const testboard b = withpieces({4, 21, 22, 38, 39, 40, 55, 56, 57, 75}, redmiddle);
    for (int depth = 1; depth <= 6; ++depth) {
        const expert::result r = choose(b, 0, {.depth = depth});
        EXPECT_EQ(r.move, (piecemove{75, 58})) << "depth " << depth;
        EXPECT_EQ(r.score, expert::winscore - 1) << "depth " << depth;
    }
}

TEST_F(expertsearch, FindsAWinInTwoAndFinishesIt)
{
    // Two free goal cells, each a step away from a piece of its own.
    const testboard b = withpieces({4, 21, 22, 38, 39, 40, 55, 56, 74, 75}, redmiddle);
    for (int depth = 3; depth <= 5; ++depth) {
        const expert::result first = choose(b, 0, {.depth = depth});
        EXPECT_EQ(first.score, expert::winscore - 3) << "depth " << depth;
        const std::vector<piecemove> entering{{74, 57}, {75, 57}, {75, 58}};
        ASSERT_NE(std::find(entering.begin(), entering.end(), first.move), entering.end())
            << "depth " << depth << ": " << first.move.from << "-" << first.move.to;
        testboard after = moved(b, first.move.from, first.move.to);
        const expert::result reply = choose(after, 1, {.depth = depth});
        after = moved(after, reply.move.from, reply.move.to);
        const expert::result second = choose(after, 0, {.depth = depth});
        EXPECT_EQ(second.score, expert::winscore - 1);
        EXPECT_TRUE(hasfilledgoal(moved(after, second.move.from, second.move.to).data(), 'o'));
    }
}

TEST_F(expertsearch, EveryMoveIsLegalInGamesMixedWithRandomMoves)
{
    struct setup {
        unsigned seed;
        bool forwardonly;
    };
    for (const setup s : {setup{1, true}, setup{2, false}, setup{3, true}}) {
        std::mt19937 gen(s.seed);
        testboard b = initialposition();
        for (int turn = 0; turn < 80; ++turn) {
            const int side = turn % 2;
            const std::vector<piecemove> legal = legalmoves(b, sideletter(side));
            ASSERT_FALSE(legal.empty());
            piecemove m;
            if (gen() % 3 == 0) {
                m = legal[gen() % legal.size()];
            } else {
                const int depth = 1 + static_cast<int>(gen() % 3);
                m = choose(b, side, {.depth = depth, .nodes = 30000, .forwardonly = s.forwardonly}).move;
                ASSERT_NE(std::find(legal.begin(), legal.end(), m), legal.end())
                    << "seed " << s.seed << " turn " << turn << ": " << m.from << "-" << m.to;
            }
            b = moved(b, m.from, m.to);
            if (gameover(b.data()))
                break;
        }
    }
}

// Move and nodes of each benchmark position at a fixed depth, or a fixed
// node count, with one search object for all of them.
std::vector<expert::result> benchresults(const expert::limits &l)
{
    expert::search s;
    std::vector<expert::result> out;
    for (const auto &p : benchpositions::midgame())
        out.push_back(s.choose(p.board, sideindex(p.side), l));
    return out;
}

void expectsame(const std::vector<expert::result> &a, const std::vector<expert::result> &b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].move, b[k].move) << "position " << k;
        EXPECT_EQ(a[k].nodes, b[k].nodes) << "position " << k;
        EXPECT_EQ(a[k].score, b[k].score) << "position " << k;
        EXPECT_EQ(a[k].depth, b[k].depth) << "position " << k;
    }
}

TEST_F(expertsearch, SameResultsAcrossRunsAndThreads)
{
    for (const expert::limits l : {expert::limits{.depth = 5}, expert::limits{.depth = 0, .nodes = 40000}}) {
        const std::vector<expert::result> once = benchresults(l);
        expectsame(once, benchresults(l));
        // One position at a time from fresh objects, as the first search.
        std::vector<expert::result> fresh;
        for (const auto &p : benchpositions::midgame())
            fresh.push_back(choose(tolive(p.board), sideindex(p.side), l));
        expectsame(once, fresh);
        // Two at the same time.
        std::vector<expert::result> a, b;
        {
            std::jthread one([&] { a = benchresults(l); });
            std::jthread two([&] { b = benchresults(l); });
        }
        expectsame(once, a);
        expectsame(once, b);
    }
}

TEST_F(expertsearch, APositionSeenBeforeCountsAsADraw)
{
    const testboard b = initialposition();
    const expert::result first = choose(b, 0, {.depth = 1});
    // Once the position after that move is one the game has been through,
    // it scores as a draw and a move that gains as much is preferred.
    const expert::zobrist seen[] = {engine::keyof(moved(b, first.move.from, first.move.to).data(), 1)};
    const expert::result second = choose(b, 0, {.depth = 1}, seen);
    EXPECT_NE(second.move, first.move);
    EXPECT_GT(second.score, 0);
}

TEST_F(expertsearch, StopsOnItsFlagWithALegalMove)
{
    const testboard b = initialposition();
    const std::atomic<bool> stop{true};
    expert::search s;
    const expert::result r = s.choose(b.data(), 0, {.depth = 0}, {}, &stop);
    EXPECT_TRUE(r.stopped);
    EXPECT_LT(r.nodes, 4096);
    const std::vector<piecemove> legal = legalmoves(b, 'o');
    EXPECT_NE(std::find(legal.begin(), legal.end(), r.move), legal.end());
}

TEST_F(expertsearch, NoMoveWhenTheGameIsOverOrNoPieceCanMove)
{
    // 'o' has filled its goal.
    const testboard won = withpieces({4, 21, 22, 38, 39, 40, 55, 56, 57, 58}, redmiddle);
    EXPECT_EQ(choose(won, 1, {.depth = 3}).move, (piecemove{}));
    // No 'r' piece at all.
    const testboard alone = withpieces({230}, {});
    EXPECT_EQ(choose(alone, 1, {.depth = 3}).move, (piecemove{}));
}

// Matches tune the weights through the players' settings: the player made
// from them must hand them to the Expert's search unchanged.
TEST_F(expertsearch, TheSettingsWeightsAreTheOnesItScoresWith)
{
    const benchpositions::position &p = benchpositions::midgame().front();
    const playersettings settings = settingsfrom("H6:4,lag=40,home=0");
    std::mt19937 gen(1);
    const choice r = choosefor(*makeplayer(settings), tolive(p.board), p.side, gen);

    expert::search direct;
    direct.eval = settings.weights;
    const expert::result same = direct.choose(p.board, sideindex(p.side), {.depth = 4});
    EXPECT_EQ(r.move, same.move);
    EXPECT_EQ(r.nodes, same.nodes);
    expert::search standard;
    EXPECT_NE(standard.choose(p.board, sideindex(p.side), {.depth = 4}).nodes, same.nodes)
        << "the weights change nothing";
}

TEST_F(expertsearch, ZobristKeyAfterPlayAndUnplayEqualsTheKeyFromScratch)
{
    struct sequence {
        unsigned seed;
        int steps;
    };
    for (const sequence q : {sequence{7, 50}, sequence{8, 200}, sequence{9, 400}}) {
        std::mt19937 gen(q.seed);
        testboard b = initialposition();
        engine::keyedposition k;
        k.load(b.data(), 0);
        std::vector<piecemove> played;
        for (int step = 0; step < q.steps; ++step) {
            // Mostly forward, now and then a few moves taken back.
            if (!played.empty() && gen() % 4 == 0) {
                const piecemove m = played.back();
                played.pop_back();
                k.unplay(static_cast<std::int16_t>(m.from + engine::margin),
                         static_cast<std::int16_t>(m.to + engine::margin));
                b = moved(b, m.to, m.from);
            } else {
                const std::vector<piecemove> legal = legalmoves(b, sideletter(k.side));
                if (legal.empty())
                    break;
                const piecemove m = legal[gen() % legal.size()];
                k.play(static_cast<std::int16_t>(m.from + engine::margin),
                       static_cast<std::int16_t>(m.to + engine::margin));
                played.push_back(m);
                b = moved(b, m.from, m.to);
            }
            ASSERT_EQ(k.side, static_cast<int>(played.size() % 2)) << "seed " << q.seed << " step " << step;
            ASSERT_EQ(k.key, engine::keyof(b.data(), k.side)) << "seed " << q.seed << " step " << step;
            ASSERT_TRUE(std::equal(b.begin(), b.end(), k.pos.cell + engine::margin));
        }
    }
}

} // namespace
