#include "app/platform/file_copy.h"

#include "core/io/unique_fd.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const UniqueFd source(::open(QFile::encodeName(from).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (source.get() < 0)
        fail(from, systemReason(errno));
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

    QTemporaryFile copy(QFileInfo(to).absolutePath() + QStringLiteral("/.") + QFileInfo(to).fileName()
        + QStringLiteral(".XXXXXX"));
    if (!copy.open())
        fail(to, copy.errorString());
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(source.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail(from, systemReason(errno));
        if (got == 0)
            break;
        if (copy.write(buffer, got) != got)
            fail(to, copy.errorString());
    }
    if (!copy.flush() || ::fsync(copy.handle()) != 0)
        fail(to, copy.errorString());
    if (!copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther))
        fail(to, copy.errorString());
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(to).constData()) != 0)
        fail(to, systemReason(errno));
    copy.setAutoRemove(false);
}

} // namespace huelark
