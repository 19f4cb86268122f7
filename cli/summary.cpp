// chinesecheckers-cli summary: the summary of a match from the records of
// one or more runs, as the match itself ends.
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QtGlobal>

#include "cli.h"
#include "elo.h"
#include "linereader.h"
#include "matchoutputs.h"
#include "matchrecords.h"
#include "matchtally.h"
#include "seatmatch.h"

namespace {

// The longest line taken for a record: the record of the longest game the
// options allow, 100,000 moves, is about a megabyte.
constexpr std::size_t recordlinelimit = std::size_t{4} << 20;

// Reads the records of files into one tally; returns false after saying
// what is wrong.
// Games of more than two players go to seats and seattally instead, which
// is then made; a file may not mix them with two-player games nor player
// counts.
bool readrecords(const std::vector<std::string> &files, matchsetup &setup, matchtally &tally, seatsetup &seats,
                 std::optional<seattally> &seattal)
{
    // Holds every game number accepted so far, across all files and both kinds of record. A number
    // seen twice fails the run, so the shards of one match must not share numbers.
    std::set<int> seen;
    // Stays true until the first record of any file is accepted. That record then fixes the kind
    // of game, and the match, that every later record must share.
    bool first = true;
    std::string firstfile;
    for (const std::string &path : files) {
        // The deleter closes the file on every return, including the early failures inside the
        // loop.
        const std::unique_ptr<std::FILE, int (*)(std::FILE *)> in(std::fopen(path.c_str(), "r"), std::fclose);
        if (!in) {
            // errno here is the one left by the failed fopen.
            streamfailure("summary", "read", "'" + path + "'", errno);
            return false;
        }
        std::string line;
        // A line longer than recordlinelimit comes back as toolong and is refused, rather than
        // being read whole.
        linereader reader(in.get(), recordlinelimit);
        int number = 0;
        // number counts every line, blank ones too, so that each message names the line as it
        // stands in the file.
        for (linereader::result got; (got = reader.next(line)) != linereader::end;) {
            ++number;
            // Prints path:line: why and returns false, so that each check can end readrecords with
            // a single return.
            const auto fail = [&](const std::string &why) {
                std::fprintf(stderr, "chinesecheckers-cli summary: %s:%d: %s\n", path.c_str(), number,
                             why.c_str());
                return false;
            };
            if (got == linereader::toolong)
                return fail("longer than " + std::to_string(recordlinelimit) + " bytes; not a record");
            // A line of only spaces, tabs or carriage returns is skipped, but it still counts
            // toward the line number.
            if (line.find_first_not_of(" \t\r") == std::string::npos)
                continue;
            // Parsing with exceptions off turns malformed JSON into a discarded value, which the
            // next check refuses.
            const auto record = nlohmann::json::parse(line, nullptr, false);
            if (record.is_discarded() || !record.is_object())
                return fail("not a JSON object");
            // seattal has a value exactly when the first record was a seat record. This compares
            // this record's kind with the first one's, even in another file.
            if (!first && isseatrecord(record) != seattal.has_value())
                return fail("a game of another player count than the games of '" + firstfile + "'");
            if (isseatrecord(record)) {
                seatsetup s;
                seatgame g;
                const std::string error = readseatrecord(record, s, g);
                if (!error.empty())
                    return fail(error);
                // The first seat record becomes the reference setup, and the tally is sized to its
                // player count.
                if (first) {
                    seats = s;
                    seattal.emplace(s.players);
                    firstfile = path;
                    first = false;
                } else if (s.players != seats.players) {
                    return fail("a game of " + std::to_string(s.players) + " players among games of " +
                                std::to_string(seats.players) + "; summary does not mix player counts");
                } else if (!s.samematch(seats)) {
                    return fail("a game of another match than the games of '" + firstfile + "'");
                }
                // insert reports false for a number already present, which catches the same game
                // given twice, within one file or across files.
                if (!seen.insert(g.number).second)
                    return fail("game " + std::to_string(g.number) + " a second time");
                // The game is added only after every check has passed, so a failing record leaves
                // nothing of itself in the tally.
                seattal->add(g);
                continue;
            }
            matchsetup m;
            gameresult g;
            std::string error = readrecord(record, m, g);
            // Games recorded with their moves must be the games they say.
            if (error.empty() && record.contains("played"))
                error = checkgame(m, g);
            if (!error.empty())
                return fail(error);
            // The first two-player record fixes the match that every later two-player record is
            // compared against.
            if (first) {
                setup = m;
                firstfile = path;
                first = false;
            } else if (!m.samematch(setup)) {
                return fail("a game of another match than the games of '" + firstfile + "'");
            }
            if (!seen.insert(g.number).second)
                return fail("game " + std::to_string(g.number) + " a second time");
            tally.add(g);
        }
        // The reader stopped, so ferror tells a failed read apart from the end of the file.
        if (std::ferror(in.get())) {
            streamfailure("summary", "read", "'" + path + "'", errno);
            return false;
        }
    }
    // Still true here means that every file held only blank lines, or nothing at all.
    if (first) {
        std::fprintf(stderr, "chinesecheckers-cli summary: no game in the files\n");
        return false;
    }
    return true;
}

// Filled by the parser during parse and read later by the run, so it must outlive addsummary.
struct summaryoptions {
    std::vector<std::string> files;
    bool json = false;
    std::string sprttext;
    sprtsetup sprt;
};

} // namespace

command addsummary(CLI::App &tool)
{
    // A shared_ptr, so that the parser's bindings to the fields and the run lambda's copy keep the
    // same options alive.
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
    // Given more than once, --sprt keeps only its last value.
    addsprt(*summary, o->sprttext, o->sprt)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    return {summary, [o](standardoutput &) {
                matchsetup m;
                matchtally tally;
                seatsetup seats;
                std::optional<seattally> seattal;
                // readrecords has already printed what went wrong.
                if (!readrecords(o->files, m, tally, seats, seattal))
                    return exitfailed;
                // Seat games are summarised only as text and without a sequential test, so either
                // option is a usage the run refuses.
                if (seattal) {
                    if (o->json || !o->sprttext.empty()) {
                        std::fprintf(stderr, "chinesecheckers-cli summary: games of more than two players take "
                                             "neither --json nor --sprt\n");
                        return exitfailed;
                    }
                    writeseatsummary(stdout, seats, *seattal);
                    return exitok;
                }
                // An empty --sprt text means no test was asked for, so writesummary gets null.
                const sprtsetup *test = o->sprttext.empty() ? nullptr : &o->sprt;
                writesummary(stdout, o->json, m, tally, test);
                return exitok;
            }};
}
