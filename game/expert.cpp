#include "expert.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "engine.h"
#include "keyedtable.h"
#include "zobrist.h"

namespace expert {

namespace {

using engine::margin;
using engine::paddedsize;

// Scores beyond any evaluation: a win found ply plies from the root scores
// win - ply, so that the nearest win is preferred.
constexpr int win = winscore;
constexpr int wonbound = win - 1000;
constexpr int unbounded = 32000;

// Deepest line the search follows, counting no reductions.
constexpr int maxply = 64;

// Most successors of one position: ten pieces, each with fewer
// destinations than the star has holes.
constexpr int maxmoves = 10 * 121;

// The number of steps from every hole of the star to the apex of each
// side's goal camp, through the star, by breadth-first search. The apex
// is the cell whose distance sum is least once the camp is full, so the
// sum over a side's pieces falls to its least value (20) exactly when the
// camp is filled, and every piece that moves deeper into the camp lowers
// it. Jumps cover several steps in one move; the distance in steps is what
// a jump gains, so the table measures both.
struct distancetable {
    unsigned char d[2][paddedsize];
};

const distancetable &distances()
{
    static const distancetable table = [] {
        distancetable t{};
        const int apex[2] = {topcamp[0], bottomcamp[9]};
        for (int s = 0; s < 2; ++s) {
            for (auto &x : t.d[s])
                x = 255;
            std::int16_t queue[boardsize];
            int head = 0, tail = 0;
            t.d[s][apex[s] + margin] = 0;
            queue[tail++] = static_cast<std::int16_t>(apex[s]);
            while (head < tail) {
                const int c = queue[head++];
                for (int dir = 1; dir <= 6; ++dir) {
                    const int n = nextcell(c, dir);
                    if (!instar(n) || t.d[s][n + margin] != 255)
                        continue;
                    t.d[s][n + margin] = static_cast<unsigned char>(t.d[s][c + margin] + 1);
                    queue[tail++] = static_cast<std::int16_t>(n);
                }
            }
        }
        return t;
    }();
    return table;
}

// Home camp of side: where its pieces start, the other side's goal.
bool athome(int side, int padded)
{
    return engine::camps.bits[padded] >> otherside(side) & 1;
}

// The engine's move; the Expert keeps each move's place in its search order
// in the score beside it.
using engine::move;

constexpr move nomove{0, 0, 0};

enum bound : std::uint8_t { exact = 0, lower = 1, upper = 2 };

struct entry {
    zobrist key;
    std::int16_t bestfrom, bestto; // the best move
    std::int16_t score;
    std::int8_t depth;
    std::uint8_t flags; // bound in bits 0-1, generation above
};
static_assert(sizeof(entry) == 16);

using clock = std::chrono::steady_clock;

} // namespace

struct search::impl {
    explicit impl(int tablebits) : table(tablebits) {}

    engine::keyedposition keyed;
    engine::position &pos = keyed.pos;
    const zobrist &key = keyed.key;
    weights w;

    keyedtable<entry> table;
    std::uint8_t generation = 0;

    std::array<std::array<move, 2>, maxply> killers{};
    std::vector<std::int32_t> historytable = std::vector<std::int32_t>(2 * boardsize * boardsize);

    // The moves of one position, each with its ordering key as its score.
    struct frame {
        move moves[maxmoves];
    };
    std::vector<frame> frames = std::vector<frame>(maxply);
    zobrist path[maxply + 1];
    std::vector<zobrist> seen; // the game's positions, sorted

    limits lim;
    // The game's rules, and the plies played before the root, toward their
    // move limit.
    gamerules rules;
    int rootply = 0;
    // Whether the rules end games in more ways than a filled goal camp
    // (anti-block, the draws), which every node then tests on entry; and
    // whether their move limit is one of those draws.
    bool ends = false;
    bool limited = false;
    const std::atomic<bool> *stop = nullptr;
    clock::time_point deadline;
    bool stopped = false;
    nodecount nodes = 0;

    const distancetable &dist = distances();

    std::int32_t &historyof(int side, move m)
    {
        return historytable[static_cast<std::size_t>((side * boardsize + m.from - margin) * boardsize + m.to -
                                                margin)];
    }

    // The side to move is the keyed position's own.
    void make(move m) { keyed.play(m.from, m.to); }
    void unmake(move m) { keyed.unplay(m.from, m.to); }

    // One side's part of the evaluation.
    struct sidecount {
        int cost;     // what the side still has to do, in eighths of a step
        int walledin; // its pieces that cannot leave home, the other side's among their walls
    };

    sidecount count(int side) const
    {
        const unsigned char *d = dist.d[side];
        const int n = pos.npieces[side];
        const int other = otherside(side);
        int sum = 0, far = 0, home = 0, walledin = 0;
        for (int p = 0; p < n; ++p) {
            const int c = pos.piece[side][p];
            sum += d[c];
            far = std::max(far, static_cast<int>(d[c]));
            if (athome(side, c)) {
                ++home;
                walledin += !pos.step[c] && !pos.jump[c] && touches(other, c);
            }
        }
        const int lag = n ? (far * n - sum) / n : 0;
        return {w.distance * sum + w.home * home + w.lag * lag, walledin};
    }

    // Whether a neighbour of cell c holds a piece of side.
    bool touches(int side, int c) const
    {
        const char mine = sideletter(side);
        for (const int o : offsets)
            if (pos.cell[c + o] == mine)
                return true;
        return false;
    }

    // An opponent piece that cannot move from my goal, with my pieces among
    // its walls, leaves the goal unfillable until I step aside, and a player
    // that looks one move ahead never makes me: such games never end. Two
    // such pieces side by side wall in each other too.
    int evaluate(int side) const
    {
        const sidecount mine = count(side), theirs = count(otherside(side));
        return theirs.cost + w.walled * mine.walledin - (mine.cost + w.walled * theirs.walledin);
    }

    void checklimits()
    {
        if ((stop && stop->load(std::memory_order_relaxed)) || (lim.nodes && nodes >= lim.nodes) ||
            (lim.millis && clock::now() >= deadline))
            stopped = true;
    }

    bool repeated(int ply) const
    {
        for (int p = ply - 2; p >= 0; p -= 2)
            if (path[p] == key)
                return true;
        return std::binary_search(seen.begin(), seen.end(), key);
    }

    entry *probe()
    {
        entry &e = table[key];
        return e.key == key && (e.flags >> 2) == generation ? &e : nullptr;
    }

    void store(int depth, int ply, int score, bound b, move best)
    {
        entry &e = table[key];
        const bool mine = e.key == key && (e.flags >> 2) == generation;
        // Keep a deeper result of the same position; replace anything else.
        if (mine && e.depth > depth && b != exact)
            return;
        // Wins are stored as distances from this position.
        if (score >= wonbound)
            score += ply;
        else if (score <= -wonbound)
            score -= ply;
        e.key = key;
        if (!(best == nomove) || !mine) {
            e.bestfrom = best.from;
            e.bestto = best.to;
        }
        e.score = static_cast<std::int16_t>(score);
        e.depth = static_cast<std::int8_t>(depth);
        e.flags = static_cast<std::uint8_t>(generation << 2 | b);
    }

    static int fromtable(int score, int ply)
    {
        if (score >= wonbound)
            return score - ply;
        if (score <= -wonbound)
            return score + ply;
        return score;
    }

    // Successors of side in generation order, under the rules, with the
    // forward-only filter when forwardonly. Every node generates: the step
    // and jump search is inlined here whatever the compiler would choose,
    // and the scores the Expert does not use are never computed.
    [[gnu::flatten]] int generate(int side, move *out, bool forwardonly)
    {
        struct sink {
            move *out;
            int n = 0;
            void add(int from, int to, int)
            {
                out[n++] = {static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), 0};
            }
        } moves{out};
        return rules.goallocking ? engine::generatemoves<true>(pos, side, forwardonly, moves, maxmoves)
                                 : engine::generatemoves<false>(pos, side, forwardonly, moves, maxmoves);
    }

    // The moves of side: those successor generation keeps for the other
    // players, or, where it keeps none, every legal move when the rules let
    // no side pass while it can move. None means the side cannot move.
    int movesof(int side, move *out)
    {
        const int n = generate(side, out, lim.forwardonly);
        return n == 0 && rules.draws && lim.forwardonly ? generate(side, out, false) : n;
    }

    // The holes of side's goal camp that hold a piece of either side.
    int goalholes(int side) const
    {
        int n = 0;
        for (const int i : side ? bottomcamp : topcamp)
            n += pos.cls[i + margin] == engine::occupied;
        return n;
    }

    // The anti-block win of side: its goal camp full, not of its own alone.
    bool blocked(int side) const
    {
        return pos.goal[side] > 0 && pos.goal[side] < 10 && goalholes(side) == 10;
    }

    // Whether side can fill its goal camp with its next move: nine home,
    // and the tenth piece reaches the one hole left.
    bool cancomplete(int side) const
    {
        if (pos.goal[side] != 9)
            return false;
        int hole = -1;
        for (const int i : side ? bottomcamp : topcamp)
            if (pos.cell[i + margin] != sideletter(side))
                hole = i + margin;
        if (pos.cls[hole] != engine::empty)
            return false;
        const engine::maskview view = pos.view();
        for (int p = 0; p < pos.npieces[side]; ++p) {
            const int c = pos.piece[side][p];
            if (engine::camps.bits[c] >> side & 1)
                continue;
            bool reaches = false;
            const auto take = [&](int to) { reaches |= to == hole; };
            std::int16_t queue[paddedsize];
            if (rules.goallocking)
                engine::destinationsof(engine::movesview<true>(view, side), c, side, engine::allmoves, false, take,
                                       pos.marks, queue);
            else
                engine::destinationsof(view, c, side, engine::allmoves, false, take, pos.marks, queue);
            if (reaches)
                return true;
        }
        return false;
    }

    // Under the rules' own ends: whether the game is over with side to
    // move at ply, the other side having just moved, and if so its score
    // for side. The mover's completion is a draw when both goals are full,
    // or when Player 1 completed and Player 2 can complete in reply (equal
    // turns); then the anti-block win, the mover's first.
    bool over(int side, int ply, int &score) const
    {
        const int mover = otherside(side);
        if (pos.goal[mover] == 10) {
            const bool even = rules.draws && (pos.goal[side] == 10 || (mover == 0 && cancomplete(side)));
            score = even ? 0 : -(win - ply);
            return true;
        }
        if (rules.antiblock) {
            if (blocked(mover)) {
                score = -(win - ply);
                return true;
            }
            if (blocked(side)) {
                score = win - ply;
                return true;
            }
        }
        return false;
    }

    // Under the rules' own ends: a move of side at ply that wins at once,
    // filling its goal camp (unless Player 2 can even the turns) or
    // completing its anti-block win. holes: the occupied holes of side's
    // goal camp before the move.
    bool winsnow(const move &m, int side, int holes)
    {
        const int gain = (engine::camps.bits[m.to] >> side & 1) - (engine::camps.bits[m.from] >> side & 1);
        const int mine = pos.goal[side] + gain;
        if (mine == 10) {
            if (!rules.draws || side != 0 || pos.goal[1] != 9)
                return true;
            make(m);
            const bool even = cancomplete(1);
            unmake(m);
            return !even;
        }
        return rules.antiblock && holes + gain == 10 && mine > 0 && holes > pos.goal[side];
    }

    // Ordering keys: the table's move, then the killers, then the rest by
    // the distance they gain and their history.
    void order(frame &f, int n, int side, int ply, move hashmove)
    {
        const unsigned char *d = dist.d[side];
        for (int k = 0; k < n; ++k) {
            move &m = f.moves[k];
            if (m == hashmove)
                m.score = 1 << 30;
            else if (m == killers[ply][0])
                m.score = (1 << 29) + 1;
            else if (m == killers[ply][1])
                m.score = 1 << 29;
            else
                m.score = ((d[m.from] - d[m.to] + 32) << 20) + std::min(historyof(side, m), (1 << 20) - 1);
        }
    }

    // Brings the best remaining entry to place k.
    static void pick(frame &f, int k, int n)
    {
        int best = k;
        for (int q = k + 1; q < n; ++q)
            if (f.moves[q].score > f.moves[best].score)
                best = q;
        if (best != k)
            std::swap(f.moves[k], f.moves[best]);
    }

    bool iskiller(move m, int ply) const { return m == killers[ply][0] || m == killers[ply][1]; }

    void reward(move m, int side, int ply, int depth)
    {
        if (!(m == killers[ply][0])) {
            killers[ply][1] = killers[ply][0];
            killers[ply][0] = m;
        }
        std::int32_t &h = historyof(side, m);
        h = std::min(h + depth * depth, (1 << 20) - 1);
    }

    int pvs(int side, int depth, int ply, int alpha, int beta)
    {
        ++nodes;
        // A quarter of a millisecond apart at the search's speed.
        if ((nodes & 255) == 0)
            checklimits();
        if (stopped)
            return 0;
        path[ply] = key;
        if (ply > 0) {
            if (ends) {
                int score;
                if (over(side, ply, score))
                    return score;
            }
            if (repeated(ply))
                return 0;
            if (limited && rootply + ply >= rules.maxplies)
                return 0;
        }
        if (ply >= maxply - 1)
            return evaluate(side);

        // A search that reaches the move limit scores by the path that led
        // to it: the table neither answers nor keeps it.
        const bool bypath = limited && rootply + ply + depth >= rules.maxplies;
        const bool pvnode = beta - alpha > 1;
        move hashmove = nomove;
        if (const entry *e = probe()) {
            hashmove = {e->bestfrom, e->bestto, 0};
            if (!pvnode && !bypath && e->depth >= depth) {
                const int v = fromtable(e->score, ply);
                const bound b = static_cast<bound>(e->flags & 3);
                if (b == exact || (b == lower && v >= beta) || (b == upper && v <= alpha))
                    return v;
            }
        }
        if (depth <= 0)
            return evaluate(side);

        frame &f = frames[static_cast<std::size_t>(ply)];
        const int n = movesof(side, f.moves);
        if (n == 0)
            return rules.draws ? 0 : evaluate(side);
        if (!ends) {
            for (int k = 0; k < n; ++k)
                if (pos.overafter(f.moves[k], side)) {
                    store(depth, ply, win - ply - 1, exact, f.moves[k]);
                    return win - ply - 1;
                }
        } else {
            const int holes = goalholes(side);
            for (int k = 0; k < n; ++k)
                if (winsnow(f.moves[k], side, holes)) {
                    if (!bypath)
                        store(depth, ply, win - ply - 1, exact, f.moves[k]);
                    return win - ply - 1;
                }
        }
        order(f, n, side, ply, hashmove);

        const int original = alpha;
        int best = -unbounded;
        move bestmove = nomove;
        const unsigned char *d = dist.d[side];
        for (int k = 0; k < n; ++k) {
            pick(f, k, n);
            const move m = f.moves[k];
            // Late moves that gain no distance are searched one ply less
            // first, and again in full only when they raise alpha.
            const int reduction =
                depth >= 3 && k >= 4 && !iskiller(m, ply) && d[m.from] - d[m.to] <= 0 ? 1 : 0;
            make(m);
            int v;
            if (k == 0) {
                v = -pvs(otherside(side), depth - 1, ply + 1, -beta, -alpha);
            } else {
                v = -pvs(otherside(side), depth - 1 - reduction, ply + 1, -alpha - 1, -alpha);
                if (v > alpha && (reduction || v < beta))
                    v = -pvs(otherside(side), depth - 1, ply + 1, -beta, -alpha);
            }
            unmake(m);
            if (stopped)
                return 0;
            if (v > best) {
                best = v;
                bestmove = m;
            }
            if (v > alpha) {
                alpha = v;
                if (alpha >= beta) {
                    reward(m, side, ply, depth);
                    break;
                }
            }
        }
        if (!bypath)
            store(depth, ply, best, best >= beta ? lower : best > original ? exact : upper, bestmove);
        return best;
    }

    // One depth at the root: every move, the previous best first. Sets
    // rootbest to the best move found, also when stopped part way.
    int root(int side, int depth, frame &f, int n, move &rootbest)
    {
        ++nodes;
        path[0] = key;
        int alpha = -unbounded;
        const int beta = unbounded;
        for (int k = 0; k < n; ++k) {
            pick(f, k, n);
            const move m = f.moves[k];
            make(m);
            int v;
            // Under the rules' own ends the node after the move tells.
            if (!ends && pos.goal[side] == 10) {
                v = win - 1;
            } else if (k == 0) {
                v = -pvs(otherside(side), depth - 1, 1, -beta, -alpha);
            } else {
                v = -pvs(otherside(side), depth - 1, 1, -alpha - 1, -alpha);
                if (v > alpha && !stopped)
                    v = -pvs(otherside(side), depth - 1, 1, -beta, -alpha);
            }
            unmake(m);
            if (stopped)
                break;
            if (v > alpha) {
                alpha = v;
                rootbest = m;
            }
        }
        return alpha;
    }

    result choose(const char *board, int side, const limits &l, std::span<const zobrist> history,
                  const std::atomic<bool> *stopflag, const gamerules &played, int plies)
    {
        const clock::time_point start = clock::now();
        lim = l;
        rules = played;
        rootply = plies;
        ends = rules.antiblock || rules.draws;
        limited = rules.draws && rules.maxplies > 0;
        // Under the anti-block win an opponent's piece walled in my goal no
        // longer keeps it from counting as full.
        if (rules.antiblock)
            w.walled = 0;
        stop = stopflag;
        deadline = start + std::chrono::milliseconds(l.millis);
        stopped = false;
        nodes = 0;
        // Entries of earlier searches are left behind, not cleared: a new
        // generation tells them apart, and the search stays the same
        // whatever was searched before.
        if (++generation == 64) {
            generation = 0;
            table.clear();
        }
        for (auto &k : killers)
            k = {nomove, nomove};
        std::fill(historytable.begin(), historytable.end(), 0);
        seen.assign(history.begin(), history.end());
        std::sort(seen.begin(), seen.end());

        keyed.load(board, side);

        result r;
        frame &f = frames[0];
        const int n = movesof(side, f.moves);
        if (n == 0 || pos.over())
            return r;
        // The moves in order of the distance they gain at first, and with
        // the best of each depth first afterwards.
        order(f, n, side, 0, nomove);
        move best = nomove;
        const int deepest = l.depth > 0 ? std::min(l.depth, maxply - 2) : maxply - 2;
        for (int depth = 1; depth <= deepest; ++depth) {
            move found = nomove;
            const int v = root(side, depth, f, n, found);
            if (!(found == nomove))
                best = found;
            if (stopped)
                break;
            r.score = v;
            r.depth = depth;
            if (v >= wonbound || v <= -wonbound)
                break;
            // A depth takes several times the one before: one started past
            // half the time would be cut off long before it finished.
            if (l.millis && clock::now() - start > std::chrono::milliseconds(l.millis) / 2)
                break;
            // The best move first at the next depth, the others in their
            // last order.
            for (int k = 0; k < n; ++k)
                f.moves[k].score = f.moves[k] == best ? 1 << 30 : f.moves[k].score - 1;
        }
        if (best == nomove)
            best = f.moves[0];
        r.move = {best.from - margin, best.to - margin};
        r.nodes = nodes;
        r.stopped = stopped;
        return r;
    }
};

search::search(int tablebits) : d(std::make_unique<impl>(tablebits)) {}
search::~search() = default;

result search::choose(const char *board, int side, const limits &l, std::span<const zobrist> history,
                      const std::atomic<bool> *stop)
{
    d->w = eval;
    return d->choose(board, side, l, history, stop, {}, 0);
}

result search::choose(const game &g, const limits &l, const std::atomic<bool> *stop)
{
    d->w = eval;
    return d->choose(g.board289(), g.currentplayer(), l, g.keys(), stop, g.rules(), g.plies());
}

} // namespace expert
