#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

namespace huelark {

// Whether the desktop prefers a dark appearance, followed live. On Linux the
// xdg-desktop-portal Settings interface answers (org.freedesktop.appearance
// color-scheme: 1 = prefer dark); until it answers, or when no portal runs,
// the application palette's window color decides.
class SystemColorScheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)

public:
    static constexpr const char *portalService = "org.freedesktop.portal.Desktop";
    static constexpr const char *portalPath = "/org/freedesktop/portal/desktop";
    static constexpr const char *settingsInterface = "org.freedesktop.portal.Settings";

    explicit SystemColorScheme(
        QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    bool dark() const { return m_dark; }
    // True once the portal has given a value.
    bool portalAnswered() const { return m_portalAnswered; }

signals:
    void darkChanged();

private slots:
    // Takes the raw message: its arguments are (group, key, value).
    void onSettingChanged(const QDBusMessage &message);

private:
    void readPortal();
    void applyPortalValue(const QVariant &value);
    void setDark(bool dark);

    QDBusConnection m_bus;
    bool m_dark = false;
    bool m_portalAnswered = false;
};

} // namespace huelark
