#include "seats.h"

#include <array>

namespace {

// Which point's camp a hole of the star lies in, from its offset to the
// middle hole (row 8, column 8). On this grid a step changes the row, the
// column or both by one, so the six camps are the holes beyond four steps
// in one of row, column or their difference.
int campofcell(int index)
{
    if (!instar(index))
        return -1;
    const int dr = rowof(index) - 8, dc = columnof(index) - 8;
    if (dr > 4)
        return 0;
    if (dr - dc > 4)
        return 1;
    if (dc < -4)
        return 2;
    if (dr < -4)
        return 3;
    if (dr - dc < -4)
        return 4;
    if (dc > 4)
        return 5;
    return -1;
}

struct camptables {
    int cells[starpoints][10];
    int apex[starpoints];
    signed char steps[starpoints][boardsize];
};

const camptables &tables()
{
    static const camptables t = [] {
        camptables t{};
        int n[starpoints] = {};
        for (int i = 0; i < boardsize; ++i)
            if (const int p = campofcell(i); p >= 0)
                t.cells[p][n[p]++] = i;
        // The tip is the hole of the camp with a single neighbour in the
        // star.
        for (int p = 0; p < starpoints; ++p) {
            for (const int c : t.cells[p]) {
                int inside = 0;
                for (int dir = 1; dir <= 6; ++dir)
                    inside += instar(nextcell(c, dir));
                if (inside == 2)
                    t.apex[p] = c;
            }
            auto &d = t.steps[p];
            for (auto &x : d)
                x = -1;
            int queue[boardsize];
            int head = 0, tail = 0;
            d[t.apex[p]] = 0;
            queue[tail++] = t.apex[p];
            while (head < tail) {
                const int c = queue[head++];
                for (int dir = 1; dir <= 6; ++dir) {
                    const int next = nextcell(c, dir);
                    if (!instar(next) || d[next] >= 0)
                        continue;
                    d[next] = static_cast<signed char>(d[c] + 1);
                    queue[tail++] = next;
                }
            }
        }
        return t;
    }();
    return t;
}

constexpr double two[] = {1, 0};
constexpr double three[] = {1, 0.35, 0};
constexpr double four[] = {1, 0.45, 0.20, 0};
constexpr double six[] = {1, 0.60, 0.40, 0.25, 0.10, 0};

} // namespace

std::span<const int, 10> campof(int point)
{
    return std::span<const int, 10>(tables().cells[point], 10);
}

int pointofcell(int index)
{
    return campofcell(index);
}

int campapex(int point)
{
    return tables().apex[point];
}

int stepstoapex(int point, int index)
{
    return index >= 0 && index < boardsize ? tables().steps[point][index] : -1;
}

std::span<const double> placescores(int players)
{
    switch (players) {
    case 2: return two;
    case 3: return three;
    case 4: return four;
    case 6: return six;
    default: return {};
    }
}
