// chinesecheckers-cli match: games between two computer players, in
// colour-swapped pairs on the opening suite; and summary, the same summary
// from the records of one or more runs.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include <QtGlobal>

#include "bounds.h"
#include "cli.h"
#include "elo.h"
#include "linereader.h"
#include "match.h"
#include "matchjobs.h"
#include "openings.h"
#include "overflows.h"

namespace {

// %1: the deepest search; %2, %3, %4: the captions of the speed options.
const char description[] =
    QT_TRANSLATE_NOOP("cli", "Plays games between two computer players, in pairs: each pair starts twice\n"
                             "from the same opening, the first player (--p1) being Player 1 (green, from\n"
                             "the bottom point, moving first) in the first game and the second player\n"
                             "(--p2) in the other, so that the first move's advantage cancels out. Every\n"
                             "move after the opening is chosen as the game's computer player chooses it.\n"
                             "\n"
                             "PLAYER is H<heuristic>[:<plies>][,noopt][,nosort][,nobest]\n"
                             "  H1 .. H6  the heuristic, as in the configuration dialog: H1 random,\n"
                             "            H2 vertical, H3 H2 + horizontal, H4 H3 + split, H5 H4 + back moves,\n"
                             "            H6 the Expert\n"
                             "  :plies    search depth, 1 to %1 (default 3; a random player does not search)\n"
                             "  ,noopt    \"%2\" off\n"
                             "  ,nosort   \"%3\" off\n"
                             "  ,nobest   \"%4\" off\n"
                             "  The three options are on unless turned off, as in the game.\n"
                             "  ,ms=N     H6 only: at most N milliseconds per move (default 2000, as in the game)\n"
                             "  ,nodes=N  H6 only: at most N positions per move (default no limit)\n"
                             "  ,distance=N ,home=N ,lag=N ,walled=N\n"
                             "            H6 only: the weights of its evaluation (in the game 8, 6, 8, 64)\n"
                             "  Examples: H1   H4:3   H2:1   H5:4,nosort   H3:5,noopt,nosort,nobest   H6:8,ms=250");

// %1: the number of openings of the suite, %2: their moves.
const char footer[] =
    QT_TRANSLATE_NOOP("cli", "Openings: pair p plays opening p of the built-in suite of %1 openings\n"
                             "of %2 moves; after the last, the suite again, each opening followed\n"
                             "by two random moves drawn for the pair from the seed, so that players who\n"
                             "always choose the same move do not repeat their games. --random-opening K\n"
                             "opens each pair with K random moves instead. The suite's openings are\n"
                             "random ones that eight players (H3 to H5 at 2 and 3 plies, H4 and H5 at 4),\n"
                             "each against itself, won about as often from either side;\n"
                             "'chinesecheckers-cli openings' makes such a suite.\n"
                             "\n"
                             "A move is one turn of one side; the opening's moves count, and so does a\n"
                             "turn on which a side has no move and passes. Each game gives one line: its\n"
                             "opening, the winning side or \"unfinished\", its moves, and per side the\n"
                             "player, the moves it chose itself, the positions searched and the\n"
                             "milliseconds taken. The summary gives per player the wins, losses and\n"
                             "unfinished games, the mean length of the games it won, and the mean nodes\n"
                             "and milliseconds per move it chose; then the first player's score\n"
                             "(unfinished games counted as draws) and its Elo difference under the\n"
                             "logistic model with the half-width of its 95 % confidence interval, from\n"
                             "the complete pairs (pentanomial: a pair scores 0, 1/2, 1, 3/2 or 2 for the\n"
                             "first player) or, without one, from the games; then the first-move\n"
                             "advantage: Player 1's side against Player 2's over all games. inf stands\n"
                             "for a side that won everything or an interval that reaches it.\n"
                             "\n"
                             "--sprt elo0,elo1,alpha,beta tests after every pair whether the first\n"
                             "player's Elo difference is elo0 (H0) or elo1 (H1), as fastchess and\n"
                             "cutechess do (generalized SPRT on the pairs, logistic Elo); the match stops\n"
                             "when the log-likelihood ratio (LLR) leaves its bounds log(beta/(1-alpha))\n"
                             "and log((1-beta)/alpha), and --games is the most it plays.\n"
                             "\n"
                             "--records FILE writes every game as one JSON line as soon as it is over:\n"
                             "the match (players, max_moves, openings, seed), its number, opening and\n"
                             "colours, every move as [from, to] cells (index row * 17 + column, null for a\n"
                             "pass), the winner, how it ended (\"won\" or \"move limit\") and the sides'\n"
                             "figures. 'chinesecheckers-cli summary FILE...' prints the summary of such\n"
                             "files, so a match split with --first-game over several runs adds up to the\n"
                             "same summary as one run.\n"
                             "\n"
                             "On a terminal, a match that takes longer than a second shows its progress on\n"
                             "standard error: games done, elapsed time and an estimate of the rest.\n"
                             "\n"
                             "'chinesecheckers-cli ladder PLAYER...' plays every pairing of several players\n"
                             "and prints their Elo table.");

struct matchoptions {
    matchsetup setup;
    int games = 2;
    int jobs = availablecores();
    bool json = false;
    std::string csvpath, recordspath;
    std::string sprttext;
    sprtsetup sprt;
    bool usesprt = false;
};

// Shows how far a long match has got, on a terminal only, rewriting one line.
class progressline {
public:
    explicit progressline(int games)
        : games(games), enabled(isatty(STDERR_FILENO)), start(std::chrono::steady_clock::now())
    {
    }
    ~progressline() { clear(); }
    // Before anything else is written to the terminal.
    void clear()
    {
        if (shown)
            std::fputs("\r\033[K", stderr);
        shown = false;
    }
    void update(int done)
    {
        if (!enabled)
            return;
        const auto now = std::chrono::steady_clock::now();
        // Quick runs stay quiet; then at most a few updates a second.
        if (now - start < std::chrono::seconds(1) || now - last < std::chrono::milliseconds(200))
            return;
        last = now;
        shown = true;
        const double elapsed = std::chrono::duration<double>(now - start).count();
        std::fprintf(stderr, "\r\033[K%d of %d games done, %s elapsed", done, games,
                     duration(elapsed).c_str());
        if (done > 0)
            std::fprintf(stderr, ", about %s to go",
                         duration(elapsed / done * (games - done)).c_str());
        std::fflush(stderr);
    }

private:
    static std::string duration(double seconds)
    {
        const long s = std::lround(seconds);
        char text[32];
        if (s >= 3600)
            std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
        else
            std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
        return text;
    }

    int games;
    bool enabled;
    bool shown = false;
    std::chrono::steady_clock::time_point start, last;
};

// An Elo figure as text: a sign, one decimal, "inf" beyond any number.
std::string elotext(double value, bool sign)
{
    if (std::isnan(value))
        return "-";
    if (std::isinf(value))
        return value > 0 ? (sign ? "+inf" : "inf") : "-inf";
    char text[32];
    std::snprintf(text, sizeof text, sign ? "%+.1f" : "%.1f", value);
    return text;
}

// A number of an SPRT's setup as the user wrote it: no trailing zeros.
std::string shortnumber(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", x);
    return text;
}

// A player's name as one CSV field: the descriptions can hold commas.
std::string csvfield(const std::string &s)
{
    if (s.find(',') == std::string::npos)
        return s;
    std::string quoted = "\"";
    quoted += s;
    quoted += '"';
    return quoted;
}

std::string winnertext(const gameresult &g)
{
    return g.winner < 0 ? "unfinished" : std::to_string(g.winner + 1);
}

std::string openingtext(const gameresult &g)
{
    return g.opening < 0 ? "random opening" : "opening " + std::to_string(g.opening + 1);
}

// The players' names on the sides of a game.
void sidenames(const matchsetup &m, const gameresult &g, std::string (&names)[2])
{
    names[0] = playername(m.players[g.swapped ? 1 : 0]);
    names[1] = playername(m.players[g.swapped ? 0 : 1]);
}

void printtextgame(const matchsetup &m, const gameresult &g)
{
    std::string names[2];
    sidenames(m, g, names);
    if (g.winner < 0)
        std::printf("game %d, %s: unfinished after %d moves", g.number, openingtext(g).c_str(), g.moves);
    else
        std::printf("game %d, %s: Player %d wins in %d moves", g.number, openingtext(g).c_str(),
                    g.winner + 1, g.moves);
    for (int k = 0; k < 2; ++k) {
        const sidestats &s = g.side[k];
        std::printf(" | P%d %s: %d moves, %lld nodes, %.1f ms", k + 1, names[k].c_str(), s.moves,
                    s.nodes, milliseconds(s.time));
        if (s.passes)
            std::printf(", %d passes", s.passes);
    }
    std::printf("\n");
}

std::string openingsetuptext(const matchsetup &m)
{
    if (m.openingplies < 0)
        return "openings from the suite";
    return "random openings of " + std::to_string(m.openingplies) + " moves";
}

std::string sprtline(const sprtsetup &test, const matchtally &t)
{
    const sprtstate s = sprt(test, t.pairs);
    char text[256];
    std::snprintf(text, sizeof text, "SPRT of elo0 %s, elo1 %s, alpha %s, beta %s: LLR %.2f (%.2f, %.2f), %s",
                  shortnumber(test.elo0).c_str(), shortnumber(test.elo1).c_str(),
                  shortnumber(test.alpha).c_str(), shortnumber(test.beta).c_str(), s.llr, s.lower,
                  s.upper,
                  s.decision == sprtdecision::h1   ? "H1 accepted"
                  : s.decision == sprtdecision::h0 ? "H0 accepted"
                                                   : "no decision");
    return text;
}

void printtextsummary(const matchsetup &m, const matchtally &t, const sprtsetup *test)
{
    const std::string names[2] = {playername(m.players[0]), playername(m.players[1])};
    long long complete = 0;
    for (long long n : t.pairs)
        complete += n;
    const int width = static_cast<int>(std::max({names[0].size(), names[1].size(), size_t{6}}));
    std::printf("\nsummary of %d games (%lld pairs, colours swapped), %s, at most %d moves each, "
                "seed %u\n",
                t.games, complete, openingsetuptext(m).c_str(), m.maxmoves, m.seed);
    std::printf("%-*s  wins  losses  unfinished  moves to win  nodes/move   ms/move\n", width, "player");
    for (const int k : {0, 1}) {
        const playertally &p = t.player[k];
        char towin[32] = "-";
        if (p.wins)
            std::snprintf(towin, sizeof towin, "%.1f", static_cast<double>(p.wonmoves) / p.wins);
        std::printf("%-*s  %4d  %6d  %10d  %12s  %10.1f  %8.2f\n", width, names[k].c_str(), p.wins,
                    p.losses, p.unfinished, towin,
                    p.chosen ? static_cast<double>(p.nodes) / p.chosen : 0.0,
                    p.chosen ? p.microseconds / 1000.0 / p.chosen : 0.0);
    }
    const playertally &a = t.player[0];
    const eloestimate e = firstplayerelo(t);
    std::printf("\n%s against %s: %d wins, %d losses, %d unfinished (counted as draws), score %.1f %%\n",
                names[0].c_str(), names[1].c_str(), a.wins, a.losses, a.unfinished,
                100 * (a.wins + 0.5 * a.unfinished) / std::max(t.games, 1));
    if (complete > 0)
        std::printf("Elo difference of %s: %s +/- %s (95 %% confidence; pairs scoring 0, 1/2, 1, 3/2, "
                    "2: %lld %lld %lld %lld %lld)\n",
                    names[0].c_str(), elotext(e.difference, true).c_str(),
                    elotext(e.margin, false).c_str(), t.pairs[0], t.pairs[1], t.pairs[2], t.pairs[3],
                    t.pairs[4]);
    else
        std::printf("Elo difference of %s: %s +/- %s (95 %% confidence; no complete pair, from the "
                    "games)\n",
                    names[0].c_str(), elotext(e.difference, true).c_str(),
                    elotext(e.margin, false).c_str());
    const elodifference f = firstmoveelo(t);
    std::printf("First-move advantage: Player 1 %d wins, %d losses, %d unfinished, score %.1f %%, "
                "Elo %s +/- %s\n",
                f.wins, f.losses, f.draws, 100 * (std::isnan(f.score) ? 0 : f.score),
                elotext(f.difference, true).c_str(), elotext(f.margin, false).c_str());
    if (test)
        std::printf("%s\n", sprtline(*test, t).c_str());
}

void writecsvrow(std::FILE *csv, const matchsetup &m, const gameresult &g)
{
    std::string names[2];
    sidenames(m, g, names);
    std::fprintf(csv, "%d,%s,%s,%s,%d", g.number, csvfield(names[0]).c_str(),
                 csvfield(names[1]).c_str(), winnertext(g).c_str(), g.moves);
    for (const sidestats &s : g.side)
        std::fprintf(csv, ",%d,%d,%lld,%.3f", s.moves, s.passes, s.nodes, milliseconds(s.time));
    std::fprintf(csv, ",%d\n", g.opening + 1);
    std::fflush(csv);
}

// The CSV file written out and closed; false, with errno set, when it fails.
bool closecsv(std::FILE *csv)
{
    const bool written = std::fflush(csv) == 0 && !std::ferror(csv);
    const int error = errno;
    const bool closed = std::fclose(csv) == 0;
    if (!written)
        errno = error;
    return written && closed;
}


// A JSON value as a member of an object printed by nlohmann's dump(2) at the
// given depth: its lines after the first indented to match.
std::string indented(const nlohmann::ordered_json &value, int depth)
{
    std::string text = value.dump(2);
    const std::string pad(2 * depth, ' ');
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        text.insert(at + 1, pad);
    return text;
}

// --json written as the games come, so that a long match keeps none of them:
// the setup, then "results", then "summary", as one object.
class jsonstream {
public:
    explicit jsonstream(const matchsetup &m)
    {
        const nlohmann::ordered_json setup = {
            {"players", {playername(m.players[0]), playername(m.players[1])}},
            {"max_moves", m.maxmoves},
            {"openings", m.openingplies < 0 ? nlohmann::ordered_json("suite")
                                            : nlohmann::ordered_json(m.openingplies)},
            {"seed", m.seed},
            {"first_game", m.firstgame}};
        std::printf("{\n");
        for (const auto &[key, value] : setup.items())
            std::printf("  \"%s\": %s,\n", key.c_str(), indented(value, 1).c_str());
        std::printf("  \"results\": [");
    }
    void game(const nlohmann::ordered_json &g)
    {
        std::printf("%s\n    %s", games++ ? "," : "", indented(g, 2).c_str());
    }
    void end(const nlohmann::ordered_json &summary)
    {
        std::printf("%s],\n  \"summary\": %s\n}\n", games ? "\n  " : "", indented(summary, 1).c_str());
    }

private:
    int games = 0;
};

// A file of the match's own output, opened for writing with a header line,
// or a message and nothing.
std::unique_ptr<std::FILE, int (*)(std::FILE *)> openoutput(const std::string &path, const char *header)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(nullptr, std::fclose);
    if (path.empty())
        return file;
    file.reset(std::fopen(path.c_str(), "w"));
    if (!file)
        std::fprintf(stderr, "chinesecheckers-cli match: cannot write '%s': %s\n", path.c_str(),
                     std::strerror(errno));
    else if (header)
        std::fputs(header, file.get());
    return file;
}

int play(const matchoptions &o, standardoutput &out)
{
    const matchsetup &m = o.setup;
    auto csv = openoutput(o.csvpath,
                          "game,p1,p2,winner,moves,p1_moves,p1_passes,p1_nodes,p1_ms,"
                          "p2_moves,p2_passes,p2_nodes,p2_ms,opening\n");
    if (!o.csvpath.empty() && !csv)
        return exitfailed;
    auto records = openoutput(o.recordspath, nullptr);
    if (!o.recordspath.empty() && !records)
        return exitfailed;

    const sprtsetup *test = o.usesprt ? &o.sprt : nullptr;
    matchtally tally;
    std::unique_ptr<jsonstream> json;
    if (o.json)
        json = std::make_unique<jsonstream>(m);
    const bool sharedterminal = isatty(STDOUT_FILENO);
    int fileerror = 0;
    std::string failedpath;
    bool decided = false;
    {
        progressline progress(o.games);
        std::string error;
        const auto written = [&](std::FILE *file, const std::string &path) {
            if (!std::ferror(file))
                return true;
            fileerror = errno;
            failedpath = path;
            return false;
        };
        const bool played = playgames(
            m, o.games, o.jobs,
            [&](int, const gameresult &g) {
                // The game's line must not land inside the progress line.
                if (!o.json && sharedterminal)
                    progress.clear();
                tally.add(g);
                if (g.overflows)
                    std::fprintf(stderr, "chinesecheckers-cli match: game %d: %s\n", g.number,
                                 overflowreport(g.overflows).c_str());
                if (json)
                    json->game(gamerecord(m, g, false));
                else
                    printtextgame(m, g);
                if (csv) {
                    writecsvrow(csv.get(), m, g);
                    if (!written(csv.get(), o.csvpath))
                        return false;
                }
                if (records) {
                    std::fprintf(records.get(), "%s\n", gamerecord(m, g).dump().c_str());
                    std::fflush(records.get());
                    if (!written(records.get(), o.recordspath))
                        return false;
                }
                // The games that follow could not be shown.
                if (out.failed())
                    return false;
                // A decided test ends the match at the end of a pair.
                if (test && g.number % 2 == 0 && sprt(*test, tally.pairs).decision != sprtdecision::undecided) {
                    decided = true;
                    return false;
                }
                return true;
            },
            [&](int done) { progress.update(done); }, error);
        if (!played && !decided) {
            progress.clear();
            if (fileerror)
                return streamfailure("match", "write", "'" + failedpath + "'", fileerror);
            if (!error.empty())
                std::fprintf(stderr, "chinesecheckers-cli match: %s\n", error.c_str());
            return exitfailed;
        }
    }
    if (csv && !closecsv(csv.release()))
        return streamfailure("match", "write", "'" + o.csvpath + "'", errno);
    if (records && !closecsv(records.release()))
        return streamfailure("match", "write", "'" + o.recordspath + "'", errno);

    if (json)
        json->end(summaryjson(m, tally, test));
    else
        printtextsummary(m, tally, test);
    return exitok;
}

// The longest line taken for a record: the record of the longest game the
// options allow, 100,000 moves, is about a megabyte.
constexpr std::size_t recordlinelimit = std::size_t{4} << 20;

// Reads the records of files into one tally; returns false after saying
// what is wrong.
bool readrecords(const std::vector<std::string> &files, matchsetup &setup, matchtally &tally)
{
    std::set<int> seen;
    bool first = true;
    std::string firstfile;
    for (const std::string &path : files) {
        const std::unique_ptr<std::FILE, int (*)(std::FILE *)> in(std::fopen(path.c_str(), "r"), std::fclose);
        if (!in) {
            streamfailure("summary", "read", "'" + path + "'", errno);
            return false;
        }
        std::string line;
        linereader reader(in.get(), recordlinelimit);
        int number = 0;
        for (linereader::result got; (got = reader.next(line)) != linereader::end;) {
            ++number;
            const auto fail = [&](const std::string &why) {
                std::fprintf(stderr, "chinesecheckers-cli summary: %s:%d: %s\n", path.c_str(), number,
                             why.c_str());
                return false;
            };
            if (got == linereader::toolong)
                return fail("longer than " + std::to_string(recordlinelimit) + " bytes; not a record");
            if (line.find_first_not_of(" \t\r") == std::string::npos)
                continue;
            const auto record = nlohmann::json::parse(line, nullptr, false);
            if (record.is_discarded() || !record.is_object())
                return fail("not a JSON object");
            matchsetup m;
            gameresult g;
            std::string error = readrecord(record, m, g);
            // Games recorded with their moves must be the games they say.
            if (error.empty() && record.contains("played"))
                error = checkgame(m, g);
            if (!error.empty())
                return fail(error);
            if (first) {
                setup = m;
                firstfile = path;
                first = false;
            } else if (!(m.players[0] == setup.players[0] && m.players[1] == setup.players[1] &&
                         m.maxmoves == setup.maxmoves && m.openingplies == setup.openingplies &&
                         m.seed == setup.seed)) {
                return fail("a game of another match than the games of '" + firstfile + "'");
            }
            if (!seen.insert(g.number).second)
                return fail("game " + std::to_string(g.number) + " a second time");
            tally.add(g);
        }
        if (std::ferror(in.get())) {
            streamfailure("summary", "read", "'" + path + "'", errno);
            return false;
        }
    }
    if (first) {
        std::fprintf(stderr, "chinesecheckers-cli summary: no game in the files\n");
        return false;
    }
    return true;
}

struct summaryoptions {
    std::vector<std::string> files;
    bool json = false;
    std::string sprttext;
    sprtsetup sprt;
};

// The --sprt option of a command: elo0,elo1,alpha,beta.
CLI::Option *addsprt(CLI::App &command, std::string &text, sprtsetup &test)
{
    return command
        .add_option("--sprt", text,
                    translated(QT_TRANSLATE_NOOP(
                        "cli", "sequential probability ratio test of the first player's Elo difference: "
                               "elo0 (H0) against elo1 (H1) with error rates alpha and beta, e.g. 0,10,0.05,0.05")))
        ->type_name("ELO0,ELO1,ALPHA,BETA")
        ->check(CLI::Validator(
            [&test](std::string &value) {
                const std::string error = parsesprt(value, test);
                return error.empty() ? error : "'" + value + "': " + error;
            },
            ""));
}

} // namespace

command addmatch(CLI::App &tool)
{
    auto o = std::make_shared<matchoptions>();
    matchsetup &m = o->setup;
    CLI::App *match = tool.add_subcommand(
        "match", translated(QT_TRANSLATE_NOOP("cli", "games between two computer players, in colour-swapped pairs")));
    match->footer(translated(description, {std::to_string(maxplies), playerstext(speedoptions()[0].caption),
                                           playerstext(speedoptions()[1].caption), playerstext(speedoptions()[2].caption)}) +
                  "\n\n" + translated(footer, {std::to_string(openingsuite().size()), std::to_string(suiteplies)}));

    addplayer(*match, "--p1", m.players[0],
              translated(QT_TRANSLATE_NOOP("cli", "the first player: Player 1 in the first game of each pair")))
        ->required();
    addplayer(*match, "--p2", m.players[1],
              translated(QT_TRANSLATE_NOOP("cli", "the second player: Player 1 in the second game of each pair")))
        ->required();
    CLI::Option *options[] = {
        addnumber(*match, "--games", o->games,
                  translated(QT_TRANSLATE_NOOP("cli", "number of games (default 2, one pair)")))
            ->check(CLI::Range(1, 100000)),
        addnumber(*match, "--first-game", m.firstgame,
                  translated(QT_TRANSLATE_NOOP(
                      "cli", "play games K to K + N - 1 of the whole match (default 1), with their openings, "
                             "colours and random numbers, so that runs on several machines make up one match")))
            ->type_name("K")
            ->check(CLI::Range(1, 1000000000)),
        addnumber(*match, "--max-moves", m.maxmoves,
                  translated(QT_TRANSLATE_NOOP(
                      "cli", "a game still running after M moves counts as unfinished (default 400)")))
            ->check(CLI::Range(1, 100000)),
        addnumber(
            *match, "--random-opening", m.openingplies,
            translated(QT_TRANSLATE_NOOP("cli", "open each pair with K random moves instead of the suite's opening (0: "
                                                "the initial position); fewer than --max-moves")))
            ->check(CLI::Range(0, 100000)),
        addnumber(*match, "--seed", m.seed,
                  translated(QT_TRANSLATE_NOOP(
                      "cli", "seed of all random moves (default 1); the same seed plays the same games")))
            ->check(CLI::Range(std::uint32_t{0}, UINT32_MAX)),
        addnumber(
            *match, "--jobs", o->jobs,
            translated(QT_TRANSLATE_NOOP("cli", "play J games at a time, on J threads (default: the number "
                                                "of processors); the output is the same, in the same order, apart "
                                                "from the times")))
            ->type_name("J")
            ->check(CLI::Range(1, 1024)),
        addsprt(*match, o->sprttext, o->sprt),
        match->add_flag(
            "--json", o->json,
            translated(QT_TRANSLATE_NOOP("cli", "print the games and the summary as JSON instead of text"))),
        match
            ->add_option("--csv", o->csvpath,
                         translated(QT_TRANSLATE_NOOP("cli", "also write one row per game to FILE")))
            ->type_name("FILE")
            ->check(CLI::Validator([](std::string &path) { return path.empty() ? "needs a file name" : ""; }, "")),
        match
            ->add_option("--records", o->recordspath,
                         translated(QT_TRANSLATE_NOOP(
                             "cli", "also write every game with its moves to FILE, one JSON line per game")))
            ->type_name("FILE")
            ->check(CLI::Validator([](std::string &path) { return path.empty() ? "needs a file name" : ""; }, "")),
    };
    for (CLI::Option *option : options)
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    match->callback([o] {
        const matchsetup &m = o->setup;
        if (m.openingplies >= m.maxmoves)
            throw CLI::ValidationError("--random-opening",
                                       "(" + std::to_string(m.openingplies) +
                                           ") must be smaller than --max-moves (" +
                                           std::to_string(m.maxmoves) + ")");
        if (m.firstgame > 1000000000 - o->games)
            throw CLI::ValidationError("--first-game", "the last game's number must stay below 1000000000");
        o->usesprt = !o->sprttext.empty();
    });
    return {match, [o](standardoutput &out) { return play(*o, out); }};
}

command addsummary(CLI::App &tool)
{
    auto o = std::make_shared<summaryoptions>();
    CLI::App *summary = tool.add_subcommand(
        "summary", translated(QT_TRANSLATE_NOOP("cli", "the summary of games from match --records files")));
    summary->footer(translated(
        QT_TRANSLATE_NOOP("cli", "Reads the JSON lines that 'match --records FILE' writes, from one run or\n"
                                 "from the shards of one match (--first-game), and prints the summary that\n"
                                 "one run of all those games prints (--json: the \"summary\" of match --json).\n"
                                 "Every game must belong to the same match (players, max_moves, openings,\n"
                                 "seed) and appear once; a game recorded with its moves is replayed and must\n"
                                 "end as its record says. A file that cannot be read or holds anything else\n"
                                 "ends the run with status 1.")));
    summary->add_option("FILE", o->files, translated(QT_TRANSLATE_NOOP("cli", "records of a match")))
        ->required()
        ->check(CLI::ExistingFile);
    summary->add_flag("--json", o->json,
                      translated(QT_TRANSLATE_NOOP("cli", "print the summary as JSON instead of text")));
    addsprt(*summary, o->sprttext, o->sprt)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    return {summary, [o](standardoutput &) {
                matchsetup m;
                matchtally tally;
                if (!readrecords(o->files, m, tally))
                    return exitfailed;
                const sprtsetup *test = o->sprttext.empty() ? nullptr : &o->sprt;
                if (o->json)
                    std::printf("%s\n", summaryjson(m, tally, test).dump(2).c_str());
                else
                    printtextsummary(m, tally, test);
                return exitok;
            }};
}

command addopenings(CLI::App &tool)
{
    struct options {
        int count = 50, plies = suiteplies, maxmoves = 400, candidates = 1000;
        std::uint32_t seed = 1;
        std::vector<std::string> judges{"H3:2", "H4:2", "H5:2", "H3:3", "H4:3", "H5:3", "H4:4", "H5:4"};
    };
    auto o = std::make_shared<options>();
    CLI::App *openings =
        tool.add_subcommand("openings", translated(QT_TRANSLATE_NOOP("cli", "makes a suite of balanced openings")));
    // %1: the moves of the suite's openings.
    openings->footer(translated(
        QT_TRANSLATE_NOOP("cli", "Draws random openings from the initial position and lets each judge play every\n"
                                 "one against itself; keeps an opening when Player 1 scores between 1/3 and 2/3\n"
                                 "over the judges (unfinished games as draws) and its position is new. Prints\n"
                                 "the kept openings as the lines of cli/openingsuite.inc, the built-in suite of\n"
                                 "match, which the defaults remake:\n"
                                 "  chinesecheckers-cli openings >cli/openingsuite.inc\n"
                                 "(the suite's openings have %1 moves). Progress goes to standard error on\n"
                                 "a terminal, and the count of openings kept and tried at the end."),
        {std::to_string(suiteplies)}));
    addnumber(*openings, "--count", o->count, translated(QT_TRANSLATE_NOOP("cli", "openings to keep (default 50)")))
        ->check(CLI::Range(1, 10000));
    addnumber(*openings, "--plies", o->plies, translated(QT_TRANSLATE_NOOP("cli", "moves of each opening")))
        ->check(CLI::Range(1, 40));
    addnumber(*openings, "--seed", o->seed,
              translated(QT_TRANSLATE_NOOP("cli", "seed of the random openings (default 1)")))
        ->check(CLI::Range(std::uint32_t{0}, UINT32_MAX));
    addnumber(*openings, "--max-moves", o->maxmoves,
              translated(QT_TRANSLATE_NOOP("cli", "length of the judges' games (default 400)")))
        ->check(CLI::Range(1, 100000));
    addnumber(*openings, "--candidates", o->candidates,
              translated(QT_TRANSLATE_NOOP("cli", "most openings to try (default 1000)")))
        ->check(CLI::Range(1, 1000000));
    openings
        ->add_option("--judges", o->judges,
                     translated(QT_TRANSLATE_NOOP(
                         "cli", "the judges, separated by commas (default H3:2,H4:2,H5:2,H3:3,H4:3,H5:3,H4:4,H5:4)")))
        ->delimiter(',')
        ->check(CLI::Validator(
            [](std::string &text) {
                std::string error;
                return parseplayer(text, error) ? std::string() : error;
            },
            "PLAYER"));
    return {openings, [o](standardoutput &) {
                std::vector<playersettings> judges;
                std::string error;
                for (const std::string &j : o->judges)
                    judges.push_back(*parseplayer(j, error));
                const bool terminal = isatty(STDERR_FILENO);
                int tried = 0;
                const auto kept = makeopenings(o->count, o->plies, o->seed, judges, o->maxmoves,
                                               o->candidates, [&](int t, int k) {
                                                   tried = t;
                                                   if (terminal)
                                                       std::fprintf(stderr, "\r\033[K%d tried, %d kept", t, k);
                                               });
                if (terminal)
                    std::fputs("\r\033[K", stderr);
                std::fprintf(stderr, "chinesecheckers-cli openings: %zu kept of %d tried\n", kept.size(), tried);
                for (const judgedopening &j : kept) {
                    std::printf("{{");
                    for (std::size_t k = 0; k < j.moves.size(); ++k)
                        std::printf("%s{%d, %d}", k ? ", " : "", j.moves[k].from, j.moves[k].to);
                    std::printf("}}, // Player 1 %d wins, %d losses, %d unfinished\n", j.firstwins,
                                j.secondwins, j.unfinished);
                }
                return exitok;
            }};
}
