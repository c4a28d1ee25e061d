#pragma once

namespace huelark {

// Registers Roboto and the Material icon font from the program's resources
// and makes Roboto the default, so every machine shows the same text.
// Returns false (and logs) when a font is missing.
bool loadBundledFonts();

} // namespace huelark
