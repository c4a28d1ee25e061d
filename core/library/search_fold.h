#pragma once

#include <string>
#include <string_view>

namespace huelark {

// Text as name search compares it: lower case, accents and other marks taken
// off Latin letters (so "Città" and "CITTA" both give "citta"), ligatures and
// ß spelled out, combining marks dropped, Greek and Cyrillic capitals lowered.
// English and Italian, the program's languages, fold alike; a language with
// its own case rules (Turkish dotless i) would need its own table here.
// Bytes that are not valid UTF-8 are kept as they are, so folding never
// fails and matches them only with themselves.
std::string foldForSearch(std::string_view utf8);

} // namespace huelark
