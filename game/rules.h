// Move rules and the win test, on the board they are given (289 letters),
// and the rules a game is played by as one value, with the two profiles
// that set it.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "sides.h"

// The ways the game is played: the classic game, which ends only when a
// side fills its goal camp, and the rules of the engines' rating lists
// (CCERL-2P10-v2), under which every game ends.
enum class ruleprofile { classic, tournament };

// What varies between the ways the game is played. The move generator and
// the end of a game read it; nothing else asks which rules are in force.
struct gamerules {
    ruleprofile profile = ruleprofile::classic;
    // Once a piece has landed in its goal camp, every later landing of it
    // stays inside, also within one chain of jumps.
    bool goallocking = false;
    // A side also wins when every hole of its goal camp is occupied, at
    // least one by its own pieces and at least one by the opponent's.
    bool antiblock = false;
    // The game's own draws: both sides completing on equal turns, the same
    // position with the same side to move a third time, a side to move
    // without a legal move (which otherwise passes), and the move limit,
    // which the players then look ahead to.
    bool draws = false;
    // A game still running after this many plies ends without a winner; 0
    // for never. Without the draws it is a cap from outside the game (a
    // match's), which the players do not look ahead to.
    int maxplies = 0;

    bool operator==(const gamerules &) const = default;
};

// The translation context of the profiles' names.
inline constexpr char rulescontext[] = "rules";

struct profileinfo {
    ruleprofile profile;
    // How the tool writes it: "classic".
    const char *notation;
    // Its name as the game shows it, translated in rulescontext: "Classic".
    const char *name;
    // Its rules, with its own move limit.
    gamerules rules;
};

// Every profile, Classic first.
std::span<const profileinfo> ruleprofiles();
const profileinfo &profileof(ruleprofile profile);
// The rules of a profile, as the table gives them, for a game of players:
// the Tournament profile's move limit is 240 plies for two; a game of more
// than two, under either profile, ends after 600 plies for three, 700 for
// four and 900 for six.
gamerules rulesof(ruleprofile profile, int players = 2);
// The profile a notation names ("classic", "tournament", in either case);
// nothing for any other text.
std::optional<ruleprofile> parseprofile(std::string_view notation);

// Fills map (289 bytes, cleared here) with 1 at every legal destination of
// the piece on start: steps to empty neighbours and every landing hole of a
// chain of jumps.
void findmoves(const char *board, int start, char *map);

// The same under rules: with goal locking, a piece that stands in its goal
// camp, or lands in it, lands only inside it.
void findmoves(const char *board, int start, char *map, const gamerules &rules);

// Adds every landing hole reachable by jumps from `from`; never clears.
void findjumps(const char *board, int from, char *map);

// The cells a legal move m passes through under rules: its start, every
// landing of one chain of jumps that ends on m.to (the fewest), and m.to;
// {from, to} for a step. Empty when m is no legal move of the piece on
// m.from.
std::vector<int> movepath(const char *board, piecemove m, const gamerules &rules);

// True when either side has filled its goal camp with its own letter.
bool gameover(const char *board);

// True when side ('o' or 'r') has filled its goal camp with its own letter.
bool hasfilledgoal(const char *board, char side);

// True when every hole of side's goal camp is occupied, at least one by a
// piece of side and one by the opponent: the anti-block win.
bool hasblockedgoal(const char *board, char side);

// The same for the pieces of any point of the star (seats.h), by the
// letter of its pieces: its goal camp filled with them; its goal camp full,
// at least one hole held by them and one by another point's pieces.
bool hasfilledgoalof(const char *board, int point);
bool hasblockedgoalof(const char *board, int point);

// True when side has a legal move under rules that fills its goal camp.
bool cancomplete(const char *board, char side, const gamerules &rules);
