/*
 * Picks a supported language from locale names and serves its texts from a Qt translation file. A
 * name is split into a LocaleId and its language code made canonical before it is compared, so the
 * check, the resolution and the lookup treat deprecated codes alike. The catalogue is loaded in
 * the constructor, where a failed load is logged and not thrown; text() then hands back the keys.
 */
#include "l10n/app_localizations.h"

#include "l10n/language_codes.h"
#include "log/log_categories.h"

namespace huelark {

QString LocaleId::toString() const
{
    QStringList parts { language };
    if (!script.isEmpty())
        parts << script;
    if (!country.isEmpty())
        parts << country;
    return parts.join(u'_');
}

LocaleId LocaleId::fromName(const QString &name)
{
    // Hyphens become underscores first, so both spellings split alike, and empty parts are
    // dropped: "zh-Hans-CN" gives zh, Hans and CN.
    const QStringList parts = QString(name).replace(u'-', u'_').split(u'_', Qt::SkipEmptyParts);
    LocaleId locale;
    if (parts.isEmpty())
        return locale;
    locale.language = parts.front().toLower();
    // The first part not taken as the script becomes the country, and parts after that are
    // dropped.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        // A four-letter subtag is a script (Hans), two letters or three digits a region.
        if (parts[i].size() == 4 && locale.script.isEmpty() && locale.country.isEmpty())
            locale.script = parts[i];
        else if (locale.country.isEmpty())
            locale.country = parts[i];
    }
    return locale;
}

AppLocalizations::AppLocalizations(QString languageCode)
    : m_languageCode(std::move(languageCode))
    , m_translator(std::make_unique<QTranslator>())
{
    const QString file = QStringLiteral(":/i18n/huelark_%1.qm").arg(m_languageCode);
    if (!m_translator->load(file))
        qCCritical(lcL10n) << "Cannot load the text catalogue" << file;
}

AppLocalizations::~AppLocalizations() = default;

QString AppLocalizations::text(const char *key) const
{
    const QString translated = m_translator->translate(nullptr, key);
    return translated.isEmpty() ? QString::fromLatin1(key) : translated;
}

QStringList AppLocalizations::supportedLanguages()
{
    return { QStringLiteral("en"), QStringLiteral("it") };
}

bool AppLocalizations::isSupported(const LocaleId &locale)
{
    return supportedLanguages().contains(canonicalLanguageCode(locale.language));
}

QString AppLocalizations::resolveLanguage(
    const std::optional<QString> &chosenLanguage, const QStringList &systemPreferred)
{
    // A chosen language replaces the system list altogether, so an unsupported choice ends in
    // English and not in a system language. With nothing chosen, "fr-FR" followed by "it-CH" gives
    // "it".
    const QStringList preferred = chosenLanguage ? QStringList { *chosenLanguage } : systemPreferred;
    for (const QString &name : preferred) {
        const LocaleId locale = LocaleId::fromName(name);
        if (isSupported(locale))
            return canonicalLanguageCode(locale.language);
    }
    return supportedLanguages().front();
}

AppLocalizationsEn::AppLocalizationsEn()
    : AppLocalizations(QStringLiteral("en"))
{ }

AppLocalizationsIt::AppLocalizationsIt()
    : AppLocalizations(QStringLiteral("it"))
{ }

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const LocaleId &locale)
{
    const QString language = canonicalLanguageCode(locale.language);
    // Keep these branches in step with supportedLanguages(): a language added only there would
    // pass isSupported() and still throw here.
    if (language == u"en")
        return std::make_unique<AppLocalizationsEn>();
    if (language == u"it")
        return std::make_unique<AppLocalizationsIt>();
    throw UnsupportedLocaleError(
        QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". This is likely "
                       "an issue with the localizations generation tool. Please file an issue with a "
                       "reproducible sample app and the gen-l10n configuration that was used.")
            .arg(locale.toString())
            .toStdString());
}

} // namespace huelark
