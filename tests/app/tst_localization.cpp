/*
 * Checks how a language is picked and how its texts are found and put to use. The preferred
 * language comes from an optional choice and the system's list, and ends as "it" or "en" in the
 * rows here. Catalogues are then looked up by locale, with an exception for a language that has
 * none. The last test goes through the application's installed translators instead, so it depends
 * on the order of the switches, and in part on Qt's own Italian catalogue being installed.
 */
#include "app/language/app_localizations.h"
#include "app/language/language_codes.h"
#include "app/language/translation_switcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTest>

using namespace huelark;

class TestLocalization : public QObject {
    Q_OBJECT

private slots:
    void resolvesPreferredLanguages_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("it_CH") << QString() << QStringList { "it_CH" } << "it";
        QTest::newRow("it-IT") << QString() << QStringList { "it-IT", "it" } << "it";
        QTest::newRow("fr") << QString() << QStringList { "fr" } << "en";
        // The first entry has no catalogue, so the search goes on to the second instead of falling
        // back to English at once.
        QTest::newRow("fr then it") << QString() << QStringList { "fr-FR", "it" } << "it";
        QTest::newRow("no system languages") << QString() << QStringList {} << "en";
        QTest::newRow("en chosen on Italian system") << "en" << QStringList { "it" } << "en";
        QTest::newRow("it chosen on English system") << "it" << QStringList { "en" } << "it";
        // An explicit choice shuts out the system's list even when it can't be met: "fr" gives
        // "en", although the system offers "it".
        QTest::newRow("unsupported choice") << "fr" << QStringList { "it" } << "en";
    }

    void resolvesPreferredLanguages()
    {
        QFETCH(QString, chosen);
        QFETCH(QStringList, system);
        QFETCH(QString, expected);
        // A table cell can't hold "no choice" as such, so an empty string stands for it and
        // becomes nullopt here.
        const auto choice = chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
        QCOMPARE(AppLocalizations::resolveLanguage(choice, system), expected);
    }

    void supportIsDecidedByTheLanguageAlone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("supported");
        QTest::newRow("it_CH") << "it_CH" << true;
        // Script and territory play no part: "en_Latn_GB" counts as plain English.
        QTest::newRow("en_Latn_GB") << "en_Latn_GB" << true;
        QTest::newRow("fr_FR") << "fr_FR" << false;
        // The C locale is a language value of its own in QLocale, not English, so it must not pass
        // as supported.
        QTest::newRow("C") << "C" << false;
    }

    void supportIsDecidedByTheLanguageAlone()
    {
        QFETCH(QString, locale);
        QFETCH(bool, supported);
        QCOMPARE(AppLocalizations::isSupported(QLocale(locale)), supported);
    }

    void deprecatedCodesAreCanonicalised_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("canonical");
        // Two codes for one language would otherwise count as different languages. The old code
        // goes in and the current one comes out.
        QTest::newRow("iw") << "iw"
                            << "he";
        QTest::newRow("in") << "in"
                            << "id";
        QTest::newRow("ji") << "ji"
                            << "yi";
        QTest::newRow("jw") << "jw"
                            << "jv";
        QTest::newRow("mo") << "mo"
                            << "ro";
        QTest::newRow("it stays") << "it"
                                  << "it";
        QTest::newRow("en stays") << "en"
                                  << "en";
        // A code without a replacement comes back as it went in, not empty.
        QTest::newRow("unknown stays") << "qqx"
                                       << "qqx";
    }

    void deprecatedCodesAreCanonicalised()
    {
        QFETCH(QString, code);
        QFETCH(QString, canonical);
        QCOMPARE(canonicalLanguageCode(code), canonical);
    }

    void lookupGivesTheCatalogueOrTheExactError()
    {
        QCOMPARE(
            AppLocalizations::lookup(QLocale("it_IT"))->text("myPalettes"), QStringLiteral("Le mie Palette"));
        QCOMPARE(AppLocalizations::lookup(QLocale("en"))->text("shareMessage"),
            QStringLiteral("Here's the palette I created: "));
        // QFAIL leaves the function, so a lookup that returns without throwing can't pass. Only
        // the start of the message is compared, which leaves the wording after it free.
        try {
            AppLocalizations::lookup(QLocale("fr_FR"));
            QFAIL("expected an error");
        } catch (const UnsupportedLocaleError &error) {
            QVERIFY(
                QString::fromUtf8(error.what())
                    .startsWith("AppLocalizations.delegate failed to load unsupported locale \"fr_FR\". "));
        }
    }

    void bothCataloguesHoldTheSameKeys()
    {
        const auto en = AppLocalizations::lookup(QLocale("en"));
        const auto it = AppLocalizations::lookup(QLocale("it"));
        // These keys are a sample, not the whole catalogue. A text equal to its own key is taken
        // as a missing entry.
        for (const char *key : { "aboutTitle", "autoSystem", "chooseSecondColorMessage", "headerLine",
                 "sampleText", "unnamedPalette", "createPaletteFromColor", "codeCopied", "startupFailedTitle",
                 "preferencesReset" }) {
            QVERIFY2(en->text(key) != QLatin1String(key), key);
            QVERIFY2(it->text(key) != QLatin1String(key), key);
            // Equal texts in both languages hint at an entry left untranslated. "headerLine" alone
            // is let off this check.
            QVERIFY2(en->text(key) != it->text(key) || QByteArray(key) == "headerLine", key);
        }
        // Passing both values in one arg() call fills the two places in a single pass, so a value
        // can't be mistaken for a placeholder.
        QCOMPARE(it->text("headerLine").arg("FF000000", "FFFFFFFF"),
            QStringLiteral("Sfondo FF000000 / Testo FFFFFFFF"));
    }

    void switchingInstallsOurTextsAndQtsOwn()
    {
        TranslationSwitcher switcher(nullptr);
        switcher.apply(QStringLiteral("it"));
        QCOMPARE(qtTrId("settingsTitle"), QStringLiteral("Impostazioni"));
        // Read while Italian is active but compared only at the end, because QSKIP leaves the
        // function and would take the checks below with it.
        const QString qtCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        switcher.apply(QStringLiteral("en"));
        QCOMPARE(qtTrId("settingsTitle"), QStringLiteral("Settings"));
        // The source text must be back, so a Qt catalogue loaded for Italian can't stay installed
        // after the switch.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

        // The probe is never installed. It only finds out whether Qt's Italian file can be loaded,
        // to tell a missing package from a failed switch.
        QTranslator probe;
        if (!probe.load(QLocale(QStringLiteral("it")), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("Qt's Italian catalogue is not installed (qt6-translations-l10n)");
        QCOMPARE(qtCancel, QStringLiteral("Annulla"));
    }
};

QTEST_GUILESS_MAIN(TestLocalization)
#include "tst_localization.moc"
