/*
 * Drives a share sheet for one file, from finding out what the desktop offers to reporting how the
 * sheet ended. The constructor starts two probes on the bus, whose answers arrive later through
 * probeAnswered() and unlock e-mail and the file manager. Those two actions send their call
 * through callDesktop() and end when its reply comes; the other actions finish within their own
 * call. All of them end in close(), which lets a single closed() signal out. The flags m_working
 * and m_closed keep a second action from starting.
 */
#include "app/platform/share_sheet_model.h"

#include "app/log/log_categories.h"
#include "app/platform/file_copy.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QDesktopServices>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace huelark {
namespace {

constexpr const char *busService = "org.freedesktop.DBus";
constexpr const char *busPath = "/org/freedesktop/DBus";
constexpr const char *busInterface = "org.freedesktop.DBus";

// A missing reply gets a translated sentence. Other errors give the bus's message, or the error's
// name when that message is empty.
QString reasonOf(const QDBusError &error)
{
    if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout)
        return qtTrId("shareDesktopNoAnswer");
    return error.message().isEmpty() ? error.name() : error.message();
}

} // namespace

ShareSheetModel::ShareSheetModel(const QString &path, const QString &message, const QString &copyName,
    Clipboard &clipboard, QDBusConnection bus, std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_message(message)
    , m_copyName(copyName)
    , m_clipboard(clipboard)
    , m_bus(std::move(bus))
    , m_timeout(timeout)
{
    // Qt can only put a list of descriptors into a D-Bus message once its type is registered;
    // sendByEmail() passes one inside its options.
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
    if (m_bus.isConnected()) {
        // One for e-mail and one for the file manager. The follow-up question in
        // probeFileManager() belongs to the second probe and is not counted again. Without a bus
        // the count stays 0, so desktopAnswered() is true at once.
        m_pendingProbes = 2;
        probeDesktop();
    } else
        qCInfo(lcPalette) << "No session bus: sharing offers neither e-mail nor the file manager";
}

QString ShareSheetModel::fileName() const
{
    return QFileInfo(m_path).fileName();
}

void ShareSheetModel::probeDesktop()
{
    // The portal has the Email interface when it can read its version.
    QDBusMessage version = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    version << QString::fromLatin1(emailInterface) << QStringLiteral("version");
    auto *email = new QDBusPendingCallWatcher(m_bus.asyncCall(version, int(m_timeout.count())), this);
    connect(email, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        if (finished->isError())
            qCInfo(lcPalette).noquote()
                << "No e-mail through the desktop portal:" << finished->error().message();
        probeAnswered(&m_emailAvailable, !finished->isError());
    });

    // A file manager that runs, or one the bus starts on demand.
    QDBusMessage owner
        = QDBusMessage::createMethodCall(busService, busPath, busInterface, QStringLiteral("NameHasOwner"));
    owner << QString::fromLatin1(fileManagerService);
    auto *running = new QDBusPendingCallWatcher(m_bus.asyncCall(owner, int(m_timeout.count())), this);
    connect(running, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<bool> reply = *finished;
        // A name without an owner may still belong to a service the bus can start, so both a "no"
        // and an error lead to the second question. Only a "yes" settles the probe here.
        if (!reply.isError() && reply.value())
            probeAnswered(&m_fileManagerAvailable, true);
        else
            probeFileManager();
    });
}

void ShareSheetModel::probeFileManager()
{
    const QDBusMessage names = QDBusMessage::createMethodCall(
        busService, busPath, busInterface, QStringLiteral("ListActivatableNames"));
    auto *activatable = new QDBusPendingCallWatcher(m_bus.asyncCall(names, int(m_timeout.count())), this);
    connect(activatable, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QStringList> reply = *finished;
        const bool available = !reply.isError() && reply.value().contains(QLatin1String(fileManagerService));
        if (!available)
            qCInfo(lcPalette) << "No file manager on the session bus";
        probeAnswered(&m_fileManagerAvailable, available);
    });
}

// Must run exactly once for each probe, whether it succeeded or failed, or desktopAnswered() would
// never become true.
void ShareSheetModel::probeAnswered(bool *available, bool answer)
{
    *available = answer;
    // Counted down before the signal: the first answer takes it from 2 to 1, the second to 0, so a
    // handler of the second signal already sees desktopAnswered() as true.
    --m_pendingProbes;
    emit availabilityChanged();
}

void ShareSheetModel::sendByEmail()
{
    if (!m_emailAvailable || m_working || m_closed)
        return;
    // O_NOFOLLOW makes the open fail when the file itself is a symbolic link, and O_CLOEXEC keeps
    // the descriptor out of programs this process starts.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        close(qtTrId("shareEmailFailed").arg(QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    const QDBusUnixFileDescriptor attachment(fd); // keeps its own duplicate
    ::close(fd);
    const QVariantMap options { { QStringLiteral("body"), m_message },
        { QStringLiteral("attachment_fds"),
            QVariant::fromValue(QList<QDBusUnixFileDescriptor> { attachment }) } };
    QDBusMessage call = QDBusMessage::createMethodCall(
        portalService, portalPath, QString::fromLatin1(emailInterface), QStringLiteral("ComposeEmail"));
    call << QString() << options;
    callDesktop(call, qtTrId("shareEmailFailed"));
}

void ShareSheetModel::showInFileManager()
{
    if (!m_fileManagerAvailable || m_working || m_closed)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(fileManagerService),
        QString::fromLatin1(fileManagerPath), QString::fromLatin1(fileManagerService),
        QStringLiteral("ShowItems"));
    // ShowItems takes URIs rather than plain paths, hence the conversion.
    call << QStringList { QUrl::fromLocalFile(m_path).toString() } << QString();
    callDesktop(call, qtTrId("shareShowInFolderFailed"));
}

// Sends the call without blocking and closes the sheet when the reply or an error arrives. A
// desktop that stays silent ends in an error after m_timeout, so m_working is cleared in that case
// too.
void ShareSheetModel::callDesktop(const QDBusMessage &call, const QString &failure)
{
    m_working = true;
    emit workingChanged();
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, int(m_timeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, failure](QDBusPendingCallWatcher *finished) {
            finished->deleteLater();
            m_working = false;
            emit workingChanged();
            if (finished->isError()) {
                qCWarning(lcPalette).noquote()
                    << "Sharing through the desktop failed:" << finished->error().name()
                    << finished->error().message();
                // The reason replaces %1 in `failure`, which was translated when the action began.
                close(failure.arg(reasonOf(finished->error())));
            } else {
                // For e-mail this means that the portal accepted the request, not that a message
                // was sent.
                close({});
            }
        });
}

void ShareSheetModel::openInViewer()
{
    if (m_working || m_closed)
        return;
    close(QDesktopServices::openUrl(QUrl::fromLocalFile(m_path)) ? QString() : qtTrId("shareOpenFailed"));
}

// Once past the first check, each path closes the sheet: with an empty error after a successful
// copy, otherwise with the reason. A destination that is not a local file is refused before
// anything is copied.
bool ShareSheetModel::saveCopy(const QUrl &destination)
{
    if (m_working || m_closed)
        return false;
    if (!destination.isLocalFile()) {
        close(qtTrId("shareSaveCopyFailed").arg(destination.toDisplayString()));
        return false;
    }
    try {
        copyFileReplacingLinks(m_path, destination.toLocalFile());
        close({});
        return true;
    } catch (const FileCopyError &error) {
        close(qtTrId("shareSaveCopyFailed").arg(QString::fromStdString(error.what())));
        return false;
    }
}

bool ShareSheetModel::copyToClipboard()
{
    if (m_working || m_closed)
        return false;
    m_clipboard.setFile(m_path, m_message);
    close({});
    return true;
}

// Has no effect while a desktop call is pending; the reply to that call closes the sheet instead.
void ShareSheetModel::dismiss()
{
    if (!m_working)
        close({});
}

void ShareSheetModel::close(const QString &error)
{
    if (m_closed)
        return;
    // Set before the signal, so a handler that calls back into the sheet can neither close it
    // again nor start an action.
    m_closed = true;
    emit closed(error);
}

} // namespace huelark
