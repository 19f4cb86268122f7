/*
 * Folds each finished game into a matchtally: per-player wins, losses and move, node and time
 * totals, wins by side, counts by ending, and a pentanomial of game pairs. The first game of a
 * pair waits in halfpairs until its partner arrives, in either order. results gives one player's
 * view of the tally, which ~ turns to the opponent's side and += sums over opponents. elo() uses
 * the pair counts once a pair is complete, and elotext formats an estimate with its margin.
 */
#include "matchtally.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

eloestimate results::elo() const
{
    // The game-by-game estimate counts unfinished games as draws.
    if (completepairs() > 0)
        return pentanomialelo(pairs);
    return ::elo(wins, losses, unfinished);
}

results &results::operator+=(const results &other)
{
    wins += other.wins;
    losses += other.losses;
    unfinished += other.unfinished;
    // Both sides index pairs by half points, so the slots are summed one by one.
    for (std::size_t k = 0; k < pairs.size(); ++k)
        pairs[k] += other.pairs[k];
    return *this;
}

results results::operator~() const
{
    results r = *this;
    std::swap(r.wins, r.losses);
    // Slot k, where this player took k half points, becomes the slot counted from the other end,
    // so a pair it swept lands where the opponent took nothing.
    std::reverse(r.pairs.begin(), r.pairs.end());
    return r;
}

void matchtally::add(const gameresult &g)
{
    ++games;
    ++ends[static_cast<int>(g.end)];
    // Player 1's side is played by the first player unless swapped.
    const int first = g.swapped ? 1 : 0; // the side of the first player
    int firsthalfpoints = 1;             // unfinished: a draw
    if (g.winner < 0) {
        ++unfinished;
        for (playertally &p : player)
            ++p.unfinished;
    } else {
        ++sidewins[g.winner];
        // Maps the winning side to a player: in a swapped game (first = 1) a win by side 1 is
        // player 0's.
        const int winner = g.winner == first ? 0 : 1; // which player
        ++player[winner].wins;
        ++player[1 - winner].losses;
        player[winner].wonmoves += g.moves;
        // Half points for the first player: 2 for a win, 0 for a loss, and 1 as set above when no
        // one won.
        firsthalfpoints = winner == 0 ? 2 : 0;
    }
    for (int side = 0; side < 2; ++side) {
        playertally &p = player[side == first ? 0 : 1];
        p.chosen += g.side[side].moves;
        p.nodes += g.side[side].nodes;
        // To the microsecond, as the records keep it.
        p.microseconds += std::chrono::round<std::chrono::microseconds>(g.side[side].time).count();
    }
    // Games 1 and 2 form pair 1, games 3 and 4 pair 2, whatever order they finish in.
    const int pair = (g.number + 1) / 2;
    const auto other = halfpairs.find(pair);
    if (other == halfpairs.end()) {
        halfpairs.emplace(pair, firsthalfpoints);
    } else {
        // The pair's slot is the sum of both games' half points, 0 to 4; a win then an unfinished
        // game gives 2 + 1 = 3. Erasing leaves halfpairs holding only open pairs.
        ++pairs[other->second + firsthalfpoints];
        halfpairs.erase(other);
    }
}

results matchtally::of(int which) const
{
    const playertally &first = player[0];
    // Only player 0's counts are read; player 1's view is built by flipping them.
    const results r{.wins = first.wins, .losses = first.losses, .unfinished = first.unfinished, .pairs = pairs};
    return which == 0 ? r : ~r;
}

eloestimate firstplayerelo(const matchtally &t)
{
    return t.of(0).elo();
}

elodifference firstmoveelo(const matchtally &t)
{
    return elo(t.sidewins[0], t.sidewins[1], t.unfinished);
}

std::string elotext(const eloestimate &e, int decimals, const char *between)
{
    const auto number = [&](double x, bool sign) -> std::string {
        // NaN shows as "-". Only the difference carries a sign, so a margin shows as "inf".
        if (std::isnan(x))
            return "-";
        if (std::isinf(x))
            return x > 0 ? (sign ? "+inf" : "inf") : "-inf";
        char text[32];
        std::snprintf(text, sizeof text, sign ? "%+.*f" : "%.*f", decimals, x);
        return text;
    };
    return number(e.difference, true) + between + number(e.margin, false);
}
