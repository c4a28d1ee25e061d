#include "core/models/palette_item.h"

#include "core/log/log.h"
#include "core/models/uuid_v4.h"
#include "core/palette/palette_error.h"

#include <chrono>

namespace huelark {
namespace {

using Json = nlohmann::ordered_json;

// Unlike the entry kinds, only an absent or null "type" makes a plain color
// entry here; any other value that is not "pair" is skipped.
bool hasNoType(const Json &entry)
{
    const auto type = entry.find("type");
    return type == entry.end() || type->is_null();
}

} // namespace

PaletteItem::PaletteItem(std::string id, DateTime creationDate, bool flagged, std::optional<std::string> name,
    std::string jsonData)
    : m_id(std::move(id))
    , m_creationDate(creationDate)
    , m_flagged(flagged)
    , m_name(std::move(name))
    , m_jsonData(std::move(jsonData))
{ }

std::shared_ptr<PaletteItem> PaletteItem::createNew(std::optional<std::string> name, std::string jsonData)
{
    using namespace std::chrono;
    // The file keeps milliseconds; a finer instant would not read back equal.
    const auto now = floor<milliseconds>(system_clock::now().time_since_epoch());
    return std::make_shared<PaletteItem>(generateUuidV4(),
        DateTime { duration_cast<microseconds>(now).count(), false }, false, std::move(name),
        std::move(jsonData));
}

std::vector<DecodedEntry> PaletteItem::paletteData() const
{
    return decodeStoredEntries(m_jsonData);
}

Argb PaletteItem::previewColor() const
{
    try {
        const auto entries = paletteData();
        log::debug("huelark.palette", "palette entries " + Json(entries).dump());

        const Json *first = nullptr;
        for (const auto &entry : entries) {
            if (!entry.is_object())
                return fallbackPreviewColor;
            if (hasNoType(entry) || entry.at("type") == "pair") {
                first = &entry;
                break;
            }
        }
        log::debug("huelark.palette", "firstColor item " + (first ? first->dump() : std::string("{}")));
        if (!first)
            return fallbackPreviewColor;

        return decodedColor(*first, hasNoType(*first) ? "color" : "bg");
    } catch (const PaletteError &e) {
        // Malformed text or entries: the grey is the documented answer.
        log::debug("huelark.palette", std::string("no preview color: ") + e.what());
        return fallbackPreviewColor;
    } catch (const std::exception &e) {
        // Anything else (memory, a library fault) is not the palette's doing;
        // the list still needs a color, but the failure must be seen.
        log::error("huelark.palette", std::string("preview color failed: ") + e.what());
        return fallbackPreviewColor;
    }
}

} // namespace huelark
