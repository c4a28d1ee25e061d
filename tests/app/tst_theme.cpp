/*
 * Checks the theme's color sets, the choice between light and dark, and the fade from one to the
 * other. The color tests compare the named colors of colorsOf() with the schemes they are drawn
 * from and with the properties QML reads. The others build a theme from a provider, which holds
 * the user's mode, and a fake desktop preference, then change either one and read the theme back.
 * Each test makes its own objects over an unsaved store, so no mode carries over from one to the
 * next.
 */
#include "app/theme/app_theme.h"
#include "app/theme/theme_provider.h"
#include "core/prefs/preference_store.h"
#include "fake_color_scheme.h"
#include "manual_animation_clock.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

using huelark::AppTheme;
using huelark::FakeColorScheme;
using huelark::LightThemeColors;
using huelark::PreferenceStore;
using huelark::ThemeColors;
using huelark::ThemeProvider;

class TestTheme : public QObject {
    Q_OBJECT

private slots:
    void titleBarIsTheSeedsPrimaryContainerInBothThemes()
    {
        for (const bool dark : { false, true }) {
            const huelark::Scheme &scheme = dark ? AppTheme::darkTheme() : AppTheme::lightTheme();
            const QHash<QString, QColor> colors = AppTheme::colorsOf(dark);
            QCOMPARE(colors["titleBarBackground"].rgba(), scheme.primaryContainer);
            // The title bar takes a color derived from the seed; this fails if the raw seed is
            // ever used in its place.
            QVERIFY(scheme.primaryContainer != AppTheme::seed);
            QCOMPARE(colors["primary"].rgba(), scheme.primary);
        }
        // Colors are compared as packed 0xAARRGGBB values, so these are opaque black on the light
        // title bar and opaque white on the dark one.
        QCOMPARE(AppTheme::colorsOf(false)["titleBarForeground"].rgba(), 0xFF000000u);
        QCOMPARE(AppTheme::colorsOf(true)["titleBarForeground"].rgba(), 0xFFFFFFFFu);
    }

    void darkCardsAreFixedGreyLightCardsFollowTheScheme()
    {
        QCOMPARE(AppTheme::colorsOf(true)["cardBackground"].rgba(), 0xFF424242u);
        QCOMPARE(
            AppTheme::colorsOf(false)["cardBackground"].rgba(), AppTheme::lightTheme().surfaceContainerLow);
    }

    void everyColorIsAPropertyQmlCanRead()
    {
        PreferenceStore preferences = PreferenceStore::unsaved();
        ThemeProvider provider(preferences);
        FakeColorScheme system;
        AppTheme theme(provider, system);
        const QHash<QString, QColor> colors = AppTheme::colorsOf(false);
        QStringList properties;
        // The colors are properties of the base, which the light set shares.
        const QMetaObject *meta = &ThemeColors::staticMetaObject;
        // Starting at propertyOffset() leaves out what QObject declares, such as objectName, and
        // the type check leaves out properties that are not colors.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            if (meta->property(i).metaType() == QMetaType::fromType<QColor>())
                properties << QString::fromLatin1(meta->property(i).name());
        }
        // A QHash returns its keys in no fixed order, so both lists are sorted first. Comparing
        // whole lists catches a color without a property as well as a property without a color.
        QStringList names = colors.keys();
        names.sort();
        properties.sort();
        QCOMPARE(properties, names);
        const LightThemeColors light;
        for (const QString &name : names) {
            // No mode or desktop preference was set, so a fresh theme must show the light colors.
            QCOMPARE(theme.property(name.toLatin1()).value<QColor>(), colors.value(name));
            QCOMPARE(light.property(name.toLatin1()).value<QColor>(), colors.value(name));
        }
    }

    void theThemeInEffectFollowsTheModeAndTheDesktop_data()
    {
        // The mode travels as an int and is cast back to the enum in the test.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("desktopDark");
        QTest::addColumn<bool>("dark");
        QTest::newRow("system, light desktop") << int(ThemeProvider::System) << false << false;
        QTest::newRow("system, dark desktop") << int(ThemeProvider::System) << true << true;
        QTest::newRow("light, dark desktop") << int(ThemeProvider::Light) << true << false;
        QTest::newRow("dark, light desktop") << int(ThemeProvider::Dark) << false << true;
    }

    void theThemeInEffectFollowsTheModeAndTheDesktop()
    {
        QFETCH(int, mode);
        QFETCH(bool, desktopDark);
        QFETCH(bool, dark);
        PreferenceStore preferences = PreferenceStore::unsaved();
        ThemeProvider provider(preferences);
        FakeColorScheme system;
        AppTheme theme(provider, system);
        provider.setThemeMode(ThemeProvider::ThemeMode(mode));
        system.setDark(desktopDark);
        QCOMPARE(theme.dark(), dark);

        // Only the system mode follows the desktop while the program runs.
        system.setDark(!desktopDark);
        // In the row "system, light desktop" the flip makes the desktop dark, so false becomes
        // true. In "light, dark desktop" the desktop turns light and the theme stays at false.
        QCOMPARE(theme.dark(), mode == ThemeProvider::System ? !dark : dark);
    }

    void switchingCrossFadesOver200MsAndEndsOnTheExactColors()
    {
        // Animation time moves by advanceBy(), so the points checked in the fade do not depend on
        // how fast the machine runs.
        ManualAnimationClock clock;
        PreferenceStore preferences = PreferenceStore::unsaved();
        ThemeProvider provider(preferences);
        FakeColorScheme system;
        AppTheme theme(provider, system);
        const QColor lightSurface = theme.surface();
        QCOMPARE(lightSurface.rgba(), AppTheme::lightTheme().surface);

        provider.setThemeMode(ThemeProvider::Dark);
        // The mode counts as switched immediately; only the colors take time.
        QVERIFY(theme.dark());
        clock.advanceBy(100);
        const QColor midway = theme.surface();
        QVERIFY(midway != lightSurface);
        // At 100 of 200 ms the surface must have left the light color without having reached the
        // dark one.
        QVERIFY(midway.rgba() != AppTheme::darkTheme().surface);
        clock.advanceBy(50);
        // At 150 ms it must still be moving, which rules out a jump or a pause halfway.
        QVERIFY(theme.surface() != midway);
        QVERIFY(theme.surface().rgba() != AppTheme::darkTheme().surface);
        clock.advanceBy(50);
        // At 200 ms the value must match to the bit, with no rounding left over from blending.
        QCOMPARE(theme.surface().rgba(), AppTheme::darkTheme().surface);
        // The card grey is not taken from the scheme, so it shows that fixed colors arrive as
        // well.
        QCOMPARE(theme.cardBackground().rgba(), 0xFF424242u);
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
