/*
 * Turns store failures and damage into notices that stay up for pathDuration. The first two
 * functions serve callers that already hold an error; the other two read the store's damage record
 * once and install a handler for later compaction errors. Texts come from qtTrId() ids, with the
 * reason or path put in for %1.
 */
#include "notices/store_notices.h"

#include "log/log_categories.h"
#include "notices/notice_queue.h"
#include "store/store.h"

#include <QString>

namespace huelark {

QString storeFailureReason(const Store &store, const std::exception_ptr &error)
{
    QString message;
    try {
        // Rethrowing is the way to look inside an exception_ptr; it must hold an exception. Types
        // outside std::exception carry no readable text.
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("unknown error");
    }
    const QString file = QString::fromStdString(store.files().storeFile.string());
    // With store file /a/p and message "disk full" the result is "/a/p: disk full"; a message
    // already containing /a/p stays unchanged.
    return message.contains(file) ? message : file + QStringLiteral(": ") + message;
}

void noticeWriteFailed(NoticeQueue &notices, const char *textId, const QString &reason)
{
    qCWarning(lcStore).noquote().nospace() << "A write failed (" << textId << "): " << reason;
    NoticeQueue::Notice notice;
    notice.text = qtTrId(textId).arg(reason);
    notice.durationMs = NoticeQueue::pathDuration;
    notices.show(std::move(notice));
}

void noticeStoreDamage(const Store &store, NoticeQueue &notices)
{
    const auto &damage = store.damage();
    if (!damage || damage->copy.empty())
        return;
    const QString copy = QString::fromStdString(damage->copy.string());
    NoticeQueue::Notice notice;
    // The count also selects the plural form. Zero frames lost takes the text without a number.
    notice.text = damage->framesLost > 0 ? qtTrId("storeDamaged", int(damage->framesLost)).arg(copy)
                                         : qtTrId("storeDamagedUncounted").arg(copy);
    notice.durationMs = NoticeQueue::pathDuration;
    notices.show(std::move(notice));
}

void noticeCompactionFailures(Store &store, NoticeQueue &notices)
{
    // Both references are kept in the handler, so the queue and the store must outlive every call
    // to it.
    store.setCompactionFailureHandler([&notices, &store](std::exception_ptr error) {
        // The store has logged it already; this is for the user.
        NoticeQueue::Notice notice;
        notice.text = qtTrId("storeCompactionFailed").arg(storeFailureReason(store, error));
        notice.durationMs = NoticeQueue::pathDuration;
        notices.show(std::move(notice));
    });
}

} // namespace huelark
