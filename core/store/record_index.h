#pragma once

#include "store/store_key.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace huelark {

class StoredRecord;

// The present records of a store in ascending key order: a vector sorted by
// key. Keyed access is logarithmic, positional access constant; inserting or
// removing anywhere but at the end moves the entries after it, which is cheap
// for the few hundred records a store holds and for the ascending automatic
// keys that new records get.
class RecordIndex {
public:
    using Record = std::shared_ptr<StoredRecord>;
    using Entry = std::pair<StoreKey, Record>;

    RecordIndex() = default;
    // Takes entries in any order with distinct keys; those without a record
    // are dropped.
    explicit RecordIndex(std::vector<Entry> entries);

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    // Null when absent.
    const Record *find(const StoreKey &key) const;
    // Returns the record that was there before (null if none).
    Record insertOrAssign(const StoreKey &key, Record record);
    // Returns the removed record (null if none).
    Record erase(const StoreKey &key);

    // position < size(); anything else is undefined.
    const StoreKey &keyAt(std::size_t position) const { return m_entries[position].first; }
    const Record &recordAt(std::size_t position) const { return m_entries[position].second; }

    // Calls f(key, record) for every entry, in key order.
    template<class F> void forEach(F &&f) const
    {
        for (const auto &[key, record] : m_entries)
            f(key, record);
    }

private:
    std::vector<Entry>::const_iterator lowerBound(const StoreKey &key) const;

    std::vector<Entry> m_entries;
};

} // namespace huelark
