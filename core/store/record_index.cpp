/*
 * Keeps records in a sorted key vector, each entry either decoded or as bytes in the arena, which
 * the index holds on to for as long as entries may refer to it.
 */
#include "core/store/record_index.h"

#include "core/store/stored_record.h"
#include "core/store/value_arena.h"

#include <utility>

namespace huelark {

RecordIndex::RecordIndex(std::vector<Entry> sorted, std::shared_ptr<const ValueArena> arena)
    : m_entries(std::move(sorted))
    , m_arena(std::move(arena))
{ }

const RecordIndex::Record *RecordIndex::find(const StoreKey &key) const
{
    const auto *entry = m_entries.find(key);
    return entry ? &entry->value.record : nullptr;
}

RecordIndex::Record RecordIndex::insertOrAssign(const StoreKey &key, Record record)
{
    bool added = false;
    Held &held = m_entries.slot(key, added);
    // The old encoded bytes no longer apply once a record object takes their place.
    held.stored = {};
    return std::exchange(held.record, std::move(record));
}

RecordIndex::Record RecordIndex::erase(const StoreKey &key)
{
    Held removed;
    // Null does not prove the key was absent; the entry may have been still encoded.
    return m_entries.erase(key, &removed) ? std::move(removed.record) : nullptr;
}

} // namespace huelark
