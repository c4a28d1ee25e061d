#include "l10n/app_localizations.h"
#include "l10n/language_codes.h"
#include "l10n/translation_switcher.h"

#include <QCoreApplication>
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
        QTest::newRow("fr then it") << QString() << QStringList { "fr-FR", "it" } << "it";
        QTest::newRow("no system languages") << QString() << QStringList {} << "en";
        QTest::newRow("en chosen on Italian system") << "en" << QStringList { "it" } << "en";
        QTest::newRow("it chosen on English system") << "it" << QStringList { "en" } << "it";
        QTest::newRow("unsupported choice") << "fr" << QStringList { "it" } << "en";
    }

    void resolvesPreferredLanguages()
    {
        QFETCH(QString, chosen);
        QFETCH(QStringList, system);
        QFETCH(QString, expected);
        const auto choice = chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
        QCOMPARE(AppLocalizations::resolveLanguage(choice, system), expected);
    }

    void supportIsDecidedByTheCanonicalLanguage()
    {
        QVERIFY(AppLocalizations::isSupported(LocaleId { "it", "", "CH" }));
        QVERIFY(AppLocalizations::isSupported(LocaleId { "en", "Latn", "GB" }));
        QVERIFY(!AppLocalizations::isSupported(LocaleId { "fr", "", "FR" }));
        QCOMPARE(canonicalLanguageCode("iw"), QStringLiteral("he"));
        QCOMPARE(canonicalLanguageCode("mo"), QStringLiteral("ro"));
        QCOMPARE(canonicalLanguageCode("it"), QStringLiteral("it"));
    }

    void lookupGivesTheCatalogueOrTheExactError()
    {
        QCOMPARE(lookupAppLocalizations(LocaleId { "it", "", "IT" })->text("myPalettes"),
            QStringLiteral("Le mie Palette"));
        QCOMPARE(lookupAppLocalizations(LocaleId { "en", "", "" })->text("shareMessage"),
            QStringLiteral("Here's the palette I created: "));
        try {
            lookupAppLocalizations(LocaleId::fromName("fr_FR"));
            QFAIL("expected an error");
        } catch (const UnsupportedLocaleError &error) {
            QVERIFY(
                QString::fromUtf8(error.what())
                    .startsWith("AppLocalizations.delegate failed to load unsupported locale \"fr_FR\". "));
        }
    }

    void bothCataloguesHoldTheSameKeys()
    {
        AppLocalizationsEn en;
        AppLocalizationsIt it;
        for (const char *key : { "aboutTitle", "autoSystem", "chooseSecondColorMessage", "headerLine",
                 "sampleText", "unnamedPalette", "createPaletteFromColor", "copied" }) {
            QVERIFY2(en.text(key) != QLatin1String(key), key);
            QVERIFY2(it.text(key) != QLatin1String(key), key);
            QVERIFY2(en.text(key) != it.text(key) || QByteArray(key) == "headerLine", key);
        }
        QCOMPARE(it.text("headerLine").arg("FF000000", "FFFFFFFF"),
            QStringLiteral("Sfondo FF000000 / Testo FFFFFFFF"));
    }

    void switchingInstallsOurTextsAndQtsOwn()
    {
        TranslationSwitcher switcher(nullptr);
        switcher.apply(QStringLiteral("it"));
        QCOMPARE(qtTrId("settingsTitle"), QStringLiteral("Impostazioni"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
        switcher.apply(QStringLiteral("en"));
        QCOMPARE(qtTrId("settingsTitle"), QStringLiteral("Settings"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
};

QTEST_GUILESS_MAIN(TestLocalization)
#include "tst_localization.moc"
