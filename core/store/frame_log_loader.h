#pragma once

#include "core/store/frame_codec.h"
#include "core/store/record_index.h"
#include "core/store/sorted_key_vector.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace huelark {

class File;
class RecordCodecRegistry;

// Where a present key's current frame sits in the store file.
struct FrameLocation {
    std::uint64_t offset = 0;
    std::uint32_t length = 0;
};
using FrameLocations = SortedKeyVector<FrameLocation>;

// What a store file holds, as read back.
struct LoadedLog {
    RecordIndex records; // unbound records, in key order
    FrameLocations locations;
    std::size_t deadEntries = 0;
    std::int64_t autoKeyCounter = -1;
    FrameScan scan; // scan.validEnd < fileSize means a damaged tail
    std::uint64_t fileSize = 0;

    bool damaged() const { return scan.validEnd < fileSize; }
};

// How reading back hands over the records.
enum class ReadBack {
    Decoded, // every record as an object
    // Every record decoded once, to check it, and kept as its bytes until it
    // is asked for (see RecordIndex): what opening a store does.
    Encoded,
};

// Reads every intact frame of `file` and applies it in order: a record frame
// replaces its key's record (one dead entry when one was there) and raises
// the automatic-key counter, a deletion frame removes its key (one dead entry
// when it removed something). Stops at a torn or corrupt tail without
// throwing. Throws StoreFormatError, naming the frame's offset, when an intact
// frame holds an unreadable key or value, or a value that is not a record.
LoadedLog loadFrameLog(std::span<const std::uint8_t> file, const RecordCodecRegistry &codecs);

// The same, reading the file through a window of frame::readWindowSize
// bytes (more only for a longer frame), so memory follows what the file
// holds rather than its size. Throws StoreIoError when reading fails.
LoadedLog loadFrameLog(File &file, const RecordCodecRegistry &codecs, ReadBack records = ReadBack::Decoded);

// The bytes of a store file from `offset` on, through a bounded window.
class FileWindow {
public:
    FileWindow(File &file, std::uint64_t size);
    // `count` bytes at `offset`; offset + count <= size. Valid until the next call.
    std::span<const std::uint8_t> bytesAt(std::uint64_t offset, std::size_t count);

private:
    File &m_file;
    std::uint64_t m_size;
    std::vector<std::uint8_t> m_buffer;
    std::uint64_t m_start = 0;
    std::size_t m_filled = 0;
};

// What the bytes behind the intact frames look like.
struct DamagedTail {
    // Only the last frame is incomplete, as a crash during a write leaves it:
    // its length runs to the end of the file and no intact frame lies behind.
    bool tornLastFrame = false;
    // Intact frames anywhere in the tail that hold a readable record.
    std::size_t records = 0;
    // The largest integer key of an intact frame in the tail, -1 when none.
    std::int64_t highestIntegerKey = -1;
};
// Searches the tail from `validEnd` at every offset (see findIntactFrames).
DamagedTail describeDamagedTail(
    FileWindow &bytes, std::uint64_t validEnd, std::uint64_t size, const RecordCodecRegistry &codecs);

} // namespace huelark
