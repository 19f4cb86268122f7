/*
 * Turns a match's games and tally into the outputs the user chose: a line or record per game on
 * the given stream, text or JSON, plus optional CSV and JSON Lines files, and the closing summary.
 * makeoutputs builds the list with the stream output first and the files after it; each output is
 * then given start, game for every finished game, and end with the tally. The JSON output must see
 * start before its first game and end after the last, since those calls open and close its one
 * object. File outputs flush after every game and keep the first write failure, with its path and
 * errno, which failure() reports; after it they write nothing more.
 */
#include "matchoutputs.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "matchrecords.h"
#include "player.h"
#include "sides.h"

namespace {

using ojson = nlohmann::ordered_json;

// The players' names on the sides of a game.
void sidenames(const matchsetup &m, const gameresult &g, std::string (&names)[2])
{
    // With swapped set, the second player (index 1) plays Player 1, so names[0] is then setup name
    // 1 and names[1] setup name 0.
    names[0] = m.name(g.swapped ? 1 : 0);
    names[1] = m.name(g.swapped ? 0 : 1);
}

// Whether the texts name the ends of the games: under rules with ends of
// their own, or once an engine forfeited. Classic matches of our own
// players read as they always have.
bool namesends(const matchsetup &m, const matchtally &t)
{
    // Any forfeit turns the ends line on even under classic rules, since a forfeit has no other
    // place in the summary.
    return m.profile != ruleprofile::classic || t.ends[static_cast<int>(gameend::forfeit)] > 0;
}

// Games without a winner: draws under rules that draw, else unfinished.
const char *nowinner(const matchsetup &m)
{
    // Serves as the column header of the text summary and the word after the first-move counts.
    return m.rules().draws ? "draws" : "unfinished";
}

// The enum's value indexes t.ends directly, so that array needs one entry per gameend value.
int endcount(const matchtally &t, gameend e)
{
    return t.ends[static_cast<int>(e)];
}

// The line of a game's end: "Player 2 wins in 120 moves", "draw by
// repetition after 87 moves", "unfinished after 400 moves".
std::string endtext(const matchsetup &m, const gameresult &g)
{
    const std::string moves = std::to_string(g.moves) + " moves";
    // playernumber turns the side index 0 or 1 into the number shown to the user.
    const std::string winner = g.winner < 0 ? "" : "Player " + std::to_string(playernumber(g.winner));
    switch (g.end) {
    case gameend::won:
        return winner + " wins in " + moves;
    case gameend::antiblock:
        return winner + " wins by anti-block in " + moves;
    case gameend::forfeit:
        // otherside(g.winner) is the side that forfeited; the engine's own reason, g.forfeit, is
        // appended as it stands.
        return winner + " wins in " + moves + ", Player " + std::to_string(playernumber(otherside(g.winner))) +
               " forfeits: " + g.forfeit;
    case gameend::equalturns:
        return "draw by equal turns after " + moves;
    case gameend::repetition:
        return "draw by repetition after " + moves;
    case gameend::nomoves:
        return "draw, the side to move cannot move, after " + moves;
    // The move limit leaves the switch, as would any value not listed, and gets the line below.
    case gameend::movelimit:
        break;
    }
    // The same end reads as a draw or as unfinished depending on the rules: 400 moves under rules
    // without draws gives "unfinished after 400 moves".
    return m.rules().draws ? "draw by the move limit after " + moves : "unfinished after " + moves;
}

// A number of an SPRT's setup as the user wrote it: no trailing zeros.
std::string shortnumber(double x)
{
    char text[32];
    // %g keeps at most six significant digits and drops trailing zeros, so 0.05 prints as "0.05"
    // and 5.0 as "5".
    std::snprintf(text, sizeof text, "%g", x);
    return text;
}

const char *decisiontext(sprtdecision d)
{
    // Any decision other than h1 or h0 reads as no decision.
    return d == sprtdecision::h1 ? "H1 accepted" : d == sprtdecision::h0 ? "H0 accepted" : "no decision";
}

void writetextsummary(std::FILE *out, const matchsetup &m, const matchtally &t, const sprtsetup *test)
{
    const std::string names[2] = {m.name(0), m.name(1)};
    const results first = t.of(0);
    // The name column is at least 6 wide, the length of the "player" header, so the rows line up
    // under it.
    const int width = static_cast<int>(std::max({names[0].size(), names[1].size(), size_t{6}}));
    std::fprintf(out,
                 "\nsummary of %d games (%lld pairs, colours swapped), %s, at most %d moves each, seed %u%s\n",
                 t.games, first.completepairs(),
                 m.openingplies < 0 ? "openings from the suite"
                                    : ("random openings of " + std::to_string(m.openingplies) + " moves").c_str(),
                 m.maxmoves, m.seed, m.profile == ruleprofile::classic ? "" : ", Tournament rules");
    const char *draws = nowinner(m);
    std::fprintf(out, "%-*s  wins  losses  %10s  moves to win  nodes/move   ms/move\n", width, "player", draws);
    for (const int k : {0, 1}) {
        const playertally &p = t.player[k];
        char towin[32] = "-";
        // The "-" stays when the player won nothing, which also avoids dividing by zero; 3 wins
        // with wonmoves 330 print 110.0.
        if (p.wins)
            std::snprintf(towin, sizeof towin, "%.1f", static_cast<double>(p.wonmoves) / p.wins);
        // Per-move figures are 0 when no move was chosen; 5,000,000 microseconds over 1000 moves
        // print 5.00 ms.
        std::fprintf(out, "%-*s  %4d  %6d  %10d  %12s  %10.1f  %8.2f\n", width, names[k].c_str(), p.wins,
                     p.losses, p.unfinished, towin, p.chosen ? static_cast<double>(p.nodes) / p.chosen : 0.0,
                     p.chosen ? p.microseconds / 1000.0 / p.chosen : 0.0);
    }
    // The counts are the same either way; only the wording differs, and unfinished games are
    // scored as draws.
    if (m.rules().draws)
        std::fprintf(out, "\n%s against %s: %d wins, %d losses, %d draws, score %.1f %%\n", names[0].c_str(),
                     names[1].c_str(), first.wins, first.losses, first.unfinished, first.score(100));
    else
        std::fprintf(out, "\n%s against %s: %d wins, %d losses, %d unfinished (counted as draws), score %.1f %%\n",
                     names[0].c_str(), names[1].c_str(), first.wins, first.losses, first.unfinished,
                     first.score(100));
    const std::string elo = elotext(first.elo(), 1, " +/- ");
    // The pentanomial counts in t.pairs[0] to t.pairs[4] are pairs in which the first player
    // scored 0, 1/2, 1, 3/2 and 2 points.
    if (first.completepairs() > 0)
        std::fprintf(out,
                     "Elo difference of %s: %s (95 %% confidence; pairs scoring 0, 1/2, 1, 3/2, 2: %lld %lld "
                     "%lld %lld %lld)\n",
                     names[0].c_str(), elo.c_str(), t.pairs[0], t.pairs[1], t.pairs[2], t.pairs[3], t.pairs[4]);
    else
        std::fprintf(out, "Elo difference of %s: %s (95 %% confidence; no complete pair, from the games)\n",
                     names[0].c_str(), elo.c_str());
    const elodifference f = firstmoveelo(t);
    // A NaN score, as with no games, prints as 0 %.
    std::fprintf(out, "First-move advantage: Player 1 %d wins, %d losses, %d %s, score %.1f %%, Elo %s\n",
                 f.wins, f.losses, f.draws, draws, 100 * (std::isnan(f.score) ? 0 : f.score),
                 elotext(f, 1, " +/- ").c_str());
    if (namesends(m, t))
        std::fprintf(out,
                     "Ends: %d goals filled, %d anti-block wins, %d forfeits; draws: %d equal turns, %d "
                     "repetitions, %d move limits, %d without a move\n",
                     endcount(t, gameend::won), endcount(t, gameend::antiblock), endcount(t, gameend::forfeit),
                     endcount(t, gameend::equalturns), endcount(t, gameend::repetition),
                     endcount(t, gameend::movelimit), endcount(t, gameend::nomoves));
    if (test) {
        // The test reads only the complete pairs in t.pairs, so a lone game of an unfinished pair
        // does not move it.
        const sprtstate s = sprt(*test, t.pairs);
        std::fprintf(out, "SPRT of elo0 %s, elo1 %s, alpha %s, beta %s: LLR %.2f (%.2f, %.2f), %s\n",
                     shortnumber(test->elo0).c_str(), shortnumber(test->elo1).c_str(),
                     shortnumber(test->alpha).c_str(), shortnumber(test->beta).c_str(), s.llr, s.lower, s.upper,
                     decisiontext(s.decision));
    }
}

// JSON has no infinity: an Elo figure beyond any number is null.
ojson finiteor(double x)
{
    // Both infinities and NaN become null.
    return std::isfinite(x) ? ojson(thousandths(x)) : ojson(nullptr);
}

ojson scorejson(double score)
{
    // The score is rounded to four decimals, 0.56789 giving 0.5679; a score that is not finite
    // becomes null.
    return std::isfinite(score) ? ojson(std::round(score * 10000) / 10000) : ojson(nullptr);
}

// The summary as `match --json` ends it: per player, the first player's
// score and Elo, the first-move advantage, and the SPRT when one runs.
ojson summaryjson(const matchsetup &setup, const matchtally &t, const sprtsetup *test)
{
    // The entries follow the first and second player, not the sides, which change from game to
    // game.
    ojson players = ojson::array();
    for (int k = 0; k < 2; ++k) {
        const playertally &p = t.player[k];
        players.push_back(
            {{"player", setup.name(k)},
             {"wins", p.wins},
             {"losses", p.losses},
             {"unfinished", p.unfinished},
             {"mean_moves_to_win", p.wins ? ojson(thousandths(double(p.wonmoves) / p.wins)) : ojson(nullptr)},
             {"nodes_per_move", p.chosen ? thousandths(double(p.nodes) / p.chosen) : 0.0},
             {"ms_per_move", p.chosen ? thousandths(p.microseconds / 1000.0 / p.chosen) : 0.0}});
    }
    const results first = t.of(0);
    const eloestimate e = first.elo();
    const elodifference f = firstmoveelo(t);
    // The first-move block keeps the key "unfinished" for f.draws under every rules profile.
    ojson summary = {
        {"games", t.games},
        {"players", players},
        {"first_player",
         {{"player", setup.name(0)},
          {"score", scorejson(e.score)},
          {"elo", finiteor(e.difference)},
          {"elo_margin95", finiteor(e.margin)},
          {"pairs", first.completepairs()},
          {"pentanomial", t.pairs}}},
        {"first_move",
         {{"wins", f.wins},
          {"losses", f.losses},
          {"unfinished", f.draws},
          {"score", scorejson(f.score)},
          {"elo", finiteor(f.difference)},
          {"elo_margin95", finiteor(f.margin)}}},
    };
    // The ends object is left out entirely when the text summary would leave out its ends line.
    if (namesends(setup, t))
        summary["ends"] = {{"won", endcount(t, gameend::won)},
                           {"anti_block", endcount(t, gameend::antiblock)},
                           {"forfeit", endcount(t, gameend::forfeit)},
                           {"equal_turns", endcount(t, gameend::equalturns)},
                           {"repetition", endcount(t, gameend::repetition)},
                           {"move_limit", endcount(t, gameend::movelimit)},
                           {"no_moves", endcount(t, gameend::nomoves)}};
    if (test) {
        const sprtstate s = sprt(*test, t.pairs);
        // The decision is null while the test has not decided.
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

// A game a line, then the summary.
class textoutput : public matchoutput {
public:
    // The stream stays the caller's; this output never closes it.
    explicit textoutput(std::FILE *out) : out(out) {}

    void game(const matchsetup &m, const gameresult &g) override
    {
        std::string names[2];
        sidenames(m, g, names);
        // Suite indices are shown from 1; an index of -1 reads as a random opening.
        const std::string opening = g.opening < 0 ? "random opening" : "opening " + std::to_string(g.opening + 1);
        std::fprintf(out, "game %d, %s: %s", g.number, opening.c_str(), endtext(m, g).c_str());
        // Side 0 is Player 1, whichever player holds it in this game.
        for (int k = 0; k < 2; ++k) {
            const sidestats &s = g.side[k];
            std::fprintf(out, " | P%d %s: %d moves, %lld nodes, %.1f ms", playernumber(k), names[k].c_str(),
                         s.moves, s.nodes, milliseconds(s.time));
            if (s.passes)
                std::fprintf(out, ", %d passes", s.passes);
        }
        std::fprintf(out, "\n");
    }

    void end(const matchsetup &m, const matchtally &t, const sprtsetup *test) override
    {
        writetextsummary(out, m, t, test);
    }

private:
    std::FILE *out;
};

// A JSON value as a member of an object printed by nlohmann's dump(2) at the
// given depth: its lines after the first indented to match.
std::string indented(const ojson &value, int depth)
{
    // dump(2) indents from column 0, so inserting 2 * depth spaces after each newline moves the
    // nested lines to the member's depth; at depth 1 a nested line starting with two spaces ends
    // up starting with four.
    std::string text = value.dump(2);
    const std::string pad(2 * depth, ' ');
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        text.insert(at + 1, pad);
    return text;
}

// One JSON object written as the games come, so that a long match keeps
// none of them: the match, then "results", then "summary".
class jsonoutput : public matchoutput {
public:
    explicit jsonoutput(std::FILE *out) : out(out) {}

    void start(const matchsetup &m) override
    {
        // Every setup member is printed with a trailing comma, which is right only because
        // "results" always follows.
        ojson setup = matchjson(m);
        setup["first_game"] = m.firstgame;
        std::fprintf(out, "{\n");
        for (const auto &[key, value] : setup.items())
            std::fprintf(out, "  \"%s\": %s,\n", key.c_str(), indented(value, 1).c_str());
        std::fprintf(out, "  \"results\": [");
    }

    void game(const matchsetup &m, const gameresult &g) override
    {
        // The post-increment puts a comma before every record but the first; records are written
        // without their moves, at depth 2 inside the array.
        std::fprintf(out, "%s\n    %s", games++ ? "," : "", indented(gamerecord(m, g, false), 2).c_str());
    }

    void end(const matchsetup &m, const matchtally &t, const sprtsetup *test) override
    {
        // With no games the array closes as "results": [] on the same line; otherwise the bracket
        // goes on a line of its own.
        std::fprintf(out, "%s],\n  \"summary\": %s\n}\n", games ? "\n  " : "",
                     indented(summaryjson(m, t, test), 1).c_str());
    }

private:
    std::FILE *out;
    int games = 0;
};

// A file of lines of the match's own, each flushed as soon as it is
// written, so that what a long match has played is safe in it.
class fileoutput : public matchoutput {
public:
    // Opens path for writing; check opened().
    explicit fileoutput(const std::string &path) : path(path), file(std::fopen(path.c_str(), "w"))
    {
        // The errno of the failed fopen is kept with the path, for makeoutputs to report.
        if (!file)
            failed = {path, errno};
    }
    ~fileoutput() override
    {
        if (file)
            std::fclose(file);
    }
    fileoutput(const fileoutput &) = delete;
    fileoutput &operator=(const fileoutput &) = delete;

    bool opened() const { return file != nullptr; }

    void game(const matchsetup &m, const gameresult &g) override
    {
        if (failed)
            return;
        write(m, g);
        // Flushing after each game puts the lines in the file as they come; ferror also catches a
        // failure of an earlier write inside write().
        checked(std::fflush(file) == 0 && !std::ferror(file));
    }

    // Written out and closed.
    void end(const matchsetup &, const matchtally &, const sprtsetup *) override
    {
        if (failed)
            return;
        // errno is taken before fclose, which may set it again, so a failed flush is reported with
        // its own error rather than the close's.
        const bool written = std::fflush(file) == 0 && !std::ferror(file);
        const int error = errno;
        const bool closed = std::fclose(file) == 0;
        // Nulling the pointer keeps the destructor from closing the file a second time.
        file = nullptr;
        if (!written)
            errno = error;
        checked(written && closed);
    }

    // The pointer points into this output, so it is good only as long as the output lives.
    const writefailure *failure() const override { return failed ? &*failed : nullptr; }

protected:
    // Writes the lines of game g.
    virtual void write(const matchsetup &m, const gameresult &g) = 0;

    const std::string path;
    // Null when the open failed, so a derived constructor checks it before writing, as csvoutput
    // does.
    std::FILE *file;

private:
    void checked(bool good)
    {
        if (!good)
            failed = writefailure{path, errno};
    }

    std::optional<writefailure> failed;
};

// A row per game, its header written when the file is opened.
class csvoutput : public fileoutput {
public:
    explicit csvoutput(const std::string &path) : fileoutput(path)
    {
        // The header is written only into a file that opened, and counts as the file's first line.
        if (file)
            std::fputs("game,p1,p2,winner,moves,p1_moves,p1_passes,p1_nodes,p1_ms,"
                       "p2_moves,p2_passes,p2_nodes,p2_ms,opening\n",
                       file);
    }

protected:
    void write(const matchsetup &m, const gameresult &g) override
    {
        std::string names[2];
        sidenames(m, g, names);
        // The winner column holds the player number, or "draw" or "unfinished" by the rules; the
        // to_string temporary lasts until fprintf returns.
        std::fprintf(file, "%d,%s,%s,%s,%d", g.number, field(names[0]).c_str(), field(names[1]).c_str(),
                     g.winner < 0 ? (m.rules().draws ? "draw" : "unfinished")
                                  : std::to_string(playernumber(g.winner)).c_str(),
                     g.moves);
        // g.side is in side order, Player 1 then Player 2, matching the p1_ and p2_ columns of the
        // header.
        for (const sidestats &s : g.side)
            std::fprintf(file, ",%d,%d,%lld,%.3f", s.moves, s.passes, s.nodes, milliseconds(s.time));
        // The suite index is written from 1, so a random opening (-1) writes 0.
        std::fprintf(file, ",%d\n", g.opening + 1);
    }

private:
    // A player's name as one field: the names can hold commas.
    static std::string field(const std::string &s)
    {
        // Quotes are added only when a comma would split the field.
        return s.find(',') == std::string::npos ? s : '"' + s + '"';
    }
};

// Every game's record with its moves, a JSON line each.
class recordsoutput : public fileoutput {
public:
    using fileoutput::fileoutput;

protected:
    void write(const matchsetup &m, const gameresult &g) override
    {
        // dump() without an indent keeps each record on one line, as a JSON Lines file needs.
        std::fprintf(file, "%s\n", gamerecord(m, g).dump().c_str());
    }
};

} // namespace

std::vector<std::unique_ptr<matchoutput>> makeoutputs(const outputchoice &choice, std::FILE *stream,
                                                      writefailure &failure)
{
    std::vector<std::unique_ptr<matchoutput>> outputs;
    // Exactly one stream output always comes first, text or JSON.
    if (choice.json)
        outputs.push_back(std::make_unique<jsonoutput>(stream));
    else
        outputs.push_back(std::make_unique<textoutput>(stream));
    // On a failed open the failure is copied out before the output, and with it the failure it
    // points to, is destroyed.
    const auto addfile = [&](std::unique_ptr<fileoutput> file) {
        if (!file->opened()) {
            failure = *file->failure();
            return false;
        }
        outputs.push_back(std::move(file));
        return true;
    };
    // An empty path means no such file; a failure returns an empty list, dropping the outputs
    // already made.
    if (!choice.csv.empty() && !addfile(std::make_unique<csvoutput>(choice.csv)))
        return {};
    if (!choice.records.empty() && !addfile(std::make_unique<recordsoutput>(choice.records)))
        return {};
    return outputs;
}

void writesummary(std::FILE *stream, bool json, const matchsetup &setup, const matchtally &tally,
                  const sprtsetup *test)
{
    // The JSON summary is written alone as one indented object, without the match or the games.
    if (json)
        std::fprintf(stream, "%s\n", summaryjson(setup, tally, test).dump(2).c_str());
    else
        writetextsummary(stream, setup, tally, test);
}
