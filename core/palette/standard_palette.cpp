/*
 * Computes the needed scheme roles in one call, then relabels them as an ordered list of entries.
 */
#include "core/palette/standard_palette.h"

#include "core/scheme/tonal_spot_scheme.h"

namespace huelark {

EntryList generateStandardPalette(Argb seed)
{
    // The roles requested here are exactly the fields read below; a new entry below needs its role
    // added to this list too.
    const Scheme scheme = tonalSpotSchemeRoles(seed, false,
        { &Scheme::primary, &Scheme::onPrimary, &Scheme::primaryContainer, &Scheme::secondary,
            &Scheme::onSecondary, &Scheme::tertiary, &Scheme::background, &Scheme::error });
    return colorEntries({
        { "Primary", scheme.primary },
        { "On Primary", scheme.onPrimary },
        { "Primary Container", scheme.primaryContainer },
        { "Secondary", scheme.secondary },
        { "On Secondary", scheme.onSecondary },
        { "Tertiary", scheme.tertiary },
        { "Background", scheme.background },
        { "Error", scheme.error },
    });
}

} // namespace huelark
