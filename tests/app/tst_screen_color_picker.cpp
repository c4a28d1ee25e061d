// The screen eyedropper over a private session bus with a fake desktop
// portal: when it is offered, what an answer becomes, and that a desktop
// which never answers blocks nothing.
#include "app/platform/portal_screen_color_picker.h"
#include "fake_screenshot_portal.h"
#include "private_session_bus.h"

#include <QDBusPendingCallWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>

using namespace huelark;

namespace {

enum class Outcome { Picked, Cancelled, Failed };

QVariantMap colorResult(const QVariant &color)
{
    return { { QStringLiteral("color"), color } };
}

} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestScreenColorPicker : public QObject {
    Q_OBJECT

    PrivateSessionBus m_bus;
    int m_connections = 0;

    QDBusConnection connect() { return m_bus.connect(QStringLiteral("connection-%1").arg(++m_connections)); }

    // Waits for a reply from the portal over the picker's own connection: the
    // bus keeps one connection's messages in order, so every call the picker
    // sent before has reached the portal by then.
    static bool roundTrip(const QDBusConnection &connection)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        call << QStringLiteral("org.freedesktop.portal.Screenshot") << QStringLiteral("version");
        QDBusPendingCallWatcher watcher(connection.asyncCall(call));
        QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
        return finished.wait() && !watcher.isError();
    }

    // A picker on its own connection, once it knows whether the portal is there.
    std::unique_ptr<PortalScreenColorPicker> readyPicker(QDBusConnection connection)
    {
        auto picker = std::make_unique<PortalScreenColorPicker>(std::move(connection));
        QSignalSpy checked(picker.get(), &PortalScreenColorPicker::availabilityChecked);
        if (!checked.wait())
            return nullptr;
        return picker;
    }

private slots:
    void initTestCase()
    {
        if (!m_bus.start())
            QSKIP("dbus-daemon is not installed");
    }

    void availableFromVersionTwo_data()
    {
        QTest::addColumn<int>("version"); // 0: no portal on the bus
        QTest::addColumn<bool>("available");
        QTest::newRow("no portal") << 0 << false;
        QTest::newRow("version 1, before PickColor") << 1 << false;
        QTest::newRow("version 2") << 2 << true;
        QTest::newRow("version 4") << 4 << true;
    }

    void availableFromVersionTwo()
    {
        QFETCH(int, version);
        QFETCH(bool, available);
        std::unique_ptr<FakeScreenshotPortal> portal;
        if (version > 0)
            portal = std::make_unique<FakeScreenshotPortal>(connect(), uint(version));

        auto picker = std::make_unique<PortalScreenColorPicker>(connect());
        QVERIFY(!picker->available()); // not known yet
        QSignalSpy changed(picker.get(), &ScreenColorPicker::availableChanged);
        QSignalSpy checked(picker.get(), &PortalScreenColorPicker::availabilityChecked);
        QVERIFY(checked.wait());
        QCOMPARE(picker->available(), available);
        QCOMPARE(changed.count(), available ? 1 : 0);

        if (available)
            return;
        // Without the pick, asking fails at once and never leaves the picker busy.
        QSignalSpy failed(picker.get(), &ScreenColorPicker::failed);
        picker->pick();
        QCOMPARE(failed.count(), 1);
        QVERIFY(!picker->busy());
        if (portal)
            QCOMPARE(portal->pickCalls(), 0);
    }

    void withoutABusNothingIsOffered()
    {
        PortalScreenColorPicker picker(QDBusConnection(QStringLiteral("never connected")));
        QSignalSpy failed(&picker, &ScreenColorPicker::failed);
        picker.pick();
        QVERIFY(!picker.available());
        QVERIFY(!picker.busy());
        QCOMPARE(failed.count(), 1);
    }

    void aPortalStartedLaterBecomesAvailable()
    {
        auto picker = readyPicker(connect());
        QVERIFY(picker);
        QVERIFY(!picker->available());
        FakeScreenshotPortal portal(connect());
        QTRY_VERIFY(picker->available());
    }

    void answer_data()
    {
        QTest::addColumn<uint>("response");
        QTest::addColumn<QVariantMap>("results");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QColor>("color");

        const auto picked = [](const char *name, double red, double green, double blue, QRgb expected) {
            QTest::newRow(name) << 0u << colorResult(FakeScreenshotPortal::color(red, green, blue))
                                << Outcome::Picked << QColor::fromRgba(expected);
        };
        picked("black", 0, 0, 0, 0xFF000000);
        picked("white", 1, 1, 1, 0xFFFFFFFF);
        picked("halves round up", 0.5, 0.5, 0.5, 0xFF808080);
        picked("channels in order", 1, 0.5, 0, 0xFFFF8000);
        picked("nearest channel", 0.2, 0.0019, 0.998, 0xFF3300FE);
        picked("nearest channel, other side", 0.0021, 0.502, 0.4981, 0xFF01807F);
        picked("out of range clamps", 1.2, -0.3, 0.25, 0xFFFF0040);

        QTest::newRow("cancelled") << 1u << QVariantMap() << Outcome::Cancelled << QColor();
        QTest::newRow("cancelled, with a color")
            << 1u << colorResult(FakeScreenshotPortal::color(1, 0, 0)) << Outcome::Cancelled << QColor();
        QTest::newRow("other failure") << 2u << QVariantMap() << Outcome::Failed << QColor();
        QTest::newRow("unknown response") << 7u << QVariantMap() << Outcome::Failed << QColor();
        QTest::newRow("picked, no color") << 0u << QVariantMap() << Outcome::Failed << QColor();
        QTest::newRow("picked, color as text")
            << 0u << colorResult(QStringLiteral("#FF0000")) << Outcome::Failed << QColor();
        QTest::newRow("picked, not a number")
            << 0u << colorResult(FakeScreenshotPortal::color(std::numeric_limits<double>::quiet_NaN(), 0, 0))
            << Outcome::Failed << QColor();
    }

    // The portal answers before its call's reply, as a quick one may.
    void answer()
    {
        QFETCH(uint, response);
        QFETCH(QVariantMap, results);
        QFETCH(Outcome, outcome);
        QFETCH(QColor, color);
        FakeScreenshotPortal portal(connect());
        portal.setAnswer(response, results);
        const QDBusConnection pickerConnection = connect();
        auto picker = readyPicker(pickerConnection);
        QVERIFY(picker && picker->available());

        QSignalSpy busy(picker.get(), &ScreenColorPicker::busyChanged);
        QSignalSpy picked(picker.get(), &ScreenColorPicker::picked);
        QSignalSpy cancelled(picker.get(), &ScreenColorPicker::cancelled);
        QSignalSpy failed(picker.get(), &ScreenColorPicker::failed);
        picker->pick();
        QVERIFY(picker->busy());
        QTRY_COMPARE(picked.count() + cancelled.count() + failed.count(), 1);
        QVERIFY(!picker->busy());
        QCOMPARE(busy.count(), 2);
        QCOMPARE(portal.lastOptions().value(QStringLiteral("parent_window")).toString(), QString());
        QVERIFY(!portal.lastOptions().value(QStringLiteral("handle_token")).toString().isEmpty());

        switch (outcome) {
        case Outcome::Picked:
            QCOMPARE(picked.count(), 1);
            QCOMPARE(picked.front().front().value<QColor>().rgba(), color.rgba());
            break;
        case Outcome::Cancelled:
            QCOMPARE(cancelled.count(), 1);
            break;
        case Outcome::Failed:
            QCOMPARE(failed.count(), 1);
            QVERIFY(!failed.front().front().toString().isEmpty());
            break;
        }
        // The reply that follows the answer changes nothing.
        QVERIFY(roundTrip(pickerConnection));
        QCOMPARE(picked.count() + cancelled.count() + failed.count(), 1);
        QVERIFY(!picker->busy());
    }

    // A portal in another process can answer before the call's reply reaches
    // us, so the picker must listen on the request's path before it asks. A
    // bus monitor sees the bus's own order of the two.
    void listensBeforeItAsks()
    {
        QProcess monitor;
        monitor.start(QStringLiteral("dbus-monitor"), { QStringLiteral("--address"), m_bus.address() });
        if (!monitor.waitForStarted())
            QSKIP("dbus-monitor is not installed");
        QString seen;
        const auto read = [&] {
            seen += QString::fromUtf8(monitor.readAllStandardOutput());
            return seen;
        };
        // A monitor gives up its own name once it is watching.
        QTRY_VERIFY(read().contains(QLatin1String("member=NameLost")));

        FakeScreenshotPortal portal(connect());
        portal.setAnswer(1, {});
        auto picker = readyPicker(connect());
        QVERIFY(picker);
        QSignalSpy cancelled(picker.get(), &ScreenColorPicker::cancelled);
        picker->pick();
        QTRY_COMPARE(cancelled.count(), 1);
        const QString listen = QStringLiteral("path='%1'").arg(portal.lastRequestPath());
        QTRY_VERIFY(read().contains(QLatin1String("member=PickColor")) && seen.contains(listen));
        QVERIFY2(seen.indexOf(listen) < seen.indexOf(QLatin1String("member=PickColor")),
            "the match rule for the request's Response came after the call");
        monitor.terminate();
        monitor.waitForFinished();
    }

    void eachPickHasItsOwnRequest()
    {
        FakeScreenshotPortal portal(connect());
        portal.setAnswer(0, colorResult(FakeScreenshotPortal::color(0, 0, 1)));
        const QDBusConnection pickerConnection = connect();
        auto picker = readyPicker(pickerConnection);
        QVERIFY(picker);
        QSignalSpy picked(picker.get(), &ScreenColorPicker::picked);
        picker->pick();
        QTRY_COMPARE(picked.count(), 1);
        const QString first = portal.lastRequestPath();
        // A handler may pick again straight away.
        portal.setAnswer(0, colorResult(FakeScreenshotPortal::color(1, 0, 0)));
        picker->pick();
        QTRY_COMPARE(picked.count(), 2);
        QVERIFY(portal.lastRequestPath() != first);
        QCOMPARE(picked.back().front().value<QColor>().rgba(), 0xFFFF0000);
        // A late answer on the first request is not taken for a new pick.
        portal.respond(first, 0, colorResult(FakeScreenshotPortal::color(0, 1, 0)));
        QVERIFY(roundTrip(pickerConnection));
        QCOMPARE(picked.count(), 2);
    }

    void followsThePathAnOlderPortalGives()
    {
        FakeScreenshotPortal portal(connect());
        portal.setMode(FakeScreenshotPortal::Mode::WaitOnOwnPath);
        auto picker = readyPicker(connect());
        QVERIFY(picker);
        QSignalSpy picked(picker.get(), &ScreenColorPicker::picked);
        picker->pick();
        QTRY_COMPARE(portal.pickCalls(), 1);
        // The picker starts listening there only once the reply is in, which
        // the bus does not tell us: answer until it is heard. Answers after
        // the first are strays and change nothing.
        const auto answer = [&] {
            portal.respond(portal.lastRequestPath(), 0, colorResult(FakeScreenshotPortal::color(0, 0.5, 1)));
            return picked.count();
        };
        QTRY_COMPARE(answer(), 1);
        QCOMPARE(picked.front().front().value<QColor>().rgba(), 0xFF0080FF);
        QVERIFY(!picker->busy());
    }

    void aPickThatNeverEndsBlocksNothing()
    {
        auto portal = std::make_unique<FakeScreenshotPortal>(connect());
        portal->setMode(FakeScreenshotPortal::Mode::Wait);
        const QDBusConnection pickerConnection = connect();
        auto picker = readyPicker(pickerConnection);
        QVERIFY(picker);
        QSignalSpy failed(picker.get(), &ScreenColorPicker::failed);

        picker->pick();
        QVERIFY(picker->busy());
        // The event loop runs on while the user has not picked.
        QTimer tick;
        tick.setInterval(0);
        QSignalSpy ticks(&tick, &QTimer::timeout);
        tick.start();
        QTRY_VERIFY(ticks.count() >= 3);
        QVERIFY(roundTrip(pickerConnection));
        QCOMPARE(portal->pickCalls(), 1);
        QVERIFY(picker->busy());

        // A second pick is ignored: nothing reaches the portal.
        picker->pick();
        QVERIFY(roundTrip(pickerConnection));
        QCOMPARE(portal->pickCalls(), 1);
        QVERIFY(picker->busy());
        QCOMPARE(failed.count(), 0);

        // A portal that leaves the bus will never answer: the pick fails and
        // the eyedropper works again once a portal is back.
        portal.reset();
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(!picker->busy());
        FakeScreenshotPortal again(connect());
        again.setAnswer(1, {});
        QSignalSpy cancelled(picker.get(), &ScreenColorPicker::cancelled);
        picker->pick();
        QTRY_COMPARE(cancelled.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestScreenColorPicker)
#include "tst_screen_color_picker.moc"
