#pragma once

#include "app/platform/desktop_portal.h"
#include "app/platform/system_color_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace huelark {

// The Linux desktop's preference: the xdg-desktop-portal Settings interface
// answers (org.freedesktop.appearance color-scheme: 1 = prefer dark); until it
// answers, or when no portal runs, the application palette's window color
// decides.
class PortalColorScheme final : public SystemColorScheme {
    Q_OBJECT

public:
    static constexpr const char *settingsInterface = "org.freedesktop.portal.Settings";

    explicit PortalColorScheme(
        QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    // True once the portal has given a value.
    bool portalAnswered() const { return m_portalAnswered; }

signals:
    // The portal's Read call has come back, with a value or an error.
    void portalReplied();

private slots:
    // Takes the raw message: its arguments are (group, key, value).
    void onSettingChanged(const QDBusMessage &message);

private:
    void readPortal();
    void applyPortalValue(const QVariant &value);

    QDBusConnection m_bus;
    bool m_portalAnswered = false;
};

} // namespace huelark
