/*
 * Ties each color member of Scheme to its name, so that other code can walk the roles as a list.
 * The table kSchemeRoles pairs names with member pointers, and schemeRoles reads one scheme
 * through it into names and colors. The same pointers serve for writing, which is how
 * dynamicScheme fills a Scheme.
 */
#include "core/scheme/scheme.h"

namespace huelark {

// An entry's position is its role number in dynamicScheme, so the order must match the Role enum
// there as well. The size comes from sizeof(Scheme), and a member added without an entry here
// still compiles: the last entry is then left with an empty name and a null member pointer, which
// must not be used.
const std::array<SchemeRole, kSchemeRoleCount> kSchemeRoles = { {
    { "primary", &Scheme::primary },
    { "onPrimary", &Scheme::onPrimary },
    { "primaryContainer", &Scheme::primaryContainer },
    { "onPrimaryContainer", &Scheme::onPrimaryContainer },
    { "secondary", &Scheme::secondary },
    { "onSecondary", &Scheme::onSecondary },
    { "secondaryContainer", &Scheme::secondaryContainer },
    { "onSecondaryContainer", &Scheme::onSecondaryContainer },
    { "tertiary", &Scheme::tertiary },
    { "onTertiary", &Scheme::onTertiary },
    { "tertiaryContainer", &Scheme::tertiaryContainer },
    { "onTertiaryContainer", &Scheme::onTertiaryContainer },
    { "error", &Scheme::error },
    { "onError", &Scheme::onError },
    { "errorContainer", &Scheme::errorContainer },
    { "onErrorContainer", &Scheme::onErrorContainer },
    { "background", &Scheme::background },
    { "onBackground", &Scheme::onBackground },
    { "surface", &Scheme::surface },
    { "onSurface", &Scheme::onSurface },
    { "surfaceVariant", &Scheme::surfaceVariant },
    { "onSurfaceVariant", &Scheme::onSurfaceVariant },
    { "outline", &Scheme::outline },
    { "outlineVariant", &Scheme::outlineVariant },
    { "shadow", &Scheme::shadow },
    { "scrim", &Scheme::scrim },
    { "inverseSurface", &Scheme::inverseSurface },
    { "inverseOnSurface", &Scheme::inverseOnSurface },
    { "inversePrimary", &Scheme::inversePrimary },
    { "surfaceDim", &Scheme::surfaceDim },
    { "surfaceBright", &Scheme::surfaceBright },
    { "surfaceContainerLowest", &Scheme::surfaceContainerLowest },
    { "surfaceContainerLow", &Scheme::surfaceContainerLow },
    { "surfaceContainer", &Scheme::surfaceContainer },
    { "surfaceContainerHigh", &Scheme::surfaceContainerHigh },
    { "surfaceContainerHighest", &Scheme::surfaceContainerHighest },
    { "surfaceTint", &Scheme::surfaceTint },
    { "primaryFixed", &Scheme::primaryFixed },
    { "primaryFixedDim", &Scheme::primaryFixedDim },
    { "onPrimaryFixed", &Scheme::onPrimaryFixed },
    { "onPrimaryFixedVariant", &Scheme::onPrimaryFixedVariant },
    { "secondaryFixed", &Scheme::secondaryFixed },
    { "secondaryFixedDim", &Scheme::secondaryFixedDim },
    { "onSecondaryFixed", &Scheme::onSecondaryFixed },
    { "onSecondaryFixedVariant", &Scheme::onSecondaryFixedVariant },
    { "tertiaryFixed", &Scheme::tertiaryFixed },
    { "tertiaryFixedDim", &Scheme::tertiaryFixedDim },
    { "onTertiaryFixed", &Scheme::onTertiaryFixed },
    { "onTertiaryFixedVariant", &Scheme::onTertiaryFixedVariant },
} };

// The names view string literals and stay valid for the whole run, while the colors are copies
// that do not follow later changes to the scheme.
std::vector<std::pair<std::string_view, Argb>> schemeRoles(const Scheme &scheme)
{
    std::vector<std::pair<std::string_view, Argb>> roles;
    // The final size is known, so the list is allocated once.
    roles.reserve(kSchemeRoles.size());
    for (const SchemeRole &role : kSchemeRoles)
        roles.emplace_back(role.name, scheme.*role.member);
    return roles;
}

} // namespace huelark
