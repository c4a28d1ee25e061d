/*
 * Creates a palette record and appends it to the store, reporting through exactly one of two
 * callbacks per outcome. Problems found at once, such as a closed store or an exception, call
 * `failed` before the function returns; the result of the write comes through the callback given
 * to appendRecord().
 */
#include "models/new_palette.h"

#include "models/palette_item.h"
#include "models/uuid_v4.h"
#include "notices/notice_queue.h"
#include "notices/store_notices.h"
#include "palette/stored_entries.h"
#include "startup/app_services.h"
#include "store/store.h"

#include <QDateTime>
#include <QPointer>

#include <memory>

namespace huelark {

void saveNewPalette(const QString &name, const EntryList &entries, std::function<void(int key)> saved,
    std::function<void(const QString &reason)> failed)
{
    AppServices &services = AppServices::current();
    // Holds `failed` by reference, so it may be used only until this function returns. The write
    // callback keeps its own copy, and leaves the original intact for the catch below.
    const auto fail = [&services, &failed](const QString &reason) {
        noticeWriteFailed(services.notices(), "paletteSaveFailed", reason);
        failed(reason);
    };
    Store *store = services.paletteItems();
    if (!store) {
        fail(QStringLiteral("the palette store is not open"));
        return;
    }
    try {
        // The clock's milliseconds times 1000 give microseconds: 1700000000000 becomes
        // 1700000000000000.
        const auto item = std::make_shared<PaletteItem>(generateUuidV4(),
            DateTime { QDateTime::currentMSecsSinceEpoch() * 1000, false }, false, name.toStdString(),
            storedTextFromEntries(entries));
        // The key is kept apart: the record may be deleted before the write ends.
        const auto key = std::make_shared<std::uint32_t>();
        *key = store->appendRecord(item,
            [notices = QPointer(&services.notices()), key, store, saved = std::move(saved), failed](
                std::exception_ptr error) {
                // A null exception pointer means the record was written. The key is filled in when
                // appendRecord() returns, so this callback must run after that.
                if (!error) {
                    saved(int(*key));
                    return;
                }
                const QString reason = storeFailureReason(*store, error);
                if (notices)
                    noticeWriteFailed(*notices, "paletteSaveFailed", reason);
                failed(reason);
            });
    } catch (...) {
        fail(storeFailureReason(*store, std::current_exception()));
    }
}

} // namespace huelark
