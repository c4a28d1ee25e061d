#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace huelark {

// The ways Material 3 derives a scheme's palettes from its seed.
enum class SchemeVariant {
    TonalSpot, // calm: the seed's hue at moderate chroma (the default)
    Neutral, // nearly grey
    Vibrant, // the most colorful primary the hue allows
    Expressive, // hues turned away from the seed's
    Fidelity, // the seed's own chroma; containers near the seed's tone
    Content, // like fidelity, with an analogous tertiary
    Monochrome, // greys only
    Rainbow, // colorful primary on grey surfaces
    FruitSalad, // primary and secondary turned 50 degrees
};

inline constexpr std::array kSchemeVariants = { SchemeVariant::TonalSpot, SchemeVariant::Neutral,
    SchemeVariant::Vibrant, SchemeVariant::Expressive, SchemeVariant::Fidelity, SchemeVariant::Content,
    SchemeVariant::Monochrome, SchemeVariant::Rainbow, SchemeVariant::FruitSalad };

// The kebab-case name ("tonal-spot", "fruit-salad", ...) used on the
// command line and in stored themes.
std::string_view schemeVariantName(SchemeVariant variant);

// The variant of a name schemeVariantName gives; nothing for any other text.
std::optional<SchemeVariant> schemeVariantFromName(std::string_view name);

} // namespace huelark
