// Positions as the command-line tool reads them: one line holding the side
// to move ('o' or 'r'), one space, and the 289 cell letters of the board in
// index order.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "board.h"

struct position {
    char side = 0;
    char board[boardsize] = {};
};

// The longest line read as a position: a position line is 291 bytes, the
// rest is room for a line end and a few stray characters, which then get
// their own message.
constexpr std::size_t positionlinelimit = 1024;

// Reads line into pos. On a bad line returns false and puts into error what
// is wrong with it (wrong length, unknown side or letter, a letter in the
// wrong place, a side without ten pieces); pos is then unspecified.
bool parseposition(std::string_view line, position &pos, std::string &error);

// Reads lines of text from a stream in constant memory: a line longer than
// the limit is not read to its end.
class linereader {
public:
    enum result { line, toolong, end };
    linereader(std::FILE *in, std::size_t limit) : in(in), limit(limit) {}
    // The next line into text, without its '\n'. toolong as soon as more
    // than limit bytes arrive without a line end; text then holds those. end
    // at the end of the stream or when reading fails (see ferror).
    result next(std::string &text);

private:
    std::FILE *in;
    std::size_t limit;
};
