#pragma once

#include "app/platform/clipboard.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class QDBusMessage;

namespace huelark {

// What our own share sheet (ShareSheet.qml) offers for one file: send it by
// e-mail (the desktop portal's Email), open it in the default viewer, show it
// in the file manager (org.freedesktop.FileManager1), save a copy, or copy it
// and the message to the clipboard. Which of the desktop's services are there
// is asked on the bus without waiting; their actions stay disabled until they
// answer, and for good when they are absent. Every call on the bus has a
// timeout, so no action hangs. The first action that completes, or dismiss(),
// closes the sheet: closed() reports it once.
class ShareSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The share service opens the share sheet")
    Q_PROPERTY(QString message READ message CONSTANT FINAL)
    Q_PROPERTY(QString fileName READ fileName CONSTANT FINAL)
    // The name a saved copy is offered under.
    Q_PROPERTY(QString copyName READ copyName CONSTANT FINAL)
    Q_PROPERTY(bool emailAvailable READ emailAvailable NOTIFY availabilityChanged FINAL)
    Q_PROPERTY(bool fileManagerAvailable READ fileManagerAvailable NOTIFY availabilityChanged FINAL)
    // False until every question to the desktop has its answer; the actions
    // that are unavailable then are so for good.
    Q_PROPERTY(bool desktopAnswered READ desktopAnswered NOTIFY availabilityChanged FINAL)
    // True while an action waits for the desktop; no other action starts then.
    Q_PROPERTY(bool working READ working NOTIFY workingChanged FINAL)

public:
    static constexpr const char *portalService = "org.freedesktop.portal.Desktop";
    static constexpr const char *portalPath = "/org/freedesktop/portal/desktop";
    static constexpr const char *emailInterface = "org.freedesktop.portal.Email";
    static constexpr const char *fileManagerService = "org.freedesktop.FileManager1";
    static constexpr const char *fileManagerPath = "/org/freedesktop/FileManager1";
    static constexpr std::chrono::milliseconds defaultTimeout { 5000 };

    // `path` is an existing file; `copyName` a file name for a saved copy. A
    // bus that is not connected offers neither e-mail nor the file manager.
    ShareSheetModel(const QString &path, const QString &message, const QString &copyName,
        Clipboard &clipboard, QDBusConnection bus, std::chrono::milliseconds timeout = defaultTimeout,
        QObject *parent = nullptr);

    QString path() const { return m_path; }
    QString message() const { return m_message; }
    QString fileName() const;
    QString copyName() const { return m_copyName; }
    bool emailAvailable() const { return m_emailAvailable; }
    bool fileManagerAvailable() const { return m_fileManagerAvailable; }
    bool working() const { return m_working; }
    // True once every question to the desktop has its answer (at once
    // without a bus); availabilityChanged() announces the last one.
    bool desktopAnswered() const { return m_pendingProbes == 0; }
    bool isClosed() const { return m_closed; }

    // A new e-mail with the message as its body and the file attached (passed
    // to the portal as an open descriptor, so no path leaves the sandbox).
    Q_INVOKABLE void sendByEmail();
    Q_INVOKABLE void openInViewer();
    Q_INVOKABLE void showInFileManager();
    // Writes a copy at `destination` (a local file URL). A link found there is
    // replaced by the copy, never written through. True when the copy is
    // written (the sheet closes either way).
    Q_INVOKABLE bool saveCopy(const QUrl &destination);
    // The file as a file list (text/uri-list, and GNOME's own list for its
    // file manager) and the message as text. True when done (not while
    // another action is under way or once the sheet is closed).
    Q_INVOKABLE bool copyToClipboard();
    Q_INVOKABLE void dismiss();

signals:
    void availabilityChanged();
    void workingChanged();
    // Once. `error` is empty when the sheet closed without a failure, else a
    // sentence for the user.
    void closed(const QString &error);

private:
    void probeDesktop();
    void probeFileManager();
    void probeAnswered(bool *available, bool answer);
    // `failure` holds %1 for the reason.
    void callDesktop(const QDBusMessage &call, const QString &failure);
    void close(const QString &error);

    QString m_path;
    QString m_message;
    QString m_copyName;
    Clipboard &m_clipboard;
    QDBusConnection m_bus;
    std::chrono::milliseconds m_timeout;
    bool m_emailAvailable = false;
    bool m_fileManagerAvailable = false;
    bool m_working = false;
    int m_pendingProbes = 0;
    bool m_closed = false;
};

} // namespace huelark
