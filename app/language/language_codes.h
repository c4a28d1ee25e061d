#pragma once

#include <QString>

namespace huelark {

// The canonical form of a language code, as QLocale knows it: deprecated codes
// are replaced by their preferred values ("iw" -> "he", "in" -> "id", "mo" ->
// "ro", ...); a code QLocale does not know is returned unchanged.
QString canonicalLanguageCode(const QString &code);

} // namespace huelark
