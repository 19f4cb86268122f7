#include "multisearch.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "padded.h"
#include "seats.h"
#include "keyedtable.h"
#include "zobrist.h"

namespace multi {

namespace {

using engine::margin;
using engine::paddedsize;

constexpr int win = 30000;
constexpr int wonbound = win - 1000;
constexpr int unbounded = 32000;
constexpr int maxply = 64;

// A piece in another point's camp costs as much as this many steps.
constexpr int strayweight = 2;

// The layer of Best-Reply Search in which every opponent may move, in place
// of a seat.
constexpr int opponents = -1;

// Steps from every padded cell to the tip of each point's camp; 255
// outside the star.
struct distancetable {
    unsigned char d[starpoints][paddedsize];
};

const distancetable &distances()
{
    static const distancetable t = [] {
        distancetable t{};
        for (int p = 0; p < starpoints; ++p) {
            for (auto &x : t.d[p])
                x = 255;
            for (int i = 0; i < boardsize; ++i)
                if (instar(i))
                    t.d[p][i + margin] = static_cast<unsigned char>(stepstoapex(p, i));
        }
        return t;
    }();
    return t;
}

struct mv {
    std::int16_t from, to; // padded
    int order;
    int seat;
};

enum bound : std::uint8_t { exact = 0, lower = 1, upper = 2 };

struct entry {
    engine::zobrist key;
    std::int16_t bestfrom, bestto;
    std::int32_t score;
    std::int8_t depth;
    std::uint8_t flags; // bound in bits 0-1, generation above
    std::int8_t bestseat;
};

using clock = std::chrono::steady_clock;

} // namespace

struct search::impl {
    explicit impl(int tablebits) : table(tablebits) {}

    keyedtable<entry> table;
    std::uint8_t generation = 0;

    // The position.
    char cell[paddedsize];
    unsigned char cls[paddedsize];
    engine::stampmarks marks;
    int seats = 0;
    char letter[maxseats];
    const unsigned char *dist[maxseats];      // steps to the seat's goal tip
    bool ingoal[maxseats][paddedsize];        // the seat's goal camp
    bool athome[maxseats][paddedsize];        // the seat's home camp
    bool foreign[maxseats][paddedsize];       // another point's camp
    std::int16_t piece[maxseats][10];
    int npieces[maxseats];
    int goalcount[maxseats];
    bool out[maxseats]; // placed: moves no more
    engine::zobrist key = 0;
    const engine::seatkeys &keys = engine::seatkeytable();

    int root = 0;
    limits lim;
    gamerules rules;
    evalweights w;
    const std::atomic<bool> *stop = nullptr;
    clock::time_point deadline;
    bool stopped = false;
    nodecount nodes = 0;
    std::vector<std::vector<mv>> frames = std::vector<std::vector<mv>>(maxply + 1);

    void load(const game &g)
    {
        const distancetable &dt = distances();
        seats = g.players();
        std::fill(std::begin(cell), std::end(cell), '0');
        for (int i = 0; i < boardsize; ++i)
            cell[i + margin] = g.board289()[i];
        for (int c = 0; c < paddedsize; ++c)
            cls[c] = engine::classof(cell[c]);
        marks.clear();
        for (int s = 0; s < seats; ++s) {
            const int point = seatpoint(seats, s);
            letter[s] = seatletter(seats, s);
            dist[s] = dt.d[goalpoint(point)];
            std::fill(std::begin(ingoal[s]), std::end(ingoal[s]), false);
            std::fill(std::begin(athome[s]), std::end(athome[s]), false);
            for (const int c : campof(goalpoint(point)))
                ingoal[s][c + margin] = true;
            for (const int c : campof(point))
                athome[s][c + margin] = true;
            for (int c = 0; c < paddedsize; ++c) {
                const int camp = c >= margin && c < margin + boardsize ? pointofcell(c - margin) : -1;
                foreign[s][c] = camp >= 0 && camp != point && camp != goalpoint(point);
            }
            npieces[s] = 0;
            goalcount[s] = 0;
            out[s] = g.placed(s);
        }
        for (int c = 0; c < paddedsize; ++c) {
            const int point = pointofletter(cell[c]);
            if (point < 0)
                continue;
            for (int s = 0; s < seats; ++s)
                if (letter[s] == cell[c] && npieces[s] < 10) {
                    piece[s][npieces[s]++] = static_cast<std::int16_t>(c);
                    goalcount[s] += ingoal[s][c];
                }
        }
        key = engine::seatkeyof(g.board289(), 0) ^ keys.tomove[0];
    }

    void make(const mv &m)
    {
        const int s = m.seat;
        const int point = pointofletter(letter[s]);
        cell[m.to] = cell[m.from];
        cell[m.from] = 'c';
        cls[m.from] = engine::empty;
        cls[m.to] = engine::occupied;
        for (int p = 0; p < npieces[s]; ++p)
            if (piece[s][p] == m.from) {
                piece[s][p] = m.to;
                break;
            }
        goalcount[s] += ingoal[s][m.to] - ingoal[s][m.from];
        key ^= keys.piece[point][m.from - margin] ^ keys.piece[point][m.to - margin];
    }

    void unmake(const mv &m)
    {
        make({m.to, m.from, 0, m.seat});
    }

    // What a seat still has to do, in eighths of a step: every piece's
    // distance, the pieces still at home, the rearmost piece's lag, and the
    // pieces standing in a camp of another point, where they can be walled
    // in for good by pieces that never leave it (the camp of a seat that
    // has its place, the home of a seat that lags).
    int cost(int s) const
    {
        const unsigned char *d = dist[s];
        int sum = 0, far = 0, home = 0, astray = 0;
        const int n = npieces[s];
        for (int p = 0; p < n; ++p) {
            const int c = piece[s][p];
            sum += d[c];
            far = std::max(far, static_cast<int>(d[c]));
            home += athome[s][c];
            astray += foreign[s][c];
        }
        const int lag = n ? (far * n - sum) / n : 0;
        return w.distance * sum + w.home * home + w.lag * lag + strayweight * w.distance * astray;
    }

    // The root seat's score: how far the opponents still have to go, on
    // average, less its own way. Opponents with their places count too, at
    // their least cost, so that one finishing never raises the score.
    int evaluate() const
    {
        int sum = 0;
        for (int s = 0; s < seats; ++s)
            if (s != root)
                sum += cost(s);
        return sum / (seats - 1) - cost(root);
    }

    void checklimits()
    {
        if ((stop && stop->load(std::memory_order_relaxed)) || (lim.nodes && nodes >= lim.nodes) ||
            (lim.millis && clock::now() >= deadline))
            stopped = true;
    }

    // Adds the moves of seat s to list, each with its order: how much nearer
    // its goal the piece comes. With forward, only moves that come no
    // farther from it.
    void movesof(int s, bool forward, std::vector<mv> &list)
    {
        const unsigned char *d = dist[s];
        const engine::classview board{cls};
        const int goal = goalpoint(pointofletter(letter[s]));
        std::int16_t queue[paddedsize];
        for (int p = 0; p < npieces[s]; ++p) {
            const int from = piece[s][p];
            engine::cellset found;
            if (rules.goallocking)
                engine::destinationsof(engine::goallocked<engine::classview>{board, engine::pointlocksteps(goal),
                                                                            engine::pointlockjumps(goal)},
                                       from, 0, engine::allmoves, false, found, marks, queue);
            else
                engine::destinationsof(board, from, 0, engine::allmoves, false, found, marks, queue);
            for (int k = 0; k < static_cast<int>(sizeof found.w / sizeof found.w[0]); ++k)
                for (std::uint64_t bits = found.w[k]; bits; bits &= bits - 1) {
                    const int to = (k << 6) + __builtin_ctzll(bits);
                    const int gain = d[from] - d[to];
                    if (forward && gain < 0)
                        continue;
                    list.push_back({static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), gain, s});
                }
        }
    }

    // The moves of a node: the seat's, or in the opponents' layer every
    // opponent's still in play; all moves where the filter leaves none.
    void generate(int mover, std::vector<mv> &list)
    {
        list.clear();
        for (const bool forward : {lim.forwardonly, false}) {
            if (mover == opponents) {
                for (int s = 0; s < seats; ++s)
                    if (s != root && !out[s])
                        movesof(s, forward, list);
            } else {
                movesof(mover, forward, list);
            }
            if (!list.empty() || !forward)
                return;
        }
    }

    // Who moves after mover: in Best-Reply Search the opponents' layer
    // after the root seat and the root seat after it; in paranoid search
    // the next seat in play.
    int after(int mover) const
    {
        if (lim.how == method::brs)
            return mover == root ? opponents : root;
        for (int k = 1; k <= seats; ++k) {
            const int s = (mover + k) % seats;
            if (!out[s])
                return s;
        }
        return root;
    }

    engine::zobrist nodekey(int mover) const
    {
        return key ^ (mover == opponents ? ~keys.tomove[root] : keys.tomove[mover]);
    }

    int alphabeta(int depth, int ply, int alpha, int beta, int mover)
    {
        if ((++nodes & 255) == 0)
            checklimits();
        if (goalcount[root] == 10)
            return win - ply;
        if (depth == 0 || ply >= maxply)
            return evaluate();
        if (stopped)
            return 0;

        const engine::zobrist here = nodekey(mover);
        entry &e = table[here];
        mv best{0, 0, 0, -1};
        if (e.key == here && (e.flags >> 2) == generation) {
            best = {e.bestfrom, e.bestto, 0, e.bestseat};
            if (e.depth >= depth) {
                int score = e.score;
                if (score >= wonbound)
                    score -= ply;
                const bound b = static_cast<bound>(e.flags & 3);
                if (b == exact || (b == lower && score >= beta) || (b == upper && score <= alpha))
                    return score;
            }
        }

        std::vector<mv> &list = frames[ply];
        generate(mover, list);
        if (list.empty())
            return evaluate();
        for (mv &m : list)
            if (m.from == best.from && m.to == best.to && m.seat == best.seat)
                m.order = 1 << 20;
        std::stable_sort(list.begin(), list.end(), [](const mv &a, const mv &b) { return a.order > b.order; });

        const bool maximizing = mover == root;
        const int a0 = alpha, b0 = beta;
        int bestscore = maximizing ? -unbounded : unbounded;
        mv bestmove = list.front();
        // The list is this ply's: the children use the next.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const mv m = list[i];
            make(m);
            const bool placedhere = goalcount[m.seat] == 10 && m.seat != root;
            if (placedhere)
                out[m.seat] = true;
            const int score = alphabeta(depth - 1, ply + 1, alpha, beta, after(mover));
            if (placedhere)
                out[m.seat] = false;
            unmake(m);
            if (stopped)
                return 0;
            if (maximizing ? score > bestscore : score < bestscore) {
                bestscore = score;
                bestmove = m;
            }
            if (maximizing)
                alpha = std::max(alpha, score);
            else
                beta = std::min(beta, score);
            if (alpha >= beta)
                break;
        }

        e.key = here;
        e.bestfrom = bestmove.from;
        e.bestto = bestmove.to;
        e.bestseat = static_cast<std::int8_t>(bestmove.seat);
        e.score = bestscore >= wonbound ? bestscore + ply : bestscore;
        e.depth = static_cast<std::int8_t>(depth);
        e.flags = static_cast<std::uint8_t>(
            generation << 2 | (bestscore <= a0 ? upper : bestscore >= b0 ? lower : exact));
        return bestscore;
    }

    result choose(const game &g, const limits &l, const std::atomic<bool> *stopflag)
    {
        load(g);
        root = g.currentplayer();
        lim = l;
        rules = g.rules();
        stop = stopflag;
        stopped = false;
        nodes = 0;
        generation = static_cast<std::uint8_t>((generation + 1) & 63);
        deadline = clock::now() + std::chrono::milliseconds(l.millis);

        result r;
        std::vector<mv> rootmoves;
        generate(root, rootmoves);
        if (rootmoves.empty() || g.result().over())
            return r;
        std::stable_sort(rootmoves.begin(), rootmoves.end(),
                         [](const mv &a, const mv &b) { return a.order > b.order; });
        const auto topiece = [](const mv &m) {
            return piecemove{engine::unpadded(m.from), engine::unpadded(m.to)};
        };
        r.move = topiece(rootmoves.front());
        const int most = l.depth > 0 ? std::min(l.depth, maxply) : maxply;
        for (int depth = 1; depth <= most; ++depth) {
            int alpha = -unbounded;
            std::size_t bestat = 0;
            bool complete = true;
            for (std::size_t i = 0; i < rootmoves.size(); ++i) {
                const mv m = rootmoves[i];
                make(m);
                const int score = alphabeta(depth - 1, 1, alpha, unbounded, after(root));
                unmake(m);
                if (stopped) {
                    complete = false;
                    break;
                }
                if (score > alpha) {
                    alpha = score;
                    bestat = i;
                }
            }
            // A depth cut short still counts when its first move, the best
            // of the depth before, was searched to the end.
            if (!complete && bestat == 0)
                break;
            std::rotate(rootmoves.begin(), rootmoves.begin() + static_cast<std::ptrdiff_t>(bestat),
                        rootmoves.begin() + static_cast<std::ptrdiff_t>(bestat) + 1);
            r.move = topiece(rootmoves.front());
            r.score = alpha;
            if (!complete)
                break;
            r.depth = depth;
            if (alpha >= wonbound || (lim.nodes && nodes >= lim.nodes))
                break;
            checklimits();
            if (stopped)
                break;
        }
        r.nodes = nodes;
        r.stopped = stopped;
        return r;
    }
};

search::search(int tablebits) : d(std::make_unique<impl>(tablebits)) {}

search::~search() = default;

result search::choose(const game &g, const limits &l, const std::atomic<bool> *stop)
{
    d->w = eval;
    return d->choose(g, l, stop);
}

} // namespace multi
