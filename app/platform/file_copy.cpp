/*
 * Copies a regular file by streaming it in blocks into the descriptor that replaceFile() supplies.
 * The source is opened and checked first, and a copy onto itself returns before anything is
 * written. System errors leave as a FileCopyError naming the source or the target, whichever side
 * failed.
 */
#include "app/platform/file_copy.h"

#include "core/io/io_error.h"
#include "core/io/replace_file.h"
#include "core/io/unique_fd.h"
#include "core/io/write_all.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace huelark {
namespace {

[[noreturn]] void fail(const QString &file, const QString &reason)
{
    throw FileCopyError((file + QStringLiteral(": ") + reason).toStdString());
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

void copyFileReplacingLinks(const QString &from, const QString &to)
{
    // O_NOFOLLOW makes the open fail when the last path component is a link. O_NONBLOCK keeps a
    // FIFO without a writer from blocking here, before the type check below can reject it.
    const UniqueFd source(
        ::open(QFile::encodeName(from).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (source.get() < 0)
        fail(from, systemReason(errno));
    // Asked of the open descriptor, so the type checked is that of the very file being read.
    struct stat sourceStat { };
    if (::fstat(source.get(), &sourceStat) != 0)
        fail(from, systemReason(errno));
    if (!S_ISREG(sourceStat.st_mode))
        fail(from, QStringLiteral("not a regular file"));
    // The same file (not a link to it) is already the copy.
    struct stat targetStat { };
    if (::lstat(QFile::encodeName(to).constData(), &targetStat) == 0 && targetStat.st_dev == sourceStat.st_dev
        && targetStat.st_ino == sourceStat.st_ino)
        return;

    try {
        // Kept as our other replacements are: beside the target, synced, then renamed over it.
        replaceFile(QFile::encodeName(to).toStdString(), ReplacementMode::KeepExisting, [&](int copy) {
            // A copy to hand on: readable by everyone whatever was there before.
            if (::fchmod(copy, 0644) != 0)
                fail(to, systemReason(errno));
            std::vector<std::uint8_t> buffer(std::size_t(1) << 16);
            for (std::uint64_t written = 0;;) {
                const ssize_t got = ::read(source.get(), buffer.data(), buffer.size());
                // A signal interrupted the read before any data came; nothing is lost by trying
                // again.
                if (got < 0 && errno == EINTR)
                    continue;
                if (got < 0)
                    fail(from, systemReason(errno));
                if (got == 0)
                    return;
                writeAll(copy, std::span(buffer).first(std::size_t(got)), written, {});
                written += std::uint64_t(got);
            }
        });
    } catch (const IoError &error) {
        // A FileCopyError thrown in the callback does not match this handler and keeps its own
        // text.
        fail(to, systemReason(error.code()));
    }
}

} // namespace huelark
