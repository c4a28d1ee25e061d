#include "store/file_system.h"

#include "store/store_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huelark {
namespace {

[[noreturn]] void fail(const std::string &what, const std::filesystem::path &path)
{
    throw StoreIoError(what + " " + path.string(), errno);
}

class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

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

    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override
    {
        std::size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::pread(m_fd.get(), out.data() + done, out.size() - done, off_t(offset + done));
            if (n < 0) {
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
        std::size_t done = 0;
        while (done < data.size()) {
            const ssize_t n
                = ::pwrite(m_fd.get(), data.data() + done, data.size() - done, off_t(offset + done));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                fail("cannot write", m_path);
            }
            done += std::size_t(n);
        }
    }

    void sync() override
    {
        if (::fdatasync(m_fd.get()) != 0)
            fail("cannot sync", m_path);
    }

    void truncate(std::uint64_t size) override
    {
        if (::ftruncate(m_fd.get(), off_t(size)) != 0)
            fail("cannot truncate", m_path);
    }

private:
    Descriptor m_fd;
    std::filesystem::path m_path;
};

class PosixLock : public FileLock {
public:
    PosixLock(int fd, std::filesystem::path path)
        : m_fd(fd)
        , m_path(std::move(path))
    { }
    ~PosixLock() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    void releaseAndRemove() override
    {
        if (m_fd < 0)
            return;
        // Unlink while still locked: whoever opens the name afterwards gets a
        // fresh file, and tryLock() checks for exactly that.
        ::unlink(m_path.c_str());
        ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
    std::filesystem::path m_path;
};

class PosixFileSystem : public FileSystem {
public:
    std::unique_ptr<File> openFile(const std::filesystem::path &path, OpenMode mode) override
    {
        int flags = (mode == OpenMode::ReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC;
        if (mode == OpenMode::Create || mode == OpenMode::Truncate)
            flags |= O_CREAT;
        if (mode == OpenMode::Truncate)
            flags |= O_TRUNC;
        const int fd = ::open(path.c_str(), flags, 0644);
        if (fd < 0)
            fail("cannot open", path);
        return std::make_unique<PosixFile>(fd, path);
    }

    bool exists(const std::filesystem::path &path) override
    {
        struct stat st { };
        if (::stat(path.c_str(), &st) == 0)
            return true;
        if (errno != ENOENT)
            fail("cannot look at", path);
        return false;
    }

    void createDirectories(const std::filesystem::path &path) override
    {
        std::error_code error;
        std::filesystem::create_directories(path, error);
        if (error)
            throw StoreIoError("cannot create the folder " + path.string(), error.value());
    }

    void rename(const std::filesystem::path &from, const std::filesystem::path &to) override
    {
        if (::rename(from.c_str(), to.c_str()) != 0)
            fail("cannot rename " + from.string() + " to", to);
    }

    void remove(const std::filesystem::path &path) override
    {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            fail("cannot delete", path);
    }

    void syncDirectory(const std::filesystem::path &path) override
    {
        Descriptor fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fd.get() < 0)
            fail("cannot open the folder", path);
        if (::fsync(fd.get()) != 0)
            fail("cannot sync the folder", path);
    }

    std::unique_ptr<FileLock> tryLock(const std::filesystem::path &path) override
    {
        for (;;) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0)
                fail("cannot open the lock file", path);
            auto lock = std::make_unique<PosixLock>(fd, path);
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                if (errno == EWOULDBLOCK)
                    return nullptr;
                fail("cannot lock", path);
            }
            // The holder may have removed the file between our open and our
            // lock; then we hold a lock nobody else can see. Try again.
            struct stat held { };
            struct stat named { };
            if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino
                && held.st_dev == named.st_dev)
                return lock;
        }
    }
};

} // namespace

std::shared_ptr<FileSystem> posixFileSystem()
{
    static const auto instance = std::make_shared<PosixFileSystem>();
    return instance;
}

} // namespace huelark
