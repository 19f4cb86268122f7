/*
 * Converts between our board indices and CCP's 121 holes, and between boards or move paths and
 * their CCP texts. Every conversion goes through one table, the star's cells in ascending board
 * order, built on first use: reversing a hole number gives its position in the table, and a binary
 * search of the table gives a cell's hole.
 */
#include "compact121.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>
#include <cstdio>

namespace ccp {

namespace {

// Our cells of the star in reading order: CCP hole k is entry 120 - k.
const std::array<int, holes> &starcells()
{
    // Built once on first call. The loop walks board indices upwards, so the table is sorted
    // ascending, which the binary search in holeofcell relies on.
    static const std::array<int, holes> cells = [] {
        std::array<int, holes> c{};
        int n = 0;
        for (int i = 0; i < boardsize; ++i)
            if (instar(i))
                c[static_cast<std::size_t>(n++)] = i;
        return c;
    }();
    return cells;
}

} // namespace

int cellofhole(int hole)
{
    if (hole < 0 || hole >= holes)
        return -1;
    // The half turn: hole 0 reads entry 120, the last star cell in reading order, and hole 120
    // reads entry 0.
    return starcells()[static_cast<std::size_t>(holes - 1 - hole)];
}

int holeofcell(int cell)
{
    const std::array<int, holes> &star = starcells();
    // A cell that is not in the star lands on a larger entry or past the end; either way it gives
    // -1.
    const auto at = std::lower_bound(star.begin(), star.end(), cell);
    if (at == star.end() || *at != cell)
        return -1;
    return holes - 1 - static_cast<int>(at - star.begin());
}

std::string compact(const boardcells &cells)
{
    std::string text(holes, '.');
    for (int k = 0; k < holes; ++k) {
        // Only 'o' and 'r' are pieces; any other letter in a star cell is written as an empty
        // hole.
        const char letter = cells[static_cast<std::size_t>(cellofhole(k))];
        if (letter == 'o' || letter == 'r')
            text[static_cast<std::size_t>(k)] = static_cast<char>('0' + playerofside(sideindex(letter)));
    }
    return text;
}

bool readcompact(std::string_view text, boardcells &cells, std::string &error)
{
    if (text.size() != holes) {
        error = "COMPACT121 has " + std::to_string(text.size()) + " characters; expected 121";
        return false;
    }
    // Read into a fresh board so that cells is left unchanged when the text is refused. Cells
    // outside the star keep what initboard gives them.
    boardcells read;
    initboard(read.data());
    int pieces[2] = {0, 0};
    for (int k = 0; k < holes; ++k) {
        const char c = text[static_cast<std::size_t>(k)];
        const std::size_t cell = static_cast<std::size_t>(cellofhole(k));
        if (c == '.') {
            read[cell] = 'c';
        } else if (c == '0' || c == '1') {
            const int side = sideofplayer(c - '0');
            read[cell] = sideletter(side);
            ++pieces[side];
        } else {
            // Printable ASCII is quoted as it is; any other byte is shown in hex so the message
            // stays readable.
            const auto byte = static_cast<unsigned char>(c);
            char shown[16];
            if (byte >= 0x20 && byte < 0x7f)
                std::snprintf(shown, sizeof shown, "'%c'", c);
            else
                std::snprintf(shown, sizeof shown, "byte 0x%02x", byte);
            error = "COMPACT121 hole " + std::to_string(k) + " holds " + shown + "; expected ., 0 or 1";
            return false;
        }
    }
    for (int p = 0; p < 2; ++p) {
        // Exactly ten pieces each, so a text of the right length and letters can still be refused
        // here.
        if (pieces[sideofplayer(p)] != 10) {
            error = "player " + std::to_string(p) + " has " + std::to_string(pieces[sideofplayer(p)]) +
                    " pieces; expected 10";
            return false;
        }
    }
    cells = read;
    return true;
}

std::string movetext(const std::vector<int> &path)
{
    std::string text;
    for (const int cell : path) {
        if (!text.empty())
            text += '-';
        text += std::to_string(holeofcell(cell));
    }
    return text;
}

std::optional<std::vector<int>> readmovetext(std::string_view text)
{
    std::vector<int> path;
    std::size_t at = 0;
    for (;;) {
        // find gives npos for the last word, so min makes end the text's length. For "4-15", the
        // first word is "4" and at becomes 2; the second word, "15", reaches the end and ends the
        // loop.
        const std::size_t end = std::min(text.find('-', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        int hole = -1;
        const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), hole);
        // An empty word refuses "4--15", a leading '-' and a trailing '-'. More than three
        // characters, trailing characters or a hole outside 0 to 120 are refused as well.
        if (word.empty() || word.size() > 3 || error != std::errc() || stop != word.data() + word.size() ||
            cellofhole(hole) < 0)
            return std::nullopt;
        path.push_back(cellofhole(hole));
        if (end == text.size())
            break;
        at = end + 1;
    }
    // A single hole is not a move.
    if (path.size() < 2)
        return std::nullopt;
    return path;
}

} // namespace ccp
