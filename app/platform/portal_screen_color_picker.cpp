/*
 * Picks a screen color through the desktop portal, which answers in two steps: a method reply
 * naming a request object, and later a Response signal on that object. A version query decides
 * whether picking is available, and is repeated when the portal joins the bus. A pick subscribes
 * to the predicted request path, sends the call, then follows the path in the reply as well. It
 * ends in onResponse, in an error reply or in onPortalLeft; each drops the subscriptions before
 * reporting, and busy() keeps a late event from ending it again.
 */
#include "app/platform/portal_screen_color_picker.h"

#include "app/log/log_categories.h"
#include "core/color/unit_rgb.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <stdexcept>

namespace huelark {
namespace {

constexpr const char *responseSignal = "Response";
constexpr uint responsePicked = 0;
constexpr uint responseCancelled = 1;

// Tokens are unique for the process, so two pickers on one connection never
// share a request path.
QString nextHandleToken()
{
    static quint64 serial = 0;
    return QStringLiteral("huelark_pick%1").arg(++serial);
}

// The (ddd) of results["color"]; throws std::invalid_argument when it is
// missing, of another type or not a number.
QColor colorFromResults(const QVariantMap &results)
{
    const auto found = results.constFind(QStringLiteral("color"));
    if (found == results.cend())
        throw std::invalid_argument("the desktop portal's answer holds no color");
    // A D-Bus structure stays a QDBusArgument until it is read by hand, so another type means
    // another kind of value. The signature is compared before reading so that the three reads
    // below match what is there.
    if (found->userType() != qMetaTypeId<QDBusArgument>()
        || found->value<QDBusArgument>().currentSignature() != QLatin1String("(ddd)"))
        throw std::invalid_argument("the desktop portal's color is not three numbers");
    // Must stay const: the const overloads of beginStructure and endStructure read a structure,
    // the others write one.
    const auto argument = found->value<QDBusArgument>();
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return QColor::fromRgba(argbFromUnitRgb(red, green, blue));
}

} // namespace

PortalScreenColorPicker::PortalScreenColorPicker(QDBusConnection bus, QObject *parent)
    : ScreenColorPicker(false, parent)
    , m_bus(std::move(bus))
    , m_portalWatcher(
          QString::fromLatin1(desktopPortalService), m_bus, QDBusServiceWatcher::WatchForOwnerChange)
{
    // Without a bus nothing is watched or asked, so availabilityChecked is not emitted either.
    if (!m_bus.isConnected()) {
        qCInfo(lcColor) << "No session bus: no screen color pick";
        return;
    }
    // A portal started after us becomes available; one that leaves cannot
    // answer the pick in progress. Its absence alone does not make the pick
    // unavailable: the bus may start it again on the next call.
    connect(&m_portalWatcher, &QDBusServiceWatcher::serviceRegistered, this,
        &PortalScreenColorPicker::checkAvailability);
    connect(&m_portalWatcher, &QDBusServiceWatcher::serviceUnregistered, this,
        &PortalScreenColorPicker::onPortalLeft);
    checkAvailability();
}

void PortalScreenColorPicker::checkAvailability()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(desktopPortalService),
        QString::fromLatin1(desktopPortalPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    call << QString::fromLatin1(screenshotInterface) << QStringLiteral("version");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        if (reply.isError()) {
            qCInfo(lcColor).noquote() << "No screen color pick: the desktop portal's screenshot interface"
                                      << "did not answer (" + reply.error().message() + ")";
            setAvailable(false);
        } else {
            // A value that is not a number converts to 0, which is below the first usable version
            // and so counts as unavailable.
            const uint version = reply.value().variant().toUInt();
            if (version < firstVersionWithPickColor)
                qCInfo(lcColor)
                    << "No screen color pick: the desktop portal's screenshot interface is version"
                    << version;
            setAvailable(version >= firstVersionWithPickColor);
        }
        emit availabilityChecked();
    });
}

QString PortalScreenColorPicker::expectedRequestPath(const QString &token) const
{
    // ":1.42" becomes "1_42".
    QString sender = m_bus.baseService();
    if (sender.startsWith(QLatin1Char(':')))
        sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    // For bus name :1.42 and token huelark_pick3 this gives the portal's path followed by
    // /request/1_42/huelark_pick3.
    return QStringLiteral("%1/request/%2/%3").arg(QLatin1String(desktopPortalPath), sender, token);
}

void PortalScreenColorPicker::startPick()
{
    // The reply handler below keeps its own copy of this number. If the reply to pick 1 arrives
    // while pick 2 is running, 1 differs from 2 and the reply is dropped instead of ending the
    // wrong pick.
    const quint64 pick = ++m_pickSerial;
    const QString token = nextHandleToken();
    // Listen before asking: the answer may come before the call's reply.
    followRequest(expectedRequestPath(token));

    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(desktopPortalService),
        QString::fromLatin1(desktopPortalPath), QString::fromLatin1(screenshotInterface),
        QStringLiteral("PickColor"));
    // The empty string is the parent window, so the portal's dialog is tied to none of ours. The
    // token is what makes the portal's request path match the one predicted above.
    call << QString() << QVariantMap { { QStringLiteral("handle_token"), token } };
    // The user may take as long as they like; the reply itself comes at once.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this, [this, pick](QDBusPendingCallWatcher *finished) {
            finished->deleteLater();
            if (pick != m_pickSerial || !busy())
                return; // that pick was answered already
            const QDBusPendingReply<QDBusObjectPath> reply = *finished;
            if (reply.isError()) {
                dropRequests();
                finishFailed(reply.error().message());
                return;
            }
            // Portals older than handle tokens answer on a path of their own.
            followRequest(reply.value().path());
        });
}

void PortalScreenColorPicker::followRequest(const QString &path)
{
    // When the reply names the predicted path it is already in the list, and no second
    // subscription is made.
    if (m_requestPaths.contains(path))
        return;
    m_requestPaths.append(path);
    m_bus.connect(QString(), path, QString::fromLatin1(requestInterface), QString::fromLatin1(responseSignal),
        this, SLOT(onResponse(QDBusMessage)));
}

void PortalScreenColorPicker::dropRequests()
{
    // Disconnecting takes the same service, path, interface, signal and slot as followRequest
    // passed, so the two calls have to change together.
    for (const QString &path : std::as_const(m_requestPaths)) {
        m_bus.disconnect(QString(), path, QString::fromLatin1(requestInterface),
            QString::fromLatin1(responseSignal), this, SLOT(onResponse(QDBusMessage)));
    }
    m_requestPaths.clear();
}

void PortalScreenColorPicker::onResponse(const QDBusMessage &message)
{
    // An answer that comes with no pick running, or from a path that is not followed, is ignored.
    if (!busy() || !m_requestPaths.contains(message.path()))
        return;
    // Dropped before the pick is reported as ended: a new pick started in response to that report
    // would put its paths in this same list.
    dropRequests();
    // Once the signature fits, there are exactly two arguments, a uint and a map, so the indexing
    // below stays in range.
    if (message.signature() != QLatin1String("ua{sv}")) {
        finishFailed(QStringLiteral("the desktop portal answered with (%1)").arg(message.signature()));
        return;
    }
    const QVariantList arguments = message.arguments();
    const uint response = arguments[0].toUInt();
    if (response == responseCancelled) {
        finishCancelled();
    } else if (response != responsePicked) {
        // Codes other than 0 and 1 are failures; 2, for example, is reported as "response 2".
        finishFailed(QStringLiteral("the desktop portal ended the pick (response %1)").arg(response));
    } else {
        // A missing or malformed color arrives as an exception and is turned into a failed pick
        // here, as exceptions must not escape from a slot into Qt's event loop.
        try {
            finishPicked(colorFromResults(qdbus_cast<QVariantMap>(arguments[1])));
        } catch (const std::invalid_argument &error) {
            finishFailed(QString::fromUtf8(error.what()));
        }
    }
}

void PortalScreenColorPicker::onPortalLeft()
{
    // With a pick open, no Response can follow from a portal that has gone; without the failure
    // below the picker would stay busy.
    if (!busy())
        return;
    dropRequests();
    finishFailed(QStringLiteral("the desktop portal left the bus before answering"));
}

} // namespace huelark
