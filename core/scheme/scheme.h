#pragma once

#include "core/color/argb.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace huelark {

// Every Material 3 color role of one scheme, as opaque colors.
struct Scheme {
    Argb primary, onPrimary, primaryContainer, onPrimaryContainer;
    Argb secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    Argb tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
    Argb error, onError, errorContainer, onErrorContainer;
    Argb background, onBackground;
    Argb surface, onSurface, surfaceVariant, onSurfaceVariant;
    Argb outline, outlineVariant, shadow, scrim;
    Argb inverseSurface, inverseOnSurface, inversePrimary;
    Argb surfaceDim, surfaceBright;
    Argb surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh,
        surfaceContainerHighest;
    Argb surfaceTint;
    Argb primaryFixed, primaryFixedDim, onPrimaryFixed, onPrimaryFixedVariant;
    Argb secondaryFixed, secondaryFixedDim, onSecondaryFixed, onSecondaryFixedVariant;
    Argb tertiaryFixed, tertiaryFixedDim, onTertiaryFixed, onTertiaryFixedVariant;
};

// A role's camelCase name ("primary", "onPrimary", ...) and its member.
struct SchemeRole {
    std::string_view name;
    Argb Scheme::*member;
};

inline constexpr std::size_t kSchemeRoleCount = sizeof(Scheme) / sizeof(Argb);

// Every role in the order of the Scheme members.
extern const std::array<SchemeRole, kSchemeRoleCount> kSchemeRoles;

// Every role with its name and color, in the order of the Scheme members.
std::vector<std::pair<std::string_view, Argb>> schemeRoles(const Scheme &scheme);

} // namespace huelark
