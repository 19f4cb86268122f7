// One game as a value: the position, the side to move, the moves played and
// the keys of the positions passed through, under the rules it is played by.
// Play, pass, undo and the result are here and nowhere else: the window's
// model, the hint, every match and the tool's readers of recorded games all
// play through this object.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "board.h"
#include "rules.h"
#include "seats.h"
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

// In a game of more than two players a seat that fills its goal camp (or,
// under the anti-block rule, finds it full with its own pieces among
// others) takes the next place and is skipped from then on; the game ends
// with filled when one seat is left, which takes the last place. When the
// rules end it sooner (repetition, the move limit) or no seat left can
// move (nomoves, under every profile: otherwise it would never end), the
// seats not placed share the places left by their pieces' distance to
// their goal camps, the nearest first, and on equal distance by seat.
struct outcome {
    ending how = ending::none;
    int winner = -1; // the side; -1 for none. With more than two players the seat placed first, if any
    // With more than two players, once over: every seat, first place first.
    // Empty for two players.
    std::vector<int> places;

    outcome() = default;
    outcome(ending how, int winner, std::vector<int> places = {})
        : how(how), winner(winner), places(std::move(places))
    {
    }

    bool over() const { return how != ending::none; }
    bool operator==(const outcome &) const = default;
};

class game {
public:
    // The initial position, Player 1 to move.
    explicit game(const gamerules &r = {});
    // The initial position of a game of players (validplayercount), each
    // seat's pieces on its point of the star, seat 0 to move; for two the
    // game above. Throws std::invalid_argument for any other count.
    game(int players, const gamerules &r);
    // A position of a game of players (289 letters, the seats' letters as
    // seatletter gives them) with seat tomove to move, after pliesbefore
    // plies: the seats whose goal camps their pieces fill have their
    // places already, in seat order. Throws std::invalid_argument for a
    // count validplayercount refuses.
    game(int players, const boardcells &cells, int tomove, const gamerules &r, int pliesbefore = 0);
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
    // The side to move: 0 Player 1 ('o'), 1 Player 2 ('r'); with more
    // players the seat to move.
    int currentplayer() const { return tomove; }
    // 2, 3, 4 or 6; 2 for every game made without a count.
    int players() const { return seats; }
    // Whether a seat has its place already (always false for two players).
    bool placed(int seat) const;
    // The seats that have their places so far, first place first.
    std::vector<int> placedseats() const;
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
    // to the other side (with more players, to the next seat round the star
    // that has no place yet). The caller has checked it (legal), or it comes from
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
    // A seat's place, and the number of moves played when it took it.
    struct placing {
        int seat;
        int ply;
        bool operator==(const placing &) const = default;
    };
    positionkey keyhere() const;
    void placeafter(int mover);
    outcome seatresult() const;

    boardcells board;
    int tomove = 0;
    int seats = 2;
    // With more than two players: the seat that played each move, and the
    // places taken in order.
    std::vector<int> movers;
    std::vector<placing> placings;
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
