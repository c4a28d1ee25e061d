/*
 * Writes a file into a folder that must belong to the current user with mode 0700.
 * privateShareFolder() picks and prepares that folder; PrivateShareFile opens it, repeats the
 * check on its own descriptor and empties the file of the given name. Data passes through a buffer
 * in write(), and commit() must come last: without it the destructor removes the file. System
 * errors are reported as ShareFileError with a translated text.
 */
#include "app/palettes/sharing/private_share_file.h"

#include "core/io/io_error.h"
#include "core/io/unique_fd.h"
#include "core/io/write_all.h"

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
// The PDF comes in small pieces between the images; the disk sees larger ones.
constexpr qsizetype bufferSize = 1 << 20;

// Callers pass errno as an argument, so its value is taken before the translation and string work
// here can overwrite it.
[[noreturn]] void failWriting(const QString &path, int error)
{
    throw ShareFileError(
        qtTrId("shareFileFailed").arg(path, QString::fromLocal8Bit(std::strerror(error))).toStdString());
}

[[noreturn]] void failUnsafeFolder(const QString &path)
{
    throw ShareFileError(qtTrId("shareFolderUnsafe").arg(path).toStdString());
}

// The mask 07777 takes in the setuid, setgid and sticky bits too: 0700 passes, while 0750 and
// 01700 do not.
bool isPrivateFolder(const struct stat &status)
{
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
        && (status.st_mode & 07777) == privateFolderMode;
}

// Makes `path` a private folder unless it exists; what exists is checked.
QString ensurePrivateFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), privateFolderMode) == 0) {
        // The umask may have taken bits the owner needs.
        if (::chmod(name.constData(), privateFolderMode) != 0)
            failWriting(path, errno);
    } else if (errno != EEXIST) {
        failWriting(path, errno);
    }
    struct stat status { };
    // lstat() describes a link itself, not its target, so a link to a folder fails the check
    // below.
    if (::lstat(name.constData(), &status) != 0)
        failWriting(path, errno);
    if (!isPrivateFolder(status))
        failUnsafeFolder(path);
    return path;
}

// Follows links, unlike the check of the private folder: this only asks whether a base folder is
// there.
bool isFolder(const QString &path)
{
    struct stat status { };
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0
        && S_ISDIR(status.st_mode);
}

} // namespace

QString privateShareFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset variable, or one naming a folder that does not exist, falls through to the
    // application data folder.
    if (isFolder(runtime))
        return ensurePrivateFolder(QDir(runtime).filePath(QStringLiteral("huelark")));
    const QString support = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (support.isEmpty() || !QDir().mkpath(support))
        failWriting(support, errno);
    return ensurePrivateFolder(QDir(support).filePath(QStringLiteral("share")));
}

PrivateShareFile::PrivateShareFile(const QString &folder, const QString &name)
    : m_path(QDir(folder).filePath(name))
    , m_name(QFile::encodeName(name))
{
    // The folder is opened once and checked through its descriptor, so it
    // cannot be swapped for a link between the check and the write.
    m_folder.emplace(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!m_folder->valid()) {
        // A link or a plain file in the folder's place shows up as one of these two errors.
        if (errno == ELOOP || errno == ENOTDIR)
            failUnsafeFolder(folder);
        failWriting(folder, errno);
    }
    struct stat folderStatus { };
    if (::fstat(m_folder->get(), &folderStatus) != 0)
        failWriting(folder, errno);
    if (!isPrivateFolder(folderStatus))
        failUnsafeFolder(folder);

    // O_NONBLOCK: a FIFO planted there fails instead of blocking the open.
    m_file.emplace(::openat(m_folder->get(), m_name.constData(),
        O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, privateFileMode));
    if (!m_file->valid()) {
        if (errno == ELOOP)
            throw ShareFileError(qtTrId("shareFileIsLink").arg(m_path).toStdString());
        failWriting(m_path, errno);
    }
    struct stat fileStatus { };
    if (::fstat(m_file->get(), &fileStatus) != 0)
        failWriting(m_path, errno);
    // A FIFO that already has a reader, or a device, can still open; it is turned away here.
    if (!S_ISREG(fileStatus.st_mode) || fileStatus.st_uid != ::geteuid())
        throw ShareFileError(qtTrId("shareFileNotPlain").arg(m_path).toStdString());
    // Emptied only after the checks, which is why the open has no O_TRUNC: a file that fails them
    // keeps its contents.
    if (::ftruncate(m_file->get(), 0) != 0)
        failWriting(m_path, errno);
    m_buffer.reserve(bufferSize);
}

// Unlinks through the folder descriptor, so the removal happens in the folder that was checked
// even if its path has since been renamed.
PrivateShareFile::~PrivateShareFile()
{
    // Only a file this object opened and checked gets here: a constructor
    // that threw runs no destructor.
    if (!m_committed)
        ::unlinkat(m_folder->get(), m_name.constData(), 0);
}

// Flushes first when the new piece would overflow the buffer, which keeps the bytes in order. With
// 1,000,000 bytes held, a piece of 100,000 passes the limit of 1,048,576, so the held bytes go out
// and the piece is buffered. A piece of at least the limit skips the buffer.
void PrivateShareFile::write(const char *data, std::size_t size)
{
    if (m_buffer.size() + qsizetype(size) > bufferSize) {
        writeOut(m_buffer.constData(), std::size_t(m_buffer.size()));
        m_buffer.resize(0);
    }
    if (qsizetype(size) >= bufferSize)
        writeOut(data, size);
    else
        m_buffer.append(data, qsizetype(size));
}

void PrivateShareFile::commit()
{
    writeOut(m_buffer.constData(), std::size_t(m_buffer.size()));
    m_buffer.resize(0);
    // Some file systems report a failed write only at close. The file counts as committed only
    // after that, so a failure here still leaves it to the destructor to remove.
    if (m_file->close() != 0)
        failWriting(m_path, errno);
    m_committed = true;
}

void PrivateShareFile::writeOut(const char *data, std::size_t size)
{
    try {
        writeAll(m_file->get(), { reinterpret_cast<const std::uint8_t *>(data), size }, m_written,
            QFile::encodeName(m_path).toStdString());
    } catch (const IoError &error) {
        failWriting(m_path, error.code());
    }
    // Advanced only when the whole piece is out, so writeAll() is given the count of bytes from
    // earlier calls.
    m_written += size;
}

} // namespace huelark
