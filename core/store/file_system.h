#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace huelark {

// An open file. Offsets are absolute; nothing depends on a file position.
// Every failure throws StoreIoError.
class File {
public:
    virtual ~File() = default;

    virtual std::uint64_t size() = 0;
    // Reads up to out.size() bytes; returns fewer only at the end of the file.
    virtual std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) = 0;
    // Writes all of data or throws (some of it may have reached the file then).
    virtual void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) = 0;
    // Makes written data durable (fdatasync).
    virtual void sync() = 0;
    virtual void truncate(std::uint64_t size) = 0;

    // Permission bits and owner, to give a file that replaces this one.
    struct Mode {
        std::uint32_t permissions = 0600;
        std::uint32_t user = 0;
        std::uint32_t group = 0;
    };
    virtual Mode mode() = 0;
    // Sets the permission bits, and the owner where the process may.
    virtual void setMode(const Mode &mode) = 0;
};

// An exclusive lock on a lock file, held until destruction. The lock file
// stays: unlinking it after letting go would race with a process that has
// just opened the old file and would then lock a name nobody else sees.
class FileLock {
public:
    virtual ~FileLock() = default;
};

// The file operations the store needs, behind an interface so tests can make
// any of them fail. Every failure throws StoreIoError.
class FileSystem {
public:
    // No mode follows a link at the file's own name, and only a plain file
    // opens: anything else (a FIFO, a device) fails at once.
    enum class OpenMode {
        ReadOnly, // fails when missing; writes fail
        Existing, // fails when missing
        Create, // created (0644) when missing, kept otherwise
        CreateNew, // created (0600); fails when anything is at the name
    };
    enum class Entry { Missing, File, Link, Other };

    virtual ~FileSystem() = default;

    virtual std::unique_ptr<File> openFile(const std::filesystem::path &path, OpenMode mode) = 0;
    // What is at the name itself; a link is not followed.
    virtual Entry entryAt(const std::filesystem::path &path) = 0;
    // Follows links at the last component of `path` (relative ones from the
    // link's folder) until a name that is not a link; the result may not
    // exist. Throws StoreIoError (ELOOP) after 40 links.
    virtual std::filesystem::path resolveLinks(const std::filesystem::path &path) = 0;
    // Creates the missing folders of `path` and returns them, outermost first.
    virtual std::vector<std::filesystem::path> createDirectories(const std::filesystem::path &path) = 0;
    // Replaces `to` atomically.
    virtual void rename(const std::filesystem::path &from, const std::filesystem::path &to) = 0;
    // Missing files are not an error.
    virtual void remove(const std::filesystem::path &path) = 0;
    // Makes renames and creations inside the folder durable.
    virtual void syncDirectory(const std::filesystem::path &path) = 0;
    // Opens (creating when missing, never emptying, never through a link)
    // the lock file and takes an exclusive, non-blocking lock on it. Returns
    // null when another process holds it; throws StoreIoError when the name
    // is a link or not a plain file.
    virtual std::unique_ptr<FileLock> tryLock(const std::filesystem::path &path) = 0;
};

// The real thing, on POSIX calls. One shared instance is enough.
std::shared_ptr<FileSystem> posixFileSystem();

} // namespace huelark
