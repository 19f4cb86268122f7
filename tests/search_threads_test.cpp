// Searches on several threads at once: each searcher owns its state, so two
// running side by side give exactly what they give one after the other; and
// the stop flag, raised from another thread, ends a search that would
// otherwise run for hours.
#include <future>
#include <thread>
#include <vector>

#include "positions.h"
#include "testboard.h"

namespace {

// One computer move to make: a position, the side to move and the player.
struct task {
    testboard board;
    char side;
    playersettings player;
    unsigned seed; // of a random player's generator
};

// What a computer move gave, to compare.
struct outcome {
    piecemove move;
    nodecount nodes, overflows;
    bool stopped;
    int callbacks; // overflow callbacks the searcher made

    bool operator==(const outcome &) const = default;
};

void PrintTo(const outcome &o, std::ostream *os)
{
    *os << o.move.from << '-' << o.move.to << " nodes " << o.nodes << " overflows " << o.overflows
        << (o.stopped ? " stopped" : "") << " callbacks " << o.callbacks;
}

// Player 2's pieces spread over the middle: Player 1 has 97 moves without
// "Optimize Movegen", and positions two plies down have more than 100.
testboard crowded()
{
    return withpieces({140, 142, 145, 158, 163, 179, 183, 194, 198, 213},
                      {87, 104, 106, 112, 130, 160, 161, 195, 199, 200});
}

// The benchmark's mid-game positions and the crowded one, under every
// heuristic setting with and without the speed options, and random players.
std::vector<task> tasks()
{
    std::vector<task> all;
    std::vector<std::pair<testboard, char>> positions{{crowded(), 'o'}, {crowded(), 'r'}};
    for (const auto &p : benchpositions::midgame())
        positions.push_back({tolive(p.board), p.side});
    unsigned seed = 1;
    for (const auto &[board, side] : positions) {
        for (const char *h : {"H1", "H2", "H3", "H4", "H5"}) {
            const std::string name = h;
            all.push_back({board, side, settingsfrom(name + ":4"), seed++});
            all.push_back({board, side, settingsfrom(name + ":3,noopt,nosort,nobest"), seed++});
            all.push_back({board, side, settingsfrom(name + ":3,noopt,nobest"), seed++});
        }
        // The Expert, limited by depth and positions only (choosefor sets no
        // time) so that it gives the same move whatever the machine's load.
        all.push_back({board, side, settingsfrom("H6:3,nodes=20000"), seed++});
        all.push_back({board, side, settingsfrom("H6:2,noopt"), seed++});
    }
    return all;
}

// Every task in turn, each with a player of its own.
std::vector<outcome> run(const std::vector<task> &todo)
{
    int callbacks = 0;
    std::vector<outcome> out;
    for (const task &t : todo) {
        callbacks = 0;
        const std::unique_ptr<player> p = makeplayer(t.player);
        p->overflowed = [&callbacks](const char *) { ++callbacks; };
        std::mt19937 gen(t.seed);
        const choice r = choosefor(*p, t.board, t.side, gen);
        out.push_back({r.move, r.nodes, r.overflows, r.stopped, callbacks});
    }
    return out;
}

TEST(SearchThreads, TwoThreadsGiveWhatOneAfterTheOtherGives)
{
    const std::vector<task> all = tasks();
    // The second thread takes the tasks the other way round, so that the
    // two run different searches at the same time.
    const std::vector<task> reversed(all.rbegin(), all.rend());
    const std::vector<outcome> first = run(all);
    const std::vector<outcome> second = run(reversed);

    std::vector<outcome> a, b;
    std::thread one([&] { a = run(all); });
    std::thread two([&] { b = run(reversed); });
    one.join();
    two.join();

    ASSERT_EQ(a.size(), all.size());
    ASSERT_EQ(b.size(), all.size());
    int overflowing = 0;
    for (std::size_t k = 0; k < all.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "task " << k << ", " << playername(all[k].player));
        EXPECT_EQ(a[k], first[k]);
        EXPECT_EQ(b[k], second[k]);
        EXPECT_EQ(second[all.size() - 1 - k], first[k]);
        EXPECT_FALSE(first[k].stopped);
        overflowing += first[k].overflows > 0;
    }
    // The table reaches what must stay apart: overflow counts and callbacks.
    EXPECT_GT(overflowing, 0);
}

TEST(SearchThreads, StopEndsADeepSearchOnAnotherThread)
{
    // Eight plies without the speed options: hours of searching unless the
    // stop flag works. Player 1 has more than 100 moves here, so the root
    // itself meets the limit and calls back at once.
    const testboard board = withpieces({109, 123, 124, 130, 146, 160, 163, 165, 178, 195},
                                       {73, 74, 88, 107, 111, 113, 128, 143, 144, 147});
    const std::unique_ptr<player> deep = playerof("H4:8,noopt,nosort,nobest");
    std::atomic<bool> stop{false};
    std::promise<void> searching;
    bool signalled = false; // on the search's thread only
    deep->overflowed = [&](const char *) {
        if (!signalled)
            searching.set_value();
        signalled = true;
    };
    std::future<choice> result = std::async(std::launch::async, [&] {
        std::mt19937 gen;
        return choosefor(*deep, board, 'o', gen, stop);
    });
    // The first overflowing position shows that the search is well under way.
    searching.get_future().wait();
    stop = true;
    const choice r = result.get();
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.move, piecemove(-1, -1));
    EXPECT_GT(r.nodes, 0);
    EXPECT_GT(r.overflows, 0);

    // While the flag is up, a player answers at once; cleared, it searches
    // as a fresh one does.
    const std::unique_ptr<player> shallow = playerof("H4:2");
    std::mt19937 gen;
    const choice again = choosefor(*shallow, board, 'o', gen, stop);
    EXPECT_TRUE(again.stopped);
    EXPECT_EQ(again.move, piecemove(-1, -1));
    stop = false;
    const choice fresh = choosefor(*shallow, board, 'o', gen, stop);
    const outcome expected = run({{board, 'o', settingsfrom("H4:2"), 0}})[0];
    EXPECT_FALSE(fresh.stopped);
    EXPECT_EQ(fresh.move, expected.move);
    EXPECT_EQ(fresh.nodes, expected.nodes);
}

TEST(SearchThreads, StopEndsADeepExpertSearchOnAnotherThread)
{
    // Sixty plies with no time limit: far beyond any test's patience unless
    // the stop flag works. Raised at any moment, the search polls it within a
    // few hundred positions and gives its move up.
    const std::unique_ptr<player> expert = playerof("H6");
    const testboard board = initialposition();
    std::atomic<bool> stop{false};
    std::future<choice> result = std::async(std::launch::async, [&] {
        std::mt19937 gen;
        return expert->choose(positionof(board, 'o'), {.depth = 60}, gen, stop);
    });
    stop = true;
    const choice r = result.get();
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.move, piecemove(-1, -1));
    EXPECT_GT(r.nodes, 0);

    // Cleared, the same object searches again as a fresh one does.
    stop = false;
    std::mt19937 gen;
    const choice again = expert->choose(positionof(board, 'o'), {.depth = 3}, gen, stop);
    const outcome expected = run({{board, 'o', settingsfrom("H6:3"), 0}})[0];
    EXPECT_FALSE(again.stopped);
    EXPECT_EQ(again.move, expected.move);
    EXPECT_EQ(again.nodes, expected.nodes);
}

} // namespace
