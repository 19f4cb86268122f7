/*
 * Writes each game of a match as one ordered JSON object, reads such an object back into a setup
 * and a result, and checks the result by replaying its moves through the game object. gamerecord
 * builds on matchjson, so a record opens with "game" and then the match's members. readrecord only
 * checks each member's type and range. checkgame must come after it to confirm that the moves, the
 * turn count and the end agree with the rules. One table of end names serves both writing and
 * reading, so every end written reads back as itself.
 */
#include "matchrecords.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "board.h"
#include "bounds.h"
#include "game.h"
#include "player.h"
#include "sides.h"

namespace {

using ojson = nlohmann::ordered_json;

// Every end as the records name it.
constexpr std::pair<gameend, const char *> endnames[] = {
    {gameend::won, "won"},
    {gameend::movelimit, "move limit"},
    {gameend::antiblock, "anti-block"},
    {gameend::equalturns, "equal turns"},
    {gameend::repetition, "repetition"},
    {gameend::nomoves, "no moves"},
    {gameend::forfeit, "forfeit"},
};

// Scans the table; an end missing from it would be written as "".
const char *endname(gameend e)
{
    for (const auto &[end, name] : endnames)
        if (end == e)
            return name;
    return "";
}

// The inverse of endname; an unknown name gives nullopt, which readrecord reports as an unknown
// "end".
std::optional<gameend> endnamed(const std::string &name)
{
    for (const auto &[end, text] : endnames)
        if (name == text)
            return end;
    return std::nullopt;
}

// A half-open range, so gamerecord can split one list at openingmoves; a pass (from below 0) is
// written as null, any other move as [from, to].
ojson movesjson(std::vector<piecemove>::const_iterator begin, std::vector<piecemove>::const_iterator end)
{
    ojson list = ojson::array();
    for (auto m = begin; m != end; ++m)
        list.push_back(m->from < 0 ? ojson(nullptr) : ojson::array({m->from, m->to}));
    return list;
}

// Appends to moves rather than replacing them, so readrecord can read "played" after
// "opening_moves" into the same list. On false, moves read before the bad entry stay appended.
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

// Rounds half away from zero at the third decimal: 12.34567 becomes round(12345.67) / 1000 =
// 12.346.
double thousandths(double x)
{
    return std::round(x * 1000) / 1000;
}

ojson matchjson(const matchsetup &setup)
{
    ojson match = {{"players", {setup.name(0), setup.name(1)}}};
    // Classic, the rules of records from before the profiles, goes unsaid.
    if (setup.profile != ruleprofile::classic)
        match["rules"] = profileof(setup.profile).notation;
    // ordered_json keeps insertion order, so these members follow "players" and "rules" in a fixed
    // order in every record.
    match.update(ojson{{"max_moves", setup.maxmoves},
                       {"openings", setup.openingplies < 0 ? ojson("suite") : ojson(setup.openingplies)},
                       {"seed", setup.seed}});
    return match;
}

ojson gamerecord(const matchsetup &setup, const gameresult &g, bool withmoves)
{
    const std::string names[2] = {setup.name(0), setup.name(1)};
    ojson sides = ojson::array();
    for (const sidestats &s : g.side)
        sides.push_back({{"moves", s.moves},
                         {"passes", s.passes},
                         {"nodes", s.nodes},
                         {"ms", thousandths(milliseconds(s.time))}});
    // "game" is set first so that it leads the record, ahead of the match's members.
    ojson r = {{"game", g.number}};
    r.update(matchjson(setup));
    // The opening is stored from 1 (index 2 becomes 3). p1 and p2 follow the colours: in a swapped
    // game the second player's name goes in "p1".
    r.update(ojson{{"opening", g.opening < 0 ? ojson(nullptr) : ojson(g.opening + 1)},
                   {"p1", names[g.swapped ? 1 : 0]},
                   {"p2", names[g.swapped ? 0 : 1]},
                   {"winner", g.winner < 0 ? ojson(nullptr) : ojson(playernumber(g.winner))},
                   {"result", g.winner < 0 ? "1/2-1/2" : g.winner == 0 ? "1-0" : "0-1"},
                   {"end", endname(g.end)}});
    if (g.end == gameend::forfeit)
        r["forfeit"] = g.forfeit;
    r["moves"] = g.moves;
    if (withmoves) {
        // Assumes openingmoves is at most played.size(), as playgame sets it.
        const auto split = g.played.begin() + g.openingmoves;
        r["opening_moves"] = movesjson(g.played.begin(), split);
        r["played"] = movesjson(split, g.played.end());
    }
    r["sides"] = sides;
    if (g.overflows)
        r["movegen_overflows"] = g.overflows;
    return r;
}

// Resets g, then fills it member by member; setup.firstgame is left as it was. Any type error or
// missing key from the library becomes the returned text.
std::string readrecord(const nlohmann::json &r, matchsetup &setup, gameresult &g)
{
    // The member being read, to name it when its value is of the wrong type.
    const char *key = "";
    // Records the name before the lookup so that a later get<> failing on the value can name its
    // member.
    const auto at = [&](const nlohmann::json &object, const char *name) -> const nlohmann::json & {
        key = name;
        return object.at(name);
    };
    try {
        const auto names = at(r, "players").get<std::vector<std::string>>();
        if (names.size() != 2)
            return "\"players\" must name two players";
        for (int k = 0; k < 2; ++k) {
            const std::string error = setplayer(setup, k, names[k]);
            if (!error.empty())
                return error;
        }
        setup.profile = ruleprofile::classic;
        if (r.contains("rules")) {
            const std::string name = at(r, "rules").get<std::string>();
            const std::optional<ruleprofile> profile = parseprofile(name);
            if (!profile)
                return "unknown \"rules\" '" + name + "'";
            setup.profile = *profile;
        }
        setup.maxmoves = at(r, "max_moves").get<int>();
        const auto &openings = at(r, "openings");
        setup.openingplies = openings == "suite" ? -1 : openings.get<int>();
        setup.seed = at(r, "seed").get<std::uint32_t>();

        g = gameresult();
        g.number = at(r, "game").get<int>();
        if (g.number < 1)
            return "\"game\" must be 1 or more";
        // Not stored in the record: game 4 is even, so swapped, as playmatchgame decides.
        g.swapped = g.number % 2 == 0;
        const auto &opening = at(r, "opening");
        g.opening = opening.is_null() ? -1 : opening.get<int>() - 1;
        const auto &winner = at(r, "winner");
        // "winner" 1 becomes side 0 and 2 becomes side 1; 3 becomes 2 and is rejected below.
        g.winner = winner.is_null() ? -1 : winner.get<int>() - 1;
        if (g.winner < -1 || g.winner > 1)
            return "\"winner\" must be 1, 2 or null";
        const std::string end = at(r, "end").get<std::string>();
        const std::optional<gameend> named = endnamed(end);
        // Under classic rules only won, move limit and forfeit can occur, so the other names are
        // refused there.
        if (!named || (setup.profile == ruleprofile::classic && *named != gameend::won &&
                       *named != gameend::movelimit && *named != gameend::forfeit))
            return "unknown \"end\" '" + end + "'";
        g.end = *named;
        // Catches a draw end with a winner and a non-draw end without one; forfeit is not a draw,
        // so it needs a winner.
        if (isdraw(g.end) == (g.winner >= 0))
            return "\"end\" and \"winner\" disagree";
        if (g.end == gameend::forfeit)
            g.forfeit = at(r, "forfeit").get<std::string>();
        g.moves = at(r, "moves").get<int>();
        // Records written without moves lack both lists; when "opening_moves" is present, "played"
        // is required too.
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
            // Milliseconds back to a duration by way of rounded microseconds: 1.2345 ms is
            // llround(1234.5) = 1235 µs.
            s.time = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::microseconds(std::llround(at(sides[k], "ms").get<double>() * 1000)));
        }
        // Absent when there were none, as gamerecord writes it, so it defaults to 0.
        g.overflows = r.value("movegen_overflows", nodecount{0});
    } catch (const nlohmann::json::exception &e) {
        // The library names a missing key itself; a value of the wrong type
        // is named here.
        std::string what = e.what();
        // Drops the library's bracketed prefix. Messages starting with "key" are kept as they are;
        // any other message is prefixed with the member read last.
        const auto bracket = what.find("] ");
        if (bracket != std::string::npos)
            what.erase(0, bracket + 2);
        return what.starts_with("key") ? what : "\"" + std::string(key) + "\": " + what;
    }
    return {};
}

std::string checkgame(const matchsetup &setup, const gameresult &g)
{
    // The count is checked before the replay, so the replay can stop at the record's last turn.
    if (static_cast<int>(g.played.size()) != g.moves)
        return "\"moves\" is " + std::to_string(g.moves) + " but the record holds " +
               std::to_string(g.played.size()) + " turns";
    game played(setup.rules());
    std::string wrong;
    playturns(
        played,
        [&](const game &now) -> std::optional<piecemove> {
            // Turns replayed so far; returning nullopt at the record's end stops playturns.
            const std::size_t turn = now.played().size();
            if (turn == g.played.size())
                return std::nullopt;
            const int mover = now.currentplayer();
            // Maps the colour to the match's player: in a swapped game Player 1 is the second
            // player, k = 1.
            const int k = g.swapped ? otherside(mover) : mover;
            // Under the classic rules a searching player passes where its
            // filter keeps none of the side's moves: it must do so here.
            const bool ownpass = g.played[turn].from < 0 && !now.rules().draws &&
                                 setup.engines[k].empty() &&
                                 passeshere(*makeplayer(setup.players[k]), now,
                                            limitsof(setup.players[k], gamemillis));
            // A pass the player itself would make is accepted even where the rules give the side a
            // move.
            if (!ownpass && !now.legal(g.played[turn])) {
                wrong = "turn " + std::to_string(turn + 1) + " is not a move of Player " +
                        std::to_string(playernumber(now.currentplayer()));
                return std::nullopt;
            }
            return g.played[turn];
        },
        [](const game &) {});
    if (!wrong.empty())
        return wrong;
    // The replay stopped early because the game ended with turns still left in the record.
    if (played.played().size() < g.played.size())
        return "turn " + std::to_string(played.played().size() + 1) + " comes after the end of the game";
    const outcome end = played.result();
    // A forfeit checks only that the game was still in play and that the loser, not the winner,
    // was to move.
    if (g.end == gameend::forfeit) {
        // Lost by the side to move, at a position still in play.
        if (end.over() || played.currentplayer() == g.winner)
            return "Player " + std::to_string(playernumber(otherside(g.winner))) +
                   " cannot forfeit this game: it is not to move in a game in play";
        return {};
    }
    if (g.winner >= 0) {
        if (endof(end.how) != g.end || end.winner != g.winner)
            return "Player " + std::to_string(playernumber(g.winner)) + " has not won this game";
    } else if (setup.profile == ruleprofile::classic && end.how != ending::movelimit) {
        return "the game ends before the move limit, yet has no winner";
    } else if (!end.over() || endof(end.how) != g.end) {
        return std::string("the game does not end as its record says, ") + endname(g.end);
    }
    return {};
}
