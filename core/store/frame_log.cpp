#include "core/store/frame_log.h"

#include "core/store/byte_reader.h"
#include "core/store/checksum.h"
#include "core/store/file_system.h"
#include "core/store/frame_format.h"
#include "core/store/store_error.h"

#include "core/log/log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace huelark {

FrameLog::FrameLog(std::shared_ptr<FileSystem> fs, StoreFiles files, std::unique_ptr<File> file,
    std::unique_ptr<FileLock> lock, FrameLocations locations, std::size_t deadEntries,
    std::uint64_t writeOffset)
    : m_fs(std::move(fs))
    , m_files(std::move(files))
    , m_file(std::move(file))
    , m_lock(std::move(lock))
    , m_locations(std::move(locations))
    , m_deadEntries(deadEntries)
    , m_writeOffset(writeOffset)
{ }

FrameLog::~FrameLog() = default;

File &FrameLog::file()
{
    if (!m_file)
        m_file = m_fs->openFile(m_files.storeFile, FileSystem::OpenMode::Existing);
    return *m_file;
}

std::exception_ptr FrameLog::caught()
{
    auto error = std::current_exception();
    if (error == m_failure)
        return error;
    try {
        throw;
    } catch (const StoreError &) {
    } catch (const std::exception &e) {
        log::error("huelark.store", m_files.storeFile.string() + ": " + e.what() + "; no more writes");
        m_failure = error;
    } catch (...) {
        log::error("huelark.store", m_files.storeFile.string() + ": unknown failure; no more writes");
        m_failure = error;
    }
    return error;
}

void FrameLog::writeFrame(std::span<const std::uint8_t> frame)
{
    File &target = file();
    try {
        target.writeAt(m_writeOffset, frame);
        target.sync();
    } catch (const StoreIoError &) {
        // Whatever reached the file must not come back at the next open as
        // if it had been written.
        try {
            target.truncate(m_writeOffset);
        } catch (const StoreIoError &e) {
            log::error("huelark.store", std::string("cannot cut back a failed write: ") + e.what());
        }
        throw;
    }
}

WriteOutcome FrameLog::append(std::span<const std::uint8_t> frame, const StoreKey &key, bool deletion)
{
    WriteOutcome outcome;
    try {
        if (m_failure)
            std::rethrow_exception(m_failure);
        writeFrame(frame);
        outcome.written = true;
        bool replaced = false;
        if (deletion) {
            replaced = m_locations.erase(key);
        } else {
            bool added = false;
            m_locations.slot(key, added) = FrameLocation { m_writeOffset, std::uint32_t(frame.size()) };
            replaced = !added;
        }
        if (replaced)
            ++m_deadEntries;
        m_writeOffset += frame.size();
    } catch (...) {
        outcome.error = caught();
        outcome.deadEntries = m_deadEntries;
        return outcome;
    }
    if (compactionDue()) {
        try {
            rewrite();
        } catch (...) {
            outcome.compactionError = caught();
        }
    }
    outcome.deadEntries = m_deadEntries;
    return outcome;
}

WriteOutcome FrameLog::compact()
{
    WriteOutcome outcome;
    try {
        if (m_failure)
            std::rethrow_exception(m_failure);
        if (m_deadEntries > 0 && !m_compactionDisabled)
            rewrite();
    } catch (...) {
        outcome.error = caught();
    }
    outcome.deadEntries = m_deadEntries;
    return outcome;
}

bool FrameLog::compactionDue() const
{
    if (m_compactionDisabled || m_deadEntries <= frame::compactionMinDead)
        return false;
    // dead / present > 3 / 20, in integers; no present records counts as above.
    return m_deadEntries * frame::compactionRatioDenominator
        > m_locations.size() * frame::compactionRatioNumerator;
}

// Copies the current frames, unchanged and in file order, into the compaction
// file, makes it durable, renames it over the store file and makes the rename
// durable. Until the rename the store file is untouched; a crash at any point
// leaves either the old or the new file under the store file's name.
void FrameLog::rewrite()
{
    std::vector<FrameLocation *> frames;
    frames.reserve(m_locations.size());
    for (auto &entry : m_locations)
        frames.push_back(&entry.value);
    std::sort(frames.begin(), frames.end(),
        [](const FrameLocation *a, const FrameLocation *b) { return a->offset < b->offset; });

    try {
        File &source = file();
        // Created afresh, never through whatever sits at the name.
        auto target = m_fs->openFile(m_files.compactionFile, FileSystem::OpenMode::CreateNew);
        target->setMode(source.mode());
        FileWindow window(source, m_writeOffset);
        std::vector<std::uint8_t> buffer;
        buffer.reserve(frame::compactionBufferSize);
        std::uint64_t written = 0;
        const auto flush = [&] {
            target->writeAt(written, buffer);
            written += buffer.size();
            buffer.clear();
        };
        for (const FrameLocation *location : frames) {
            // Each frame is checked again on the way: one that rotted on disk
            // must not be carried into the new file, ahead of good ones.
            const auto bytes = window.bytesAt(location->offset, location->length);
            const auto body = bytes.first(bytes.size() - frame::checksumSize);
            if (crc32(body) != ByteReader(bytes.subspan(body.size())).readU32())
                throw StoreFormatError("the frame at offset " + std::to_string(location->offset)
                    + " no longer matches its checksum; not compacting");
            if (buffer.size() + bytes.size() > frame::compactionBufferSize)
                flush();
            buffer.insert(buffer.end(), bytes.begin(), bytes.end());
        }
        flush();
        target->sync();
        target.reset();
        m_fs->rename(m_files.compactionFile, m_files.storeFile);
    } catch (...) {
        m_compactionDisabled = true;
        try {
            m_fs->remove(m_files.compactionFile);
        } catch (const StoreIoError &e) {
            log::error("huelark.store", std::string("cannot delete a failed compaction file: ") + e.what());
        }
        throw;
    }

    // The new file is in place: from here on only it counts.
    m_file.reset();
    std::uint64_t offset = 0;
    for (FrameLocation *location : frames) {
        location->offset = offset;
        offset += location->length;
    }
    m_writeOffset = offset;
    m_deadEntries = 0;
    try {
        m_fs->syncDirectory(m_files.folder);
        file();
    } catch (...) {
        m_compactionDisabled = true;
        throw;
    }
    log::info("huelark.store",
        "compacted " + m_files.storeFile.string() + " to " + std::to_string(offset) + " bytes");
}

void FrameLog::close()
{
    m_file.reset();
    m_lock.reset();
}

} // namespace huelark
