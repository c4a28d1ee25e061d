/*
 * Drives ColorService through its three ways of setting a colour (hex text, RGB numbers, a single
 * channel) and its random generator, then reads the result back as ARGB, hex code and channels. A
 * QSignalSpy attached just before the call under test counts colorChanged, so the setup does not
 * add to the count. The tests build their own service, so no colour carries over between rows. The
 * logging filter is the one piece of shared state: it is installed before the first test and put
 * back after the last.
 */
#include "app/color/color_service.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using huelark::ColorService;

namespace {

QLoggingCategory::CategoryFilter previousFilter = nullptr;

// The parse-failure line is a debug line: make sure it is written even when
// the environment turns debug output off.
void enableColorDebug(QLoggingCategory *category)
{
    previousFilter(category);
    // The override comes after the earlier filter has applied its rules; the other way round, a
    // rule that turns debug off would win.
    if (qstrcmp(category->categoryName(), "huelark.color") == 0)
        category->setEnabled(QtDebugMsg, true);
}

} // namespace

class TestColorService : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { previousFilter = QLoggingCategory::installFilter(enableColorDebug); }
    // Puts back the filter that initTestCase replaced, so enableColorDebug stops being called.
    void cleanupTestCase() { QLoggingCategory::installFilter(previousFilter); }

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
        // The hash sign is dropped wherever it stands, so this row gives the same colour as the
        // one above.
        QTest::newRow("1E#88E5") << "1E#88E5" << 0xFF1E88E5u << "#1e88e5";
        QTest::newRow("alpha") << "#80FF0000" << 0x80FF0000u << "#ff0000";
        // Short text is read as a plain number, not as CSS shorthand: "ABC" becomes 0x00000ABC, so
        // alpha is 0 and the code reads #000abc.
        QTest::newRow("ABC") << "ABC" << 0x00000ABCu << "#000abc";
        // The space does not stop the parse, but the result has alpha 0, where the same six digits
        // without it come out opaque.
        QTest::newRow("leading space") << " 1E88E5" << 0x001E88E5u << "#1e88e5";
        // Nine digits overflow 32 bits and the low eight are kept: 0x123456789 becomes 0x23456789,
        // so alpha is 0x23.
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
        // The hex code leaves alpha out, so the top byte is also checked on the QColor: 0x80FF0000
        // >> 24 is 128.
        QCOMPARE(service.color().alpha(), int(argb >> 24));
    }

    void unparsableHexChangesNothingAndLogsOneItalianLine_data()
    {
        QTest::addColumn<QString>("text");
        // The first two have no digits once the hash sign is gone. A 0x prefix and a plus sign are
        // refused although number parsers often take them, and 17 digits are one more than 64 bits
        // can hold.
        for (const char *text : { "", "#", "GG0000", "0x1E88E5", "+1E88E", "12345678901234567" })
            QTest::newRow(text) << QString::fromLatin1(text);
    }

    void unparsableHexChangesNothingAndLogsOneItalianLine()
    {
        QFETCH(QString, text);
        ColorService service;
        // A colour other than the initial black, so that a failed parse that reset the service
        // would show.
        service.updateColorFromRgb(1, 2, 3);
        QSignalSpy changed(&service, &ColorService::colorChanged);
        // Has to come before the call that logs. The test also fails if the expected line never
        // arrives, so this checks the message as well as hiding it.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^HEX non valido: .+")));
        service.updateColorFromHex(text);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(service.argb(), 0xFF010203u);
    }

    void everyChangeNotifiesOnceEvenWhenUnchanged()
    {
        ColorService service;
        QSignalSpy changed(&service, &ColorService::colorChanged);
        // Six zeros give opaque black, which is already the colour, and so does the RGB call after
        // it. Both still have to notify, hence a count of 2.
        service.updateColorFromHex(QStringLiteral("000000"));
        service.updateColorFromRgb(0, 0, 0);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(service.argb(), 0xFF000000u);
    }

    void rgbKeepsLowEightBits()
    {
        ColorService service;
        // 300 is 0x12C and keeps 0x2C, -1 keeps 0xFF, and 0 stays 0, which gives 0xFF2CFF00.
        // Values wrap and are not clamped to 0..255.
        service.updateColorFromRgb(300, -1, 0);
        QCOMPARE(service.argb(), 0xFF2CFF00u);
    }

    void setChannelKeepsTheOtherTwo_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("value");
        QTest::addColumn<quint32>("argb");
        // From the translucent 0x80102030: the result is always opaque.
        QTest::newRow("red") << int(ColorService::Red) << 255 << 0xFFFF2030u;
        QTest::newRow("green to zero") << int(ColorService::Green) << 0 << 0xFF100030u;
        QTest::newRow("blue, low 8 bits of 300") << int(ColorService::Blue) << 300 << 0xFF10202Cu;
        QTest::newRow("blue, low 8 bits of -1") << int(ColorService::Blue) << -1 << 0xFF1020FFu;
        // Green is already 0x20 in 0x80102030, so the channel keeps its value, yet alpha still
        // goes from 0x80 to 0xFF.
        QTest::newRow("same value still notifies") << int(ColorService::Green) << 0x20 << 0xFF102030u;
    }

    void setChannelKeepsTheOtherTwo()
    {
        QFETCH(int, channel);
        QFETCH(int, value);
        QFETCH(quint32, argb);
        ColorService service;
        service.updateColorFromHex(QStringLiteral("80102030"));
        QSignalSpy changed(&service, &ColorService::colorChanged);
        service.setChannel(ColorService::Channel(channel), value);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(service.argb(), argb);
        // Unpacks the expected red, green and blue in the order channels() returns them. The mask
        // removes what lies above the byte: 0xFFFF2030 >> 16 is 0xFFFF, which leaves 255, followed
        // by 32 and 48.
        const QList<int> expected { int(argb >> 16) & 0xFF, int(argb >> 8) & 0xFF, int(argb) & 0xFF };
        QCOMPARE(service.channels(), expected);
    }

    void unknownChannelChangesNothing()
    {
        ColorService service;
        service.updateColorFromRgb(1, 2, 3);
        QSignalSpy changed(&service, &ColorService::colorChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No color channel 3")));
        // The cast makes a value the service has no channel for. It must warn and return without a
        // signal, leaving the colour as it was.
        service.setChannel(ColorService::Channel(3), 9);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(service.argb(), 0xFF010203u);
    }

    void randomColorsAreOpaqueAndVary()
    {
        ColorService service;
        // Leaves alpha at 0, so the opaque check below shows that the generator sets alpha itself.
        service.updateColorFromHex(QStringLiteral("ABC"));
        QSignalSpy changed(&service, &ColorService::colorChanged);
        QSet<quint32> seen;
        for (int i = 0; i < 50; ++i) {
            service.generateRandomColor();
            QCOMPARE(service.argb() >> 24, 0xFFu);
            seen.insert(service.argb());
        }
        QCOMPARE(changed.count(), 50);
        // The set keeps distinct colours only. At least 41 of 50 must differ, which leaves room
        // for a few chance repeats but not for a generator stuck on a few values.
        QVERIFY(seen.size() > 40);
    }
};

QTEST_GUILESS_MAIN(TestColorService)
#include "tst_color_service.moc"
