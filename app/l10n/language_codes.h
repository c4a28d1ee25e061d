#pragma once

#include <QString>

namespace huelark {

// The canonical form of a language code: deprecated ISO 639 codes are replaced
// by their preferred values from the IANA Language Subtag Registry ("iw" ->
// "he", "in" -> "id", ...); every other code is returned unchanged.
QString canonicalLanguageCode(const QString &code);

} // namespace huelark
