// chinesecheckers-cli openings: remakes the built-in opening suite.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QtGlobal>

#include "cli.h"
#include "openings.h"

// Registers the openings subcommand and returns it with the action run after parsing.
command addopenings(CLI::App &tool)
{
    struct options {
        // plies defaults to suiteplies, so running with no options remakes output shaped like the
        // built-in suite.
        int count = 50, plies = suiteplies, maxmoves = 400, candidates = 1000;
        std::uint32_t seed = 1;
        // Default judges, written in the notation parseplayer reads.
        std::vector<std::string> judges{"H3:2", "H4:2", "H5:2", "H3:3", "H4:3", "H5:3", "H4:4", "H5:4"};
    };
    // Shared so the option values outlive this function: the parser writes into them, and the
    // returned action captures o.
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
    // Any 32-bit unsigned value is accepted, zero included.
    addnumber(*openings, "--seed", o->seed,
              translated(QT_TRANSLATE_NOOP("cli", "seed of the random openings (default 1)")))
        ->check(CLI::Range(std::uint32_t{0}, UINT32_MAX));
    addnumber(*openings, "--max-moves", o->maxmoves,
              translated(QT_TRANSLATE_NOOP("cli", "length of the judges' games (default 400)")))
        ->check(CLI::Range(1, 100000));
    addnumber(*openings, "--candidates", o->candidates,
              translated(QT_TRANSLATE_NOOP("cli", "most openings to try (default 1000)")))
        ->check(CLI::Range(1, 1000000));
    // The delimiter splits one comma-separated value into several entries, and the validator
    // checks each one. It returns an empty string to accept a name and parseplayer's message to
    // reject it.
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
                // Dereferences without a check, relying on the --judges validator having accepted
                // every name.
                for (const std::string &j : o->judges)
                    judges.push_back(*parseplayer(j, error));
                // The progress line goes out only when standard error is a terminal, so a
                // redirected log gets no control sequences.
                const bool terminal = isatty(STDERR_FILENO);
                int tried = 0;
                const auto kept = makeopenings(o->count, o->plies, o->seed, judges, o->maxmoves,
                                               o->candidates, [&](int t, int k) {
                                                   // Kept on every call, so the final count includes
                                                   // candidates tried after the last one kept.
                                                   tried = t;
                                                   if (terminal)
                                                       std::fprintf(stderr, "\r\033[K%d tried, %d kept", t, k);
                                               });
                // Clears the progress line before the closing count is printed.
                if (terminal)
                    std::fputs("\r\033[K", stderr);
                std::fprintf(stderr, "chinesecheckers-cli openings: %zu kept of %d tried\n", kept.size(), tried);
                for (const judgedopening &j : kept) {
                    // Each line is an initializer of suiteopening's move array followed by a
                    // comment. Player 2's wins are printed as Player 1's losses.
                    std::printf("{{");
                    for (std::size_t k = 0; k < j.moves.size(); ++k)
                        std::printf("%s{%d, %d}", k ? ", " : "", j.moves[k].from, j.moves[k].to);
                    std::printf("}}, // Player 1 %d wins, %d losses, %d unfinished\n", j.firstwins,
                                j.secondwins, j.unfinished);
                }
                return exitok;
            }};
}
