#pragma once

#include "core/store/file_system.h"

#include <memory>

namespace huelark::test {

// Real files, with one injected failure at a time.
class FaultyFileSystem : public FileSystem {
public:
    enum class Fault {
        None,
        ShortWrite, // half the bytes reach the file, then EIO
        NoSpace, // nothing is written, ENOSPC
        SyncFails, // fdatasync reports EIO (the bytes are in the file)
        RenameFails, // EIO, nothing renamed
        OutOfMemory, // the next file opened throws std::bad_alloc
        NoProgress, // a write reports 0 bytes written, again and again
    };

    // The fault fires on the (skip + 1)-th operation of its kind from now, once.
    void inject(Fault fault, int skip = 0)
    {
        m_fault = fault;
        m_skip = skip;
    }
    bool fired() const { return m_fault == Fault::None; }

    std::unique_ptr<File> openFile(const std::filesystem::path &path, OpenMode mode) override;
    Entry entryAt(const std::filesystem::path &path) override { return m_real->entryAt(path); }
    std::filesystem::path resolveLinks(const std::filesystem::path &path) override
    {
        return m_real->resolveLinks(path);
    }
    std::vector<std::filesystem::path> createDirectories(const std::filesystem::path &path) override
    {
        return m_real->createDirectories(path);
    }
    void rename(const std::filesystem::path &from, const std::filesystem::path &to) override;
    void remove(const std::filesystem::path &path) override { m_real->remove(path); }
    void syncDirectory(const std::filesystem::path &path) override
    {
        syncedFolders.push_back(path);
        m_real->syncDirectory(path);
    }
    std::unique_ptr<FileLock> tryLock(const std::filesystem::path &path) override
    {
        return m_real->tryLock(path);
    }

    // Every folder synced, in order.
    std::vector<std::filesystem::path> syncedFolders;

    // True when the pending fault is `fault` and its turn has come (consumes it).
    bool take(Fault fault);

private:
    std::shared_ptr<FileSystem> m_real = posixFileSystem();
    Fault m_fault = Fault::None;
    int m_skip = 0;
};

} // namespace huelark::test
