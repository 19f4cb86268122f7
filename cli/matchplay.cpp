#include "match.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>
#include <string>

#include <CLI/TypeTools.hpp>

#include "board.h"
#include "bounds.h"
#include "expert.h"
#include "openings.h"
#include "rules.h"
#include "search.h"
#include "sides.h"

namespace {

struct optionword {
    std::string_view on, off;
    bool playersettings::*flag;
};

const optionword optionwords[] = {
    {"opt", "noopt", &playersettings::optmovegen},
    {"sort", "nosort", &playersettings::sortmoves},
    {"best", "nobest", &playersettings::bestmovefirst},
};

const char playerform[] = "expected H1..H6, optionally :PLIES and ,noopt ,nosort ,nobest";

// The Expert's own words, "name=N": its limits per move, and the weights
// of its evaluation, for matches that tune them.
struct expertword {
    std::string_view name;
    long long least, most;
    long long (*get)(const playersettings &);
    void (*set)(playersettings &, long long);
};
template <auto member>
constexpr expertword limitword(std::string_view name, long long least, long long most)
{
    return {name, least, most, [](const playersettings &p) -> long long { return p.*member; },
            [](playersettings &p, long long v) { p.*member = static_cast<std::remove_reference_t<decltype(p.*member)>>(v); }};
}
template <int evalweights::*weight>
constexpr expertword weightword(std::string_view name)
{
    return {name, 0, 1000, [](const playersettings &p) -> long long { return p.weights.*weight; },
            [](playersettings &p, long long v) { p.weights.*weight = static_cast<int>(v); }};
}
const expertword expertwords[] = {
    limitword<&playersettings::millis>("ms", 1, 3600000),
    limitword<&playersettings::nodes>("nodes", 1, 1000000000000),
    weightword<&evalweights::distance>("distance"),
    weightword<&evalweights::home>("home"),
    weightword<&evalweights::lag>("lag"),
    weightword<&evalweights::walled>("walled"),
};

} // namespace

std::string decimal(std::string &text)
{
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    if (text.size() == sign || text.find_first_not_of("0123456789", sign) != std::string::npos)
        return "'" + text + "' is not a decimal number";
    const std::size_t digit = std::min(text.find_first_not_of('0', sign), text.size() - 1);
    text.erase(sign, digit - sign);
    return {};
}

std::optional<playersettings> parseplayer(std::string_view text, std::string &error)
{
    const auto fail = [&](std::string_view why) {
        error = "bad player '";
        error += text;
        error += "': ";
        error += why;
        return std::nullopt;
    };
    playersettings p;
    const auto comma = text.find(',');
    std::string_view head = text.substr(0, comma);
    std::string_view rest = comma == std::string_view::npos ? "" : text.substr(comma);

    if (head.size() < 2 || (head[0] != 'H' && head[0] != 'h') || head[1] < '1' || head[1] > '6')
        return fail(playerform);
    p.heuristic = head[1] - '1';
    head.remove_prefix(2);
    if (!head.empty()) {
        if (head[0] != ':' || head.size() == 1)
            return fail(playerform);
        head.remove_prefix(1);
        // The number as the tool reads numbers; no sign, so that "H4:-3"
        // does not pass as part of the notation.
        int plies = 0;
        std::string digits(head);
        if (head[0] == '-' || !decimal(digits).empty() || !CLI::detail::lexical_cast(digits, plies) ||
            plies < 1 || plies > maxplies)
            return fail("plies must be a whole number from 1 to " + std::to_string(maxplies));
        p.plies = plies;
    }

    while (!rest.empty()) {
        rest.remove_prefix(1); // the comma
        const auto next = rest.find(',');
        const std::string_view word = rest.substr(0, next);
        rest = next == std::string_view::npos ? "" : rest.substr(next);
        const auto equals = word.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view name = word.substr(0, equals);
            const auto l = std::find_if(std::begin(expertwords), std::end(expertwords),
                                        [&](const expertword &l) { return name == l.name; });
            if (l == std::end(expertwords) || p.heuristic != 5)
                return fail("only H6 takes ms=N, nodes=N or an evaluation weight");
            long long value = 0;
            std::string digits(word.substr(equals + 1));
            if (digits.empty() || digits[0] == '-' || !decimal(digits).empty() ||
                !CLI::detail::lexical_cast(digits, value) || value < l->least || value > l->most)
                return fail(std::string(name) + " must be a whole number from " + std::to_string(l->least) +
                            " to " + std::to_string(l->most));
            l->set(p, value);
            continue;
        }
        const auto w = std::find_if(std::begin(optionwords), std::end(optionwords),
                                    [&](const optionword &w) { return word == w.on || word == w.off; });
        if (w == std::end(optionwords)) {
            std::string why = "unknown option '";
            why += word;
            why += "' (options are noopt, nosort, nobest; for H6 also ms=N, nodes=N and the weights)";
            return fail(why);
        }
        p.*w->flag = word == w->on;
    }
    return p;
}

std::string playername(const playersettings &p)
{
    std::string name = "H";
    name += std::to_string(p.heuristic + 1);
    if (p.heuristic == 0)
        return name;
    name += ':';
    name += std::to_string(p.plies);
    for (const optionword &w : optionwords) {
        if (!(p.*w.flag)) {
            name += ',';
            name += w.off;
        }
    }
    // An Expert's word only where it differs from the game's own setting.
    for (const expertword &w : expertwords)
        if (w.get(p) != w.get(playersettings{}))
            name += "," + std::string(w.name) + "=" + std::to_string(w.get(p));
    return name;
}

namespace {

// Applies the move of side to board: true when it is one the side can make
// (a pass only when the side has none).
bool legalturn(char *board, int side, piecemove m)
{
    const char letter = sideletter(side);
    if (m.from < 0 && m.to < 0) {
        char map[boardsize];
        for (int i = 0; i < boardsize; ++i) {
            if (board[i] != letter)
                continue;
            findmoves(board, i, map);
            for (int j = 0; j < boardsize; ++j)
                if (map[j])
                    return false;
        }
        return true;
    }
    if (m.from < 0 || m.from >= boardsize || m.to < 0 || m.to >= boardsize || board[m.from] != letter)
        return false;
    char map[boardsize];
    findmoves(board, m.from, map);
    if (!map[m.to])
        return false;
    applymove(board, m);
    return true;
}

} // namespace

gameresult playgame(const playersettings (&players)[2], int maxmoves,
                    const std::vector<piecemove> &opening, std::mt19937 &gen,
                    const std::function<void(int)> &progress)
{
    searcher search;
    return playgame(search, players, maxmoves, opening, gen, progress);
}

gameresult playgame(searcher &search, const playersettings (&players)[2], int maxmoves,
                    const std::vector<piecemove> &opening, std::mt19937 &gen,
                    const std::function<void(int)> &progress)
{
    gameresult game;
    char board[boardsize];
    initboard(board);
    game.openingmoves = static_cast<int>(std::min<std::size_t>(opening.size(), maxmoves));
    // Every position the game has been through, with the side to move.
    std::vector<std::uint64_t> keys;
    for (int turn = 0; turn < maxmoves; ++turn) {
        const int mover = turn % 2;
        const char side = sideletter(mover);
        keys.push_back(expert::keyof(board, mover));
        sidestats &stats = game.side[mover];
        piecemove m;
        bool found;
        if (turn < game.openingmoves) {
            m = opening[turn];
            found = m.from >= 0;
        } else {
            const auto start = std::chrono::steady_clock::now();
            const searchresult chosen = search.choosemove(board, side, players[mover], gen, keys);
            const auto elapsed = std::chrono::steady_clock::now() - start;
            if (chosen.stopped)
                break;
            m = chosen.move;
            found = m.from >= 0;
            game.overflows += chosen.overflows;
            if (found) {
                ++stats.moves;
                stats.nodes += chosen.nodes;
                stats.time += elapsed;
            }
        }
        game.moves = turn + 1;
        if (!found) {
            ++stats.passes;
            game.played.push_back({});
        } else {
            game.played.push_back(m);
            applymove(board, m);
        }
        if (progress)
            progress(game.moves);
        if (found && gameover(board)) {
            game.winner = mover;
            game.end = gameend::won;
            break;
        }
    }
    return game;
}

std::vector<piecemove> randomopening(int plies, std::mt19937 &gen, char *board)
{
    std::vector<piecemove> moves;
    searcher search;
    initboard(board);
    for (int turn = 0; turn < plies; ++turn) {
        const piecemove m = search.choosemove(board, sideletter(turn % 2), {.heuristic = 0}, gen).move;
        if (m.from >= 0)
            applymove(board, m);
        moves.push_back(m);
        if (m.from >= 0 && gameover(board))
            break;
    }
    return moves;
}

bool replay(const std::vector<piecemove> &moves, char *board)
{
    initboard(board);
    for (std::size_t turn = 0; turn < moves.size(); ++turn) {
        if (gameover(board) || !legalturn(board, static_cast<int>(turn % 2), moves[turn]))
            return false;
    }
    return true;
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
        char board[boardsize];
        initboard(board);
        for (const piecemove &m : moves)
            applymove(board, m);
        searcher search;
        const playersettings randomplayer{.heuristic = 0};
        for (int turn = 0; turn < 2 && !gameover(board); ++turn) {
            // A side without a move passes: {-1, -1}.
            const piecemove m = search.choosemove(board, sideletter(turn), randomplayer, gen).move;
            if (m.from >= 0)
                applymove(board, m);
            moves.push_back(m);
        }
    }
    return moves;
}

gameresult playmatchgame(const matchsetup &setup, int game, const std::function<void(int)> &progress)
{
    searcher search;
    return playmatchgame(search, setup, game, progress);
}

gameresult playmatchgame(searcher &search, const matchsetup &setup, int game,
                         const std::function<void(int)> &progress)
{
    int index = -1;
    const std::vector<piecemove> opening = pairopening(setup, (game + 1) / 2, index);
    const bool swapped = game % 2 == 0;
    const playersettings sides[2] = {setup.players[swapped ? 1 : 0], setup.players[swapped ? 0 : 1]};
    std::mt19937 gen = gamegenerator(setup.seed, game);
    gameresult g = playgame(search, sides, setup.maxmoves, opening, gen, progress);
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
    char board[boardsize];
    initboard(board);
    for (std::size_t turn = 0; turn < g.played.size(); ++turn) {
        if (gameover(board))
            return "turn " + std::to_string(turn + 1) + " comes after the end of the game";
        if (!legalturn(board, static_cast<int>(turn % 2), g.played[turn]))
            return "turn " + std::to_string(turn + 1) + " is not a move of Player " +
                   std::to_string(playernumber(static_cast<int>(turn % 2)));
    }
    if (g.winner >= 0) {
        if (g.moves == 0 || (g.moves - 1) % 2 != g.winner || !hasfilledgoal(board, sideletter(g.winner)))
            return "Player " + std::to_string(playernumber(g.winner)) + " has not won this game";
    } else if (gameover(board) || g.moves != setup.maxmoves) {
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
