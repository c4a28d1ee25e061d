#pragma once

#include "app/platform/desktop_portal.h"
#include "app/platform/screen_color_picker.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QStringList>

namespace huelark {

// The Linux desktop's color pick: the xdg-desktop-portal Screenshot
// interface's PickColor (version 2 and later), which GNOME's and KDE's portals
// answer on Wayland and X11. Available once the portal has told its version;
// every exchange with the bus is asynchronous.
class PortalScreenColorPicker final : public ScreenColorPicker {
    Q_OBJECT

public:
    static constexpr const char *screenshotInterface = "org.freedesktop.portal.Screenshot";
    static constexpr const char *requestInterface = "org.freedesktop.portal.Request";
    // PickColor came with version 2.
    static constexpr uint firstVersionWithPickColor = 2;

    explicit PortalScreenColorPicker(
        QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

signals:
    // The portal's version question has come back, with an answer or an error.
    void availabilityChecked();

protected:
    void startPick() override;

private slots:
    // Takes the raw message: its arguments are (u response, a{sv} results).
    void onResponse(const QDBusMessage &message);

private:
    void checkAvailability();
    // The path the portal will answer a request on, known before the call
    // from our bus name and the request's token.
    QString expectedRequestPath(const QString &token) const;
    void followRequest(const QString &path);
    void dropRequests();
    void onPortalLeft();

    QDBusConnection m_bus;
    QDBusServiceWatcher m_portalWatcher;
    // Where the pick in progress may be answered.
    QStringList m_requestPaths;
    // Tells the reply of the pick in progress from those of earlier ones.
    quint64 m_pickSerial = 0;
};

} // namespace huelark
