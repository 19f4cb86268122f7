#include "match.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>
#include <string>

#include "board.h"
#include "bounds.h"
#include "openings.h"
#include "rules.h"
#include "sides.h"

gameresult playgame(const playersettings (&players)[2], int maxmoves,
                    const std::vector<piecemove> &opening, std::mt19937 &gen,
                    const std::function<void(int)> &progress)
{
    const std::unique_ptr<player> made[2] = {makeplayer(players[0]), makeplayer(players[1])};
    player *const sides[2] = {made[0].get(), made[1].get()};
    const std::atomic<bool> never{false};
    return playgame(sides, maxmoves, opening, gen, never, progress);
}

gameresult playgame(player *const (&sides)[2], int maxmoves, const std::vector<piecemove> &opening,
                    std::mt19937 &gen, const std::atomic<bool> &stop, const std::function<void(int)> &progress)
{
    gameresult result;
    game g(gamerules{.maxplies = maxmoves});
    result.openingmoves = static_cast<int>(std::min<std::size_t>(opening.size(), maxmoves));
    playturns(
        g,
        [&](const game &g) -> std::optional<piecemove> {
            const int turn = g.plies();
            const int mover = g.currentplayer();
            sidestats &stats = result.side[mover];
            piecemove m;
            if (turn < result.openingmoves) {
                m = opening[turn];
            } else {
                const playersettings &s = sides[mover]->settings();
                const auto start = std::chrono::steady_clock::now();
                const choice chosen = sides[mover]->choose(g, limitsof(s, gamemillis), gen, stop);
                const auto elapsed = std::chrono::steady_clock::now() - start;
                if (chosen.stopped)
                    return std::nullopt;
                m = chosen.move;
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
    result.played = g.played();
    const outcome end = g.result();
    if (end.how == ending::filled) {
        result.winner = end.winner;
        result.end = gameend::won;
    }
    return result;
}

namespace {

// The random player's moves for the side to move, drawn from gen.
std::vector<piecemove> randommoves(game &g, std::mt19937 &gen)
{
    const std::unique_ptr<player> random = makeplayer({.heuristic = playerkind::random});
    const std::atomic<bool> never{false};
    const int first = g.plies();
    playturns(
        g, [&](const game &g) { return std::optional(random->choose(g, {}, gen, never).move); },
        [](const game &) {});
    return {g.played().begin() + first, g.played().end()};
}

} // namespace

std::vector<piecemove> randomopening(int plies, std::mt19937 &gen, char *board)
{
    game g(gamerules{.maxplies = plies});
    // A limit of 0 plies is no limit to a game: no opening, no random move.
    std::vector<piecemove> moves = plies > 0 ? randommoves(g, gen) : std::vector<piecemove>{};
    copyboard(g.board289(), board);
    return moves;
}

bool replay(const std::vector<piecemove> &moves, char *board)
{
    game g;
    auto next = moves.begin();
    bool good = true;
    playturns(
        g,
        [&](const game &g) -> std::optional<piecemove> {
            if (next == moves.end())
                return std::nullopt;
            good = g.legal(*next);
            return good ? std::optional(*next++) : std::nullopt;
        },
        [](const game &) {});
    copyboard(g.board289(), board);
    return good && next == moves.end();
}

double milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

std::mt19937 gamegenerator(std::uint32_t seed, int game)
{
    std::seed_seq seq{seed, static_cast<std::uint32_t>(game)};
    return std::mt19937(seq);
}

std::vector<piecemove> pairopening(const matchsetup &setup, int pair, int &index)
{
    // Apart from the games' own generators: the third number keeps the
    // pair's random moves from being any game's.
    std::seed_seq seq{setup.seed, static_cast<std::uint32_t>(pair), 1u};
    std::mt19937 gen(seq);
    if (setup.openingplies >= 0) {
        index = -1;
        char board[boardsize];
        return randomopening(setup.openingplies, gen, board);
    }
    const auto suite = openingsuite();
    const int size = static_cast<int>(suite.size());
    index = (pair - 1) % size;
    const suiteopening &o = suite[index];
    std::vector<piecemove> moves(std::begin(o.moves), std::end(o.moves));
    if (pair > size) {
        // The suite once more: players that choose their moves the same way
        // every time would replay the same games, which would only seem to
        // narrow the error bars. Two random moves, one a side, make it a
        // new opening much like the old.
        game g(gamerules{.maxplies = static_cast<int>(moves.size()) + 2});
        for (const piecemove &m : moves)
            g.play(m);
        for (const piecemove &m : randommoves(g, gen))
            moves.push_back(m);
    }
    return moves;
}

matchplayers::matchplayers(const matchsetup &setup)
    : players{makeplayer(setup.players[0]), makeplayer(setup.players[1])}
{
}

gameresult playmatchgame(const matchsetup &setup, int game, const std::function<void(int)> &progress)
{
    matchplayers players(setup);
    return playmatchgame(players, setup, game, progress);
}

gameresult playmatchgame(matchplayers &players, const matchsetup &setup, int game,
                         const std::function<void(int)> &progress)
{
    int index = -1;
    const std::vector<piecemove> opening = pairopening(setup, (game + 1) / 2, index);
    const bool swapped = game % 2 == 0;
    player *const sides[2] = {players.players[swapped ? 1 : 0].get(), players.players[swapped ? 0 : 1].get()};
    std::mt19937 gen = gamegenerator(setup.seed, game);
    gameresult g = playgame(sides, setup.maxmoves, opening, gen, players.stop, progress);
    g.number = game;
    g.opening = index;
    g.swapped = swapped;
    return g;
}

void matchtally::add(const gameresult &g)
{
    ++games;
    lastgame = std::max(lastgame, g.number);
    // Player 1's side is played by the first player unless swapped.
    const int first = g.swapped ? 1 : 0; // the side of the first player
    int firsthalfpoints = 1;             // unfinished: a draw
    if (g.winner < 0) {
        ++unfinished;
        for (playertally &p : player)
            ++p.unfinished;
    } else {
        ++sidewins[g.winner];
        const int winner = g.winner == first ? 0 : 1; // which player
        ++player[winner].wins;
        ++player[1 - winner].losses;
        player[winner].wonmoves += g.moves;
        firsthalfpoints = winner == 0 ? 2 : 0;
    }
    for (int side = 0; side < 2; ++side) {
        playertally &p = player[side == first ? 0 : 1];
        p.chosen += g.side[side].moves;
        p.nodes += g.side[side].nodes;
        // To the microsecond, as the records keep it.
        p.microseconds += std::chrono::round<std::chrono::microseconds>(g.side[side].time).count();
    }
    const int pair = (g.number + 1) / 2;
    const auto other = halfpairs.find(pair);
    if (other == halfpairs.end()) {
        halfpairs.emplace(pair, firsthalfpoints);
    } else {
        ++pairs[other->second + firsthalfpoints];
        halfpairs.erase(other);
    }
}

eloestimate firstplayerelo(const matchtally &t)
{
    long long complete = 0;
    for (long long n : t.pairs)
        complete += n;
    if (complete > 0)
        return pentanomialelo(t.pairs);
    const playertally &p = t.player[0];
    return elo(p.wins, p.losses, p.unfinished);
}

elodifference firstmoveelo(const matchtally &t)
{
    return elo(t.sidewins[0], t.sidewins[1], t.unfinished);
}

namespace {

using ojson = nlohmann::ordered_json;

// Figures to a thousandth, as the text shows them to a tenth.
double thousandths(double x)
{
    return std::round(x * 1000) / 1000;
}

// JSON has no infinity: an Elo figure beyond any number is null.
ojson finiteor(double x)
{
    return std::isfinite(x) ? ojson(thousandths(x)) : ojson(nullptr);
}

const char *endname(gameend e)
{
    return e == gameend::won ? "won" : "move limit";
}

ojson movesjson(std::vector<piecemove>::const_iterator begin, std::vector<piecemove>::const_iterator end)
{
    ojson list = ojson::array();
    for (auto m = begin; m != end; ++m)
        list.push_back(m->from < 0 ? ojson(nullptr) : ojson::array({m->from, m->to}));
    return list;
}

bool readmoves(const nlohmann::json &list, std::vector<piecemove> &moves)
{
    if (!list.is_array())
        return false;
    for (const auto &m : list) {
        if (m.is_null()) {
            moves.push_back({});
            continue;
        }
        if (!m.is_array() || m.size() != 2 || !m[0].is_number_integer() || !m[1].is_number_integer())
            return false;
        const int from = m[0].get<int>(), to = m[1].get<int>();
        if (from < 0 || from >= boardsize || to < 0 || to >= boardsize)
            return false;
        moves.push_back({from, to});
    }
    return true;
}

} // namespace

ojson gamerecord(const matchsetup &setup, const gameresult &g, bool withmoves)
{
    const std::string names[2] = {playername(setup.players[0]), playername(setup.players[1])};
    ojson sides = ojson::array();
    for (const sidestats &s : g.side)
        sides.push_back({{"moves", s.moves},
                         {"passes", s.passes},
                         {"nodes", s.nodes},
                         {"ms", thousandths(milliseconds(s.time))}});
    ojson r = {{"game", g.number},
               {"players", {names[0], names[1]}},
               {"max_moves", setup.maxmoves},
               {"openings", setup.openingplies < 0 ? ojson("suite") : ojson(setup.openingplies)},
               {"seed", setup.seed},
               {"opening", g.opening < 0 ? ojson(nullptr) : ojson(g.opening + 1)},
               {"p1", names[g.swapped ? 1 : 0]},
               {"p2", names[g.swapped ? 0 : 1]},
               {"winner", g.winner < 0 ? ojson(nullptr) : ojson(playernumber(g.winner))},
               {"result", g.winner < 0 ? "1/2-1/2" : g.winner == 0 ? "1-0" : "0-1"},
               {"end", endname(g.end)},
               {"moves", g.moves}};
    if (withmoves) {
        const auto split = g.played.begin() + g.openingmoves;
        r["opening_moves"] = movesjson(g.played.begin(), split);
        r["played"] = movesjson(split, g.played.end());
    }
    r["sides"] = sides;
    if (g.overflows)
        r["movegen_overflows"] = g.overflows;
    return r;
}

std::string readrecord(const nlohmann::json &r, matchsetup &setup, gameresult &g)
{
    // The member being read, to name it when its value is of the wrong type.
    const char *key = "";
    const auto at = [&](const nlohmann::json &object, const char *name) -> const nlohmann::json & {
        key = name;
        return object.at(name);
    };
    try {
        const auto names = at(r, "players").get<std::vector<std::string>>();
        if (names.size() != 2)
            return "\"players\" must name two players";
        for (int k = 0; k < 2; ++k) {
            std::string error;
            const auto p = parseplayer(names[k], error);
            if (!p)
                return error;
            setup.players[k] = *p;
        }
        setup.maxmoves = at(r, "max_moves").get<int>();
        const auto &openings = at(r, "openings");
        setup.openingplies = openings == "suite" ? -1 : openings.get<int>();
        setup.seed = at(r, "seed").get<std::uint32_t>();

        g = gameresult();
        g.number = at(r, "game").get<int>();
        if (g.number < 1)
            return "\"game\" must be 1 or more";
        g.swapped = g.number % 2 == 0;
        const auto &opening = at(r, "opening");
        g.opening = opening.is_null() ? -1 : opening.get<int>() - 1;
        const auto &winner = at(r, "winner");
        g.winner = winner.is_null() ? -1 : winner.get<int>() - 1;
        if (g.winner < -1 || g.winner > 1)
            return "\"winner\" must be 1, 2 or null";
        const std::string end = at(r, "end").get<std::string>();
        if (end != endname(gameend::won) && end != endname(gameend::movelimit))
            return "unknown \"end\" '" + end + "'";
        g.end = end == endname(gameend::won) ? gameend::won : gameend::movelimit;
        if ((g.end == gameend::won) != (g.winner >= 0))
            return "\"end\" and \"winner\" disagree";
        g.moves = at(r, "moves").get<int>();
        if (r.contains("opening_moves")) {
            if (!readmoves(at(r, "opening_moves"), g.played))
                return "\"opening_moves\" must be a list of [from, to] cells or null";
            g.openingmoves = static_cast<int>(g.played.size());
            if (!readmoves(at(r, "played"), g.played))
                return "\"played\" must be a list of [from, to] cells or null";
        }
        const auto &sides = at(r, "sides");
        if (!sides.is_array() || sides.size() != 2)
            return "\"sides\" must hold two sides";
        for (int k = 0; k < 2; ++k) {
            sidestats &s = g.side[k];
            s.moves = at(sides[k], "moves").get<int>();
            s.passes = at(sides[k], "passes").get<int>();
            s.nodes = at(sides[k], "nodes").get<long long>();
            s.time = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::microseconds(std::llround(at(sides[k], "ms").get<double>() * 1000)));
        }
        g.overflows = r.value("movegen_overflows", nodecount{0});
    } catch (const nlohmann::json::exception &e) {
        // The library names a missing key itself; a value of the wrong type
        // is named here.
        std::string what = e.what();
        const auto bracket = what.find("] ");
        if (bracket != std::string::npos)
            what.erase(0, bracket + 2);
        return what.starts_with("key") ? what : "\"" + std::string(key) + "\": " + what;
    }
    return {};
}

std::string checkgame(const matchsetup &setup, const gameresult &g)
{
    if (static_cast<int>(g.played.size()) != g.moves)
        return "\"moves\" is " + std::to_string(g.moves) + " but the record holds " +
               std::to_string(g.played.size()) + " turns";
    game played(gamerules{.maxplies = setup.maxmoves});
    for (std::size_t turn = 0; turn < g.played.size(); ++turn) {
        if (played.result().over())
            return "turn " + std::to_string(turn + 1) + " comes after the end of the game";
        if (!played.legal(g.played[turn]))
            return "turn " + std::to_string(turn + 1) + " is not a move of Player " +
                   std::to_string(playernumber(played.currentplayer()));
        played.play(g.played[turn]);
    }
    const outcome end = played.result();
    if (g.winner >= 0) {
        if (end.how != ending::filled || end.winner != g.winner)
            return "Player " + std::to_string(playernumber(g.winner)) + " has not won this game";
    } else if (end.how != ending::movelimit) {
        return "the game ends before the move limit, yet has no winner";
    }
    return {};
}

ojson summaryjson(const matchsetup &setup, const matchtally &t, const sprtsetup *test)
{
    ojson players = ojson::array();
    for (int k = 0; k < 2; ++k) {
        const playertally &p = t.player[k];
        players.push_back(
            {{"player", playername(setup.players[k])},
             {"wins", p.wins},
             {"losses", p.losses},
             {"unfinished", p.unfinished},
             {"mean_moves_to_win", p.wins ? ojson(thousandths(double(p.wonmoves) / p.wins)) : ojson(nullptr)},
             {"nodes_per_move", p.chosen ? thousandths(double(p.nodes) / p.chosen) : 0.0},
             {"ms_per_move", p.chosen ? thousandths(p.microseconds / 1000.0 / p.chosen) : 0.0}});
    }
    const eloestimate e = firstplayerelo(t);
    const elodifference f = firstmoveelo(t);
    long long complete = 0;
    for (long long n : t.pairs)
        complete += n;
    ojson summary = {
        {"games", t.games},
        {"players", players},
        {"first_player",
         {{"player", playername(setup.players[0])},
          {"score", std::isfinite(e.score) ? ojson(std::round(e.score * 10000) / 10000) : ojson(nullptr)},
          {"elo", finiteor(e.difference)},
          {"elo_margin95", finiteor(e.margin)},
          {"pairs", complete},
          {"pentanomial", t.pairs}}},
        {"first_move",
         {{"wins", f.wins},
          {"losses", f.losses},
          {"unfinished", f.draws},
          {"score", std::isfinite(f.score) ? ojson(std::round(f.score * 10000) / 10000) : ojson(nullptr)},
          {"elo", finiteor(f.difference)},
          {"elo_margin95", finiteor(f.margin)}}},
    };
    if (test) {
        const sprtstate s = sprt(*test, t.pairs);
        summary["sprt"] = {{"elo0", test->elo0},
                           {"elo1", test->elo1},
                           {"alpha", test->alpha},
                           {"beta", test->beta},
                           {"llr", thousandths(s.llr)},
                           {"lower", thousandths(s.lower)},
                           {"upper", thousandths(s.upper)},
                           {"decision", s.decision == sprtdecision::h1   ? ojson("H1")
                                        : s.decision == sprtdecision::h0 ? ojson("H0")
                                                                         : ojson(nullptr)}};
    }
    return summary;
}

std::vector<judgedopening> makeopenings(int count, int plies, std::uint32_t seed,
                                        const std::vector<playersettings> &judges, int maxmoves,
                                        int maxcandidates, const std::function<void(int, int)> &progress)
{
    std::vector<judgedopening> kept;
    std::set<std::string> positions;
    for (int tried = 1; tried <= maxcandidates && static_cast<int>(kept.size()) < count; ++tried) {
        std::mt19937 gen = gamegenerator(seed, tried);
        judgedopening o;
        char board[boardsize];
        o.moves = randomopening(plies, gen, board);
        const std::string position(board, boardsize);
        if (static_cast<int>(o.moves.size()) == plies && !gameover(board) && !positions.contains(position)) {
            for (const playersettings &judge : judges) {
                const playersettings both[2] = {judge, judge};
                const gameresult g = playgame(both, maxmoves, o.moves, gen);
                (g.winner == 0 ? o.firstwins : g.winner == 1 ? o.secondwins : o.unfinished)++;
            }
            const double n = static_cast<double>(judges.size());
            const double score = (o.firstwins + 0.5 * o.unfinished) / n;
            if (score * 3 >= 1 && score * 3 <= 2) {
                positions.insert(position);
                kept.push_back(std::move(o));
            }
        }
        if (progress)
            progress(tried, static_cast<int>(kept.size()));
    }
    return kept;
}
