#include "store/frame_log.h"

#include "store/checksum.h"
#include "store/file_system.h"
#include "store/frame_format.h"
#include "store/store_error.h"

#include "log/log.h"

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

FrameLog::Outcome FrameLog::append(std::span<const std::uint8_t> frame, const StoreKey &key, bool deletion)
{
    Outcome outcome;
    try {
        File &target = file();
        try {
            target.writeAt(m_writeOffset, frame);
            target.sync();
        } catch (const StoreIoError &) {
            // Whatever reached the file must not come back at the next open
            // as if it had been written.
            try {
                target.truncate(m_writeOffset);
            } catch (const StoreIoError &) { }
            throw;
        }
    } catch (const StoreError &) {
        outcome.error = std::current_exception();
        outcome.deadEntries = m_deadEntries;
        return outcome;
    }

    outcome.written = true;
    const bool replaced = deletion
        ? m_locations.erase(key)
        : m_locations.insertOrAssign(key, FrameLocation { m_writeOffset, std::uint32_t(frame.size()) });
    if (replaced)
        ++m_deadEntries;
    m_writeOffset += frame.size();

    if (compactionDue())
        rewriteInto(outcome);
    outcome.deadEntries = m_deadEntries;
    return outcome;
}

FrameLog::Outcome FrameLog::compact()
{
    Outcome outcome;
    if (m_deadEntries > 0 && !m_compactionDisabled)
        rewriteInto(outcome);
    outcome.deadEntries = m_deadEntries;
    return outcome;
}

void FrameLog::rewriteInto(Outcome &outcome)
{
    try {
        rewrite();
    } catch (const StoreError &) {
        outcome.error = std::current_exception();
    }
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
    m_locations.forEach([&](FrameLocation &location) { frames.push_back(&location); });
    std::sort(frames.begin(), frames.end(),
        [](const FrameLocation *a, const FrameLocation *b) { return a->offset < b->offset; });

    try {
        File &source = file();
        auto target = m_fs->openFile(m_files.compactionFile, FileSystem::OpenMode::Truncate);

        // Frames of consecutive versions usually sit next to each other, so
        // reads go through a window over the store file and writes through a
        // second buffer, both of the compaction buffer size.
        std::vector<std::uint8_t> window(frame::compactionBufferSize);
        std::uint64_t windowStart = 0;
        std::size_t windowSize = 0;
        const auto bytesAt = [&](std::uint64_t at, std::uint64_t wanted) {
            if (at < windowStart || at >= windowStart + windowSize) {
                windowStart = at;
                windowSize = source.readAt(at, window);
                if (windowSize == 0)
                    throw StoreFormatError(
                        "unexpected end of file while compacting " + m_files.storeFile.string());
            }
            const std::size_t from = std::size_t(at - windowStart);
            return std::span<const std::uint8_t>(window).subspan(
                from, std::size_t(std::min<std::uint64_t>(wanted, windowSize - from)));
        };

        std::vector<std::uint8_t> buffer(frame::compactionBufferSize);
        std::size_t pending = 0;
        std::uint64_t written = 0;
        const auto flush = [&] {
            target->writeAt(written, { buffer.data(), pending });
            written += pending;
            pending = 0;
        };
        const auto emit = [&](std::span<const std::uint8_t> bytes) {
            while (!bytes.empty()) {
                const std::size_t n = std::min(bytes.size(), buffer.size() - pending);
                std::copy_n(bytes.data(), n, buffer.data() + pending);
                pending += n;
                bytes = bytes.subspan(n);
                if (pending >= buffer.size())
                    flush();
            }
        };

        for (const FrameLocation *location : frames) {
            // Each frame is checked again on the way: one that rotted on disk
            // must not be carried into the new file, ahead of good ones.
            const std::uint64_t checksumStart = location->length - frame::checksumSize;
            std::uint32_t crc = 0;
            std::uint8_t stored[frame::checksumSize] = {};
            std::uint64_t copied = 0;
            while (copied < location->length) {
                const auto bytes = bytesAt(location->offset + copied, location->length - copied);
                if (copied < checksumStart)
                    crc = crc32(bytes.first(std::size_t(
                                    std::min<std::uint64_t>(bytes.size(), checksumStart - copied))),
                        crc);
                for (std::uint64_t at = std::max(copied, checksumStart); at < copied + bytes.size(); ++at)
                    stored[at - checksumStart] = bytes[std::size_t(at - copied)];
                emit(bytes);
                copied += bytes.size();
            }
            const std::uint32_t expected = std::uint32_t(stored[0]) | std::uint32_t(stored[1]) << 8
                | std::uint32_t(stored[2]) << 16 | std::uint32_t(stored[3]) << 24;
            if (crc != expected)
                throw StoreFormatError("the frame at offset " + std::to_string(location->offset)
                    + " no longer matches its checksum; not compacting");
        }
        flush();
        target->sync();
        target.reset();
        m_fs->rename(m_files.compactionFile, m_files.storeFile);
    } catch (const StoreError &) {
        m_compactionDisabled = true;
        try {
            m_fs->remove(m_files.compactionFile);
        } catch (const StoreError &) { }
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
    } catch (const StoreError &) {
        m_compactionDisabled = true;
        throw;
    }
    log::info("huelark.store",
        "compacted " + m_files.storeFile.string() + " to " + std::to_string(offset) + " bytes");
}

void FrameLog::close()
{
    m_file.reset();
    if (m_lock)
        m_lock->releaseAndRemove();
    m_lock.reset();
}

} // namespace huelark
