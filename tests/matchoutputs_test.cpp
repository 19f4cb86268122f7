// Every output fed the same games: the text, the JSON stream, the CSV file
// and the records, each checked in its own format.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "matchoutputs.h"
#include "matchrecords.h"
#include "matchtally.h"
#include "matchtesting.h"
#include "player.h"

namespace {

using namespace std::chrono_literals;

// A match whose players' names hold commas, and three games made up for
// it: the first player wins game 1, game 2 (colours swapped) ends
// unfinished with a pass and positions that met the limit of successors,
// and the second player wins game 3.
playersettings player(const char *text)
{
    // The error text is dropped: every player text in this file is expected to parse.
    std::string error;
    return parseplayer(text, error).value();
}

// maxmoves is left unset here, and the expected outputs below all show a limit of 400 moves, so
// the expectations rest on that default.
const matchsetup setup{.players = {player("H2:1,nosort"), player("H5:1,noopt,nobest")}, .seed = 7};

const std::vector<gameresult> games = {
    {.number = 1, .opening = 0, .openingmoves = 2, .winner = 0, .end = gameend::won, .moves = 4,
     .played = {{1, 2}, {3, 4}, {5, 6}, {7, 8}},
     .side = {{.moves = 1, .nodes = 1000, .time = 1500us}, {.moves = 1, .nodes = 2000, .time = 2500us}}},
    {.number = 2, .opening = 0, .swapped = true, .openingmoves = 2, .moves = 3,
     .played = {{1, 2}, {3, 4}, {-1, -1}},
     .side = {{.passes = 1}, {.moves = 1, .nodes = 10, .time = 300us}},
     .overflows = 3},
    {.number = 3, .opening = 1, .openingmoves = 2, .winner = 1, .end = gameend::won, .moves = 4,
     .played = {{9, 10}, {11, 12}, {13, 14}, {15, 16}},
     .side = {{.moves = 2, .nodes = 500, .time = 1ms}, {.moves = 2, .nodes = 700, .time = 3ms}}},
};

// Elo bounds 0 and 10, alpha and beta 0.05. The expected SPRT line shows bounds of ±2.94, which is
// ln((1 - 0.05) / 0.05) = ln 19.
const sprtsetup test{0, 10, 0.05, 0.05};

// A stream in memory that a test reads back.
class capture {
public:
    // std::fclose is the deleter, so the temporary file is closed and removed when the capture
    // goes out of scope.
    capture() : file(std::tmpfile(), std::fclose) {}
    std::FILE *get() const { return file.get(); }
    std::string text() const
    {
        // The flush makes the stream's buffered writes readable, and the rewind starts the read at
        // the first byte. After the read the position is at the end, so later writes append.
        std::fflush(file.get());
        std::rewind(file.get());
        std::string out;
        char buffer[4096];
        // fread returns 0 at the end of the file, which ends the loop. Each chunk is appended with
        // its real length, so partial reads are kept whole.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
            out.append(buffer, n);
        return out;
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file;
};

// A file that cannot be opened gives an empty string, so a test comparing it fails on the content
// rather than stopping.
std::string filetext(const std::string &path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Adds the games in order, as a match does, to give the tally that end() and writesummary receive.
matchtally tallyof(const std::vector<gameresult> &played)
{
    matchtally t;
    for (const gameresult &g : played)
        t.add(g);
    return t;
}

// Feeds the games to the outputs the choice makes, as a match does.
std::vector<std::unique_ptr<matchoutput>> feed(const outputchoice &choice, std::FILE *stream,
                                               const sprtsetup *sprt = &test)
{
    // makeoutputs reports a file it cannot open through failure and returns no outputs. The
    // expectation prints that file's name.
    writefailure failure;
    auto outputs = makeoutputs(choice, stream, failure);
    EXPECT_FALSE(outputs.empty()) << failure.file;
    // Every output is started before any game is given, then each game goes to all outputs in
    // turn, and end() comes last.
    for (const auto &o : outputs)
        o->start(setup);
    for (const gameresult &g : games)
        for (const auto &o : outputs)
            o->game(setup, g);
    for (const auto &o : outputs) {
        o->end(setup, tallyof(games), sprt);
        // Every output must come through the whole match with no write failure.
        EXPECT_EQ(o->failure(), nullptr);
    }
    return outputs;
}

// The figures below come from the three games. H2:1,nosort makes 1 + 1 + 2 = 4 moves with 1000 +
// 10 + 500 = 1510 nodes and 1.5 + 0.3 + 1.0 = 2.8 ms, giving 377.5 nodes and 0.70 ms a move. H5
// makes 3 moves with 2700 nodes and 5.5 ms, giving 900.0 and 1.83. Games 1 and 2 form the one
// pair, which H2 scores 3/2 (a win and a draw), so the pentanomial count is 0 0 0 1 0 and the Elo
// is 400·log10(3) ≈ +190.8. Game 3 is only half a pair.
const char textsummary[] =
    "\n"
    "summary of 3 games (1 pairs, colours swapped), openings from the suite, at most 400 moves each, seed 7\n"
    "player             wins  losses  unfinished  moves to win  nodes/move   ms/move\n"
    "H2:1,nosort           1       1           1           4.0       377.5      0.70\n"
    "H5:1,noopt,nobest     1       1           1           4.0       900.0      1.83\n"
    "\n"
    "H2:1,nosort against H5:1,noopt,nobest: 1 wins, 1 losses, 1 unfinished (counted as draws), score 50.0 %\n"
    "Elo difference of H2:1,nosort: +190.8 +/- 0.0 (95 % confidence; pairs scoring 0, 1/2, 1, 3/2, 2: 0 0 0 1 0)\n"
    "First-move advantage: Player 1 1 wins, 1 losses, 1 unfinished, score 50.0 %, Elo +0.0 +/- 561.2\n";

} // namespace

TEST(MatchOutputs, Text)
{
    const capture out;
    feed({}, out.get());
    // The LLR is computed with the same sprt() call and the same pentanomial, so the test does not
    // hard-code a floating-point figure.
    char sprtline[128];
    std::snprintf(sprtline, sizeof sprtline,
                  "SPRT of elo0 0, elo1 10, alpha 0.05, beta 0.05: LLR %.2f (-2.94, 2.94), no decision\n",
                  sprt(test, {0, 0, 0, 1, 0}).llr);
    EXPECT_EQ(out.text(),
              "game 1, opening 1: Player 1 wins in 4 moves | P1 H2:1,nosort: 1 moves, 1000 nodes, 1.5 ms"
              " | P2 H5:1,noopt,nobest: 1 moves, 2000 nodes, 2.5 ms\n"
              "game 2, opening 1: unfinished after 3 moves | P1 H5:1,noopt,nobest: 0 moves, 0 nodes, 0.0 ms,"
              " 1 passes | P2 H2:1,nosort: 1 moves, 10 nodes, 0.3 ms\n"
              "game 3, opening 2: Player 2 wins in 4 moves | P1 H2:1,nosort: 2 moves, 500 nodes, 1.0 ms"
              " | P2 H5:1,noopt,nobest: 2 moves, 700 nodes, 3.0 ms\n" +
                  std::string(textsummary) + sprtline);
    // The summary command prints the same summary.
    const capture summary;
    // With false and no SPRT setup the output is the text summary without the SPRT line. That is
    // why it must match textsummary alone.
    writesummary(summary.get(), false, setup, tallyof(games), nullptr);
    EXPECT_EQ(summary.text(), textsummary);
}

// The stream, written as the games come, is the one JSON object dump(2)
// prints: the match, the games' records without their moves, the summary.
TEST(MatchOutputs, Json)
{
    // Runs once with the three games and once with none. The empty match gets no SPRT setup.
    for (const auto &played : {games, std::vector<gameresult>{}}) {
        SCOPED_TRACE(std::to_string(played.size()) + " games");
        const capture out;
        writefailure failure;
        const auto outputs = makeoutputs({.json = true}, out.get(), failure);
        ASSERT_EQ(outputs.size(), 1u);
        outputs[0]->start(setup);
        for (const gameresult &g : played)
            outputs[0]->game(setup, g);
        outputs[0]->end(setup, tallyof(played), played.empty() ? nullptr : &test);
        const std::string text = out.text();
        // ordered_json keeps the keys in their written order, so parsing and dumping again must
        // reproduce the stream byte for byte, newline included.
        const auto json = nlohmann::ordered_json::parse(text);
        EXPECT_EQ(text, json.dump(2) + "\n");

        // The expected object is built from the same helpers the output uses, and records are
        // built with false, that is, without their moves.
        nlohmann::ordered_json expected = matchjson(setup);
        expected["first_game"] = 1;
        expected["results"] = nlohmann::ordered_json::array();
        for (const gameresult &g : played)
            expected["results"].push_back(gamerecord(setup, g, false));
        const auto summary = json.at("summary");
        // The summary is copied from the output, so the equality checks everything around it. The
        // summary's own figures are spot-checked below.
        expected["summary"] = summary;
        EXPECT_EQ(json, expected);
        // An empty match has no figures worth checking.
        if (played.empty())
            continue;
        EXPECT_EQ(summary.at("games"), 3);
        // H5 spends 5.5 ms over 3 moves, rounded here to three decimals.
        EXPECT_EQ(summary.at("players")[1].at("ms_per_move"), 1.833);
        // H2's score over the one pair: 3/2 points of 2.
        EXPECT_EQ(summary.at("first_player").at("score"), 0.75);
        EXPECT_EQ(summary.at("first_player").at("pentanomial").get<pentanomial>(), (pentanomial{0, 0, 0, 1, 0}));
        EXPECT_EQ(summary.at("first_move").at("elo_margin95"), 561.204);
        // The LLR stays inside its bounds, so no decision is reached and the field is null.
        EXPECT_TRUE(summary.at("sprt").at("decision").is_null());
        // The summary command prints the same summary.
        const capture alone;
        // true selects the JSON form, which must equal the summary object that the stream held.
        writesummary(alone.get(), true, setup, tallyof(played), &test);
        EXPECT_EQ(alone.text(), summary.dump(2) + "\n");
    }
}

TEST(MatchOutputs, CsvAndRecords)
{
    const std::string csv = testing::TempDir() + "matchoutputs.csv";
    const std::string records = testing::TempDir() + "matchoutputs.jsonl";
    const capture out;
    // Three outputs: the text on the stream, the CSV file and the records file.
    EXPECT_EQ(feed({.csv = csv, .records = records}, out.get()).size(), 3u);
    // Names holding commas are quoted. In game 2 the p1 columns belong to H5 because the colours
    // are swapped. Times have three decimals, and the zero-based opening 0 is written as 1.
    EXPECT_EQ(filetext(csv), "game,p1,p2,winner,moves,p1_moves,p1_passes,p1_nodes,p1_ms,"
                             "p2_moves,p2_passes,p2_nodes,p2_ms,opening\n"
                             "1,\"H2:1,nosort\",\"H5:1,noopt,nobest\",1,4,1,0,1000,1.500,1,0,2000,2.500,1\n"
                             "2,\"H5:1,noopt,nobest\",\"H2:1,nosort\",unfinished,3,0,1,0,0.000,1,0,10,0.300,1\n"
                             "3,\"H2:1,nosort\",\"H5:1,noopt,nobest\",2,4,2,0,500,1.000,2,0,700,3.000,2\n");

    std::istringstream lines(filetext(records));
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line))
        all.push_back(line);
    // One JSON line per game.
    ASSERT_EQ(all.size(), games.size());
    // "players" keeps the match's order while p1 and p2 follow the game's seats. The unfinished
    // game has a null winner, scores 1/2-1/2 and ends at the move limit. The first two moves
    // (openingmoves 2) go in opening_moves, the pass after them is null in "played", and overflows
    // becomes movegen_overflows.
    EXPECT_EQ(all[1], R"({"game":2,"players":["H2:1,nosort","H5:1,noopt,nobest"],"max_moves":400,)"
                      R"("openings":"suite","seed":7,"opening":1,"p1":"H5:1,noopt,nobest","p2":"H2:1,nosort",)"
                      R"("winner":null,"result":"1/2-1/2","end":"move limit","moves":3,)"
                      R"("opening_moves":[[1,2],[3,4]],"played":[null],"sides":[{"moves":0,"passes":1,)"
                      R"("nodes":0,"ms":0.0},{"moves":1,"passes":0,"nodes":10,"ms":0.3}],"movegen_overflows":3})");
    // Each record reads back as its game.
    for (std::size_t k = 0; k < games.size(); ++k) {
        SCOPED_TRACE("game " + std::to_string(k + 1));
        matchsetup m;
        gameresult g;
        // An empty string from readrecord means the record was read without error.
        ASSERT_EQ(readrecord(nlohmann::json::parse(all[k]), m, g), "");
        EXPECT_TRUE(m.samematch(setup));
        expectsamegames({g}, {games[k]});
        // The time makes a round trip through the record as milliseconds and must come back as the
        // same duration.
        EXPECT_EQ(g.side[0].time, games[k].side[0].time);
    }
}

TEST(MatchOutputs, FilesThatFail)
{
    // A file that cannot be opened: no outputs, and the file named.
    const std::string missing = testing::TempDir() + "no such folder/games.csv";
    // This path can be opened, so the second choice fails on its records file alone, after the CSV
    // file has been opened.
    const std::string csv = testing::TempDir() + "matchoutputs-header.csv";
    for (const outputchoice &choice : {outputchoice{.csv = missing}, outputchoice{.csv = csv, .records = missing}}) {
        writefailure failure;
        // One file that fails is enough for no output at all to be made.
        EXPECT_TRUE(makeoutputs(choice, stdout, failure).empty());
        EXPECT_EQ(failure.file, missing);
        // The folder does not exist, so opening the file fails with ENOENT.
        EXPECT_EQ(failure.error, ENOENT);
    }
    // A full disk: the write of the first game fails, and says so.
    for (const outputchoice &choice : {outputchoice{.csv = "/dev/full"}, outputchoice{.records = "/dev/full"}}) {
        const capture out;
        writefailure failure;
        const auto outputs = makeoutputs(choice, out.get(), failure);
        // Output 0 writes the text to the stream, and output 1 writes to /dev/full. Opening
        // /dev/full succeeds, but every write to it fails with ENOSPC.
        ASSERT_EQ(outputs.size(), 2u);
        // Nothing has failed before the first game is written.
        EXPECT_EQ(outputs[1]->failure(), nullptr);
        outputs[1]->game(setup, games[0]);
        // ASSERT stops the test here, so the dereferences below never run on a null pointer.
        ASSERT_NE(outputs[1]->failure(), nullptr);
        EXPECT_EQ(outputs[1]->failure()->file, "/dev/full");
        EXPECT_EQ(outputs[1]->failure()->error, ENOSPC);
    }
}
