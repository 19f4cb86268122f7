// chinesecheckers-cli match: games between two computer players, in
// colour-swapped pairs on the opening suite, shown on the outputs the
// command line asks for.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QtGlobal>

#include "bounds.h"
#include "cli.h"
#include "elo.h"
#include "matchjobs.h"
#include "matchoutputs.h"
#include "matchrun.h"
#include "openings.h"
#include "overflows.h"
#include "seatmatch.h"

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

// Appended last to the match command's footer in addmatch, after the text on outside engines and
// rules; it is the only part that speaks of games of more than two players.
const char seatsfooter[] = QT_TRANSLATE_NOOP(
    "cli", "With --players 3, 4 or 6 each game has that many players, each starting from\n"
           "its point of the star; --seats names them in seat order (seat 0 at the bottom\n"
           "moves first, the turn goes round clockwise). The seats rotate in blocks of as\n"
           "many games as players, each player sitting in every seat once a block, all\n"
           "from the block's opening: one random move a seat, or --random-opening K. A\n"
           "player that fills its goal takes the next place; the game ends when one is\n"
           "left, or at the move limit (--max-moves, default 600, 700 or 900 moves; under\n"
           "tournament rules their own limit, and repetition), where the players without a\n"
           "place rank by their distance to their goals. Each game gives its places; the\n"
           "summary gives per player the count of each place, the first-place rate and\n"
           "the mean place score (1, 0.35, 0 for three; 1, 0.45, 0.20, 0 for four; 1, 0.60,\n"
           "0.40, 0.25, 0.10, 0 for six) with 95 % confidence intervals. H2 to H5 play two\n"
           "players only; H6 searches such games by Best-Reply Search, or with\n"
           ",search=paranoid by paranoid search, and H6:1 is the greedy one-move player.\n"
           "--records names the seats and places of every game, which summary replays.");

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

// The third part of the footer, between the openings text and the seats text.
const char enginesandrules[] =
    QT_TRANSLATE_NOOP("cli", "--p1 or --p2 'ccp:COMMAND' plays an outside engine that speaks CCP (see\n"
                             "'chinesecheckers-cli ccp --help'): the match starts COMMAND with /bin/sh -c,\n"
                             "hands it every position it is to move in, asks for its move with go and the\n"
                             "limits of the other player (its plies, nodes and milliseconds), and judges\n"
                             "the move by the match's rules. An engine that answers a move the rules do\n"
                             "not allow, a move that cannot be read or no move while it has one, that\n"
                             "gives no answer within twice its milliseconds and one second more, or that\n"
                             "ends, loses the game: a forfeit, recorded with its answer.\n"
                             "\n"
                             "--rules tournament plays the games under the Tournament rules (see best\n"
                             "--help), 240 moves at most unless --max-moves says otherwise: a game also\n"
                             "ends in an anti-block win or in a draw, by equal turns, by repetition, by\n"
                             "the move limit or without a move. The outputs count the draws as draws and\n"
                             "say how each game ended (\"anti-block\", \"equal turns\", \"repetition\",\n"
                             "\"no moves\" in the records, which name their rules); summary refuses to\n"
                             "add up records of different rules.");

// Options of one match, kept behind a shared pointer so that the parser's option callbacks, the
// command's callback and the run closure made in addmatch all reach the same object. Parsing fills
// it, the command's callback checks and completes it, and play reads it.
struct matchoptions {
    matchsetup setup;
    // Two games make one colour-swapped pair.
    int games = 2;
    // Defaults to the number of processors.
    int jobs = availablecores();
    bool json = false;
    std::string csvpath, recordspath;
    // The raw --sprt text; it is not empty only when --sprt was given, and the callback sets
    // usesprt from that. The parsed test lands in sprt through the validator that addsprt
    // installs.
    std::string sprttext;
    sprtsetup sprt;
    bool usesprt = false;
    // Games of more than two players: their setup, from --players and
    // --seats.
    int players = 2;
    // The names from --seats, split by splitseats. With --players 2, exactly two of them take the
    // place of --p1 and --p2.
    std::vector<std::string> seatnames;
    // Completed by the callback for more than two players; playseats adds the two-player setup as
    // its base.
    seatsetup seats;
};

// The players of --seats: notations joined by commas, each starting with
// H and its digit, so that the commas inside a notation ("H6:3,nodes=5")
// stay with it.
std::vector<std::string> splitseats(const std::string &text)
{
    // For "H6:3,nodes=5,H1" the words are "H6:3", "nodes=5" and "H1". The middle one has no head,
    // so it joins the name before it, giving {"H6:3,nodes=5", "H1"}.
    std::vector<std::string> names;
    std::size_t start = 0;
    // Using <= rather than < lets a trailing comma yield a last empty word. "H1," becomes the
    // single name "H1," and is not silently trimmed.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string word = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // A head is an H or h followed by a digit. "nodes=5" and "ms=250" have no head and stay
        // with the player before them.
        const bool head = word.size() >= 2 && (word[0] == 'H' || word[0] == 'h') && word[1] >= '0' && word[1] <= '9';
        // The first word always starts a name, even without a head. An empty text therefore gives
        // one empty name, which parseplayer or setplayer then rejects.
        if (head || names.empty())
            names.push_back(word);
        else
            names.back() += "," + word;
        // The last word has been taken, so the loop ends.
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return names;
}

// A match of more than two players, with the records when asked for.
int playseats(const matchoptions &o, standardoutput &out)
{
    // The fclose deleter closes the records file on every return, including the early failure
    // returns below.
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> records(nullptr, std::fclose);
    if (!o.recordspath.empty()) {
        // Mode "w" creates or truncates the file. On failure, errno still holds the reason for
        // streamfailure.
        records.reset(std::fopen(o.recordspath.c_str(), "w"));
        if (!records)
            return streamfailure("match", "write", "'" + o.recordspath + "'", errno);
    }
    // This is a copy, so the options stay unchanged. Setting base passes the shared settings on to
    // the seat match: move limit, seed, opening plies and first game.
    seatsetup s = o.seats;
    s.base = o.setup;
    // An empty optional counts as failure. The predicate reports whether standard output still
    // writes.
    const bool played =
        runseatmatch(s, o.games, o.jobs, stdout, records.get(), [&out] { return !out.failed(); }).has_value();
    // Flushing and testing the error flag here catches a write error while it can still be
    // reported. The deleter's fclose result is ignored.
    if (records && (std::fflush(records.get()) != 0 || std::ferror(records.get())))
        return streamfailure("match", "write", "'" + o.recordspath + "'", errno);
    // A records failure was already reported above, so only the match's own outcome decides
    // between the two statuses.
    return played ? exitok : exitfailed;
}

// The match on the terminal: how far it has got, on standard error, one
// line rewritten when standard error is a terminal; and a game's report of
// the positions that met the limit of successors.
class terminal : public matchoutput {
public:
    // Progress is only shown when standard error is a terminal. shared notes that standard output
    // is a terminal too, so game lines and the progress line would meet there.
    explicit terminal(int games)
        : games(games), enabled(isatty(STDERR_FILENO)), shared(isatty(STDOUT_FILENO)),
          begun(std::chrono::steady_clock::now())
    {
    }
    // No half-written progress line is left behind, whatever path ends the match.
    ~terminal() override { clear(); }

    // Before anything else is written to the terminal.
    void clear()
    {
        // Carriage return, then the ANSI erase-to-end-of-line sequence, wipes the progress line in
        // place. Nothing is written when no line was shown.
        if (shown)
            std::fputs("\r\033[K", stderr);
        shown = false;
    }

    // done is the count of finished games. It is called repeatedly during the match.
    void tick(int done) override
    {
        if (!enabled)
            return;
        const auto now = std::chrono::steady_clock::now();
        // Quick runs stay quiet; then at most a few updates a second.
        if (now - begun < std::chrono::seconds(1) || now - last < std::chrono::milliseconds(200))
            return;
        last = now;
        shown = true;
        // The estimate assumes the remaining games take as long on average as the finished ones.
        // For example, 30 s for 10 of 40 games is 3 s a game, and 3 × 30 games left is 90 s, shown
        // as "1:30".
        const double elapsed = std::chrono::duration<double>(now - begun).count();
        std::fprintf(stderr, "\r\033[K%d of %d games done, %s elapsed", done, games, duration(elapsed).c_str());
        // With nothing done there is no rate yet, so only the elapsed time is shown.
        if (done > 0)
            std::fprintf(stderr, ", about %s to go", duration(elapsed / done * (games - done)).c_str());
        // Standard error may be buffered when redirected; flushing makes each update appear at
        // once.
        std::fflush(stderr);
    }

    // The terminal is the first output in play's list. So it clears the line before the format
    // outputs write this game.
    void game(const matchsetup &, const gameresult &g) override
    {
        // What the outputs write next must not land inside the progress line.
        if (shared || g.overflows)
            clear();
        // The overflow report goes on its own line after the progress line is cleared, numbered
        // with the game.
        if (g.overflows)
            std::fprintf(stderr, "chinesecheckers-cli match: game %d: %s\n", g.number,
                         overflowreport(g.overflows).c_str());
    }

    // The summary follows, so the progress line goes first.
    void end(const matchsetup &, const matchtally &, const sprtsetup *) override { clear(); }

private:
    // Rounds to whole seconds. It gives m:ss below an hour and h:mm:ss from an hour on. For
    // example, 3725 s becomes "1:02:05" and 90 s becomes "1:30".
    static std::string duration(double seconds)
    {
        const long s = std::lround(seconds);
        // 32 bytes hold three long fields with their separators.
        char text[32];
        if (s >= 3600)
            std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
        else
            std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
        return text;
    }

    int games;
    bool enabled;
    bool shared; // standard output goes to the terminal too
    // Set by tick when it writes a line, and reset by clear, so clear writes its escape only when
    // there is something to erase.
    bool shown = false;
    std::chrono::steady_clock::time_point begun, last;
};

// Games of more than two players go to playseats. The rest builds the outputs and runs the
// two-player match with the terminal listed first.
int play(const matchoptions &o, standardoutput &out)
{
    if (o.players > 2)
        return playseats(o, out);
    // makeoutputs fills this with the file and errno when it cannot open an output.
    writefailure failure;
    const auto formats =
        makeoutputs({.json = o.json, .csv = o.csvpath, .records = o.recordspath}, stdout, failure);
    // An empty list means an output failed to open. failure names which one.
    if (formats.empty())
        return streamfailure("match", "write", "'" + failure.file + "'", failure.error);
    terminal screen(o.games);
    // The terminal comes first, so its game hook clears the progress line before the other outputs
    // write the same game.
    std::vector<matchoutput *> outputs{&screen};
    for (const auto &f : formats)
        outputs.push_back(f.get());
    matchtally tally;
    // The SPRT is passed only when --sprt was given. The predicate tells the run whether standard
    // output still writes.
    const matchrun run = runmatch(o.setup, o.games, o.jobs, o.usesprt ? &o.sprt : nullptr, outputs, tally,
                                  [&out] { return !out.failed(); });
    // Clears the line even when the run ended without reaching the outputs' end hook.
    screen.clear();
    switch (run.end) {
    // A match played through and one ended early with a decision both count as success.
    case matchend::played:
    case matchend::decided:
        return exitok;
    case matchend::writefailed:
        return streamfailure("match", "write", "'" + run.failure.file + "'", run.failure.error);
    case matchend::unplayable:
        // unplayable carries its own message, written with the tool's prefix.
        std::fprintf(stderr, "chinesecheckers-cli match: %s\n", run.error.c_str());
        return exitfailed;
    case matchend::stopped:
        // The tool says what failed on standard output.
        break;
    }
    // Every case that does not return above ends as a failure.
    return exitfailed;
}

} // namespace

// Also used by other commands. The validator parses the value into test while parsing runs, and
// the returned option lets the caller set its policy.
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
                // An empty error means the value is valid. Otherwise the message quotes the value,
                // as in "'0,10': ..." followed by parsesprt's reason.
                const std::string error = parsesprt(value, test);
                return error.empty() ? error : "'" + value + "': " + error;
            },
            ""));
}


// Builds the match subcommand and returns it with the closure that plays it. Both that closure and
// the parser's callback keep the options alive after this function returns.
command addmatch(CLI::App &tool)
{
    auto o = std::make_shared<matchoptions>();
    // A reference into *o. The player callbacks capture it, and it stays valid because the
    // callback and run closures hold o.
    matchsetup &m = o->setup;
    CLI::App *match = tool.add_subcommand(
        "match", translated(QT_TRANSLATE_NOOP("cli", "games between two computer players, in colour-swapped pairs")));
    // The help footer is four texts, joined by blank lines. They are filled with the deepest
    // plies, the three speed options' captions, and the suite's size and opening length.
    match->footer(translated(description, {std::to_string(maxplies), playerstext(speedoptions()[0].caption),
                                           playerstext(speedoptions()[1].caption), playerstext(speedoptions()[2].caption)}) +
                  "\n\n" + translated(footer, {std::to_string(openingsuite().size()), std::to_string(suiteplies)}) +
                  "\n\n" + translated(enginesandrules) + "\n\n" + translated(seatsfooter));

    // The option's callback stores the parsed player as side k. The validator runs the same parse
    // on a throwaway setup just for its error text. "PLAYER" is the word the help and the manual
    // page show for the value.
    const auto addside = [&](const std::string &name, int k, const std::string &help) {
        return match
            ->add_option_function<std::string>(
                name, [&m, k](const std::string &text) { setplayer(m, k, text); }, help)
            ->check(CLI::Validator(
                [](std::string &text) {
                    matchsetup unused;
                    return setplayer(unused, 0, text);
                },
                "PLAYER"));
    };
    // Required for two players, in the callback: more take --seats.
    CLI::Option *sides[] = {
        addside("--p1", 0,
                translated(QT_TRANSLATE_NOOP("cli", "the first player: Player 1 in the first game of each pair"))),
        addside("--p2", 1,
                translated(QT_TRANSLATE_NOOP("cli", "the second player: Player 1 in the second game of each pair"))),
    };
    // Only these counts have games laid out for them; any other value is refused while parsing.
    addnumber(*match, "--players", o->players,
              translated(QT_TRANSLATE_NOOP("cli", "players in each game: 2 (the default), 3, 4 or 6; with more than "
                                                  "two, --seats names them, or each seat gets the game's Expert (H6)")))
        ->check(CLI::IsMember({2, 3, 4, 6}));
    match
        ->add_option_function<std::string>(
            "--seats", [o](const std::string &text) { o->seatnames = splitseats(text); },
            translated(QT_TRANSLATE_NOOP(
                "cli", "the players of a game of --players N, one a seat, joined by commas (H6,H6:1,H1); the seats "
                       "rotate so that each sits in every seat equally often")))
        ->type_name("PLAYER,...");
    // Kept behind a shared pointer because addrules stores the parsed rules into it and the
    // callback reads them after this function has returned.
    auto rules = std::make_shared<gamerules>();
    addrules(*match, *rules,
             translated(QT_TRANSLATE_NOOP("cli", "the rules: classic (the default) or tournament, whose own move "
                                                 "limit is 240 moves unless --max-moves is given (see best --help)")));
    // Kept so the callback can tell a given --max-moves, through count(), from the default. The
    // rules' own limits apply only in the default case.
    CLI::Option *maxmoves = nullptr;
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
        maxmoves = addnumber(*match, "--max-moves", m.maxmoves,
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
    // A repeated option takes its last value instead of failing to parse.
    for (CLI::Option *option : options)
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Runs after all options are parsed. Its CLI exceptions are reported like parse errors, before
    // the match starts.
    match->callback([o, rules, maxmoves, sides] {
        matchsetup &m = o->setup;
        if (o->players == 2) {
            // Option callbacks have already run by now. So two names from --seats replace what
            // --p1 and --p2 set.
            if (o->seatnames.size() == 2) {
                for (int k = 0; k < 2; ++k) {
                    const std::string error = setplayer(m, k, o->seatnames[k]);
                    if (!error.empty())
                        throw CLI::ValidationError("--seats", error);
                }
            } else if (!o->seatnames.empty()) {
                throw CLI::ValidationError("--seats", "names one player a seat: 2 for --players 2");
            } else {
                for (CLI::Option *side : sides)
                    if (side->count() == 0)
                        throw CLI::RequiredError(side->get_name());
            }
            m.profile = rules->profile;
            // With tournament rules and no --max-moves, the limit becomes the rules' own, 240
            // moves. Classic rules keep --max-moves or its default.
            if (maxmoves->count() == 0 && rules->maxplies > 0)
                m.maxmoves = rules->maxplies;
        } else {
            seatsetup &s = o->seats;
            s.players = o->players;
            s.profile = rules->profile;
            // For example, --players 4 with three names is refused.
            if (!o->seatnames.empty() && static_cast<int>(o->seatnames.size()) != s.players)
                throw CLI::ValidationError("--seats", "names one player a seat: " + std::to_string(s.players) +
                                                          " for --players " + std::to_string(s.players));
            for (int k = 0; k < s.players; ++k) {
                // A seat without a name plays the Expert, H6.
                playersettings p{.heuristic = playerkind::expert};
                if (!o->seatnames.empty()) {
                    std::string error;
                    const auto read = parseplayer(o->seatnames[k], error);
                    if (!read)
                        throw CLI::ValidationError("--seats", error);
                    p = *read;
                }
                // H2 to H5 are refused for more than two players.
                if (!playsplayers(p.heuristic, s.players))
                    throw CLI::ValidationError("--seats", "'" + o->seatnames[k] +
                                                              "' plays two-player games only (H1 and H6 play any)");
                s.entrants.push_back(p);
            }
            for (CLI::Option *side : sides)
                if (side->count())
                    throw CLI::ValidationError(side->get_name(), "is for two players; --seats names more");
            // These outputs and the test are for two-player matches only.
            if (o->json || !o->csvpath.empty() || !o->sprttext.empty())
                throw CLI::ValidationError("--players", "more than two players take neither --json, --csv nor --sprt");
            // A classic game of many players takes longer than two players';
            // the Tournament profile has limits of its own.
            if (maxmoves->count() == 0)
                m.maxmoves = rulesof(ruleprofile::tournament, s.players).maxplies;
        }
        // This check comes after the move limit is final, so a default or derived limit counts
        // too. For example, --random-opening 400 with the default 400 moves is refused.
        if (m.openingplies >= m.maxmoves)
            throw CLI::ValidationError("--random-opening",
                                       "(" + std::to_string(m.openingplies) +
                                           ") must be smaller than --max-moves (" +
                                           std::to_string(m.maxmoves) + ")");
        // The check fails exactly when the last game, firstgame + games - 1, would reach
        // 1000000000. For example, first game 999999999 with 2 games is refused.
        if (m.firstgame > 1000000000 - o->games)
            throw CLI::ValidationError("--first-game", "the last game's number must stay below 1000000000");
        // Only now is the test known to be wanted; the validator parsed it earlier.
        o->usesprt = !o->sprttext.empty();
    });
    // The run closure also holds o, so the options outlive the parser's setup and stay valid until
    // play reads them.
    return {match, [o](standardoutput &out) { return play(*o, out); }};
}
