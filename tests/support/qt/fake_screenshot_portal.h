#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

// Answers org.freedesktop.portal.Screenshot.PickColor as a desktop portal
// would: the request's path comes from the caller's bus name and its
// handle_token, and the answer is the Response signal of that request.
class FakeScreenshotPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)

public:
    enum class Mode {
        // The Response goes out before the call's reply, as a quick portal's
        // may: only a caller already listening hears it.
        AnswerAtOnce,
        // The request stays open until respond() (a user who never picks).
        Wait,
        // The handle_token is ignored and the request gets a path of its own,
        // as portals before tokens did.
        WaitOnOwnPath,
    };

    explicit FakeScreenshotPortal(QDBusConnection bus, uint version = 2)
        : m_bus(std::move(bus))
        , m_version(version)
    {
        m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
        m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    ~FakeScreenshotPortal() override
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    }

    uint version() const { return m_version; }
    int pickCalls() const { return m_pickCalls; }
    QString lastRequestPath() const { return m_lastRequestPath; }
    QVariantMap lastOptions() const { return m_lastOptions; }

    void setMode(Mode mode) { m_mode = mode; }
    // The Response of the next requests in AnswerAtOnce mode.
    void setAnswer(uint response, const QVariantMap &results)
    {
        m_response = response;
        m_results = results;
    }

    void respond(const QString &requestPath, uint response, const QVariantMap &results)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            requestPath, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << results;
        m_bus.send(signal);
    }

    // results["color"] as the portal sends it: a (ddd) structure.
    static QVariant color(double red, double green, double blue)
    {
        QDBusArgument color;
        color.beginStructure();
        color << red << green << blue;
        color.endStructure();
        return QVariant::fromValue(color);
    }

public slots:
    QDBusObjectPath PickColor(const QString &parentWindow, const QVariantMap &options)
    {
        ++m_pickCalls;
        m_lastOptions = options;
        m_lastOptions.insert(QStringLiteral("parent_window"), parentWindow);
        QString sender = message().service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        m_lastRequestPath = m_mode == Mode::WaitOnOwnPath
            ? QStringLiteral("/org/freedesktop/portal/desktop/request/own/%1").arg(m_pickCalls)
            : QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                  .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        if (m_mode == Mode::AnswerAtOnce)
            respond(m_lastRequestPath, m_response, m_results);
        return QDBusObjectPath(m_lastRequestPath);
    }

private:
    QDBusConnection m_bus;
    uint m_version;
    Mode m_mode = Mode::AnswerAtOnce;
    uint m_response = 1;
    QVariantMap m_results;
    int m_pickCalls = 0;
    QString m_lastRequestPath;
    QVariantMap m_lastOptions;
};
