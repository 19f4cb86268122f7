#include "matchplay.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "bounds.h"
#include "ccpreferee.h"
#include "openings.h"

namespace {

// One game as playgame says, with players made before it.
gameresult playgame(player *const (&sides)[2], const gamerules &rules, const std::vector<piecemove> &opening,
                    std::mt19937 &gen, const std::atomic<bool> &stop, const std::function<void(int)> &progress)
{
    gameresult result;
    game g(rules);
    playturns(
        g,
        [&](const game &g) -> std::optional<piecemove> {
            const int turn = g.plies();
            const int mover = g.currentplayer();
            sidestats &stats = result.side[mover];
            piecemove m;
            if (turn < static_cast<int>(opening.size())) {
                m = opening[turn];
            } else {
                const playersettings &s = sides[mover]->settings();
                const auto start = std::chrono::steady_clock::now();
                const choice chosen = sides[mover]->choose(g, limitsof(s, gamemillis), gen, stop);
                const auto elapsed = std::chrono::steady_clock::now() - start;
                if (chosen.stopped)
                    return std::nullopt;
                if (!chosen.fault.empty()) {
                    result.forfeit = chosen.fault;
                    return std::nullopt;
                }
                m = playable(g, chosen);
                result.overflows += chosen.overflows;
                if (m.from >= 0) {
                    ++stats.moves;
                    stats.nodes += chosen.nodes;
                    stats.time += elapsed;
                }
            }
            if (m.from < 0)
                ++stats.passes;
            return m;
        },
        [&](const game &g) {
            if (progress)
                progress(g.plies());
        });
    result.moves = g.plies();
    result.openingmoves = std::min(static_cast<int>(opening.size()), result.moves);
    result.played = g.played();
    if (!result.forfeit.empty()) {
        result.winner = otherside(g.currentplayer());
        result.end = gameend::forfeit;
        return result;
    }
    const outcome end = g.result();
    result.winner = end.winner;
    result.end = endof(end.how);
    return result;
}

// Plays plies random moves on g, drawn from gen; fewer when the game ends
// on the way.
void playrandom(game &g, int plies, std::mt19937 &gen)
{
    const std::unique_ptr<player> random = makeplayer({.heuristic = playerkind::random});
    const std::atomic<bool> never{false};
    const int last = g.plies() + plies;
    playturns(
        g,
        [&](const game &g) -> std::optional<piecemove> {
            if (g.plies() >= last)
                return std::nullopt;
            return random->choose(g, {}, gen, never).move;
        },
        [](const game &) {});
}

// The opening of game pair pair (from 1), with its index in the suite (-1
// for a random one).
std::vector<piecemove> pairopening(const matchsetup &setup, int pair, int &index)
{
    // Apart from the games' own generators: the third number keeps the
    // pair's random moves from being any game's.
    std::seed_seq seq{setup.seed, static_cast<std::uint32_t>(pair), 1u};
    std::mt19937 gen(seq);
    if (setup.openingplies >= 0) {
        index = -1;
        return randomopening(setup.rules(), setup.openingplies, gen).played();
    }
    const auto suite = openingsuite();
    const int size = static_cast<int>(suite.size());
    index = (pair - 1) % size;
    const suiteopening &o = suite[index];
    if (pair <= size)
        return {std::begin(o.moves), std::end(o.moves)};
    // The suite once more: players that choose their moves the same way
    // every time would replay the same games, which would only seem to
    // narrow the error bars. Two random moves, one a side, make it a new
    // opening much like the old.
    game g(setup.rules());
    for (const piecemove &m : o.moves)
        g.play(m);
    playrandom(g, 2, gen);
    return g.played();
}

} // namespace

gameend endof(ending how)
{
    switch (how) {
    case ending::filled:
        return gameend::won;
    case ending::antiblock:
        return gameend::antiblock;
    case ending::equalturns:
        return gameend::equalturns;
    case ending::repetition:
        return gameend::repetition;
    case ending::nomoves:
        return gameend::nomoves;
    case ending::movelimit:
    case ending::none: // stopped: a result of no use
        break;
    }
    return gameend::movelimit;
}

double milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

gamerules matchsetup::rules() const
{
    gamerules r = rulesof(profile);
    r.maxplies = maxmoves;
    return r;
}

std::string matchsetup::name(int k) const
{
    return engines[k].empty() ? playername(players[k]) : std::string(engineprefix) + engines[k];
}

std::string setplayer(matchsetup &setup, int k, const std::string &name)
{
    if (name.starts_with(engineprefix)) {
        const std::string command = name.substr(std::string_view(engineprefix).size());
        if (command.find_first_not_of(" \t") == std::string::npos)
            return "'" + name + "': the engine's command is missing";
        setup.engines[k] = command;
        // An engine searches within its opponent's limits, or within the
        // game's time when that is an engine too.
        setup.players[k] = {.heuristic = playerkind::expert, .plies = 0};
        return {};
    }
    std::string error;
    const std::optional<playersettings> p = parseplayer(name, error);
    if (!p)
        return error;
    setup.engines[k].clear();
    setup.players[k] = *p;
    return {};
}

bool matchsetup::samematch(const matchsetup &other) const
{
    return players[0] == other.players[0] && players[1] == other.players[1] && engines[0] == other.engines[0] &&
           engines[1] == other.engines[1] && profile == other.profile && maxmoves == other.maxmoves &&
           openingplies == other.openingplies && seed == other.seed;
}

std::mt19937 gamegenerator(std::uint32_t seed, int game)
{
    std::seed_seq seq{seed, static_cast<std::uint32_t>(game)};
    return std::mt19937(seq);
}

game randomopening(const gamerules &rules, int plies, std::mt19937 &gen)
{
    game g(rules);
    playrandom(g, plies, gen);
    return g;
}

gameresult playgame(const playersettings (&players)[2], const gamerules &rules,
                    const std::vector<piecemove> &opening, std::mt19937 &gen)
{
    const std::unique_ptr<player> made[2] = {makeplayer(players[0]), makeplayer(players[1])};
    player *const sides[2] = {made[0].get(), made[1].get()};
    const std::atomic<bool> never{false};
    return playgame(sides, rules, opening, gen, never, {});
}

matchplayers::matchplayers(const matchsetup &setup)
{
    for (int k = 0; k < 2; ++k) {
        if (setup.engines[k].empty()) {
            players[k] = makeplayer(setup.players[k]);
        } else {
            // Within the limits of the player it meets, as that one plays.
            const int other = setup.engines[1 - k].empty() ? 1 - k : k;
            players[k] = makeengineplayer(setup.engines[k], setup.players[other]);
        }
    }
}

gameresult playmatchgame(matchplayers &players, const matchsetup &setup, int game,
                         const std::function<void(int)> &progress)
{
    int index = -1;
    const std::vector<piecemove> opening = pairopening(setup, (game + 1) / 2, index);
    const bool swapped = game % 2 == 0;
    player *const sides[2] = {players.players[swapped ? 1 : 0].get(), players.players[swapped ? 0 : 1].get()};
    std::mt19937 gen = gamegenerator(setup.seed, game);
    gameresult g = playgame(sides, setup.rules(), opening, gen, players.stop, progress);
    g.number = game;
    g.opening = index;
    g.swapped = swapped;
    return g;
}
