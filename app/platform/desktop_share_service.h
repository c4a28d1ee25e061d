#pragma once

#include "app/platform/share_service.h"

#include <QDBusConnection>

#include <chrono>

namespace huelark {

// Linux: our own share sheet over the session bus's desktop services. Each
// share opens a new ShareSheetModel; when it closes, the share ends.
class DesktopShareService final : public ShareService {
    Q_OBJECT

public:
    // `clipboard` must outlive the service.
    explicit DesktopShareService(Clipboard &clipboard, QDBusConnection bus = QDBusConnection::sessionBus(),
        std::chrono::milliseconds timeout = ShareSheetModel::defaultTimeout, QObject *parent = nullptr);

    void share(const QString &path, const QString &message, const QString &copyName) override;
    ShareSheetModel *sheet() const override { return m_sheet; }

private:
    Clipboard &m_clipboard;
    QDBusConnection m_bus;
    std::chrono::milliseconds m_timeout;
    ShareSheetModel *m_sheet = nullptr;
};

} // namespace huelark
