// A computer player's settings as values: its kind, search depth, speed
// options and the Expert's own figures, as the configuration dialog and the
// player notation ("H4:3,nosort") give them; and the limits of one move's
// search, which the caller hands to the player with every move.
#pragma once

#include "counts.h"

// The kinds of computer player. The table in player.h names and numbers
// them; nothing else does.
enum class playerkind { random, vertical, horizontal, split, backmoves, expert };

// The Expert's evaluation weights, in eighths of one step of distance.
// The defaults are the ones its matches chose.
struct evalweights {
    int distance = 8; // per step of every piece's distance to its goal
    int home = 6;     // per piece still in its home camp
    int lag = 8;      // per step the rearmost piece trails the mean distance
    int walled = 64;  // per opponent piece my pieces help keep in my goal

    bool operator==(const evalweights &) const = default;
};

// The Expert's search in games of more than two players: Best-Reply
// Search or paranoid search.
enum class seatsearch { brs, paranoid };

struct playersettings {
    playerkind heuristic = playerkind::split;
    int plies = 3;
    bool optmovegen = true;
    bool sortmoves = true;
    bool bestmovefirst = true;
    // The Expert's other limits: time per move in milliseconds (0: the
    // caller's own) and positions per move (0: none).
    int millis = 0;
    nodecount nodes = 0;
    evalweights weights{}; // the Expert's only
    seatsearch search = seatsearch::brs; // the Expert's only, with more than two players

    bool operator==(const playersettings &) const = default;
};

// Whichever comes first ends a move's search; 0 leaves a limit out. A
// classic heuristic searches exactly depth plies and ignores the others.
struct searchlimits {
    int depth = 0;
    nodecount nodes = 0;
    int millis = 0;

    bool operator==(const searchlimits &) const = default;
};

// The limits the settings ask for: their plies, and the Expert's time and
// positions, with defaultmillis where they give no time.
constexpr searchlimits limitsof(const playersettings &s, int defaultmillis)
{
    return {s.plies, s.nodes, s.millis > 0 ? s.millis : defaultmillis};
}
