#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <optional>
#include <stdexcept>

namespace huelark {

class UnsupportedLocaleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program's text catalogue for one language: the compiled ID-based
// translation file, which screens reach through qsTrId once its translator is
// installed, and C++ through text().
class AppLocalizations {
public:
    // "en" or "it".
    const QString &languageCode() const { return m_languageCode; }
    // The text for a key; the key itself when the catalogue lacks it.
    QString text(const char *key) const;
    QTranslator *translator() const { return m_translator.get(); }

    // The supported languages, the fallback first.
    static QStringList supportedLanguages();
    // Yes exactly when the locale's canonical language is a supported one.
    static bool isSupported(const QLocale &locale);
    // The language in effect: the chosen one when given, otherwise the first
    // system-preferred locale whose language is supported, otherwise English.
    static QString resolveLanguage(
        const std::optional<QString> &chosenLanguage, const QStringList &systemPreferred);

    // The catalogue for the locale's language. Throws UnsupportedLocaleError
    // for any language but English and Italian.
    static std::unique_ptr<AppLocalizations> lookup(const QLocale &locale);

private:
    explicit AppLocalizations(QString languageCode);

    QString m_languageCode;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace huelark
