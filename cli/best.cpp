// chinesecheckers-cli best: the computer's move for each position read from
// standard input.
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QtGlobal>

#include "board.h"
#include "bounds.h"
#include "cli.h"
#include "linereader.h"
#include "overflows.h"
#include "position.h"
#include "rules.h"
#include "game.h"
#include "player.h"
#include "settings.h"

namespace {

// Fills %1 to %5 with the names of the player kinds after the first.
std::string description()
{
    std::vector<std::string> names;
    for (const kindinfo &k : playerkinds().subspan(1))
        names.push_back(playerstext(k.heuristicname));
    return translated(QT_TRANSLATE_NOOP("cli",
                                        "The computer's move for each position read from standard input, one a\n"
                                        "line: the side to move (o or r), one space, and the board as its 289 cell\n"
                                        "letters in index order (index = row * 17 + column, row 0 at the top): o\n"
                                        "and r for the pieces, c for an empty hole, 0 for a position outside the\n"
                                        "star. Each side has ten pieces.\n"
                                        "\n"
                                        "For each position prints one line\n"
                                        "  FROM TO NODES MICROS\n"
                                        "the cells of the computer's move (-1 -1 when the side has no move), the\n"
                                        "positions the search created and the search's time in microseconds. When a\n"
                                        "side has already filled its goal camp, the game is over and the line reads\n"
                                        "  game over: o has won\n"
                                        "(or r) instead.\n"
                                        "\n"
                                        "A search that meets positions with 100 or more moves searches each with\n"
                                        "its first 100 and says so once for the input line, on standard error:\n"
                                        "  line N: Movegen overflow at K positions ...\n"
                                        "\n"
                                        "The player is given as --player H4:3 (as in match) or, the same, as\n"
                                        "--heuristic 3 --plies 3; the three speed options are on unless turned off.\n"
                                        "--heuristic K: 1 \"%1\", 2 \"%2\",\n"
                                        "3 \"%3\", 4 \"%4\" or 5 \"%5\"\n"
                                        "(which also stops at 2000 ms per move, or as --player H6:8,ms=N says)."),
                      names);
}

std::string rulestext()
{
    return translated(
        QT_TRANSLATE_NOOP("cli", "--rules tournament judges the positions by the rating lists' rules: a piece\n"
                                 "in its goal camp stays there, a side also wins when its goal camp is full\n"
                                 "with the opponent's pieces among its own (anti-block), and games end\n"
                                 "drawn when both sides complete on equal turns or the side to move cannot\n"
                                 "move. A position already over gets one of\n"
                                 "  game over: o has won\n"
                                 "  game over: o has won by anti-block\n"
                                 "  game over: draw by equal turns\n"
                                 "  game over: draw, o cannot move\n"
                                 "(or r)."));
}

// Builds the example line from initboard, so it shows the same letters as the game's starting
// board.
std::string example()
{
    char initial[boardsize];
    initboard(initial);
    // %1: the longest position line, %2: the initial position.
    return translated(
        QT_TRANSLATE_NOOP("cli", "A line that is not such a position gets an error on standard error that\n"
                                 "names its line number; it is skipped, the lines after it are answered, and\n"
                                 "the run ends with status 2, also for a line longer than %1 bytes, which is\n"
                                 "passed over in constant memory. Bad options give status 2 before anything\n"
                                 "is read.\n"
                                 "\n"
                                 "Example, the initial position with Player 1 to move:\n"
                                 "  echo 'o %2' | \\\n"
                                 "    chinesecheckers-cli best --player H4:3\n"
                                 "prints the jump from 248 to 214, found among 810 positions (the time varies):\n"
                                 "  248 214 810 615"),
        {std::to_string(positionlinelimit), std::string(initial, boardsize)});
}

// The depth of --plies, as the game's dialog takes it: 1 or less searches
// one ply, more than the game's bound is refused.
CLI::Validator dialogplies()
{
    // Rejects text that is not a whole number and values above maxplies. Zero and negative numbers
    // pass, as the help text says they search one ply.
    return CLI::Validator(
        [](std::string &text) {
            int value = 0;
            if (!CLI::detail::lexical_cast(text, value) || value > maxplies)
                return "Value " + text + " not a whole number of at most " + std::to_string(maxplies);
            // An empty string tells CLI11 that the value is accepted.
            return std::string();
        },
        "INT<=" + std::to_string(maxplies));
}

// The line for a position already over: the game's result in the words of
// the tool's output, which stay English.
std::string overline(const game &g)
{
    // Called only for games whose result is over; ending::none yields an empty string.
    const outcome end = g.result();
    const char *b = g.board289();
    const std::string mover(1, sideletter(g.currentplayer()));
    const std::string winner(1, sideletter(end.winner));
    switch (end.how) {
    case ending::filled: {
        // Both sides can have filled their goal camps, and then the line names both.
        const bool o = hasfilledgoal(b, 'o'), r = hasfilledgoal(b, 'r');
        return o && r ? "game over: o and r have both won" : "game over: " + winner + " has won";
    }
    case ending::antiblock:
        return "game over: " + winner + " has won by anti-block";
    case ending::equalturns:
        return "game over: draw by equal turns";
    case ending::repetition:
        return "game over: draw by repetition";
    case ending::movelimit:
        return "game over: draw by the move limit";
    case ending::nomoves:
        return "game over: draw, " + mover + " cannot move";
    case ending::none:
        break;
    }
    return {};
}

// Reads lines until end of input. A line that is too long or fails to parse gets an error and is
// skipped. A finished game gets its over line, and any other position gets one search and one
// answer line. The result is a stream-failure status on a read error, exitfailed on a failed
// write, exitusage when any line was bad, and exitok otherwise.
int answer(const playersettings &settings, const gamerules &rules, standardoutput &out)
{
    const std::unique_ptr<player> computer = makeplayer(settings);
    const std::atomic<bool> never{false};
    // A random player (--player H1) draws from the sequence the game's own
    // generator starts with.
    std::mt19937 gen;
    bool badinput = false;
    std::string line;
    // Lines are delivered only up to positionlinelimit bytes; longer ones come back as toolong.
    linereader reader(stdin, positionlinelimit);
    long lineno = 0;
    for (linereader::result got; (got = reader.next(line)) != linereader::end;) {
        // Every line counts, the skipped ones included, so error messages name the input line.
        ++lineno;
        if (got == linereader::toolong) {
            // Skipped like any other bad line, without keeping it: a line
            // can be longer than the memory.
            std::fprintf(stderr,
                         "chinesecheckers-cli best: line %ld: longer than %zu bytes; a position is %d\n",
                         lineno, positionlinelimit, boardsize + 2);
            badinput = true;
            // When skipping fails, the loop ends and the ferror check below reports the read
            // error.
            if (!reader.skipline())
                break;
            continue;
        }
        position pos;
        std::string error;
        if (!parseposition(line, pos, error)) {
            std::fprintf(stderr, "chinesecheckers-cli best: line %ld: %s\n", lineno, error.c_str());
            badinput = true;
            continue;
        }
        boardcells cells;
        copyboard(pos.board, cells.data());
        // Built under the chosen rules, so result() judges the end of the game by them.
        const game position(cells, sideindex(pos.side), rules);
        if (position.result().over()) {
            // A finished game has no move to answer with.
            std::printf("%s\n", overline(position).c_str());
            if (out.failed())
                return exitfailed;
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        // The limits come from the settings together with gamemillis, and the never flag does not
        // stop the search.
        const choice chosen = computer->choose(position, limitsof(settings, gamemillis), gen, never);
        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        std::printf("%d %d %lld %lld\n", chosen.move.from, chosen.move.to,
                    static_cast<long long>(chosen.nodes), static_cast<long long>(micros.count()));
        // The answer line is printed before the overflow report, which goes to standard error only
        // when the count is nonzero.
        if (const nodecount n = chosen.overflows)
            std::fprintf(stderr, "chinesecheckers-cli best: line %ld: %s\n", lineno,
                         overflowreport(n).c_str());
        // Answers that cannot be written are not worth searching for.
        if (out.failed())
            return exitfailed;
    }
    // Tells a read error apart from a normal end of input once the loop has ended.
    if (std::ferror(stdin))
        return streamfailure("best", "read", "standard input", errno);
    return badinput ? exitusage : exitok;
}

} // namespace

// The options write into shared state that the callback and the runner read after parsing.
command addbest(CLI::App &tool)
{
    auto player = std::make_shared<playersettings>();
    // Placeholder; it is read only when --player is absent, and the callback then requires
    // --heuristic.
    auto setting = std::make_shared<int>(0);
    auto rules = std::make_shared<gamerules>();
    CLI::App *best = tool.add_subcommand(
        "best", translated(QT_TRANSLATE_NOOP("cli", "the computer's move for positions read from standard input")));
    best->footer(description() + "\n\n" + rulestext() + "\n\n" + example());

    CLI::Option *byname =
        addplayer(*best, "--player", *player,
                  translated(QT_TRANSLATE_NOOP("cli", "the computer player, as in match: H4:3, H5:4,nosort")));
    CLI::Option *heuristic = addnumber(*best, "--heuristic", *setting,
                                       translated(QT_TRANSLATE_NOOP("cli", "the heuristic setting, 1 to 5 (below)")))
                                 ->check(CLI::Range(1, static_cast<int>(playerkinds().size()) - 1));
    CLI::Option *plies =
        addnumber(*best, "--plies", player->plies,
                  translated(QT_TRANSLATE_NOOP("cli", "search depth in plies, at most %1; 1 or less searches one ply"),
                             {std::to_string(maxplies)}))
            ->check(dialogplies());
    // The order of the flags matches speedoptions, indices 0 to 2, which the runner relies on.
    CLI::Option *off[] = {
        best->add_flag("--no-optmovegen")
            ->description(translated(QT_TRANSLATE_NOOP("cli", "switch off \"%1\" (search backward moves too)"),
                                     {playerstext(speedoptions()[0].caption)})),
        best->add_flag("--no-sortmoves")
            ->description(translated(QT_TRANSLATE_NOOP("cli", "switch off \"%1\""), {playerstext(speedoptions()[1].caption)})),
        best->add_flag("--no-bestmovefirst")
            ->description(translated(QT_TRANSLATE_NOOP("cli", "switch off \"%1\""), {playerstext(speedoptions()[2].caption)})),
    };
    addrules(*best, *rules,
             translated(QT_TRANSLATE_NOOP("cli", "the rules: classic (the default) or tournament (below)")));
    // --heuristic and --plies each require the other, so neither can be given alone.
    heuristic->needs(plies);
    plies->needs(heuristic);
    // None of these options can be combined with --player, and a repeated option keeps its last
    // value.
    for (CLI::Option *o : {heuristic, plies, off[0], off[1], off[2]}) {
        o->excludes(byname);
        o->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    // One of the two ways of naming the player must be used.
    best->callback([=] {
        if (!byname->count() && !heuristic->count())
            throw CLI::RequiredError("--player (or --heuristic with --plies)");
    });

    return {best, [=](standardoutput &out) {
                // Without --player, the settings are built here from the setting number and the
                // three off flags. With --player, those options are excluded, so the parsed
                // settings are used as they are.
                if (!byname->count()) {
                    player->heuristic = *kindofsetting(*setting);
                    player->optmovegen = !off[0]->count();
                    player->sortmoves = !off[1]->count();
                    player->bestmovefirst = !off[2]->count();
                }
                return answer(*player, *rules, out);
            }};
}
