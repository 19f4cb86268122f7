#include "match.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include <CLI/TypeTools.hpp>

#include "board.h"
#include "bounds.h"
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

const char playerform[] = "expected H1..H5, optionally :PLIES and ,noopt ,nosort ,nobest";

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

    if (head.size() < 2 || (head[0] != 'H' && head[0] != 'h') || head[1] < '1' || head[1] > '5')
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
        const auto w = std::find_if(std::begin(optionwords), std::end(optionwords),
                                    [&](const optionword &w) { return word == w.on || word == w.off; });
        if (w == std::end(optionwords)) {
            std::string why = "unknown option '";
            why += word;
            why += "' (options are noopt, nosort, nobest)";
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
    return name;
}

gameresult playgame(const playersettings (&players)[2], int maxmoves, int openingplies,
                    std::mt19937 &gen, const std::function<void(int)> &progress)
{
    searcher search;
    return playgame(search, players, maxmoves, openingplies, gen, progress);
}

gameresult playgame(searcher &search, const playersettings (&players)[2], int maxmoves,
                    int openingplies, std::mt19937 &gen, const std::function<void(int)> &progress)
{
    gameresult game;
    char board[boardsize];
    initialboard(board);
    const playersettings randomplayer{.heuristic = 0};
    for (int turn = 0; turn < maxmoves; ++turn) {
        const int mover = turn % 2;
        const char side = sideletter(mover);
        const bool opening = turn < openingplies;

        const auto start = std::chrono::steady_clock::now();
        const searchresult chosen = search.choosemove(board, side, opening ? randomplayer : players[mover], gen);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (chosen.stopped)
            break;
        const bool found = chosen.move.from >= 0;

        game.moves = turn + 1;
        game.overflows += chosen.overflows;
        sidestats &stats = game.side[mover];
        if (!found) {
            ++stats.passes;
        } else {
            if (!opening) {
                ++stats.moves;
                stats.nodes += chosen.nodes;
                stats.time += elapsed;
            }
            game.played.push_back(chosen.move);
            applymove(board, chosen.move);
        }
        if (progress)
            progress(game.moves);
        if (found && gameover(board)) {
            game.winner = mover;
            break;
        }
    }
    return game;
}

playersummary summarize(const std::vector<gameresult> &games, int side)
{
    playersummary s;
    long long wonmoves = 0, chosen = 0, searched = 0;
    std::chrono::steady_clock::duration spent{};
    for (const gameresult &g : games) {
        if (g.winner == side) {
            ++s.wins;
            wonmoves += g.moves;
        } else if (g.winner < 0) {
            ++s.unfinished;
        }
        chosen += g.side[side].moves;
        searched += g.side[side].nodes;
        spent += g.side[side].time;
    }
    if (s.wins > 0)
        s.meanmovestowin = static_cast<double>(wonmoves) / s.wins;
    if (chosen > 0) {
        s.meannodespermove = static_cast<double>(searched) / chosen;
        s.meanmspermove = milliseconds(spent) / chosen;
    }
    return s;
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

elodifference elo(int wins, int losses, int draws)
{
    elodifference e;
    e.wins = wins;
    e.losses = losses;
    e.draws = draws;
    const int n = wins + losses + draws;
    if (n == 0) {
        e.score = e.difference = e.margin = std::numeric_limits<double>::quiet_NaN();
        return e;
    }
    const double s = (wins + 0.5 * draws) / n;
    e.score = s;
    // Elo of a score: the inverse of the logistic expected score.
    const auto difference = [](double p) {
        if (p <= 0)
            return -std::numeric_limits<double>::infinity();
        if (p >= 1)
            return std::numeric_limits<double>::infinity();
        return 400 * std::log10(p / (1 - p));
    };
    e.difference = difference(s);
    // Normal approximation of the mean score from the games' own spread.
    const double variance =
        (wins * (1 - s) * (1 - s) + losses * s * s + draws * (0.5 - s) * (0.5 - s)) / n;
    const double halfwidth = 1.959963984540054 * std::sqrt(variance / n);
    e.margin = s - halfwidth <= 0 || s + halfwidth >= 1
                   ? std::numeric_limits<double>::infinity()
                   : (difference(s + halfwidth) - difference(s - halfwidth)) / 2;
    return e;
}

elodifference player1elo(const std::vector<gameresult> &games)
{
    int wins = 0, losses = 0, draws = 0;
    for (const gameresult &g : games)
        (g.winner == 0 ? wins : g.winner == 1 ? losses : draws)++;
    return elo(wins, losses, draws);
}

namespace {

// Figures to a thousandth, as the text shows them to a tenth.
double thousandths(double x)
{
    return std::round(x * 1000) / 1000;
}

} // namespace

nlohmann::ordered_json matchjson(const matchsetup &setup, const std::vector<gameresult> &games)
{
    using json = nlohmann::ordered_json;
    json results = json::array();
    for (size_t i = 0; i < games.size(); ++i) {
        const gameresult &g = games[i];
        json sides = json::array();
        for (const sidestats &s : g.side)
            sides.push_back({{"moves", s.moves},
                             {"passes", s.passes},
                             {"nodes", s.nodes},
                             {"ms", thousandths(milliseconds(s.time))}});
        results.push_back({{"game", i + 1},
                           {"winner", g.winner < 0 ? json(nullptr) : json(playernumber(g.winner))},
                           {"moves", g.moves},
                           {"sides", sides}});
    }
    const elodifference e = player1elo(games);
    // JSON has no infinity: an Elo figure beyond any number is null.
    const auto finiteor = [](double x) { return std::isfinite(x) ? json(thousandths(x)) : json(nullptr); };
    json summary = json::array();
    for (int k = 0; k < 2; ++k) {
        const playersummary s = summarize(games, k);
        summary.push_back(
            {{"side", playernumber(k)},
             {"player", playername(setup.players[k])},
             {"wins", s.wins},
             {"unfinished", s.unfinished},
             {"mean_moves_to_win", s.wins ? json(thousandths(s.meanmovestowin)) : json(nullptr)},
             {"nodes_per_move", thousandths(s.meannodespermove)},
             {"ms_per_move", thousandths(s.meanmspermove)}});
    }
    return {{"p1", playername(setup.players[0])},
            {"p2", playername(setup.players[1])},
            {"games", games.size()},
            {"max_moves", setup.maxmoves},
            {"random_opening", setup.openingplies},
            {"seed", setup.seed},
            {"results", results},
            {"summary", summary},
            {"player1",
             {{"wins", e.wins},
              {"losses", e.losses},
              {"unfinished", e.draws},
              {"score", std::round(e.score * 10000) / 10000},
              {"elo", finiteor(e.difference)},
              {"elo_margin95", finiteor(e.margin)}}}};
}
