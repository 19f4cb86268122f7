#include "rules.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "board.h"
#include "padded.h"
#include "seats.h"
#include "texts.h"

namespace {

// A 289-letter board as the rules see it, with the range test in place of
// the search's margin.
struct boardview {
    const char *letters;

    unsigned hop(int i) const
    {
        return static_cast<unsigned>(i) < static_cast<unsigned>(boardsize) && letters[i] != 'c' &&
               letters[i] != '0';
    }
    unsigned land(int i) const
    {
        return static_cast<unsigned>(i) < static_cast<unsigned>(boardsize) && letters[i] == 'c';
    }
    unsigned jumps(int x) const
    {
        // Away from the ends of the array no jump needs the range test.
        if (x >= 2 * 18 && x < boardsize - 2 * 18)
            return engine::jumpsfrom(inner{letters}, x);
        return engine::jumpsfrom(*this, x);
    }
    unsigned steps(int x) const
    {
        if (x >= 18 && x < boardsize - 18)
            return engine::stepsfrom(inner{letters}, x);
        return engine::stepsfrom(*this, x);
    }

    struct inner {
        const char *letters;
        unsigned hop(int i) const { return letters[i] != 'c' && letters[i] != '0'; }
        unsigned land(int i) const { return letters[i] == 'c'; }
    };
};

// The caller's destination map as the set of letters reached: also the
// record of the jump search's landings, which never starts afresh.
struct bytemap {
    char *map;
    bool test(int i) const { return map[i] != 0; }
    void set(int i) { map[i] = 1; }
    void operator()(int i) { map[i] = 1; }
    bytemap &fresh() { return *this; }
};

// The moves of the piece on start as the rules let it move: under goal
// locking, the masks of its side (the side of its letter) at the board's
// unpadded indices.
// Goal locking of the pieces of every point, by goal point and padded
// cell, as engine::goallocks has it for the two-player sides.
struct pointlocktable {
    unsigned char step[starpoints][engine::paddedsize];
    unsigned char jump[starpoints][engine::paddedsize];
};

const pointlocktable &pointlocks()
{
    static const pointlocktable t = [] {
        pointlocktable t{};
        for (int g = 0; g < starpoints; ++g) {
            bool in[engine::paddedsize] = {};
            for (const int c : campof(g))
                in[engine::padded(c)] = true;
            for (int p = 0; p < engine::paddedsize; ++p) {
                t.step[g][p] = t.jump[g][p] = 63;
                if (!in[p])
                    continue;
                t.step[g][p] = t.jump[g][p] = 0;
                for (int k = 0; k < 6; ++k) {
                    const int s = p + offsets[k], j = p + 2 * offsets[k];
                    t.step[g][p] |= static_cast<unsigned char>((s >= 0 && s < engine::paddedsize && in[s]) << k);
                    t.jump[g][p] |= static_cast<unsigned char>((j >= 0 && j < engine::paddedsize && in[j]) << k);
                }
            }
        }
        return t;
    }();
    return t;
}

} // namespace

const unsigned char *engine::pointlocksteps(int goal)
{
    return pointlocks().step[goal];
}

const unsigned char *engine::pointlockjumps(int goal)
{
    return pointlocks().jump[goal];
}

namespace {

template <class use>
auto withrules(const char *board, int start, const gamerules &rules, use &&f)
{
    const boardview b{board};
    if (!rules.goallocking)
        return f(b);
    if (board[start] != 'o' && board[start] != 'r') {
        // The pieces of the other points of a game of more than two.
        const int point = pointofletter(board[start]);
        if (point < 0)
            return f(b);
        const int goal = goalpoint(point);
        return f(engine::goallocked<boardview>{b, engine::pointlocksteps(goal) + engine::margin,
                                               engine::pointlockjumps(goal) + engine::margin});
    }
    const int side = sideindex(board[start]);
    return f(engine::goallocked<boardview>{b, engine::goallocks.step[side] + engine::margin,
                                           engine::goallocks.jump[side] + engine::margin});
}

// The Tournament profile's move limit: the rating list's.
constexpr int tournamentplies = 240;

constexpr profileinfo profiles[] = {
    {ruleprofile::classic, "classic", CC_TRANSLATE_NOOP("rules", "Classic"), {}},
    {ruleprofile::tournament, "tournament", CC_TRANSLATE_NOOP("rules", "Tournament"),
     {.profile = ruleprofile::tournament,
      .goallocking = true,
      .antiblock = true,
      .draws = true,
      .maxplies = tournamentplies}},
};

} // namespace

std::span<const profileinfo> ruleprofiles()
{
    return profiles;
}

const profileinfo &profileof(ruleprofile profile)
{
    return *std::find_if(std::begin(profiles), std::end(profiles),
                         [profile](const profileinfo &p) { return p.profile == profile; });
}

gamerules rulesof(ruleprofile profile, int players)
{
    gamerules r = profileof(profile).rules;
    // The public multi-player profiles' limits. Under the classic rules too:
    // with more than two, players that wall each other in would otherwise
    // play on for ever, and the window has no other end for such a game.
    if (players > 2)
        r.maxplies = players == 3 ? 600 : players == 4 ? 700 : 900;
    return r;
}

std::optional<ruleprofile> parseprofile(std::string_view notation)
{
    for (const profileinfo &p : profiles)
        if (std::equal(notation.begin(), notation.end(), p.notation, p.notation + std::strlen(p.notation),
                       [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; }))
            return p.profile;
    return std::nullopt;
}

void findmoves(const char *board, int start, char *map)
{
    findmoves(board, start, map, gamerules{});
}

void findmoves(const char *board, int start, char *map, const gamerules &rules)
{
    std::memset(map, 0, boardsize);
    bytemap found{map};
    std::int16_t queue[engine::paddedsize];
    withrules(board, start, rules, [&](const auto &b) {
        engine::destinationsof(b, start, sideindex(board[start]), engine::allmoves, false, found, found, queue);
    });
}

std::vector<int> movepath(const char *board, piecemove m, const gamerules &rules)
{
    if (m.from < 0 || m.from >= boardsize || m.to < 0 || m.to >= boardsize ||
        (board[m.from] != 'o' && board[m.from] != 'r'))
        return {};
    return withrules(board, m.from, rules, [&](const auto &b) -> std::vector<int> {
        for (unsigned steps = b.steps(m.from); steps; steps &= steps - 1)
            if (m.from + offsets[__builtin_ctz(steps)] == m.to)
                return {m.from, m.to};
        // Breadth first from the start, each landing remembering the one it
        // was reached from: the first chain to reach m.to is a shortest.
        int from[boardsize];
        std::fill(std::begin(from), std::end(from), -1);
        int queue[boardsize];
        int head = 0, tail = 0;
        from[m.from] = m.from;
        queue[tail++] = m.from;
        while (head < tail && from[m.to] < 0) {
            const int x = queue[head++];
            for (unsigned jumps = b.jumps(x); jumps; jumps &= jumps - 1) {
                const int l = x + 2 * offsets[__builtin_ctz(jumps)];
                if (from[l] < 0) {
                    from[l] = x;
                    queue[tail++] = l;
                }
            }
        }
        if (from[m.to] < 0)
            return {};
        std::vector<int> path{m.to};
        while (path.back() != m.from)
            path.push_back(from[path.back()]);
        std::reverse(path.begin(), path.end());
        return path;
    });
}

void findjumps(const char *board, int from, char *map)
{
    bytemap found{map};
    std::int16_t queue[engine::paddedsize];
    engine::addjumps(boardview{board}, from, found, queue);
}

bool gameover(const char *board)
{
    return hasfilledgoal(board, 'o') || hasfilledgoal(board, 'r');
}

bool hasfilledgoal(const char *board, char side)
{
    return side == 'o' ? engine::campcount(board, topcamp, 'o') == 10
                       : engine::campcount(board, bottomcamp, 'r') == 10;
}

namespace {

const int (&goalof(char side))[10]
{
    return side == 'o' ? topcamp : bottomcamp;
}

} // namespace

bool hasblockedgoal(const char *board, char side)
{
    const int(&goal)[10] = goalof(side);
    const int mine = engine::campcount(board, goal, side), theirs = engine::campcount(board, goal, opponent(side));
    return mine + theirs == 10 && mine > 0 && theirs > 0;
}

bool hasfilledgoalof(const char *board, int point)
{
    const char letter = pointletter(point);
    for (const int i : campof(goalpoint(point)))
        if (board[i] != letter)
            return false;
    return true;
}

bool hasblockedgoalof(const char *board, int point)
{
    const char letter = pointletter(point);
    int mine = 0, theirs = 0;
    for (const int i : campof(goalpoint(point))) {
        mine += board[i] == letter;
        theirs += board[i] != letter && board[i] != 'c';
    }
    return mine + theirs == 10 && mine > 0 && theirs > 0;
}

bool cancomplete(const char *board, char side, const gamerules &rules)
{
    // Nine home and one hole left: the tenth piece has to reach that hole.
    const int(&goal)[10] = goalof(side);
    if (engine::campcount(board, goal, side) != 9)
        return false;
    const int hole = *std::find_if(std::begin(goal), std::end(goal), [&](int i) { return board[i] != side; });
    if (board[hole] != 'c')
        return false;
    char map[boardsize];
    for (int i = 0; i < boardsize; ++i) {
        if (board[i] != side || std::find(std::begin(goal), std::end(goal), i) != std::end(goal))
            continue;
        findmoves(board, i, map, rules);
        if (map[hole])
            return true;
    }
    return false;
}
