// Zobrist keys of positions: one random 64-bit key per side and cell, and
// one for Player 2 to move, so that the key of a position is the exclusive
// or of its pieces' keys and a move changes it by three keys. The engine's
// position played forward and back keeps its key up to date here.
#pragma once

#include <cstdint>

#include "engine.h"

namespace engine {

using zobrist = std::uint64_t;

struct zobristkeys {
    zobrist piece[2][paddedsize];
    zobrist tomove;
};

// The keys, the same in every run.
const zobristkeys &keys();

// Key of a 289-letter board with side (0 'o', 1 'r') to move.
zobrist keyof(const char *board, int side);

// The keys of games of more than two players: every point's pieces have
// keys of their own, by unpadded cell, and so has every seat to move.
struct seatkeys {
    zobrist piece[6][boardsize];
    zobrist tomove[6];
};
const seatkeys &seatkeytable();

// Key of a 289-letter board of a game of more than two players with seat
// to move.
zobrist seatkeyof(const char *board, int seat);

// A position with its key and the side to move: play and unplay move a
// piece of the side to move and pass the turn, keeping the key.
struct keyedposition {
    position pos;
    zobrist key = 0;
    int side = 0;

    void load(const char *board, int tomove)
    {
        pos.load(board, 0);
        pos.prepare();
        side = tomove;
        key = keyof(board, tomove);
    }

    void play(std::int16_t from, std::int16_t to)
    {
        const zobristkeys &z = keys();
        key ^= z.piece[side][from] ^ z.piece[side][to] ^ z.tomove;
        pos.play({from, to, 0}, side);
        side = otherside(side);
    }

    // Takes back the move from, to of the side that did not move last.
    void unplay(std::int16_t from, std::int16_t to)
    {
        side = otherside(side);
        pos.unplay({from, to, 0}, side, 0);
        const zobristkeys &z = keys();
        key ^= z.piece[side][from] ^ z.piece[side][to] ^ z.tomove;
    }
};

} // namespace engine
