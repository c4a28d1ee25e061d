#pragma once

#include "core/store/store_key.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace huelark {

// Values under store keys in a vector sorted by key. Keyed access is
// logarithmic, positional access constant; inserting or removing anywhere but
// at the end moves the entries after it, which is cheap for the few hundred
// records of a store and for the ascending automatic keys new records get.
template<class Value> class SortedKeyVector {
public:
    struct Entry {
        StoreKey key;
        Value value;
    };

    SortedKeyVector() = default;
    // Takes entries in ascending key order, each key once.
    explicit SortedKeyVector(std::vector<Entry> sorted)
        : m_entries(std::move(sorted))
    { }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    Entry &at(std::size_t position) { return m_entries[position]; }
    const Entry &at(std::size_t position) const { return m_entries[position]; }

    // Null when absent.
    Entry *find(const StoreKey &key)
    {
        const auto at = lowerBound(key);
        return at != m_entries.end() && at->key == key ? &*at : nullptr;
    }
    const Entry *find(const StoreKey &key) const { return const_cast<SortedKeyVector *>(this)->find(key); }

    // The value under `key`, added as Value{} when absent; `added` says which.
    Value &slot(const StoreKey &key, bool &added)
    {
        const auto at = lowerBound(key);
        added = at == m_entries.end() || at->key != key;
        return added ? m_entries.insert(at, Entry { key, Value {} })->value : at->value;
    }

    // Moves the value under `key` into `removed`; false when absent.
    bool erase(const StoreKey &key, Value *removed = nullptr)
    {
        const auto at = lowerBound(key);
        if (at == m_entries.end() || at->key != key)
            return false;
        if (removed)
            *removed = std::move(at->value);
        m_entries.erase(at);
        return true;
    }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    typename std::vector<Entry>::iterator lowerBound(const StoreKey &key)
    {
        // Automatic keys grow, so the newest entry is the likeliest one asked for.
        if (!m_entries.empty() && m_entries.back().key < key)
            return m_entries.end();
        return std::lower_bound(m_entries.begin(), m_entries.end(), key,
            [](const Entry &entry, const StoreKey &wanted) { return entry.key < wanted; });
    }

    std::vector<Entry> m_entries;
};

} // namespace huelark
