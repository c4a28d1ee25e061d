#pragma once

#include <QString>

#include <exception>
#include <memory>

namespace huelark {

class NoticeQueue;
class WorkerExecutor;
class Store;

// A failure of the store's file work in words for a notice: the error's
// message, led by the store file's path when the message does not name it,
// so the user learns which file and which system error.
QString storeFailureReason(const Store &store, const std::exception_ptr &error);

// A write the user asked for failed: logged, and shown as the notice
// `textId` (a text whose %1 takes the reason) long enough to read the path.
// Callers name the id with QT_TRID_NOOP, so the catalogue tools see it.
void noticeWriteFailed(NoticeQueue &notices, const char *textId, const QString &reason);

// Tells the user, once notices show, that opening the palette store cut off
// damaged data, how many palettes it held and where its copy is. Nothing when
// the store was sound or only a torn last write was cut (a crash leaves one).
// Its action "Recover" puts back the copy's palettes whose keys the store
// does not hold (see recoverRecords) and then tells how many came back; a
// copy that cannot be read or a failed write is told as a failure. The copy
// is read on `worker`.
void noticeStoreDamage(const std::shared_ptr<Store> &store, NoticeQueue &notices, WorkerExecutor &worker);

// From now on, a failed compaction after a save becomes a notice: the save
// stands, but a full disk or a permission problem should not go unseen.
void noticeCompactionFailures(Store &store, NoticeQueue &notices);

} // namespace huelark
