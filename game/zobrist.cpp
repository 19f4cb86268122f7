/*
 * Builds two fixed tables of random keys on first use and turns a 289-letter board into a position
 * key by xoring the keys of its pieces and of the side or seat to move. keys() serves two-side
 * games on the padded grid, and seatkeytable() serves games of up to six seats by unpadded cell.
 * Both are filled by splitmix64 from fixed seeds, so the keys are the same in every run.
 */
#include "zobrist.h"

#include "seats.h"

namespace engine {

const zobristkeys &keys()
{
    // The lambda runs once, on the first call, and C++ runs a static local's initialization only
    // once even when threads call at the same time.
    static const zobristkeys table = [] {
        zobristkeys t{};
        // splitmix64 from a fixed seed: the keys, and with them every
        // search that stores positions by key, are the same in every run.
        std::uint64_t x = 0x9e3779b97f4a7c15ull;
        const auto next = [&x] {
            std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            return z ^ (z >> 31);
        };
        // The filling order is all of piece[0], then piece[1], then tomove; changing it changes
        // every key.
        for (auto &side : t.piece)
            for (auto &k : side)
                k = next();
        t.tomove = next();
        return t;
    }();
    return table;
}

namespace {

std::uint64_t splitmix(std::uint64_t &x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

} // namespace

const seatkeys &seatkeytable()
{
    static const seatkeys table = [] {
        seatkeys t{};
        // A seed other than that of keys(), so the two tables hold different keys.
        std::uint64_t x = 0x5eed5eed5eed5eedull;
        for (auto &point : t.piece)
            for (auto &k : point)
                k = splitmix(x);
        for (auto &k : t.tomove)
            k = splitmix(x);
        return t;
    }();
    return table;
}

zobrist seatkeyof(const char *board, int seat)
{
    const seatkeys &z = seatkeytable();
    // tomove has six entries, so seat must be 0 to 5.
    zobrist key = z.tomove[seat];
    for (int i = 0; i < boardsize; ++i)
        if (const int p = pointofletter(board[i]); p >= 0)
            key ^= z.piece[p][i];
    return key;
}

zobrist keyof(const char *board, int side)
{
    const zobristkeys &z = keys();
    // Side 0 adds no key, and any nonzero side adds tomove.
    zobrist key = side ? z.tomove : 0;
    // Only 'o' and 'r' count, keyed at i + margin, the padded index that keyedposition::play xors
    // with; any other letter adds nothing.
    for (int i = 0; i < boardsize; ++i) {
        if (board[i] == 'o')
            key ^= z.piece[0][i + margin];
        else if (board[i] == 'r')
            key ^= z.piece[1][i + margin];
    }
    return key;
}

} // namespace engine
