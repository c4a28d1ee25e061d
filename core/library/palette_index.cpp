/*
 * Keeps a compact, searchable copy of palettes: entries sorted by key, with offsets into one
 * shared string of folded names and one shared array of colors. Adding and erasing count the bytes
 * they leave unused, and the pools are packed when these grow too many. A search filters entries
 * by flag, words and color and returns keys in the query's order, while two further methods answer
 * for single keys whether they match and which comes first. The order by name is sorted when first
 * needed and cached. The functions at the end fill an index from stored records.
 */
#include "core/library/palette_index.h"

#include "core/library/near_color.h"
#include "core/library/palette_colors.h"
#include "core/library/search_fold.h"
#include "core/models/palette_item.h"
#include "core/store/record_index.h"
#include "core/store/store.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace huelark {
namespace {

// The words are views into folded, which must outlive them. Two spaces in a row give an empty
// word, which every name contains, so it filters nothing.
std::vector<std::string_view> wordsOf(std::string_view folded)
{
    std::vector<std::string_view> words;
    while (!folded.empty()) {
        const auto space = folded.find(' ');
        words.push_back(folded.substr(0, space));
        if (space == std::string_view::npos)
            break;
        folded.remove_prefix(space + 1);
    }
    return words;
}

} // namespace

// Binary search, so m_entries must stay sorted by key. The pointer is good only until entries are
// inserted or erased.
const PaletteIndex::Entry *PaletteIndex::find(std::uint32_t key) const
{
    const auto at = std::lower_bound(
        m_entries.begin(), m_entries.end(), key, [](const Entry &e, std::uint32_t k) { return e.key < k; });
    return at != m_entries.end() && at->key == key ? &*at : nullptr;
}

void PaletteIndex::put(std::uint32_t key, const PaletteItem &item)
{
    std::string folded = item.name() ? foldForSearch(*item.name()) : std::string();
    std::vector<Argb> colors = paletteColors(item.jsonData());
    // nameSize and colorCount are 16 bits wide, so longer names and color lists are cut to 65535
    // bytes or colors.
    folded.resize(std::min<std::size_t>(folded.size(), std::numeric_limits<std::uint16_t>::max()));
    colors.resize(std::min<std::size_t>(colors.size(), std::numeric_limits<std::uint16_t>::max()));

    auto at = std::lower_bound(
        m_entries.begin(), m_entries.end(), key, [](const Entry &e, std::uint32_t k) { return e.key < k; });
    if (at == m_entries.end() || at->key != key) {
        // Inserting here keeps the keys sorted but shifts the positions behind it, and m_byName
        // holds positions.
        at = m_entries.insert(at, Entry { key, 0, 0, 0, 0, false, false });
        m_byNameValid = false;
    } else {
        // New data is appended even when it equals the old, so the old bytes count as garbage
        // either way. The name order is lost only if the folded name differs.
        m_garbage += at->nameSize + at->colorCount * sizeof(Argb);
        if (std::string_view(m_names).substr(at->nameAt, at->nameSize) != folded)
            m_byNameValid = false;
    }
    // The offsets are the pool sizes before appending, so they must be taken first.
    at->nameAt = std::uint32_t(m_names.size());
    at->nameSize = std::uint16_t(folded.size());
    m_names += folded;
    at->colorsAt = std::uint32_t(m_colors.size());
    at->colorCount = std::uint16_t(colors.size());
    m_colors.insert(m_colors.end(), colors.begin(), colors.end());
    at->flagged = item.flagged();
    at->named = item.name().has_value();
    // Comes last because packing copies what every entry points to, this one included.
    dropGarbage();
}

void PaletteIndex::erase(std::uint32_t key)
{
    const Entry *entry = find(key);
    if (!entry)
        return;
    // Counted before the erase, which invalidates entry.
    m_garbage += entry->nameSize + entry->colorCount * sizeof(Argb);
    m_entries.erase(m_entries.begin() + (entry - m_entries.data()));
    m_byNameValid = false;
    dropGarbage();
}

void PaletteIndex::shrinkToFit()
{
    m_entries.shrink_to_fit();
    m_names.shrink_to_fit();
    m_colors.shrink_to_fit();
}

void PaletteIndex::clear()
{
    m_entries.clear();
    m_names.clear();
    m_colors.clear();
    m_garbage = 0;
    m_byName.clear();
    m_byNameValid = false;
}

// Replaced and erased palettes leave their bytes in the pools; once they
// outweigh the rest the pools are packed again, so memory follows what is
// kept and a change costs amortised constant time.
void PaletteIndex::dropGarbage()
{
    const std::size_t pools = m_names.size() + m_colors.size() * sizeof(Argb);
    // Both limits must be reached: with pools of 10000 bytes, 4500 bytes of garbage stay and 5000
    // are packed away. The floor of 4096 spares small indexes frequent packing.
    if (m_garbage < 4096 || m_garbage * 2 < pools)
        return;
    std::string names;
    names.reserve(pools - m_garbage);
    std::vector<Argb> colors;
    // Offsets are rewritten while the old pools are still in place. Names and entry positions do
    // not change, so a cached name order stays valid.
    for (Entry &entry : m_entries) {
        const auto nameAt = std::uint32_t(names.size());
        names.append(m_names, entry.nameAt, entry.nameSize);
        entry.nameAt = nameAt;
        const auto colorsAt = std::uint32_t(colors.size());
        const auto first = m_colors.begin() + entry.colorsAt;
        colors.insert(colors.end(), first, first + entry.colorCount);
        entry.colorsAt = colorsAt;
    }
    m_names = std::move(names);
    m_colors = std::move(colors);
    m_garbage = 0;
}

std::string_view PaletteIndex::foldedName(const Entry &entry, const PaletteQuery &query) const
{
    // Unnamed palettes are searched by the text the query supplies for them, which is not stored
    // in the index.
    if (!entry.named)
        return query.foldedUnnamed;
    return std::string_view(m_names).substr(entry.nameAt, entry.nameSize);
}

float PaletteIndex::nearest(const Entry &entry, Argb wanted) const
{
    const NearColor near(wanted);
    // An entry without colors keeps infinity and so is never near any color.
    float best = std::numeric_limits<float>::infinity();
    for (std::uint32_t i = 0; i < entry.colorCount; ++i)
        best = std::min(best, near.distanceTo(m_colors[entry.colorsAt + i]));
    return best;
}

bool PaletteIndex::takes(
    const Entry &entry, const PaletteQuery &query, const std::vector<std::string_view> &words) const
{
    if (query.flaggedOnly && !entry.flagged)
        return false;
    if (!words.empty()) {
        const std::string_view name = foldedName(entry, query);
        // Every word must occur somewhere in the name, in any order and also inside longer words.
        for (const auto word : words) {
            if (name.find(word) == std::string_view::npos)
                return false;
        }
    }
    return !query.nearColor || nearest(entry, *query.nearColor) < NearColor::threshold;
}

// Compares the stored names, so an unnamed palette counts as empty and sorts first. Equal names
// fall back to the key, which makes the order total and independent of the query.
bool PaletteIndex::nameBefore(const Entry &a, const Entry &b) const
{
    const std::string_view nameA = std::string_view(m_names).substr(a.nameAt, a.nameSize);
    const std::string_view nameB = std::string_view(m_names).substr(b.nameAt, b.nameSize);
    return nameA != nameB ? nameA < nameB : a.key < b.key;
}

// Returns positions in m_entries, not keys. Although const, it refills the cache when that is
// stale, so put, erase and clear must mark it invalid whenever positions or names change.
const std::vector<std::uint32_t> &PaletteIndex::byName() const
{
    if (!m_byNameValid) {
        m_byName.resize(m_entries.size());
        std::iota(m_byName.begin(), m_byName.end(), 0u);
        std::sort(m_byName.begin(), m_byName.end(),
            [this](std::uint32_t a, std::uint32_t b) { return nameBefore(m_entries[a], m_entries[b]); });
        m_byNameValid = true;
    }
    return m_byName;
}

std::vector<std::uint32_t> PaletteIndex::search(const PaletteQuery &query) const
{
    const auto words = wordsOf(query.foldedWords);
    // The color is weighed below, once per palette, for the order too.
    PaletteQuery withoutColor = query;
    withoutColor.nearColor.reset();
    // Positions in the query's order, before any color ordering.
    std::vector<std::uint32_t> positions;
    const auto consider = [&](std::uint32_t position) {
        if (takes(m_entries[position], withoutColor, words))
            positions.push_back(position);
    };
    switch (query.order) {
    case PaletteOrder::Oldest:
        // Entries are sorted by key, so a lower key counts as older.
        for (std::uint32_t p = 0; p < m_entries.size(); ++p)
            consider(p);
        break;
    case PaletteOrder::Newest:
        // The test comes before the decrement takes effect, so the unsigned counter visits 0 and
        // an empty index is skipped.
        for (std::uint32_t p = std::uint32_t(m_entries.size()); p-- > 0;)
            consider(p);
        break;
    case PaletteOrder::Name:
        for (const std::uint32_t p : byName())
            consider(p);
        break;
    }
    if (query.nearColor) {
        std::vector<std::pair<float, std::uint32_t>> near;
        for (const std::uint32_t p : positions) {
            const float distance = nearest(m_entries[p], *query.nearColor);
            // The same strict limit as in takes, so search and matches agree on which palettes are
            // near.
            if (distance < NearColor::threshold)
                near.emplace_back(distance, p);
        }
        // Stable: equally near palettes keep the query's order.
        std::stable_sort(
            near.begin(), near.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        positions.resize(near.size());
        for (std::size_t i = 0; i < near.size(); ++i)
            positions[i] = near[i].second;
    }
    std::vector<std::uint32_t> keys;
    keys.reserve(positions.size());
    for (const std::uint32_t p : positions)
        keys.push_back(m_entries[p].key);
    return keys;
}

bool PaletteIndex::matches(std::uint32_t key, const PaletteQuery &query) const
{
    const Entry *entry = find(key);
    return entry && takes(*entry, query, wordsOf(query.foldedWords));
}

// Tells whether a comes before b in the results of search for this query: color distance first,
// then the chosen order. It does not check that either one matches, and gives false when a key is
// not indexed.
bool PaletteIndex::before(std::uint32_t a, std::uint32_t b, const PaletteQuery &query) const
{
    const Entry *entryA = find(a);
    const Entry *entryB = find(b);
    if (!entryA || !entryB)
        return false;
    if (query.nearColor) {
        const float distanceA = nearest(*entryA, *query.nearColor);
        const float distanceB = nearest(*entryB, *query.nearColor);
        if (distanceA != distanceB)
            return distanceA < distanceB;
    }
    switch (query.order) {
    case PaletteOrder::Oldest:
        return a < b;
    case PaletteOrder::Newest:
        return a > b;
    case PaletteOrder::Name:
        return nameBefore(*entryA, *entryB);
    }
    return false;
}

// The span looks into the color pool and does not own it, so a later put, erase or clear can
// invalidate it. An unknown key gives an empty span.
std::span<const Argb> PaletteIndex::colors(std::uint32_t key) const
{
    const Entry *entry = find(key);
    if (!entry)
        return {};
    return std::span<const Argb>(m_colors).subspan(entry->colorsAt, entry->colorCount);
}

bool PaletteIndex::flagged(std::uint32_t key) const
{
    const Entry *entry = find(key);
    return entry && entry->flagged;
}

std::size_t PaletteIndex::memoryBytes() const
{
    // Counts capacity rather than size, so slack that shrinkToFit could release is included.
    return m_entries.capacity() * sizeof(Entry) + m_names.capacity() + m_colors.capacity() * sizeof(Argb)
        + m_byName.capacity() * sizeof(std::uint32_t);
}

namespace {

// Puts the record into index when it is a palette under a number key.
void putPalette(PaletteIndex &index, const StoreKey &key, const StoredRecord *record)
{
    // Both casts give null when they do not fit, so records with other keys or of other types are
    // passed over.
    const auto *integer = std::get_if<std::uint32_t>(&key);
    const auto *item = dynamic_cast<const PaletteItem *>(record);
    if (integer && item)
        index.put(*integer, *item);
}

} // namespace

void indexPalettes(const RecordIndex &records, PaletteIndex &index)
{
    // Room for the entries already there plus one per record: an upper bound, since records that
    // are not palettes add none.
    index.reserve(index.size() + records.size());
    records.forEach([&index](const StoreKey &key, const std::shared_ptr<StoredRecord> &record) {
        putPalette(index, key, record.get());
    });
    index.shrinkToFit();
}

void indexPalettes(Store &store, PaletteIndex &index)
{
    index.reserve(index.size() + store.recordCount());
    store.forEachRecord(
        [&index](const StoreKey &key, const StoredRecord &record) { putPalette(index, key, &record); });
    // Gives back the room kept for records that were not palettes and the slack from growing the
    // pools.
    index.shrinkToFit();
}

} // namespace huelark
