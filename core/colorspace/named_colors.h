#pragma once

#include "core/color/argb.h"

#include <optional>
#include <string_view>

namespace huelark::colorspace {

// The 148 named colors of CSS Color 4 (without transparent), by their
// lower-case names; nullopt for any other name.
std::optional<Argb> namedColor(std::string_view lowerCaseName);

inline constexpr int namedColorCount = 148;

} // namespace huelark::colorspace
