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

game::game(const boardcells &cells, int tomove, const gamerules &r, const std::vector<positionkey> &earlier,
           int pliesbefore)
    : game(cells, tomove, r)
{
    history.insert(history.begin(), earlier.begin(), earlier.end());
    before = pliesbefore;
}

bool game::canmove(int side) const
{
    const char letter = sideletter(side);
    char map[boardsize];
    for (int i = 0; i < boardsize; ++i) {
        if (board[i] != letter)
            continue;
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
    if (m.from < 0 && m.to < 0)
        return !canmove(tomove);
    if (m.from < 0 || m.from >= boardsize || m.to < 0 || m.to >= boardsize ||
        board[m.from] != sideletter(tomove))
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
    const char letter = sideletter(tomove);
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
    const char *b = board.data();
    const bool filled[2] = {hasfilledgoal(b, 'o'), hasfilledgoal(b, 'r')};
    if (filled[0] || filled[1]) {
        if (!profile.draws) {
            // Only the side that moved last can have filled its camp in
            // play; a position read as it stands may show either, or both.
            const int mover = otherside(tomove);
            return {ending::filled, filled[mover] ? mover : tomove};
        }
        // Player 1 moves first: its completion leaves Player 2 the reply
        // that evens the turns.
        if ((filled[0] && filled[1]) || (filled[0] && tomove == 1 && cancomplete(b, 'r', profile)))
            return {ending::equalturns, -1};
        return {ending::filled, filled[0] ? 0 : 1};
    }
    if (profile.antiblock) {
        for (const int side : {otherside(tomove), tomove})
            if (hasblockedgoal(b, sideletter(side)))
                return {ending::antiblock, side};
    }
    if (profile.draws && std::count(history.begin(), history.end(), history.back()) >= 3)
        return {ending::repetition, -1};
    if (profile.maxplies > 0 && plies() >= profile.maxplies)
        return {ending::movelimit, -1};
    if (profile.draws && !canmove(tomove))
        return {ending::nomoves, -1};
    return {};
}
