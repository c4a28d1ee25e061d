#include "palette/standard_palette.h"

#include "scheme/tonal_spot_scheme.h"

namespace huelark {

EntryList generateStandardPalette(Argb seed)
{
    const Scheme scheme = tonalSpotSchemeRoles(seed, false,
        { &Scheme::primary, &Scheme::onPrimary, &Scheme::primaryContainer, &Scheme::secondary,
            &Scheme::onSecondary, &Scheme::tertiary, &Scheme::background, &Scheme::error });
    return {
        colorEntry("Primary", scheme.primary),
        colorEntry("On Primary", scheme.onPrimary),
        colorEntry("Primary Container", scheme.primaryContainer),
        colorEntry("Secondary", scheme.secondary),
        colorEntry("On Secondary", scheme.onSecondary),
        colorEntry("Tertiary", scheme.tertiary),
        colorEntry("Background", scheme.background),
        colorEntry("Error", scheme.error),
    };
}

} // namespace huelark
