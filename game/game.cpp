/*
 * Implements the game value. The constructors set the board, the side to move and the key history.
 * play and undo change the board, the moves and the keys together, and with more than two seats
 * they also change the movers and the placings. result reads all of these with the rules to decide
 * an ending. Two-player games alternate sides and use engine::keyof, while seat games use
 * engine::seatkeyof and let placeafter hand out places and skip placed seats.
 */
#include "game.h"

#include <algorithm>
#include <stdexcept>

#include "zobrist.h"

boardcells initialcells()
{
    boardcells b;
    initboard(b.data());
    return b;
}

positionkey keyof(const boardcells &cells, int side)
{
    return engine::keyof(cells.data(), side);
}

game::game(const gamerules &r) : game(initialcells(), 0, r) {}

game::game(int players, const gamerules &r) : game(initialcells(), 0, r)
{
    // The count is checked only after the delegated constructor has already built a two-player
    // game.
    if (!validplayercount(players))
        throw std::invalid_argument("a game has 2, 3, 4 or 6 players, not " + std::to_string(players));
    if (players == 2)
        return;
    // For more than two seats every cell that is not '0' is first emptied to 'c', then each seat's
    // camp at its star point gets that seat's letter.
    seats = players;
    for (char &c : board)
        if (c != '0')
            c = 'c';
    for (int s = 0; s < seats; ++s)
        for (const int i : campof(seatpoint(seats, s)))
            board[i] = seatletter(seats, s);
    // The delegated constructor keyed the start with the two-player key, so seat games restart the
    // history with the seat key.
    history = {keyhere()};
}

game::game(int players, const boardcells &cells, int tomove, const gamerules &r, int pliesbefore)
    : game(cells, tomove, r)
{
    if (!validplayercount(players))
        throw std::invalid_argument("a game has 2, 3, 4 or 6 players, not " + std::to_string(players));
    before = pliesbefore;
    if (players == 2)
        return;
    seats = players;
    // Seats whose goal camps are already full take places at ply 0, in seat order. undo never
    // removes these, since it only drops places whose ply is greater than the moves left.
    for (int s = 0; s < seats; ++s)
        if (hasfilledgoalof(board.data(), seatpoint(seats, s)))
            placings.push_back({s, 0});
    history = {keyhere()};
}

positionkey game::keyhere() const
{
    return seats > 2 ? engine::seatkeyof(board.data(), tomove) : engine::keyof(board.data(), tomove);
}

bool game::placed(int seat) const
{
    return std::any_of(placings.begin(), placings.end(), [seat](const placing &p) { return p.seat == seat; });
}

std::vector<int> game::placedseats() const
{
    std::vector<int> seatsplaced;
    for (const placing &p : placings)
        seatsplaced.push_back(p.seat);
    return seatsplaced;
}

game::game(const boardcells &cells, int tomove, const gamerules &r)
    : board(cells), tomove(tomove), profile(r), history{engine::keyof(cells.data(), tomove)}
{
}

game::game(const boardcells &cells, int tomove, const gamerules &r, const std::vector<positionkey> &earlier,
           int pliesbefore)
    : game(cells, tomove, r)
{
    // Earlier keys go in front of the current one, so the current key stays last and the
    // repetition count sees the whole game.
    history.insert(history.begin(), earlier.begin(), earlier.end());
    before = pliesbefore;
}

bool game::canmove(int side) const
{
    const char letter = seatletter(seats, side);
    char map[boardsize];
    for (int i = 0; i < boardsize; ++i) {
        if (board[i] != letter)
            continue;
        // findmoves marks each reachable destination with 1 in map; finding one on any piece is
        // enough to answer true.
        findmoves(board.data(), i, map, profile);
        if (std::find(map, map + boardsize, 1) != map + boardsize)
            return true;
    }
    return false;
}

bool game::legal(piecemove m) const
{
    if (result().over())
        return false;
    // A pass, with both indices negative, is legal only when the side to move has no move.
    if (m.from < 0 && m.to < 0)
        return !canmove(tomove);
    // The range test comes before board[m.from] is read.
    if (m.from < 0 || m.from >= boardsize || m.to < 0 || m.to >= boardsize ||
        board[m.from] != seatletter(seats, tomove))
        return false;
    char map[boardsize];
    findmoves(board.data(), m.from, map, profile);
    return map[m.to] == 1;
}

std::vector<piecemove> game::legalmoves() const
{
    std::vector<piecemove> all;
    if (result().over())
        return all;
    const char letter = seatletter(seats, tomove);
    char map[boardsize];
    for (int from = 0; from < boardsize; ++from) {
        if (board[from] != letter)
            continue;
        findmoves(board.data(), from, map, profile);
        for (int to = 0; to < boardsize; ++to)
            if (map[to])
                all.push_back({from, to});
    }
    return all;
}

void game::play(piecemove m)
{
    // A pass leaves the board as it is but still records a turn and a key.
    if (m.from >= 0)
        applymove(board.data(), m);
    moves.push_back(m);
    if (seats > 2) {
        // The seat that moved is kept so undo can hand the turn back to it. The key is taken after
        // placeafter has chosen the next seat to move.
        movers.push_back(tomove);
        placeafter(tomove);
        history.push_back(engine::seatkeyof(board.data(), tomove));
        return;
    }
    tomove = otherside(tomove);
    history.push_back(engine::keyof(board.data(), tomove));
}

void game::placeafter(int mover)
{
    // The mover first: its own move placed it; then any seat whose goal
    // camp the move filled up around its pieces.
    for (int k = 0; k < seats; ++k) {
        // moves already holds this move, so a place taken now records a ply equal to the new move
        // count.
        const int s = (mover + k) % seats;
        const int point = seatpoint(seats, s);
        if (!placed(s) && (hasfilledgoalof(board.data(), point) ||
                           (profile.antiblock && hasblockedgoalof(board.data(), point))))
            placings.push_back({s, static_cast<int>(moves.size())});
    }
    tomove = mover;
    // The turn goes to the first unplaced seat after the mover. For example, with three seats,
    // mover 2 and seat 0 placed: k=1 gives 0, which is placed, so k=2 gives 1. If every seat is
    // placed, the loop ends on the mover itself.
    for (int k = 1; k <= seats; ++k) {
        tomove = (mover + k) % seats;
        if (!placed(tomove))
            break;
    }
}

bool game::undo()
{
    if (moves.empty())
        return false;
    const piecemove m = moves.back();
    moves.pop_back();
    history.pop_back();
    if (seats > 2) {
        tomove = movers.back();
        movers.pop_back();
        // A place taken by the undone move has a ply one more than the moves left, so it is
        // dropped.
        while (!placings.empty() && placings.back().ply > static_cast<int>(moves.size()))
            placings.pop_back();
    } else {
        tomove = otherside(tomove);
    }
    if (m.from >= 0)
        applymove(board.data(), {m.to, m.from});
    return true;
}

outcome game::seatresult() const
{
    outcome o;
    // With one unplaced seat left, or none, the game ends as filled.
    if (static_cast<int>(placings.size()) >= seats - 1)
        o.how = ending::filled;
    else if (profile.draws && std::count(history.begin(), history.end(), history.back()) >= 3)
        o.how = ending::repetition;
    else if (profile.maxplies > 0 && plies() >= profile.maxplies)
        o.how = ending::movelimit;
    else if (!canmove(tomove)) {
        // A seat to move with no move ends the game only when every other unplaced seat is stuck
        // too; otherwise the result stays none.
        bool stuck = true;
        for (int s = 0; s < seats && stuck; ++s)
            stuck = s == tomove || placed(s) || !canmove(s);
        if (!stuck)
            return o;
        o.how = ending::nomoves;
    } else
        return o;
    o.places = placedseats();
    if (!o.places.empty())
        o.winner = o.places.front();
    // The rest by what they still have to go: each piece's steps to the tip
    // of its goal camp.
    std::vector<std::pair<int, int>> rest;
    for (int s = 0; s < seats; ++s) {
        if (placed(s))
            continue;
        const int point = seatpoint(seats, s), goal = goalpoint(point);
        const char letter = seatletter(seats, s);
        int steps = 0;
        for (int i = 0; i < boardsize; ++i)
            if (board[i] == letter)
                steps += stepstoapex(goal, i);
        rest.push_back({steps, s});
    }
    // The pairs sort by steps, then by seat, so fewer steps rank higher and ties go to the lower
    // seat.
    std::sort(rest.begin(), rest.end());
    for (const auto &r : rest)
        o.places.push_back(r.second);
    return o;
}

outcome game::result() const
{
    if (seats > 2)
        return seatresult();
    const char *b = board.data();
    const bool filled[2] = {hasfilledgoal(b, 'o'), hasfilledgoal(b, 'r')};
    if (filled[0] || filled[1]) {
        if (!profile.draws) {
            // Only the side that moved last can have filled its camp in
            // play; a position read as it stands may show either, or both.
            const int mover = otherside(tomove);
            // For example, both camps full with side 0 to move: the mover is 1 and filled[1]
            // holds, so side 1 wins.
            return {ending::filled, filled[mover] ? mover : tomove};
        }
        // Player 1 moves first: its completion leaves Player 2 the reply
        // that evens the turns.
        if ((filled[0] && filled[1]) || (filled[0] && tomove == 1 && cancomplete(b, 'r', profile)))
            return {ending::equalturns, -1};
        return {ending::filled, filled[0] ? 0 : 1};
    }
    if (profile.antiblock) {
        // The side that moved last is tested first, so it wins when both camps are blocked.
        for (const int side : {otherside(tomove), tomove})
            if (hasblockedgoal(b, sideletter(side)))
                return {ending::antiblock, side};
    }
    if (profile.draws && std::count(history.begin(), history.end(), history.back()) >= 3)
        return {ending::repetition, -1};
    if (profile.maxplies > 0 && plies() >= profile.maxplies)
        return {ending::movelimit, -1};
    // In two-player games a stuck side ends the game only under the draw rules.
    if (profile.draws && !canmove(tomove))
        return {ending::nomoves, -1};
    return {};
}
