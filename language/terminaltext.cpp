#include "terminaltext.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// One character of UTF-8 text: its code and its bytes.
struct glyph {
    char32_t code;
    std::string_view bytes;
};

// The characters of UTF-8 text; a byte that starts no valid sequence is a
// character of its own (U+FFFD, one column).
std::vector<glyph> glyphs(std::string_view text)
{
    std::vector<glyph> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 && byte < 0xF8 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 0;
        char32_t code = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
            if ((next & 0xC0) != 0x80) {
                length = 0;
                break;
            }
            code = code << 6 | (next & 0x3F);
        }
        if (length == 0) {
            out.push_back({0xFFFD, text.substr(i, 1)});
            ++i;
        } else {
            out.push_back({code, text.substr(i, length)});
            i += length;
        }
    }
    return out;
}

// The one table of character widths (after Markus Kuhn's wcwidth, with the
// emoji that terminals draw wide): the combining marks take no column, the
// East Asian wide and fullwidth characters two.
int columnsof(char32_t c)
{
    if ((c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
        (c >= 0x200B && c <= 0x200F) || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) ||
        (c >= 0xFE20 && c <= 0xFE2F) || c == 0x3099 || c == 0x309A)
        return 0;
    const bool wide = (c >= 0x1100 && c <= 0x115F) || c == 0x2329 || c == 0x232A ||
                      (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) || (c >= 0xAC00 && c <= 0xD7A3) ||
                      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE10 && c <= 0xFE19) ||
                      (c >= 0xFE30 && c <= 0xFE6F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
                      (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x2FFFD) ||
                      (c >= 0x30000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

bool wide(char32_t c)
{
    return columnsof(c) == 2;
}

bool among(char32_t c, std::u32string_view set)
{
    return set.find(c) != std::u32string_view::npos;
}

// Where Chinese and Japanese text may break: between two characters of
// which one is wide, but never before a closing mark or small kana, nor
// after an opening mark.
bool breakbetween(char32_t before, char32_t after)
{
    static constexpr std::u32string_view nostart =
        U"!),.:;?]}%、。，．：；？！）」』】〕〉》］｝ー・ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々〻～％”’…";
    static constexpr std::u32string_view noend = U"([{（「『【〔〈《［｛“‘";
    return (wide(before) || wide(after)) && !among(after, nostart) && !among(before, noend);
}

// Text between places where a line may break, with the spaces before it
// (empty where the break falls between two characters).
struct piece {
    std::string gap, text;
    std::size_t gapcolumns = 0, columns = 0;
};

std::vector<piece> pieces(std::string_view text)
{
    std::vector<piece> out;
    piece current;
    char32_t last = 0;
    for (const glyph &g : glyphs(text)) {
        if (g.code == ' ') {
            if (!current.text.empty()) {
                out.push_back(current);
                current = {};
            }
            current.gap += ' ';
            ++current.gapcolumns;
        } else {
            if (!current.text.empty() && breakbetween(last, g.code)) {
                out.push_back(current);
                current = {};
            }
            current.text += g.bytes;
            current.columns += columnsof(g.code);
        }
        last = g.code;
    }
    if (!current.text.empty())
        out.push_back(current);
    return out;
}

// One line of text broken into lines of at most first columns, then of at
// most rest; spaces where a line breaks are dropped, the others kept.
std::vector<std::string> breaklines(std::string_view text, std::size_t first, std::size_t rest)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t used = 0, room = first;
    for (const piece &p : pieces(text)) {
        if (line.empty()) {
            line = p.text;
            used = p.columns;
        } else if (used + p.gapcolumns + p.columns <= room) {
            line += p.gap + p.text;
            used += p.gapcolumns + p.columns;
        } else {
            lines.push_back(line);
            line = p.text;
            used = p.columns;
            room = rest;
        }
    }
    lines.push_back(line);
    return lines;
}

std::vector<std::string_view> splitlines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

std::size_t leadingspaces(std::string_view line)
{
    return std::min(line.find_first_not_of(' '), line.size());
}

// Lines that start at column indent, the first one at column from (the
// caller has written what comes before it).
void append(std::string &out, const std::vector<std::string> &lines, std::size_t from, std::size_t indent)
{
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k)
            out += '\n';
        out += std::string(k ? indent : from, ' ') + lines[k];
    }
}

// A line that starts with spaces, broken at width: its next lines start
// under its text after the first gap of two spaces or more (a table's
// second column, when that lies in the line's first half), else under its
// own first character. A line with a word that fits no line is kept whole.
void appendindented(std::string &out, std::string_view line, std::size_t width)
{
    if (textcolumns(line) <= width) {
        out += line;
        return;
    }
    const std::size_t lead = leadingspaces(line);
    std::size_t hang = lead;
    const std::size_t gap = line.find("  ", lead);
    if (gap != std::string_view::npos) {
        const std::size_t text = std::min(line.find_first_not_of(' ', gap), line.size());
        if (textcolumns(line.substr(0, text)) <= width / 2)
            hang = textcolumns(line.substr(0, text));
    }
    const std::size_t room = width > lead ? width - lead : 1, rest = width > hang ? width - hang : 1;
    // A command with a word wider than the terminal is kept whole, to be
    // copied as it is.
    for (const piece &p : pieces(line.substr(lead)))
        if (p.columns > std::min(room, rest)) {
            out += line;
            return;
        }
    append(out, breaklines(line.substr(lead), room, rest), lead, hang);
}

// The last and the first character of two lines joined into one paragraph:
// no space between two wide ones, as Chinese and Japanese are written.
std::string joined(const std::vector<std::string_view> &lines)
{
    std::string text;
    for (std::string_view line : lines) {
        const std::size_t end = line.find_last_not_of(' ');
        line = line.substr(0, end == std::string_view::npos ? 0 : end + 1);
        if (!text.empty() && !line.empty()) {
            const std::vector<glyph> before = glyphs(text), after = glyphs(line.substr(0, 4));
            if (!(wide(before.back().code) && wide(after.front().code)))
                text += ' ';
        }
        text += line;
    }
    return text;
}

} // namespace

std::size_t textcolumns(std::string_view text)
{
    std::size_t columns = 0;
    for (const glyph &g : glyphs(text))
        columns += columnsof(g.code);
    return columns;
}

std::size_t terminalcolumns()
{
    constexpr std::size_t least = 20;
    if (const char *variable = std::getenv("COLUMNS"); variable && *variable) {
        char *end = nullptr;
        const unsigned long value = std::strtoul(variable, &end, 10);
        if (*end == '\0' && value > 0 && variable[0] != '-' && variable[0] != '+')
            return std::max<std::size_t>(value, least);
    }
    winsize size{};
    if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return std::max<std::size_t>(size.ws_col, least);
    return 80;
}

std::string fittext(std::string_view text, std::size_t width)
{
    const std::vector<std::string_view> lines = splitlines(text);
    std::string out;
    for (std::size_t i = 0; i < lines.size();) {
        if (i)
            out += '\n';
        if (lines[i].empty() || lines[i][0] == ' ') {
            appendindented(out, lines[i], width);
            ++i;
            continue;
        }
        std::size_t end = i;
        bool fits = true;
        while (end < lines.size() && !lines[end].empty() && lines[end][0] != ' ')
            fits = textcolumns(lines[end++]) <= width && fits;
        const std::vector<std::string_view> paragraph(lines.begin() + i, lines.begin() + end);
        if (fits) {
            for (std::size_t k = 0; k < paragraph.size(); ++k) {
                if (k)
                    out += '\n';
                out += paragraph[k];
            }
        } else {
            append(out, breaklines(joined(paragraph), width, width), 0, 0);
        }
        i = end;
    }
    return out;
}

std::string listentry(std::string_view name, std::string_view description, std::size_t column,
                      std::size_t width)
{
    constexpr std::size_t namehang = 4, narrowcolumn = 6, leastroom = 25;
    std::string out;
    const std::size_t lead = leadingspaces(name);
    if (textcolumns(name) <= width)
        out = name;
    else
        append(out, breaklines(name.substr(lead), width - std::min(lead, width - 1), width - namehang), lead,
               namehang);
    if (description.empty())
        return out + "\n";
    const bool narrow = width < column + leastroom;
    const std::size_t at = narrow ? narrowcolumn : column;
    // After a name of several lines, the description starts on a line of
    // its own.
    const std::size_t used = out.find('\n') == std::string::npos ? textcolumns(out) : column;
    bool first = true;
    for (std::string_view line : splitlines(description)) {
        const std::vector<std::string> lines = breaklines(line, width - at, width - at);
        if (first && !narrow && used < column) {
            append(out, lines, column - used, at);
        } else {
            out += '\n';
            append(out, lines, line.empty() ? 0 : at, at);
        }
        first = false;
    }
    return out + "\n";
}
