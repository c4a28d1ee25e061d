/*
 * Implements the store's file access on POSIX calls: files read and written at explicit offsets,
 * path and folder operations, and an exclusive lock held through an open lock file. Failures
 * surface as StoreIoError carrying the errno value, mostly by way of fail(). Opening does not
 * follow a link in the last path component, so a caller that accepts links resolves them with
 * resolveLinks() first. A new or renamed file is durable only after both its own sync() and a
 * syncDirectory() on its folder.
 */
#include "core/store/file_system.h"

#include "core/io/unique_fd.h"
#include "core/io/write_all.h"
#include "core/store/store_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huelark {
namespace {

// Reads errno itself, so call it straight after the failed system call, with nothing in between
// that could change errno.
[[noreturn]] void fail(const std::string &what, const std::filesystem::path &path)
{
    throw StoreIoError(what + " " + path.string(), errno);
}

class PosixFile : public File {
public:
    PosixFile(int fd, std::filesystem::path path)
        : m_fd(fd)
        , m_path(std::move(path))
    { }

    std::uint64_t size() override
    {
        struct stat st { };
        if (::fstat(m_fd.get(), &st) != 0)
            fail("cannot read the size of", m_path);
        return std::uint64_t(st.st_size);
    }

    // Loops because pread may return less than asked for. Returns fewer bytes than out.size() only
    // at the end of the file: asking for 100 bytes at offset 950 of a 1000-byte file gives 50.
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override
    {
        std::size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::pread(m_fd.get(), out.data() + done, out.size() - done, off_t(offset + done));
            if (n < 0) {
                // A signal interrupted the read before any byte arrived; the same read is simply
                // repeated.
                if (errno == EINTR)
                    continue;
                fail("cannot read", m_path);
            }
            if (n == 0)
                break;
            done += std::size_t(n);
        }
        return done;
    }

    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override
    {
        try {
            // Rethrown as a StoreIoError so that callers of the store have a single error type to
            // catch for file failures.
            writeAll(m_fd.get(), data, offset, m_path);
        } catch (const IoError &e) {
            throw StoreIoError(e);
        }
    }

    void sync() override
    {
        // fdatasync also flushes the metadata needed to read the data back, such as a grown size,
        // but may skip the timestamps.
        if (::fdatasync(m_fd.get()) != 0)
            fail("cannot sync", m_path);
    }

    void truncate(std::uint64_t size) override
    {
        if (::ftruncate(m_fd.get(), off_t(size)) != 0)
            fail("cannot truncate", m_path);
    }

    Mode mode() override
    {
        struct stat st { };
        if (::fstat(m_fd.get(), &st) != 0)
            fail("cannot look at", m_path);
        // The mask keeps the permission bits with set-user-id, set-group-id and sticky, and drops
        // the file type.
        return { std::uint32_t(st.st_mode & 07777), std::uint32_t(st.st_uid), std::uint32_t(st.st_gid) };
    }

    void setMode(const Mode &mode) override
    {
        // Only a privileged process may give a file away; anyone else keeps
        // the file as their own, which is what they could open before.
        if (::fchown(m_fd.get(), uid_t(mode.user), gid_t(mode.group)) != 0 && errno != EPERM)
            fail("cannot set the owner of", m_path);
        // Comes after fchown, because a change of owner can clear the set-user-id and set-group-id
        // bits.
        if (::fchmod(m_fd.get(), mode_t(mode.permissions)) != 0)
            fail("cannot set the permissions of", m_path);
    }

private:
    UniqueFd m_fd;
    std::filesystem::path m_path;
};

// A flock belongs to the open file description, so the lock lasts as long as the descriptor stays
// open. The object needs no other state.
class PosixLock : public FileLock {
public:
    explicit PosixLock(int fd)
        : m_fd(fd)
    { }

private:
    UniqueFd m_fd;
};

class PosixFileSystem : public FileSystem {
public:
    // ReadOnly opens for reading, all other modes for reading and writing. Create takes an
    // existing file or makes one; CreateNew fails when the name exists, and its file is accessible
    // to the owner only. The umask can narrow these permissions further.
    std::unique_ptr<File> openFile(const std::filesystem::path &path, OpenMode mode) override
    {
        // Non-blocking so that a FIFO at the name cannot stall the open; the
        // flag is dropped again once the name proves to be a plain file.
        int flags = (mode == OpenMode::ReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
        if (mode == OpenMode::Create || mode == OpenMode::CreateNew)
            flags |= O_CREAT;
        if (mode == OpenMode::CreateNew)
            flags |= O_EXCL;
        const int fd = ::open(path.c_str(), flags, mode == OpenMode::CreateNew ? 0600 : 0644);
        if (fd < 0)
            fail("cannot open", path);
        // Takes over the descriptor before the checks below, which may throw.
        auto file = std::make_unique<PosixFile>(fd, path);
        // A device would take frames at offset 0 (its size reads as 0), a
        // FIFO would swallow them: only a plain file can hold a store.
        struct stat st { };
        if (::fstat(fd, &st) != 0)
            fail("cannot look at", path);
        if (!S_ISREG(st.st_mode))
            throw StoreIoError(path.string() + " is not a plain file", EINVAL);
        // Reads the current flags first so that only O_NONBLOCK is cleared and the others stay.
        const int status = ::fcntl(fd, F_GETFL);
        if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
            fail("cannot set up", path);
        return file;
    }

    Entry entryAt(const std::filesystem::path &path) override
    {
        struct stat st { };
        // lstat looks at the link itself, so a link whose target is gone still counts as Link and
        // not as Missing.
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT)
                fail("cannot look at", path);
            return Entry::Missing;
        }
        if (S_ISLNK(st.st_mode))
            return Entry::Link;
        return S_ISREG(st.st_mode) ? Entry::File : Entry::Other;
    }

    // Follows links in the last component until the name is not a link. The result may name
    // nothing yet, as with a link to a file still to be created. A chain of 40 links resolves; one
    // more throws ELOOP, which also ends a loop of links.
    std::filesystem::path resolveLinks(const std::filesystem::path &path) override
    {
        std::filesystem::path current = path;
        for (int hops = 0; hops <= 40; ++hops) {
            if (entryAt(current) != Entry::Link)
                return current;
            std::error_code error;
            const auto target = std::filesystem::read_symlink(current, error);
            if (error)
                throw StoreIoError("cannot read the link " + current.string(), error.value());
            // A relative target counts from the folder of the link: /a/link pointing to b/c
            // becomes /a/b/c.
            current = target.is_absolute() ? target : current.parent_path() / target;
        }
        throw StoreIoError("too many links at " + path.string(), ELOOP);
    }

    // Returns just the folders made by this call, parents first. With /a present, a call for
    // /a/b/c collects c then b on the way up, creates them in reverse and returns /a/b, /a/b/c.
    std::vector<std::filesystem::path> createDirectories(const std::filesystem::path &path) override
    {
        std::vector<std::filesystem::path> missing;
        for (auto folder = path; !folder.empty(); folder = folder.parent_path()) {
            std::error_code error;
            if (std::filesystem::exists(folder, error))
                break;
            missing.push_back(folder);
            // The root is its own parent; without this the walk would not end. A relative path
            // ends at the empty parent instead.
            if (folder == folder.parent_path())
                break;
        }
        std::vector<std::filesystem::path> created;
        for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
            if (::mkdir(folder->c_str(), 0755) == 0)
                created.push_back(*folder);
            else if (errno != EEXIST)
                fail("cannot create the folder", *folder);
        }
        return created;
    }

    void rename(const std::filesystem::path &from, const std::filesystem::path &to) override
    {
        // An existing file at the target is replaced in one step, so other processes see either
        // the old file or the new one.
        if (::rename(from.c_str(), to.c_str()) != 0)
            fail("cannot rename " + from.string() + " to", to);
    }

    void remove(const std::filesystem::path &path) override
    {
        // A file that is already gone counts as removed.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            fail("cannot delete", path);
    }

    void syncDirectory(const std::filesystem::path &path) override
    {
        UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fd.get() < 0)
            fail("cannot open the folder", path);
        if (::fsync(fd.get()) != 0)
            fail("cannot sync the folder", path);
    }

    // Never waits: returns null when the lock is held elsewhere, also through another open in this
    // same process. Throws for other failures.
    std::unique_ptr<FileLock> tryLock(const std::filesystem::path &path) override
    {
        for (;;) {
            // Non-blocking so that a FIFO at the name cannot stall the open.
            const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
            if (fd < 0)
                fail("cannot open the lock file", path);
            auto lock = std::make_unique<PosixLock>(fd);
            struct stat opened { };
            if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))
                throw StoreIoError("the lock file " + path.string() + " is not a plain file", EINVAL);
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                if (errno == EWOULDBLOCK)
                    return nullptr;
                fail("cannot lock", path);
            }
            // A holder that removes the file when it lets go (an older
            // Huelark did) may have done so between our open and our lock;
            // then we hold a lock nobody else can see. Try again.
            struct stat held { };
            struct stat named { };
            // Inode numbers are unique only within one file system, hence the device check. If the
            // name is gone or leads to another file, the loop opens it afresh.
            if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino
                && held.st_dev == named.st_dev)
                return lock;
        }
    }
};

} // namespace

std::shared_ptr<FileSystem> posixFileSystem()
{
    // Created on the first call, which the language makes thread-safe, and shared by all callers.
    static const auto instance = std::make_shared<PosixFileSystem>();
    return instance;
}

} // namespace huelark
