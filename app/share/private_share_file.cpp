/*
 * Keeps files meant for other programs in a folder that belongs to the effective user and has mode
 * 0700 exactly, and writes them through POSIX descriptors. One function picks that folder and
 * makes it when missing; the other takes a folder, checks it again by the same rule and replaces
 * one file inside it. Nothing is remembered between the two, so each call judges the file system
 * as it stands.
 */
#include "share/private_share_file.h"

#include "io/io_error.h"
#include "io/unique_fd.h"
#include "io/write_all.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huelark {
namespace {

constexpr mode_t privateFolderMode = 0700;
constexpr mode_t privateFileMode = 0600;

// Callers pass errno as an argument, so its value is taken before the string and translation work
// here can change it.
[[noreturn]] void failWriting(const QString &path, int error)
{
    throw ShareFileError(
        qtTrId("shareFileFailed").arg(path, QString::fromLocal8Bit(std::strerror(error))).toStdString());
}

[[noreturn]] void failUnsafeFolder(const QString &path)
{
    throw ShareFileError(qtTrId("shareFolderUnsafe").arg(path).toStdString());
}

// The mask 07777 takes in the set-id and sticky bits too, and the match is exact: 0700 passes,
// while 0750, 01700 and 0500 are all refused.
bool isPrivateFolder(const struct stat &status)
{
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
        && (status.st_mode & 07777) == privateFolderMode;
}

// Makes `path` a private folder unless it exists; what exists is checked.
QString ensurePrivateFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Trying mkdir first and accepting EEXIST leaves no gap between a test and the creation. A
    // folder that was already there keeps its mode and is only checked below.
    if (::mkdir(name.constData(), privateFolderMode) == 0) {
        // The umask may have taken bits the owner needs.
        if (::chmod(name.constData(), privateFolderMode) != 0)
            failWriting(path, errno);
    } else if (errno != EEXIST) {
        failWriting(path, errno);
    }
    // lstat looks at the name itself, so a link fails the folder test even when it points to a
    // private folder.
    struct stat status { };
    if (::lstat(name.constData(), &status) != 0)
        failWriting(path, errno);
    if (!isPrivateFolder(status))
        failUnsafeFolder(path);
    return path;
}

bool isFolder(const QString &path)
{
    struct stat status { };
    // Unlike the check above, stat follows links: the base folder may be reached through one, and
    // only the folder made inside it must pass the strict test.
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0
        && S_ISDIR(status.st_mode);
}

} // namespace

QString privateShareFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isFolder(runtime))
        return ensurePrivateFolder(QDir(runtime).filePath(QStringLiteral("huelark")));
    const QString support = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Makes the missing parents as well, since ensurePrivateFolder() creates just the last level.
    if (support.isEmpty() || !QDir().mkpath(support))
        failWriting(support, errno);
    return ensurePrivateFolder(QDir(support).filePath(QStringLiteral("share")));
}

QString writePrivateShareFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(folder).filePath(name);
    // The folder is opened once and checked through its descriptor, so it
    // cannot be swapped for a link between the check and the write.
    const UniqueFd directory(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (directory.get() < 0) {
        if (errno == ELOOP || errno == ENOTDIR)
            failUnsafeFolder(folder);
        failWriting(folder, errno);
    }
    struct stat folderStatus { };
    if (::fstat(directory.get(), &folderStatus) != 0)
        failWriting(folder, errno);
    if (!isPrivateFolder(folderStatus))
        failUnsafeFolder(folder);

    // O_NONBLOCK: a FIFO planted there fails instead of blocking the open.
    UniqueFd file(::openat(directory.get(), QFile::encodeName(name).constData(),
        O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, privateFileMode));
    if (file.get() < 0) {
        if (errno == ELOOP)
            throw ShareFileError(qtTrId("shareFileIsLink").arg(path).toStdString());
        failWriting(path, errno);
    }
    struct stat fileStatus { };
    if (::fstat(file.get(), &fileStatus) != 0)
        failWriting(path, errno);
    if (!S_ISREG(fileStatus.st_mode) || fileStatus.st_uid != ::geteuid())
        throw ShareFileError(qtTrId("shareFileNotPlain").arg(path).toStdString());
    // Emptied only after the checks, not with O_TRUNC at the open, so a file refused above keeps
    // its content. Without this, writing 4 bytes over 10 would leave the last 6 old ones behind.
    if (::ftruncate(file.get(), 0) != 0)
        failWriting(path, errno);
    try {
        writeAll(file.get(),
            { reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()) }, 0,
            QFile::encodeName(path).toStdString());
    } catch (const IoError &error) {
        failWriting(path, error.code());
    }
    // Closed by hand because close() can still report a failed write, which a destructor could not
    // pass on.
    if (file.close() != 0)
        failWriting(path, errno);
    return path;
}

} // namespace huelark
