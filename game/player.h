// The computer players behind one interface. Each kind of player is one row
// of the table below, the only place a kind is named or numbered, and one
// class made by that row; a player is made from its settings, or from its
// notation ("H4:3,nosort"), and chooses the move of the side to move in a
// game within the limits its caller hands it with every move.
//
//     std::unique_ptr<player> p = makeplayer({.heuristic = playerkind::expert, .plies = 6});
//     const choice c = p->choose(g, {.depth = 6, .millis = 2000}, random, stop);
//     if (!c.stopped) g.play(c.move);
//
// A player owns what its search keeps from move to move (the Expert's
// table); it reads no global state, so players on different threads share
// nothing but read-only tables.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "counts.h"
#include "game.h"
#include "settings.h"
#include "texts.h"

// The translation context of the players' names.
inline constexpr char playerscontext[] = "players";

class player;

struct kindinfo {
    playerkind kind;
    // How the tool, the records and the tests write it: "H4".
    const char *notation;
    // The configuration dialog's name of it, translated in playerscontext.
    const char *heuristicname;
    // The commentary's name of it, `heurnames`.
    const char *heurname;
    // The Expert's words of the notation (ms=N, nodes=N, the weights) are
    // its own.
    bool expertwords;
    std::unique_ptr<player> (*make)(const playersettings &);
};

// Every kind, in the order of its setting: a kind's place here is its
// index in the dialog's list and its number for `best --heuristic`.
std::span<const kindinfo> playerkinds();
const kindinfo &kindof(playerkind kind);
// The setting of a kind (0 "H1 : Random" .. 5 "H6 : Expert"), and the kind
// of a setting; nothing for a setting no kind has.
int settingof(playerkind kind);
std::optional<playerkind> kindofsetting(int setting);

// Whether a kind plays games of players (2, 3, 4 or 6): the random player
// and the Expert every count, the classic heuristics (H2 to H5) two only.
bool playsplayers(playerkind kind, int players);

// The three speed options of a classic search, as the notation writes them
// ("noopt") and the dialog shows them ("Optimize Movegen", translated in
// playerscontext).
struct speedoption {
    const char *on, *off;
    const char *caption;
    bool playersettings::*flag;
};
std::span<const speedoption> speedoptions();

// What a player chose.
struct choice {
    // {-1, -1} when the side has no move the player would make, and when
    // the search was stopped.
    piecemove move;
    // Positions the search created (0 for a random move).
    nodecount nodes = 0;
    // Positions of the search that met the limit of 100 successors
    // ("Movegen overflow"); each was searched with its first 100.
    nodecount overflows = 0;
    // Stopped before it finished: move is none; throw the choice away.
    bool stopped = false;
    // After a stop, the best move found so far, for a caller that must
    // answer all the same (an engine told to stop): the Expert's, of its
    // deepest finished depth; {-1, -1} from a player that keeps none.
    piecemove sofar;
    // The deepest search finished and its score for the side to move (the
    // Expert's; a classic search reports its plies and 0).
    int depth = 0;
    int score = 0;
    // A player that could give no move it may play (an outside engine that
    // died, or answered a move the rules do not allow): what went wrong,
    // with the move it answered. Such a player has lost the game.
    std::string fault;
};

class player {
public:
    virtual ~player() = default;

    // The move of the side to move in g, searched within limits. Draws from
    // random only when it plays at random. Once stop is set, returns within
    // a few milliseconds, stopped.
    virtual choice choose(const game &g, const searchlimits &limits, std::mt19937 &random,
                          const std::atomic<bool> &stop) = 0;

    const playersettings &settings() const { return own; }

    // Called on the searching thread, when set, for every position that
    // meets the limit of 100 successors, with its 289 letters.
    std::function<void(const char *board)> overflowed;

protected:
    explicit player(const playersettings &s) : own(s) {}

private:
    playersettings own;
};

std::unique_ptr<player> makeplayer(const playersettings &settings);

// The move a game's driver plays for the choice c of the side to move in g
// (not stopped): its move. A search whose successor filter keeps none of the
// moves the rules allow answers none: under the classic rules the side then
// passes, as the game always has; rules that end a game whose side cannot
// move (the draws) allow no pass, and the first legal move is played.
piecemove playable(const game &g, const choice &c);

// Whether p, to move in g and searching within limits, answers no move:
// under the classic rules a side's own pass, which a record's reader checks
// so.
bool passeshere(player &p, const game &g, const searchlimits &limits);

// Numbers on the command line are decimal, as a user writes them. Takes an
// optional '-' and digits, drops leading zeros from text and returns "", or
// returns what is wrong.
std::string decimal(std::string &text);

// Reads the notation "H<1-6>[:<plies>][,noopt][,nosort][,nobest]" (also
// "opt", "sort", "best" to say the default aloud), and for the Expert
// ",ms=N", ",nodes=N" and its weights. On failure returns nothing and says
// why in error.
std::optional<playersettings> parseplayer(std::string_view text, std::string &error);

// The short form of a player, the one parseplayer reads: "H4:3",
// "H3:5,noopt,nobest", "H1" (a random player's search settings are
// unused), "H6:8,ms=250".
std::string playername(const playersettings &p);
