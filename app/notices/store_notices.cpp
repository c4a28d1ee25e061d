/*
 * Turns failures of the palette store into notices and runs the recovery of damaged data.
 * noticeStoreDamage() raises a persistent notice whose action starts recoverFromCopy(); that has
 * readCopy() read the copy on the worker, and putBack() then returns the records to the store and
 * reports the outcome. The store, queue and worker may go away between these steps, so they are
 * held weakly and checked again at each one. Failed writes and compactions take a shorter path,
 * straight from the error to a long notice.
 */
#include "app/notices/store_notices.h"

#include "app/log/log_categories.h"
#include "app/notices/notice_queue.h"
#include "app/runtime/worker_executor.h"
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

// The error must not be null, as rethrowing an empty exception_ptr is undefined; the write
// callbacks here test it first.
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
    // A message "disk full" becomes the store file's path, a colon and "disk full"; one that
    // already contains the path is left alone, so the path does not appear twice.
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
    // The minimum is taken in std::size_t, before the cast: 3000000000 gives INT_MAX, where a
    // plain cast would turn negative.
    return int(std::min<std::size_t>(count, INT_MAX));
}

// What reading the copy gave: its records, or why there are none.
struct ReadCopy {
    std::vector<SalvagedRecord> records;
    QString error;
};

// Runs on the worker, so it touches neither the store nor the notices. A StoreError travels back
// as text because a continuation that takes the value is skipped when the future holds an
// exception.
ReadCopy readCopy(const std::filesystem::path &copy, const std::shared_ptr<const RecordCodecRegistry> &codecs)
{
    ReadCopy read;
    try {
        read.records = salvageRecords(*posixFileSystem(), copy, *codecs);
    } catch (const StoreError &e) {
        // The message names the copy.
        read.error = QString::fromUtf8(e.what());
    }
    return read;
}

void putBack(const std::weak_ptr<Store> &weakStore, const QPointer<NoticeQueue> &notices, ReadCopy read)
{
    const auto store = weakStore.lock();
    if (!store || !notices)
        return;
    if (!read.error.isEmpty()) {
        noticeWriteFailed(*notices, QT_TRID_NOOP("storeRecoverFailed"), read.error);
        return;
    }
    std::vector<SalvagedRecord> records = std::move(read.records);
    // The outcome may come after this function has returned, so the callback locks the store
    // afresh instead of keeping it open.
    recoverRecords(
        *store, std::move(records), [weakStore, notices](std::size_t recovered, std::exception_ptr error) {
            const auto store = weakStore.lock();
            if (!store || !notices)
                return;
            if (error)
                noticeWriteFailed(
                    *notices, QT_TRID_NOOP("storeRecoverFailed"), storeFailureReason(*store, error));
            // Recovery can fail partway: with an error and 3 palettes recovered, the failure
            // notice comes first and the count of 3 after it. An error with none recovered gives
            // just the failure.
            if (!error || recovered > 0) {
                NoticeQueue::Notice notice;
                notice.text = qtTrId("storeRecovered", numerusCount(recovered));
                notices->show(std::move(notice));
            }
        });
}

// A copy may hold hundreds of megabytes: it is read on the worker, and its
// records go into the store back on this thread.
void recoverFromCopy(const std::weak_ptr<Store> &weakStore, const QPointer<NoticeQueue> &notices,
    const QPointer<WorkerExecutor> &worker, const std::filesystem::path &copy)
{
    const auto store = weakStore.lock();
    if (!store || !notices || !worker)
        return;
    // The queue is the continuation's context: putBack() runs on the queue's thread, and not at
    // all if the queue is destroyed first. The codecs are shared, so the reading does not depend
    // on the store staying open.
    worker->run(readCopy, copy, store->sharedCodecs())
        .then(notices.get(),
            [weakStore, notices](ReadCopy read) { putBack(weakStore, notices, std::move(read)); });
}

} // namespace

void noticeStoreDamage(const std::shared_ptr<Store> &store, NoticeQueue &notices, WorkerExecutor &worker)
{
    const auto &damage = store->damage();
    // Without a copy there is nothing to recover, so the user is not told.
    if (!damage || damage->copy.empty())
        return;
    const QString copy = QString::fromStdString(damage->copy.string());
    NoticeQueue::Notice notice;
    const int count = numerusCount(damage->recordsCut);
    // A count of 0 picks the text without a number, so the notice does not claim that no palettes
    // were lost.
    notice.text
        = count > 0 ? qtTrId("storeDamaged", count).arg(copy) : qtTrId("storeDamagedUncounted").arg(copy);
    // Recover is the one way back to what was cut: it must not time out.
    notice.persistent = true;
    notice.actionLabel = qtTrId("storeRecover");
    // This notice can stay up for a long time, so its action must not keep the store alive by
    // itself.
    notice.action = [weakStore = std::weak_ptr<Store>(store), notices = QPointer<NoticeQueue>(&notices),
                        worker = QPointer<WorkerExecutor>(&worker),
                        path = damage->copy] { recoverFromCopy(weakStore, notices, worker, path); };
    notices.show(std::move(notice));
}

void noticeCompactionFailures(Store &store, NoticeQueue &notices)
{
    // Both are captured by reference, so the queue must live for as long as the store can report a
    // compaction failure.
    store.setCompactionFailureHandler([&notices, &store](std::exception_ptr error) {
        // The store has logged it already; this is for the user.
        notices.showLong(qtTrId("storeCompactionFailed").arg(storeFailureReason(store, error)));
    });
}

} // namespace huelark
