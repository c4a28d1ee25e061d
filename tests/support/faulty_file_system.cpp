/*
 * Wraps real files so that a test can make a chosen operation fail. Files from openFile keep a
 * reference to the file system that opened them, so they all draw on its single pending fault. An
 * operation that can fail asks take() first, then either throws or passes the call on.
 */
#include "faulty_file_system.h"

#include "core/io/write_all.h"
#include "core/store/store_error.h"

#include <new>

#include <cerrno>

namespace huelark::test {
namespace {

class FaultyFile : public File {
public:
    FaultyFile(std::unique_ptr<File> real, FaultyFileSystem &fs)
        : m_real(std::move(real))
        , m_fs(fs)
    { }

    std::uint64_t size() override { return m_real->size(); }
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override
    {
        return m_real->readAt(offset, out);
    }
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override
    {
        if (m_fs.take(FaultyFileSystem::Fault::ShortWrite)) {
            // Of 5 bytes, the first 2 reach the real file before the throw.
            m_real->writeAt(offset, data.first(data.size() / 2));
            throw StoreIoError("injected short write", EIO);
        }
        if (m_fs.take(FaultyFileSystem::Fault::NoSpace))
            throw StoreIoError("injected write", ENOSPC);
        if (m_fs.take(FaultyFileSystem::Fault::NoProgress)) {
            try {
                writeAll(
                    data, offset, [](const std::uint8_t *, std::size_t, std::uint64_t) { return ssize_t(0); },
                    "injected");
            } catch (const IoError &e) {
                // Callers get the store's own error type, as with the other injected faults.
                throw StoreIoError(e);
            }
        }
        m_real->writeAt(offset, data);
    }
    void sync() override
    {
        if (m_fs.take(FaultyFileSystem::Fault::SyncFails))
            throw StoreIoError("injected sync", EIO);
        m_real->sync();
    }
    void truncate(std::uint64_t size) override { m_real->truncate(size); }
    Mode mode() override { return m_real->mode(); }
    void setMode(const Mode &mode) override { m_real->setMode(mode); }

private:
    std::unique_ptr<File> m_real;
    // Not owned: the file system must outlive every file it opened.
    FaultyFileSystem &m_fs;
};

} // namespace

bool FaultyFileSystem::take(Fault fault)
{
    if (m_fault != fault)
        return false;
    // Only operations matching the pending fault count down. After inject(fault, 2), two matching
    // calls lower m_skip to 0 and return false; the third returns true.
    if (m_skip > 0) {
        --m_skip;
        return false;
    }
    // Cleared before the caller throws, so a retry reaches the real file and fired() turns true.
    m_fault = Fault::None;
    return true;
}

std::unique_ptr<File> FaultyFileSystem::openFile(const std::filesystem::path &path, OpenMode mode)
{
    if (take(Fault::OutOfMemory))
        throw std::bad_alloc();
    return std::make_unique<FaultyFile>(m_real->openFile(path, mode), *this);
}

void FaultyFileSystem::rename(const std::filesystem::path &from, const std::filesystem::path &to)
{
    if (take(Fault::RenameFails))
        throw StoreIoError("injected rename", EIO);
    m_real->rename(from, to);
}

} // namespace huelark::test
