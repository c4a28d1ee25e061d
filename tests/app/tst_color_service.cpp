#include "message_log.h"
#include "utils/color_service.h"

#include <QSignalSpy>
#include <QTest>

using huelark::ColorService;

class TestColorService : public QObject {
    Q_OBJECT

private slots:
    void startsAsOpaqueBlack()
    {
        ColorService service;
        QCOMPARE(service.argb(), 0xFF000000u);
        QCOMPARE(service.hexCode(), QStringLiteral("#000000"));
        QCOMPARE(service.red() + service.green() + service.blue(), 0);
    }

    void typedHex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("argb");
        QTest::addColumn<QString>("hexCode");
        QTest::newRow("#1E88E5") << "#1E88E5" << 0xFF1E88E5u << "#1e88e5";
        QTest::newRow("1E#88E5") << "1E#88E5" << 0xFF1E88E5u << "#1e88e5";
        QTest::newRow("alpha") << "#80FF0000" << 0x80FF0000u << "#ff0000";
        QTest::newRow("ABC") << "ABC" << 0x00000ABCu << "#000abc";
        QTest::newRow("leading space") << " 1E88E5" << 0x001E88E5u << "#1e88e5";
        QTest::newRow("9 digits") << "123456789" << 0x23456789u << "#456789";
    }

    void typedHex()
    {
        QFETCH(QString, text);
        QFETCH(quint32, argb);
        QFETCH(QString, hexCode);
        ColorService service;
        QSignalSpy changed(&service, &ColorService::colorChanged);
        service.updateColorFromHex(text);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(service.argb(), argb);
        QCOMPARE(service.hexCode(), hexCode);
        QCOMPARE(service.color().alpha(), int(argb >> 24));
    }

    void unparsableHexChangesNothingAndLogsOneItalianLine_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : { "", "#", "GG0000", "0x1E88E5", "+1E88E", "12345678901234567" })
            QTest::newRow(text) << QString::fromLatin1(text);
    }

    void unparsableHexChangesNothingAndLogsOneItalianLine()
    {
        QFETCH(QString, text);
        ColorService service;
        service.updateColorFromRgb(1, 2, 3);
        QSignalSpy changed(&service, &ColorService::colorChanged);
        MessageLog log;
        service.updateColorFromHex(text);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(service.argb(), 0xFF010203u);
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines().front().startsWith(QStringLiteral("HEX non valido: ")),
            qPrintable(log.lines().front()));
    }

    void everyChangeNotifiesOnceEvenWhenUnchanged()
    {
        ColorService service;
        QSignalSpy changed(&service, &ColorService::colorChanged);
        service.updateColorFromHex(QStringLiteral("000000"));
        service.updateColorFromRgb(0, 0, 0);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(service.argb(), 0xFF000000u);
    }

    void rgbKeepsLowEightBits()
    {
        ColorService service;
        service.updateColorFromRgb(300, -1, 0);
        QCOMPARE(service.argb(), 0xFF2CFF00u);
    }

    void randomColorsAreOpaqueAndVary()
    {
        ColorService service;
        service.updateColorFromHex(QStringLiteral("ABC"));
        QSignalSpy changed(&service, &ColorService::colorChanged);
        QSet<quint32> seen;
        for (int i = 0; i < 50; ++i) {
            service.generateRandomColor();
            QCOMPARE(service.argb() >> 24, 0xFFu);
            seen.insert(service.argb());
        }
        QCOMPARE(changed.count(), 50);
        QVERIFY(seen.size() > 40);
    }
};

QTEST_GUILESS_MAIN(TestColorService)
#include "tst_color_service.moc"
