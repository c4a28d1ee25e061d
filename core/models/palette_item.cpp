#include "models/palette_item.h"

#include "log/log.h"

namespace huelark {
namespace {

using Json = nlohmann::ordered_json;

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

std::vector<nlohmann::ordered_json> PaletteItem::paletteData() const
{
    Json decoded;
    try {
        decoded = Json::parse(m_jsonData);
    } catch (const Json::parse_error &e) {
        throw PaletteDataError(std::string("palette data is not JSON: ") + e.what());
    }
    if (!decoded.is_array())
        throw PaletteDataError("palette data is not a JSON array");
    return decoded.get<std::vector<Json>>();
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

        const auto color = first->find(hasNoType(*first) ? "color" : "bg");
        if (color == first->end() || !color->is_number_integer())
            return fallbackPreviewColor;
        // Colors are 32-bit ARGB; anything wider keeps its low 32 bits.
        return Argb(color->is_number_unsigned() ? color->get<std::uint64_t>()
                                                : std::uint64_t(color->get<std::int64_t>()));
    } catch (const std::exception &) {
        return fallbackPreviewColor;
    }
}

} // namespace huelark
