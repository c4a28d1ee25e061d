#pragma once

#include "store/store_key.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace huelark {

struct FrameLocation {
    std::uint64_t offset = 0;
    std::uint32_t length = 0; // never 0 for a stored location
    std::uint32_t slot = 0; // free for the user; reading back keeps the record's index node here
};

// Where the current frame of each present key sits in the store file.
// Integer keys, the usual kind, live in an open-addressing table (linear
// probing, no allocation per entry, since a store may hold 100,000 of them);
// text keys in a map. Automatic keys are consecutive, and the table keeps
// consecutive keys in neighbouring slots so reading a store back walks it in
// order instead of jumping around memory.
class FrameLocations {
public:
    // Null when the key is absent. The pointer lasts until the next change.
    FrameLocation *find(const StoreKey &key);
    // Returns true when the key was present (and is now overwritten).
    bool insertOrAssign(const StoreKey &key, const FrameLocation &location);
    // Returns true when the key was present.
    bool erase(const StoreKey &key);

    std::size_t size() const { return m_integerCount + m_texts.size(); }
    // Room for `count` keys without growing.
    void reserve(std::size_t count);

    // Calls f(FrameLocation &) for every entry, in no particular order.
    template<class F> void forEach(F &&f);

private:
    std::size_t home(std::uint32_t key) const;
    std::size_t probe(std::uint32_t key) const; // the key's slot, or the empty slot where it would go
    void grow(std::size_t capacity);

    struct Slot {
        std::uint32_t key = 0;
        FrameLocation location; // length 0: empty
    };

    std::vector<Slot> m_slots; // a power of two in size
    std::size_t m_integerCount = 0;
    std::map<std::string, FrameLocation> m_texts;
};

template<class F> void FrameLocations::forEach(F &&f)
{
    for (auto &slot : m_slots) {
        if (slot.location.length != 0)
            f(slot.location);
    }
    for (auto &[key, value] : m_texts)
        f(value);
}

} // namespace huelark
