#pragma once

#include "store/file_system.h"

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
    };

    // The fault fires on the (skip + 1)-th operation of its kind from now, once.
    void inject(Fault fault, int skip = 0)
    {
        m_fault = fault;
        m_skip = skip;
    }
    bool fired() const { return m_fault == Fault::None; }

    std::unique_ptr<File> openFile(const std::filesystem::path &path, OpenMode mode) override;
    bool exists(const std::filesystem::path &path) override { return m_real->exists(path); }
    void createDirectories(const std::filesystem::path &path) override { m_real->createDirectories(path); }
    void rename(const std::filesystem::path &from, const std::filesystem::path &to) override;
    void remove(const std::filesystem::path &path) override { m_real->remove(path); }
    void syncDirectory(const std::filesystem::path &path) override { m_real->syncDirectory(path); }
    std::unique_ptr<FileLock> tryLock(const std::filesystem::path &path) override
    {
        return m_real->tryLock(path);
    }

    // True when the pending fault is `fault` and its turn has come (consumes it).
    bool take(Fault fault);

private:
    std::shared_ptr<FileSystem> m_real = posixFileSystem();
    Fault m_fault = Fault::None;
    int m_skip = 0;
};

} // namespace huelark::test
