#include "theme/app_theme.h"

#include <QSignalSpy>
#include <QTest>

using huelark::AppTheme;

class TestTheme : public QObject {
    Q_OBJECT

private slots:
    void titleBarIsTheSeedsPrimaryContainerInBothThemes()
    {
        for (const bool dark : { false, true }) {
            const huelark::Scheme &scheme = dark ? AppTheme::darkTheme() : AppTheme::lightTheme();
            const QVariantMap colors = AppTheme::colorsOf(dark);
            QCOMPARE(colors["titleBarBackground"].value<QColor>().rgba(), scheme.primaryContainer);
            QVERIFY(scheme.primaryContainer != AppTheme::seed);
            QCOMPARE(colors["primary"].value<QColor>().rgba(), scheme.primary);
        }
        QCOMPARE(AppTheme::colorsOf(false)["titleBarForeground"].value<QColor>().rgba(), 0xFF000000u);
        QCOMPARE(AppTheme::colorsOf(true)["titleBarForeground"].value<QColor>().rgba(), 0xFFFFFFFFu);
    }

    void darkCardsAreFixedGreyLightCardsFollowTheScheme()
    {
        QCOMPARE(AppTheme::colorsOf(true)["cardBackground"].value<QColor>().rgba(), 0xFF424242u);
        QCOMPARE(AppTheme::colorsOf(false)["cardBackground"].value<QColor>().rgba(),
            AppTheme::lightTheme().surfaceContainerLow);
    }

    void switchingCrossFadesAndEndsOnTheExactColors()
    {
        AppTheme theme;
        const QColor lightSurface = theme.value("surface").value<QColor>();
        theme.setDark(true);
        QTest::qWait(AppTheme::switchMilliseconds / 2);
        const QColor midway = theme.value("surface").value<QColor>();
        QVERIFY(midway != lightSurface);
        QVERIFY(midway.rgba() != AppTheme::darkTheme().surface);
        QTRY_COMPARE(theme.value("surface").value<QColor>().rgba(), AppTheme::darkTheme().surface);
        QCOMPARE(theme.value("cardBackground").value<QColor>().rgba(), 0xFF424242u);
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
