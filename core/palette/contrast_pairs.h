#pragma once

#include "core/color/argb.h"
#include "core/palette/palette_entry.h"

#include <optional>
#include <string>

namespace huelark {

// Background/text pairs between a seed and a second color.
// Without a second color: one message entry holding chooseSecondColorMessage
// (the caller's localized text), and nothing else is computed.
// With one: nine entries. A header (seed as background, second as text), the
// seed's "Primary", "Secondary" and "Tertiary" role colors (its tonal palettes
// at its own tone cut toward zero) each paired with the tone of the second
// color's palette that reaches 7:1 nearest the second color's tone, a
// spacer, then the same with the two colors swapped. Alpha only shows in the
// headers' 8-digit codes.
EntryList generateContrastPairs(Argb seed, std::optional<Argb> second, std::string chooseSecondColorMessage);

} // namespace huelark
