#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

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
};

// An exclusive lock on a lock file, held until release() or destruction.
class FileLock {
public:
    virtual ~FileLock() = default;
    // Deletes the lock file, then lets the lock go.
    virtual void releaseAndRemove() = 0;
};

// The file operations the store needs, behind an interface so tests can make
// any of them fail. Every failure throws StoreIoError.
class FileSystem {
public:
    enum class OpenMode {
        ReadOnly, // fails when missing; writes fail
        Existing, // fails when missing
        Create, // created when missing, kept otherwise
        Truncate, // created when missing, emptied otherwise
    };

    virtual ~FileSystem() = default;

    virtual std::unique_ptr<File> openFile(const std::filesystem::path &path, OpenMode mode) = 0;
    virtual bool exists(const std::filesystem::path &path) = 0;
    virtual void createDirectories(const std::filesystem::path &path) = 0;
    // Replaces `to` atomically.
    virtual void rename(const std::filesystem::path &from, const std::filesystem::path &to) = 0;
    // Missing files are not an error.
    virtual void remove(const std::filesystem::path &path) = 0;
    // Makes renames and creations inside the folder durable.
    virtual void syncDirectory(const std::filesystem::path &path) = 0;
    // Opens (creating or emptying) the lock file and takes an exclusive,
    // non-blocking lock on it. Returns null when another process holds it.
    virtual std::unique_ptr<FileLock> tryLock(const std::filesystem::path &path) = 0;
};

// The real thing, on POSIX calls. One shared instance is enough.
std::shared_ptr<FileSystem> posixFileSystem();

} // namespace huelark
