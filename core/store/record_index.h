#pragma once

#include "core/store/sorted_key_vector.h"
#include "core/store/store_key.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace huelark {

class StoredRecord;
class ValueArena;

// The present records of a store in ascending key order.
//
// An entry may hold its record still encoded, as the bytes of its stored
// value (kept in the index's arena): a store read back decodes a record only
// when it is first asked for, so opening costs little more than reading the
// file, and memory little more than its size.
class RecordIndex {
public:
    using Record = std::shared_ptr<StoredRecord>;
    struct Held {
        Record record; // null while still encoded
        std::span<const std::uint8_t> stored; // the encoded value while record is null

        bool present() const { return record || !stored.empty(); }
    };
    using Entry = SortedKeyVector<Held>::Entry;

    RecordIndex() = default;
    // Takes present entries in ascending key order, each key once; `arena`
    // holds the bytes of those still encoded.
    explicit RecordIndex(std::vector<Entry> sorted, std::shared_ptr<const ValueArena> arena = {});

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    // Null when absent; points to a null record while it is still encoded.
    const Record *find(const StoreKey &key) const;
    Entry *findEntry(const StoreKey &key) { return m_entries.find(key); }
    Entry &entryAt(std::size_t position) { return m_entries.at(position); }
    // Returns the record that was there before (null if none, or encoded).
    Record insertOrAssign(const StoreKey &key, Record record);
    // Returns the removed record (null if none, or encoded).
    Record erase(const StoreKey &key);

    // position < size(); anything else is undefined.
    const StoreKey &keyAt(std::size_t position) const { return m_entries.at(position).key; }
    const Record &recordAt(std::size_t position) const { return m_entries.at(position).value.record; }

    // Calls f(key, record) for every entry, in key order; the record is null
    // while still encoded.
    template<class F> void forEach(F &&f) const
    {
        for (const auto &entry : m_entries)
            f(entry.key, entry.value.record);
    }

private:
    SortedKeyVector<Held> m_entries;
    std::shared_ptr<const ValueArena> m_arena;
};

} // namespace huelark
