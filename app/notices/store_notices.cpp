#include "app/notices/store_notices.h"

#include "app/log/log_categories.h"
#include "app/notices/notice_queue.h"
#include "core/store/file_system.h"
#include "core/store/salvage.h"
#include "core/store/store.h"
#include "core/store/store_error.h"

#include <QPointer>
#include <QString>

#include <algorithm>
#include <climits>
#include <vector>

namespace huelark {

QString storeFailureReason(const Store &store, const std::exception_ptr &error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("unknown error");
    }
    const QString file = QString::fromStdString(store.files().storeFile.string());
    return message.contains(file) ? message : file + QStringLiteral(": ") + message;
}

void noticeWriteFailed(NoticeQueue &notices, const char *textId, const QString &reason)
{
    qCWarning(lcStore).noquote().nospace() << "A write failed (" << textId << "): " << reason;
    notices.showLong(qtTrId(textId).arg(reason));
}

namespace {

// qtTrId's count is an int; no store holds 2^31 palettes, but it must not wrap.
int numerusCount(std::size_t count)
{
    return int(std::min<std::size_t>(count, INT_MAX));
}

void recoverFromCopy(const std::weak_ptr<Store> &weakStore, const QPointer<NoticeQueue> &notices,
    const std::filesystem::path &copy)
{
    const auto store = weakStore.lock();
    if (!store || !notices)
        return;
    std::vector<SalvagedRecord> records;
    try {
        records = salvageRecords(*posixFileSystem(), copy, store->codecs());
    } catch (const StoreError &e) {
        // The message names the copy.
        noticeWriteFailed(*notices, QT_TRID_NOOP("storeRecoverFailed"), QString::fromUtf8(e.what()));
        return;
    }
    recoverRecords(
        *store, std::move(records), [weakStore, notices](std::size_t recovered, std::exception_ptr error) {
            const auto store = weakStore.lock();
            if (!store || !notices)
                return;
            if (error)
                noticeWriteFailed(
                    *notices, QT_TRID_NOOP("storeRecoverFailed"), storeFailureReason(*store, error));
            if (!error || recovered > 0) {
                NoticeQueue::Notice notice;
                notice.text = qtTrId("storeRecovered", numerusCount(recovered));
                notices->show(std::move(notice));
            }
        });
}

} // namespace

void noticeStoreDamage(const std::shared_ptr<Store> &store, NoticeQueue &notices)
{
    const auto &damage = store->damage();
    if (!damage || damage->copy.empty())
        return;
    const QString copy = QString::fromStdString(damage->copy.string());
    NoticeQueue::Notice notice;
    const int count = numerusCount(damage->recordsCut);
    notice.text
        = count > 0 ? qtTrId("storeDamaged", count).arg(copy) : qtTrId("storeDamagedUncounted").arg(copy);
    notice.durationMs = NoticeQueue::pathDuration;
    notice.actionLabel = qtTrId("storeRecover");
    notice.action = [weakStore = std::weak_ptr<Store>(store), notices = QPointer<NoticeQueue>(&notices),
                        path = damage->copy] { recoverFromCopy(weakStore, notices, path); };
    notices.show(std::move(notice));
}

void noticeCompactionFailures(Store &store, NoticeQueue &notices)
{
    store.setCompactionFailureHandler([&notices, &store](std::exception_ptr error) {
        // The store has logged it already; this is for the user.
        notices.showLong(qtTrId("storeCompactionFailed").arg(storeFailureReason(store, error)));
    });
}

} // namespace huelark
