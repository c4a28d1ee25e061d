#include "store/record_index.h"

#include "store/stored_record.h"

#include <algorithm>

namespace huelark {
namespace {

bool keyBelow(const RecordIndex::Entry &a, const RecordIndex::Entry &b)
{
    return a.first < b.first;
}

} // namespace

RecordIndex::RecordIndex(std::vector<Entry> entries)
    : m_entries(std::move(entries))
{
    std::erase_if(m_entries, [](const Entry &entry) { return !entry.second; });
    if (!std::is_sorted(m_entries.begin(), m_entries.end(), keyBelow))
        std::sort(m_entries.begin(), m_entries.end(), keyBelow);
}

std::vector<RecordIndex::Entry>::const_iterator RecordIndex::lowerBound(const StoreKey &key) const
{
    // Automatic keys grow, so the newest record is the likeliest one asked for.
    if (!m_entries.empty() && m_entries.back().first < key)
        return m_entries.end();
    return std::lower_bound(m_entries.begin(), m_entries.end(), key,
        [](const Entry &entry, const StoreKey &wanted) { return entry.first < wanted; });
}

const RecordIndex::Record *RecordIndex::find(const StoreKey &key) const
{
    const auto at = lowerBound(key);
    return at != m_entries.end() && at->first == key ? &at->second : nullptr;
}

RecordIndex::Record RecordIndex::insertOrAssign(const StoreKey &key, Record record)
{
    const auto at = m_entries.begin() + (lowerBound(key) - m_entries.cbegin());
    if (at != m_entries.end() && at->first == key)
        return std::exchange(at->second, std::move(record));
    m_entries.emplace(at, key, std::move(record));
    return nullptr;
}

RecordIndex::Record RecordIndex::erase(const StoreKey &key)
{
    const auto at = m_entries.begin() + (lowerBound(key) - m_entries.cbegin());
    if (at == m_entries.end() || at->first != key)
        return nullptr;
    Record record = std::move(at->second);
    m_entries.erase(at);
    return record;
}

} // namespace huelark
