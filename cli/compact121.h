// Positions and moves as the engine protocol CCP writes them, converted in
// both directions here and nowhere else.
//
// COMPACT121 is one character per hole of the star, '.' empty, '0' and '1'
// the players' pieces, the holes numbered 0 to 120 in reading order: row by
// row from the top point down, left to right within a row. CCP's player 0
// starts in the top point and moves first; our Player 1 ('o', side 0) starts
// in the bottom point and moves first. The star turned half round maps one
// onto the other: CCP hole k is our hole 120 - k in reading order, and CCP
// player p is our side p.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game.h"

namespace ccp {

constexpr int holes = 121;

// Our board index (0 to 288) of CCP hole k (0 to 120), and the CCP hole of
// a board index; -1 for anything else.
int cellofhole(int hole);
int holeofcell(int cell);

// CCP player p is our side p.
constexpr int sideofplayer(int player)
{
    return player;
}
constexpr int playerofside(int side)
{
    return side;
}

// The COMPACT121 text of a board.
std::string compact(const boardcells &cells);

// Reads a COMPACT121 text into cells: 121 characters of '.', '0' and '1',
// ten pieces a player. On a bad text returns false and says why in error.
bool readcompact(std::string_view text, boardcells &cells, std::string &error);

// A move as CCP writes it: the holes of its path of landings (movepath in
// rules.h) joined by '-', "4-15-28-41"; a step is "from-to".
std::string movetext(const std::vector<int> &path);

// Reads a move's text back: the board indices of its path, two or more
// holes. Nothing for any other text.
std::optional<std::vector<int>> readmovetext(std::string_view text);

} // namespace ccp
