#pragma once

#include <string>
#include <string_view>

namespace huelark {

// Appends text as a JSON string: quotes, backslashes and control characters
// escaped (\b \f \n \r \t, others as \u00xx), everything else byte for byte.
void appendJsonString(std::string &out, std::string_view text);

// Appends the shortest decimal that reads back as the same double, always
// marked as a floating number: integral values get ".0" (21.0, never 21).
// Throws PaletteError for infinities and NaN, which JSON cannot hold.
void appendJsonDouble(std::string &out, double value);

} // namespace huelark
