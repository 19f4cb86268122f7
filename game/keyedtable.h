// The transposition table of a search: entries indexed by the low bits of
// the positions' keys. Allocated zeroed in one block rather than entry by
// entry: the first search of a searcher makes it, and a stop must not wait
// for that. entry is a plain struct whose zero bytes mean "empty".
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

template <class entry>
class keyedtable {
public:
    explicit keyedtable(int bits)
        : slots(static_cast<entry *>(std::calloc(std::size_t{1} << bits, sizeof(entry)))),
          mask((std::size_t{1} << bits) - 1)
    {
        if (!slots)
            throw std::bad_alloc();
    }

    // The one entry a key may use.
    entry &operator[](std::uint64_t key) { return slots[key & mask]; }

    void clear() { std::memset(static_cast<void *>(slots.get()), 0, (mask + 1) * sizeof(entry)); }

private:
    struct freer {
        void operator()(entry *p) const { std::free(p); }
    };
    std::unique_ptr<entry[], freer> slots;
    std::size_t mask;
};
