#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace huelark {

// The color-vision deficiencies the program simulates: the three anomalous
// trichromacies (severity 1 is the dichromacy) and achromatopsia.
enum class Deficiency { Protan, Deutan, Tritan, Achroma };

inline constexpr std::array<Deficiency, 4> allDeficiencies
    = { Deficiency::Protan, Deficiency::Deutan, Deficiency::Tritan, Deficiency::Achroma };

// "protan", "deutan", "tritan", "achroma".
std::string_view deficiencyName(Deficiency deficiency);

// The deficiency of one of those names (lower case only), or nothing.
std::optional<Deficiency> deficiencyFromName(std::string_view name);

} // namespace huelark
