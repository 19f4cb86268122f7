// Move rules and the win test, on the board they are given (289 letters),
// and the rules a game is played by as one value.
#pragma once

// What varies between the ways the game is played. Move generation and the
// end of a game read it; nothing else asks which rules are in force.
struct gamerules {
    // A game still running after this many plies ends without a winner; 0
    // for never.
    int maxplies = 0;

    bool operator==(const gamerules &) const = default;
};

// Fills map (289 bytes, cleared here) with 1 at every legal destination of
// the piece on start: steps to empty neighbours and every landing hole of a
// chain of jumps.
void findmoves(const char *board, int start, char *map);

// Adds every landing hole reachable by jumps from `from`; never clears.
void findjumps(const char *board, int from, char *map);

// True when either side has filled its goal camp with its own letter.
bool gameover(const char *board);

// True when side ('o' or 'r') has filled its goal camp with its own letter.
bool hasfilledgoal(const char *board, char side);
