// Fuzz target for the command-line tool's readers of untrusted text. The
// first byte chooses the reader and the rest is its input:
//   'P' lines of positions, as best reads them from standard input;
//   'H' a player description, as match reads it from --p1 and --p2;
//   'A' a command line, one argument a line, read (not run) by the tool;
// any other byte chooses by its value. Besides running clean under the
// sanitizers, each reader must keep its promises: what it accepts is a
// valid position or player that reads back the same, and what it refuses
// comes with a reason.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>

#include <vector>

#include "bounds.h"
#include "cli.h"
#include "player.h"
#include "position.h"

namespace {

[[noreturn]] void broken(const char *what, std::string_view input)
{
    std::fprintf(stderr, "%s: '%.*s'\n", what, static_cast<int>(input.size()), input.data());
    std::abort();
}

void positions(std::string_view text)
{
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? "" : text.substr(end + 1);
        position pos;
        std::string error;
        if (!parseposition(line, pos, error)) {
            if (error.empty())
                broken("refused without a reason", line);
            continue;
        }
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::string_view board(pos.board, boardsize);
        if (line.size() != boardsize + 2 || line[0] != pos.side || line.substr(2) != board)
            broken("accepted a position that does not read back", line);
        if ((pos.side != 'o' && pos.side != 'r') || std::count(board.begin(), board.end(), 'o') != 10 ||
            std::count(board.begin(), board.end(), 'r') != 10)
            broken("accepted a position without a side or ten pieces each", line);
        for (int i = 0; i < boardsize; ++i)
            if ((board[i] == '0') == instar(i) || std::string_view("orc0").find(board[i]) == std::string_view::npos)
                broken("accepted a letter in the wrong place", line);
    }
}

void notation(std::string_view text)
{
    std::string error;
    const auto p = parseplayer(text, error);
    if (!p) {
        if (error.find("bad player") == std::string::npos)
            broken("refused without a reason", text);
        return;
    }
    if (settingof(p->heuristic) >= static_cast<int>(playerkinds().size()) || p->plies < 1 || p->plies > maxplies)
        broken("accepted a player beyond the bounds", text);
    const auto again = parseplayer(playername(*p), error);
    if (!again || (p->heuristic != playerkind::random && !(*again == *p)))
        broken("accepted a player whose name does not read back", text);
}

void arguments(std::string_view text)
{
    std::vector<std::string> words{"chinesecheckers-cli"};
    while (!text.empty()) {
        const auto end = text.find('\n');
        words.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? "" : text.substr(end + 1);
    }
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const int status = runtool(static_cast<int>(words.size()), argv.data(), false);
    if (status != 0 && status != 2)
        broken("reading a command line gave a status other than 0 and 2", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);
    const int reader = data[0] == 'P' ? 0 : data[0] == 'H' ? 1 : data[0] == 'A' ? 2 : data[0] % 3;
    if (reader == 0)
        positions(text);
    else if (reader == 1)
        notation(text);
    else
        arguments(text);
    return 0;
}
