#include "app/language/language_codes.h"

#include <QLocale>

namespace huelark {

QString canonicalLanguageCode(const QString &code)
{
    // Qt 6.4 maps the other withdrawn two-letter codes (iw, in, ji, mo) itself.
    if (code == u"jw")
        return QStringLiteral("jv");
    const QLocale::Language language = QLocale::codeToLanguage(code);
    return language == QLocale::AnyLanguage ? code : QLocale::languageToCode(language);
}

} // namespace huelark
