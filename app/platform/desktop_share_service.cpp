/*
 * Shows one share sheet at a time and turns its closing into finished() or failed().
 */
#include "app/platform/desktop_share_service.h"

namespace huelark {

DesktopShareService::DesktopShareService(
    Clipboard &clipboard, QDBusConnection bus, std::chrono::milliseconds timeout, QObject *parent)
    : ShareService(parent)
    , m_clipboard(clipboard)
    , m_bus(std::move(bus))
    , m_timeout(timeout)
{ }

void DesktopShareService::share(const QString &path, const QString &message, const QString &copyName)
{
    if (m_sheet)
        m_sheet->dismiss();
    auto *sheet = new ShareSheetModel(path, message, copyName, m_clipboard, m_bus, m_timeout, this);
    connect(sheet, &ShareSheetModel::closed, this, [this, sheet](const QString &error) {
        // A sheet that was replaced may close after its successor is set; it must not clear the
        // newer pointer.
        if (m_sheet == sheet) {
            m_sheet = nullptr;
            emit sheetChanged();
        }
        // Deferred, because the sheet is still emitting closed() while this runs.
        sheet->deleteLater();
        if (error.isEmpty())
            emit finished();
        else
            emit failed(error);
    });
    m_sheet = sheet;
    emit sheetChanged();
}

} // namespace huelark
