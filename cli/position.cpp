/*
 * Checks one line against the position format in stages: shape, side, any non-ASCII byte, length,
 * each cell, then the pieces of each side. Each stage stops at the first fault with a message
 * naming it. pos is written only after every check passes.
 */
#include "position.h"

#include <algorithm>
#include <cstdio>

namespace {

// Messages longer than the buffer are cut short by snprintf.
std::string format(const char *fmt, auto... args)
{
    char text[160];
    std::snprintf(text, sizeof text, fmt, args...);
    return text;
}

// The letter as the user typed it, or its code when it does not print.
std::string shown(char letter)
{
    const unsigned char c = static_cast<unsigned char>(letter);
    // Printable ASCII is quoted; anything else, control characters included, is shown in hex.
    return c >= 0x20 && c < 0x7f ? format("'%c'", letter) : format("byte 0x%02x", c);
}

} // namespace

bool parseposition(std::string_view line, position &pos, std::string &error)
{
    if (!line.empty() && line.back() == '\r') // tolerate files with CRLF line ends
        line.remove_suffix(1);
    // A line needs at least the side letter and the space; "o" alone or "or" fails here.
    if (line.size() < 2 || line[1] != ' ') {
        error = line.empty() ? "empty line; expected the side (o or r), one space and 289 cell letters"
                             : "expected the side (o or r), one space and 289 cell letters";
        return false;
    }
    if (line[0] != 'o' && line[0] != 'r') {
        error = "unknown side " + shown(line[0]) + "; expected o or r";
        return false;
    }
    // A letter outside plain ASCII (UTF-8 takes several bytes for one) is
    // named where it stands, before the length it upsets.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (static_cast<unsigned char>(line[i]) >= 0x80) {
            // Columns count from 1 over the whole line, side and space included, while later
            // messages give 0-based board indices.
            error = format("byte 0x%02x at column %zu is not a cell letter; expected o, r, c or 0",
                           static_cast<unsigned char>(line[i]), i + 1);
            return false;
        }
    const std::string_view board = line.substr(2);
    if (board.size() != boardsize) {
        error = format("the board has %zu letters; expected %d", board.size(), boardsize);
        return false;
    }
    for (int i = 0; i < boardsize; ++i) {
        const char letter = board[i];
        if (letter != 'o' && letter != 'r' && letter != 'c' && letter != '0') {
            error = format("unknown letter %s at index %d; expected o, r, c or 0", shown(letter).c_str(), i);
            return false;
        }
        // instar splits the indices: holes hold o, r or c, and every other index holds '0'.
        if (instar(i) && letter == '0') {
            error = format("the star hole at index %d holds '0'; expected o, r or c", i);
            return false;
        }
        if (!instar(i) && letter != '0') {
            error = format("index %d lies outside the star but holds '%c'; expected 0", i, letter);
            return false;
        }
    }
    // Exactly ten of each side's pieces; 'c' cells are not counted.
    for (char side : {'o', 'r'}) {
        const auto pieces = std::count(board.begin(), board.end(), side);
        if (pieces != 10) {
            error = format("side %c has %d pieces; expected 10", side, static_cast<int>(pieces));
            return false;
        }
    }
    pos.side = line[0];
    std::copy(board.begin(), board.end(), pos.board);
    return true;
}
