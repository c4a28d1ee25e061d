/*
 * Maps contrast targets to their script names and back, and decides whether measured values meet
 * one. Both measures are passed in, and the target picks which of them counts.
 */
#include "core/contrast/contrast_target.h"

#include <cmath>

namespace huelark {

std::string_view contrastTargetName(ContrastTarget target)
{
    switch (target) {
    case ContrastTarget::Aa:
        return "aa";
    case ContrastTarget::Aaa:
        return "aaa";
    case ContrastTarget::Large:
        return "large";
    case ContrastTarget::Ui:
        return "ui";
    case ContrastTarget::Lc45:
        return "lc45";
    case ContrastTarget::Lc60:
        return "lc60";
    case ContrastTarget::Lc75:
        return "lc75";
    case ContrastTarget::Lc90:
        return "lc90";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::optional<ContrastTarget> contrastTargetFromName(std::string_view name)
{
    // Searching through contrastTargetName keeps the spellings in one place; a target missing from
    // allContrastTargets would not be found.
    for (const ContrastTarget target : allContrastTargets)
        if (contrastTargetName(target) == name)
            return target;
    return std::nullopt;
}

bool reachesTarget(ContrastTarget target, double wcagRatio, double apcaLc)
{
    switch (target) {
    case ContrastTarget::Aa:
        return wcagRatio >= 4.5;
    case ContrastTarget::Aaa:
        return wcagRatio >= 7.0;
    case ContrastTarget::Large:
    case ContrastTarget::Ui:
        return wcagRatio >= 3.0;
    case ContrastTarget::Lc45:
        // The sign only tells which side is lighter, so -45 passes like 45. Nothing is rounded:
        // 44.99 fails.
        return std::abs(apcaLc) >= 45.0;
    case ContrastTarget::Lc60:
        return std::abs(apcaLc) >= 60.0;
    case ContrastTarget::Lc75:
        return std::abs(apcaLc) >= 75.0;
    case ContrastTarget::Lc90:
        return std::abs(apcaLc) >= 90.0;
    }
    return false;
}

} // namespace huelark
