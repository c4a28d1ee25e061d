#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <optional>
#include <stdexcept>

namespace huelark {

// A locale as language, script and country codes (script and country may be empty).
struct LocaleId {
    QString language;
    QString script;
    QString country;

    // "fr", "fr_FR", "zh_Hans_CN": the codes present, joined by underscores.
    QString toString() const;
    // Reads "it", "it_CH", "it-CH", "zh-Hans-CN".
    static LocaleId fromName(const QString &name);
};

class UnsupportedLocaleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program's text catalogue for one language. Texts live in the compiled
// translation files; screens reach them through qsTrId once the catalogue's
// translator is installed, C++ through text().
class AppLocalizations {
public:
    virtual ~AppLocalizations();

    // "en" or "it".
    const QString &languageCode() const { return m_languageCode; }
    // The text for a key; the key itself when the catalogue lacks it.
    QString text(const char *key) const;
    QTranslator *translator() const { return m_translator.get(); }

    // The supported languages, the fallback first.
    static QStringList supportedLanguages();
    // Yes exactly when the canonical language code is a supported one.
    static bool isSupported(const LocaleId &locale);
    // The language in effect: the chosen one when given, otherwise the first
    // system-preferred locale whose language is supported, otherwise English.
    static QString resolveLanguage(
        const std::optional<QString> &chosenLanguage, const QStringList &systemPreferred);

protected:
    explicit AppLocalizations(QString languageCode);

private:
    QString m_languageCode;
    std::unique_ptr<QTranslator> m_translator;
};

class AppLocalizationsEn final : public AppLocalizations {
public:
    AppLocalizationsEn();
};

class AppLocalizationsIt final : public AppLocalizations {
public:
    AppLocalizationsIt();
};

// The catalogue for the locale's canonical language. Throws
// UnsupportedLocaleError for any language but English and Italian.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const LocaleId &locale);

} // namespace huelark
