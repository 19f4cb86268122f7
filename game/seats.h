// Seats: who plays from which point of the star in a game of 2, 3, 4 or 6
// players. The star's points are numbered 0 to 5 clockwise as the board is
// shown, from the bottom: 0 bottom, 1 lower left, 2 upper left, 3 top, 4
// upper right, 5 lower right. A point's goal is the opposite point. Seat 0
// moves first and the turn goes round the seats in order, which is
// clockwise round the star.
#pragma once

#include <span>

#include "board.h"

constexpr int maxseats = 6;
constexpr int starpoints = 6;

// 2, 3, 4 and 6 players; nothing else.
constexpr bool validplayercount(int n)
{
    return n == 2 || n == 3 || n == 4 || n == 6;
}

// The point a seat starts from: 2 players {0, 3}, 3 players {0, 2, 4}, 4
// players {0, 1, 3, 4} (two opposite pairs), 6 players all. -1 for a seat
// or count that does not exist.
constexpr int seatpoint(int players, int seat)
{
    constexpr int two[] = {0, 3}, three[] = {0, 2, 4}, four[] = {0, 1, 3, 4}, six[] = {0, 1, 2, 3, 4, 5};
    if (!validplayercount(players) || seat < 0 || seat >= players)
        return -1;
    switch (players) {
    case 2: return two[seat];
    case 3: return three[seat];
    case 4: return four[seat];
    default: return six[seat];
    }
}

// The point a point's pieces go to.
constexpr int goalpoint(int point)
{
    return (point + 3) % starpoints;
}

// The letter of the pieces starting on a point. The bottom is 'o' and the
// top 'r', Player 1 and Player 2 of the two-player game; the others use
// letters the board uses for nothing else ('c' is an empty hole, '0'
// outside).
constexpr char pointletter(int point)
{
    constexpr char letters[starpoints] = {'o', 'g', 'b', 'r', 'y', 'p'};
    return point >= 0 && point < starpoints ? letters[point] : '\0';
}

// The point whose pieces a letter names; -1 for any other letter.
constexpr int pointofletter(char letter)
{
    for (int p = 0; p < starpoints; ++p)
        if (pointletter(p) == letter)
            return p;
    return -1;
}

// The letter of a seat's pieces: with two players 'o' for seat 0 and 'r'
// for seat 1, as ever.
constexpr char seatletter(int players, int seat)
{
    return pointletter(seatpoint(players, seat));
}

// The seat whose pieces a letter names in a game of players; -1 for none.
constexpr int seatofletter(int players, char letter)
{
    for (int s = 0; s < players; ++s)
        if (seatletter(players, s) == letter)
            return s;
    return -1;
}

// The ten holes of a point's camp, in index order: point 3's is topcamp,
// point 0's bottomcamp.
std::span<const int, 10> campof(int point);

// The point whose camp holds a hole; -1 for a hole of the middle hexagon
// and for every cell outside the star.
int pointofcell(int index);

// The hole at the tip of a point's camp, the farthest from the middle.
int campapex(int point);

// The steps from a hole to the tip of a point's camp, through the star; -1
// outside the star.
int stepstoapex(int point, int index);

// Places and the score each earns in a match: {1, 0} for two players;
// three 1, 0.35, 0; four 1, 0.45, 0.20, 0; six 1, 0.60, 0.40, 0.25, 0.10,
// 0. Empty for a count that does not exist.
std::span<const double> placescores(int players);
