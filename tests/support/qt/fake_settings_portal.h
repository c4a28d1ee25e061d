/*
 * Puts a fake settings service on the given bus, with a single color scheme value behind it. A
 * client can ask for the value through Read or follow the signal that setColorScheme sends; both
 * draw on m_scheme. The service is reachable for as long as the object lives.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>

// Answers org.freedesktop.portal.Settings for the appearance color-scheme,
// as a desktop portal would, and announces changes.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakeSettingsPortal(QDBusConnection bus)
        : m_bus(std::move(bus))
    {
        // The object is exported before the name is claimed, so a client that sees the service
        // appear can already call it.
        m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    ~FakeSettingsPortal() override
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    }

    void setColorScheme(uint scheme)
    {
        // Stored before the signal goes out, so a client that answers it with Read gets the new
        // value.
        m_scheme = scheme;
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(m_scheme));
        m_bus.send(signal);
    }

public slots:
    // The portal wraps the value twice.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        // Whatever group and key are asked for, the answer is the color scheme.
        Q_UNUSED(group)
        Q_UNUSED(key)
        return QDBusVariant(QVariant::fromValue(QDBusVariant(m_scheme)));
    }

private:
    QDBusConnection m_bus;
    uint m_scheme = 1;
};
