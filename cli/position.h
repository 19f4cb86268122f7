// Positions as the command-line tool reads them: one line holding the side
// to move ('o' or 'r'), one space, and the 289 cell letters of the board in
// index order.
#pragma once

#include <cstddef>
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
