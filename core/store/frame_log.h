#pragma once

#include "core/store/frame_log_loader.h"
#include "core/store/store_files.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>

namespace huelark {

class File;
class FileLock;
class FileSystem;

// What one job of the background writer did.
struct WriteOutcome {
    bool written = false; // the frame is durable in the file
    // The job failed: the write, an asked-for compaction, or anything else
    // (an allocation, say) that happened on the way.
    std::exception_ptr error;
    // The compaction that followed a successful write failed; the write stays.
    std::exception_ptr compactionError;
    std::size_t deadEntries = 0; // as the file has them now
};

// The file side of an open store: the store file, its lock, where each
// present record's frame sits, and the dead-entry count as the file has it.
// After opening it is used only by the background writer, one job at a time.
class FrameLog {
public:
    FrameLog(std::shared_ptr<FileSystem> fs, StoreFiles files, std::unique_ptr<File> file,
        std::unique_ptr<FileLock> lock, FrameLocations locations, std::size_t deadEntries,
        std::uint64_t writeOffset);
    ~FrameLog();

    // Appends one encoded frame at the write offset and syncs it, then
    // compacts when the rule says so. A failed write cuts the file back to
    // the write offset (the next frame goes there anyway). Never throws: a
    // failure that is not a store error leaves the log's state unknown, so
    // it is also the error of every later job.
    WriteOutcome append(std::span<const std::uint8_t> frame, const StoreKey &key, bool deletion);

    // Compacts when there is at least one dead entry. Never throws.
    WriteOutcome compact();

    // Releases the lock; the lock file stays. Nothing may follow.
    void close();

    std::uint64_t writeOffset() const { return m_writeOffset; }

private:
    bool compactionDue() const;
    void writeFrame(std::span<const std::uint8_t> frame);
    void rewrite();
    // The exception being handled, remembered for every later job when it
    // is not a store error.
    std::exception_ptr caught();
    File &file();

    std::shared_ptr<FileSystem> m_fs;
    StoreFiles m_files;
    std::unique_ptr<File> m_file; // null after a failed reopen; reopened on demand
    std::unique_ptr<FileLock> m_lock;
    FrameLocations m_locations;
    std::size_t m_deadEntries;
    std::uint64_t m_writeOffset;
    bool m_compactionDisabled = false; // after a failed compaction
    std::exception_ptr m_failure; // after a failure other than a store error
};

} // namespace huelark
