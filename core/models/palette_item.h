#pragma once

#include "core/color/argb.h"
#include "core/palette/stored_entries.h"
#include "core/store/store_value.h"
#include "core/store/stored_record.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huelark {

// The store that holds every saved palette.
inline constexpr std::string_view paletteStoreName = "palette_items";

// One saved palette. Stored under an integer key of the palette store; its
// identity there is the key (and the object), never `id`.
class PaletteItem : public StoredRecord {
public:
    // The grey that stands for a palette without a usable first color.
    static constexpr Argb fallbackPreviewColor = 0xFF9E9E9E;

    PaletteItem(std::string id, DateTime creationDate, bool flagged, std::optional<std::string> name,
        std::string jsonData);

    // A palette made now: a new random id, the local time to the millisecond,
    // not flagged. Nothing is stored until it is appended to a store.
    static std::shared_ptr<PaletteItem> createNew(std::optional<std::string> name, std::string jsonData);

    const std::string &id() const { return m_id; }
    const DateTime &creationDate() const { return m_creationDate; }
    bool flagged() const { return m_flagged; }
    // A favourite. Changes the object only; saveRecord() stores it.
    void setFlagged(bool flagged) { m_flagged = flagged; }
    const std::optional<std::string> &name() const { return m_name; }
    // Changes the object only; saveRecord() stores it.
    void setName(std::optional<std::string> name) { m_name = std::move(name); }
    const std::string &jsonData() const { return m_jsonData; }

    // The entry list held in jsonData, decoded afresh on every call: each
    // element as read (colors stay integers). Throws PaletteFormatError when
    // jsonData is not a JSON array. Elements are not checked here: one that is
    // not an object fails when it is used.
    std::vector<DecodedEntry> paletteData() const;

    // The color that stands for the palette in lists: the "color" of the
    // first plain color entry, or the "bg" of the first pair, whichever comes
    // first; fallbackPreviewColor when there is neither or anything on the
    // way is malformed. Never throws. Writes two debug lines (the decoded
    // list, then "firstColor item " and the entry chosen).
    Argb previewColor() const;

private:
    std::string m_id;
    DateTime m_creationDate;
    bool m_flagged;
    std::optional<std::string> m_name;
    std::string m_jsonData;
};

} // namespace huelark
