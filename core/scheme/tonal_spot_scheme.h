#pragma once

#include "core/color/argb.h"

#include <initializer_list>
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

// The Material 3 tonal-spot scheme of a seed at standard contrast (the 2021
// role tones). The seed's alpha is ignored.
Scheme tonalSpotScheme(Argb seed, bool isDark);

// Only the listed roles of tonalSpotScheme(seed, isDark), the others left 0:
// each role's tone is solved only when listed, so a few roles cost a few
// solves rather than the whole scheme's.
Scheme tonalSpotSchemeRoles(Argb seed, bool isDark, std::initializer_list<Argb Scheme::*> roles);

// Every role with its camelCase name ("primary", "onPrimary", ...) in the
// order of the Scheme members.
std::vector<std::pair<std::string_view, Argb>> schemeRoles(const Scheme &scheme);

} // namespace huelark
