#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace huelark {

// What a text and background pair must reach. WCAG 2 targets are ratios,
// APCA ones absolute Lc values; both are inclusive.
enum class ContrastTarget {
    Aa, // 4.5:1, body text
    Aaa, // 7:1, body text, enhanced
    Large, // 3:1, large text at AA
    Ui, // 3:1, user-interface components and graphics
    Lc45,
    Lc60,
    Lc75,
    Lc90,
};

inline constexpr std::array<ContrastTarget, 8> allContrastTargets
    = { ContrastTarget::Aa, ContrastTarget::Aaa, ContrastTarget::Large, ContrastTarget::Ui,
          ContrastTarget::Lc45, ContrastTarget::Lc60, ContrastTarget::Lc75, ContrastTarget::Lc90 };

// "aa", "aaa", "large", "ui", "lc45", "lc60", "lc75", "lc90".
std::string_view contrastTargetName(ContrastTarget target);

// The target of one of those names (lower case only), or nothing.
std::optional<ContrastTarget> contrastTargetFromName(std::string_view name);

// Whether a pair with this WCAG ratio and APCA Lc (signed) reaches target.
bool reachesTarget(ContrastTarget target, double wcagRatio, double apcaLc);

} // namespace huelark
