#pragma once

#include "core/color/argb.h"
#include "core/library/palette_query.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace huelark {

class PaletteItem;
class Store;
class RecordIndex;

// What searching, filtering and sorting the palettes need of each, kept
// apart from the records so that a query never decodes one: the key, the
// flag, the folded name and the palette's colors (paletteColors()), packed
// into two shared pools. A hundred thousand palettes of eight colors take
// about 5.9 MB (`huelark_store_probe index`), 14 % of their store file.
//
// Palettes are known by their integer store key; the program saves under
// no other kind. A folded name is kept to its first 65,535 bytes and a
// palette's first 65,535 colors: a search looks no further (no palette the
// program makes comes near). Not thread-safe; queries are const and may run while no
// change is made.
class PaletteIndex {
public:
    // Adds the palette under `key`, or replaces what was kept of it.
    void put(std::uint32_t key, const PaletteItem &item);
    // Forgets `key`; nothing happens when it is not there.
    void erase(std::uint32_t key);
    void clear();
    // For a first fill of `count` palettes: room for them now, and no slack
    // left after shrinkToFit().
    void reserve(std::size_t count) { m_entries.reserve(count); }
    void shrinkToFit();

    std::size_t size() const { return m_entries.size(); }
    bool contains(std::uint32_t key) const { return find(key) != nullptr; }

    // The keys of the palettes the query takes, in its order: nearest first
    // for a color (then the query's order), else the query's order.
    std::vector<std::uint32_t> search(const PaletteQuery &query) const;
    // Whether the palette under `key` is one search(query) lists; false when
    // `key` is not there.
    bool matches(std::uint32_t key, const PaletteQuery &query) const;
    // Whether `a` comes before `b` in search(query)'s order; both must be
    // there and match.
    bool before(std::uint32_t a, std::uint32_t b, const PaletteQuery &query) const;

    // The palette's colors as paletteColors() gives them; empty when `key`
    // is not there. Valid until the next change.
    std::span<const Argb> colors(std::uint32_t key) const;
    bool flagged(std::uint32_t key) const;

    // Bytes held, the order cache included.
    std::size_t memoryBytes() const;

private:
    struct Entry {
        std::uint32_t key;
        std::uint32_t nameAt; // in m_names
        std::uint32_t colorsAt; // in m_colors
        std::uint16_t nameSize;
        std::uint16_t colorCount;
        bool flagged;
        bool named;
    };

    const Entry *find(std::uint32_t key) const;
    std::string_view foldedName(const Entry &entry, const PaletteQuery &query) const;
    bool takes(
        const Entry &entry, const PaletteQuery &query, const std::vector<std::string_view> &words) const;
    // Distance of the entry's nearest color; a value at or above the
    // threshold when none is near.
    float nearest(const Entry &entry, Argb wanted) const;
    bool nameBefore(const Entry &a, const Entry &b) const;
    // Positions in m_entries in name order, made when first needed after a
    // change of names or keys.
    const std::vector<std::uint32_t> &byName() const;
    void dropGarbage();

    std::vector<Entry> m_entries; // ascending key
    std::string m_names;
    std::vector<Argb> m_colors;
    std::size_t m_garbage = 0; // bytes of the pools no entry uses
    mutable std::vector<std::uint32_t> m_byName;
    mutable bool m_byNameValid = false;
};

// Puts every palette of the store into `index`. A record still kept encoded
// is decoded for this alone and stays encoded, so indexing costs the store
// no memory. Records of other types are skipped.
void indexPalettes(Store &store, PaletteIndex &index);
// The same for records read back without opening the store, decoded.
void indexPalettes(const RecordIndex &records, PaletteIndex &index);

} // namespace huelark
