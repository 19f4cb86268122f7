// One game as a value: the position, the side to move, the moves played and
// the keys of the positions passed through, under the rules it is played by.
// Play, pass, undo and the result are here and nowhere else: the window's
// model, the hint, every match and the tool's readers of recorded games all
// play through this object.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board.h"
#include "rules.h"
#include "sides.h"

using boardcells = std::array<char, boardsize>;
using positionkey = std::uint64_t;

// The initial position.
boardcells initialcells();

// The key of a position with side to move: equal positions, equal keys.
positionkey keyof(const boardcells &cells, int side);

// How a game ended.
enum class ending {
    none,       // still in play
    filled,     // the winner filled its goal camp
    antiblock,  // the winner's goal camp is full, the opponent's pieces among its own
    equalturns, // both sides completed on equal turns: a draw
    repetition, // the position came a third time with the same side to move: a draw
    movelimit,  // the rules' limit of plies came first; no winner
    nomoves,    // the side to move had no legal move: a draw
};

// Whether a game that ended so has no winner.
constexpr bool isdraw(ending how)
{
    return how == ending::equalturns || how == ending::repetition || how == ending::movelimit ||
           how == ending::nomoves;
}

struct outcome {
    ending how = ending::none;
    int winner = -1; // the side; -1 for none

    bool over() const { return how != ending::none; }
    bool operator==(const outcome &) const = default;
};

class game {
public:
    // The initial position, Player 1 to move.
    explicit game(const gamerules &r = {});
    // A position of any kind (289 letters, no marks) with side to move, as
    // the tool reads them: nothing played before it.
    game(const boardcells &cells, int tomove, const gamerules &r = {});
    // The same position reached through the positions of earlier, their
    // keys oldest first, after pliesbefore plies in all, as a referee hands
    // a game over: the plies count toward the move limit.
    game(const boardcells &cells, int tomove, const gamerules &r, const std::vector<positionkey> &earlier,
         int pliesbefore = 0);

    const boardcells &cells() const { return board; }
    const char *board289() const { return board.data(); }
    // The side to move: 0 Player 1 ('o'), 1 Player 2 ('r').
    int currentplayer() const { return tomove; }
    const gamerules &rules() const { return profile; }
    // Every turn played, in order; a pass is {-1, -1}.
    const std::vector<piecemove> &played() const { return moves; }
    // The plies since the game began: those played here and those before
    // the position it was made from.
    int plies() const { return before + static_cast<int>(moves.size()); }
    // The keys of every position the game has been through with its side to
    // move, the current one last.
    const std::vector<positionkey> &keys() const { return history; }

    // Whether side has any move the rules allow.
    bool canmove(int side) const;
    // Whether m is a move of the side to move the rules allow; a pass,
    // {-1, -1}, only when it has none. False once the game is over.
    bool legal(piecemove m) const;
    // Every move of the side to move the rules allow, piece by piece in
    // index order, then by destination; none once the game is over.
    std::vector<piecemove> legalmoves() const;

    // Plays m for the side to move ({-1, -1}: it passes) and gives the turn
    // to the other side. The caller has checked it (legal), or it comes from
    // a player of this game.
    void play(piecemove m);
    // Takes the last turn back; false when there is none.
    bool undo();

    // The end of the game, as the position, the positions before it and the
    // rules decide it. Under the rules' own ends they are tested in the
    // rating list's order: completions (with the draw of equal turns), the
    // anti-block win (the side that moved last first), repetition, the move
    // limit, no legal move.
    outcome result() const;

    bool operator==(const game &) const = default;

private:
    boardcells board;
    int tomove = 0;
    gamerules profile;
    int before = 0;
    std::vector<piecemove> moves;
    std::vector<positionkey> history;
};

// The one turn loop: plays g on with the move next(g) gives for the side to
// move, one turn at a time, until the game is over or next gives nothing;
// played(g) sees the game after every turn.
template <class source, class observer>
void playturns(game &g, source &&next, observer &&played)
{
    while (!g.result().over()) {
        const std::optional<piecemove> m = next(static_cast<const game &>(g));
        if (!m)
            return;
        g.play(*m);
        played(static_cast<const game &>(g));
    }
}
