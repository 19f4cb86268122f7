// What the match tests share: players from their notation, whole games of a
// match without a thread of their own, replays of moves, and the comparison
// of two runs' games.
#pragma once

#include <vector>

#include "matchplay.h"

// The player a notation describes ("H4:1"); a bad one fails the test.
playersettings notation(const char *text);

// Game number game of the match setup describes, with players made for it.
gameresult playmatchgame(const matchsetup &setup, int game);

// Plays moves (passes included) from the initial position on board,
// checking each: false, with board at the last good position, at the first
// move that the side to move cannot make.
bool replay(const std::vector<piecemove> &moves, char *board);

// The same games, times aside.
void expectsamegames(const std::vector<gameresult> &a, const std::vector<gameresult> &b);
