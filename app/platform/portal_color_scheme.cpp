/*
 * Starts from the palette's window color, then lets the desktop portal override it over D-Bus. The
 * reply to the first read and the later change signals both end in applyPortalValue, which sets
 * the dark flag. With no bus, on an error or on a value that is not a number, the current setting
 * stays.
 */
#include "app/platform/portal_color_scheme.h"

#include "app/log/log_categories.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace huelark {
namespace {

constexpr const char *appearanceGroup = "org.freedesktop.appearance";
constexpr const char *colorSchemeKey = "color-scheme";
constexpr uint preferDark = 1;

// Read() wraps the value in a variant inside a variant; peel all layers.
QVariant unwrapped(QVariant value)
{
    // A value without a wrapper passes through unchanged, so replies and signals can share this
    // path whatever their nesting.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

bool paletteLooksDark()
{
    // Lightness runs from 0 to 255: 127 still counts as dark, 128 as light.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

} // namespace

PortalColorScheme::PortalColorScheme(QDBusConnection bus, QObject *parent)
    : SystemColorScheme(paletteLooksDark(), parent)
    , m_bus(std::move(bus))
{
    if (!m_bus.isConnected()) {
        qCInfo(lcTheme) << "No session bus: the system theme follows the application palette";
        return;
    }
    // Subscribed before the first read is sent, so a change made while that read is under way is
    // not missed.
    m_bus.connect(desktopPortalService, desktopPortalPath, settingsInterface,
        QStringLiteral("SettingChanged"), this, SLOT(onSettingChanged(QDBusMessage)));
    readPortal();
}

void PortalColorScheme::readPortal()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        desktopPortalService, desktopPortalPath, settingsInterface, QStringLiteral("Read"));
    call << QString::fromLatin1(appearanceGroup) << QString::fromLatin1(colorSchemeKey);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        if (reply.isError()) {
            qCInfo(lcTheme).noquote() << "No color-scheme from the desktop portal (" + reply.error().message()
                    + "): the system theme follows the application palette";
        } else {
            applyPortalValue(reply.value().variant());
        }
        emit portalReplied();
    });
}

void PortalColorScheme::onSettingChanged(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    // The signal also reports other settings, so group and key are compared before the value is
    // used.
    if (arguments.size() == 3 && arguments[0].toString() == QLatin1String(appearanceGroup)
        && arguments[1].toString() == QLatin1String(colorSchemeKey))
        applyPortalValue(arguments[2]);
}

void PortalColorScheme::applyPortalValue(const QVariant &value)
{
    bool ok = false;
    const uint scheme = unwrapped(value).toUInt(&ok);
    if (!ok) {
        qCWarning(lcTheme) << "Unexpected color-scheme value from the desktop portal:" << value;
        return;
    }
    m_portalAnswered = true;
    // Only 1 means dark: 0, 2 or another number sets light, even where the palette looked dark.
    setDark(scheme == preferDark);
}

} // namespace huelark
