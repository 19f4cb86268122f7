#include "game.h"

#include <algorithm>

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

game::game(const boardcells &cells, int tomove, const gamerules &r)
    : board(cells), tomove(tomove), profile(r), history{engine::keyof(cells.data(), tomove)}
{
}

bool game::canmove(int side) const
{
    const char letter = sideletter(side);
    char map[boardsize];
    for (int i = 0; i < boardsize; ++i) {
        if (board[i] != letter)
            continue;
        findmoves(board.data(), i, map);
        if (std::find(map, map + boardsize, 1) != map + boardsize)
            return true;
    }
    return false;
}

bool game::legal(piecemove m) const
{
    if (result().over())
        return false;
    if (m.from < 0 && m.to < 0)
        return !canmove(tomove);
    if (m.from < 0 || m.from >= boardsize || m.to < 0 || m.to >= boardsize ||
        board[m.from] != sideletter(tomove))
        return false;
    char map[boardsize];
    findmoves(board.data(), m.from, map);
    return map[m.to] == 1;
}

void game::play(piecemove m)
{
    if (m.from >= 0)
        applymove(board.data(), m);
    moves.push_back(m);
    tomove = otherside(tomove);
    history.push_back(engine::keyof(board.data(), tomove));
}

bool game::undo()
{
    if (moves.empty())
        return false;
    const piecemove m = moves.back();
    moves.pop_back();
    history.pop_back();
    tomove = otherside(tomove);
    if (m.from >= 0)
        applymove(board.data(), {m.to, m.from});
    return true;
}

outcome game::result() const
{
    const bool filled[2] = {hasfilledgoal(board.data(), 'o'), hasfilledgoal(board.data(), 'r')};
    if (filled[0] || filled[1]) {
        // Only the side that moved last can have filled its camp in play;
        // a position read as it stands may show either, or both.
        const int mover = otherside(tomove);
        return {ending::filled, filled[mover] ? mover : tomove};
    }
    if (profile.maxplies > 0 && plies() >= profile.maxplies)
        return {ending::movelimit, -1};
    return {};
}
