/*
 * Chooses the interface language and loads its texts, leaving the parsing of locale names to
 * QLocale. The support check, the resolution and the lookup all use the code QLocale gives for the
 * language, so they agree on deprecated codes. lookup() checks support before it constructs a
 * catalogue; a catalogue that then fails to load is logged, and text() falls back to the keys.
 */
#include "app/language/app_localizations.h"

#include "app/language/language_codes.h"
#include "app/log/log_categories.h"

namespace huelark {

AppLocalizations::AppLocalizations(QString languageCode)
    : m_languageCode(std::move(languageCode))
    , m_translator(std::make_unique<QTranslator>())
{
    // The parts are joined to a file name in :/i18n, such as huelark_it.qm for "it".
    if (!m_translator->load(QLocale(m_languageCode), QStringLiteral("huelark"), QStringLiteral("_"),
            QStringLiteral(":/i18n")))
        qCCritical(lcL10n) << "Cannot load the text catalogue for" << m_languageCode;
}

QString AppLocalizations::text(const char *key) const
{
    const QString translated = m_translator->translate(nullptr, key);
    return translated.isEmpty() ? QString::fromLatin1(key) : translated;
}

QStringList AppLocalizations::supportedLanguages()
{
    return { QStringLiteral("en"), QStringLiteral("it") };
}

bool AppLocalizations::isSupported(const QLocale &locale)
{
    return supportedLanguages().contains(QLocale::languageToCode(locale.language()));
}

QString AppLocalizations::resolveLanguage(
    const std::optional<QString> &chosenLanguage, const QStringList &systemPreferred)
{
    const QStringList preferred = chosenLanguage ? QStringList { *chosenLanguage } : systemPreferred;
    for (const QString &name : preferred) {
        // A name QLocale cannot read becomes the C locale, which is not in the supported list, so
        // the loop passes on to the next name.
        const QLocale locale(name);
        if (isSupported(locale))
            return QLocale::languageToCode(locale.language());
    }
    return supportedLanguages().front();
}

std::unique_ptr<AppLocalizations> AppLocalizations::lookup(const QLocale &locale)
{
    if (!isSupported(locale)) {
        throw UnsupportedLocaleError(
            QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". Huelark "
                           "speaks %2 only.")
                .arg(locale.name(), supportedLanguages().join(QStringLiteral(", ")))
                .toStdString());
    }
    // std::make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<AppLocalizations>(
        new AppLocalizations(QLocale::languageToCode(locale.language())));
}

} // namespace huelark
