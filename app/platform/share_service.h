#pragma once

#include "app/platform/share_sheet_model.h"

#include <QObject>
#include <QString>

namespace huelark {

// Hands a file and a message to the desktop's way of sharing. On Linux there
// is no common share UI, so DesktopShareService opens our own share sheet: it
// sets `sheet`, which the window shows (ShareSheet.qml). A platform with its
// own share UI (Windows' DataTransferManager) opens that instead and leaves
// `sheet` null. Tests use FakeShareService.
class ShareService : public QObject {
    Q_OBJECT
    // The sheet to show while one is open; null otherwise.
    Q_PROPERTY(huelark::ShareSheetModel *sheet READ sheet NOTIFY sheetChanged)

public:
    using QObject::QObject;

    // Offers the file at `path` with `message`; a copy the user saves is
    // suggested the name `copyName`. Exactly one of finished() or failed()
    // follows, once the user is done with the share UI. A share still open is
    // closed first (as finished).
    virtual void share(const QString &path, const QString &message, const QString &copyName) = 0;

    virtual ShareSheetModel *sheet() const { return nullptr; }

signals:
    void finished();
    // `reason` is a sentence for the user, in the current language.
    void failed(const QString &reason);
    void sheetChanged();
};

} // namespace huelark
