/*
 * Maps variants to their text names and back through one table, so the two directions cannot
 * disagree.
 */
#include "core/scheme/scheme_variant.h"

namespace huelark {
namespace {

// Indexed by enumerator value, so the order must be that of SchemeVariant. A name left out would
// still compile, as an empty view.
constexpr std::array<std::string_view, kSchemeVariants.size()> kNames = { "tonal-spot", "neutral", "vibrant",
    "expressive", "fidelity", "content", "monochrome", "rainbow", "fruit-salad" };

} // namespace

std::string_view schemeVariantName(SchemeVariant variant)
{
    return kNames[std::size_t(variant)];
}

std::optional<SchemeVariant> schemeVariantFromName(std::string_view name)
{
    for (SchemeVariant variant : kSchemeVariants) {
        if (kNames[std::size_t(variant)] == name)
            return variant;
    }
    return std::nullopt;
}

} // namespace huelark
