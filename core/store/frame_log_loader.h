#pragma once

#include "store/frame_codec.h"
#include "store/record_index.h"
#include "store/store_key.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>

namespace huelark {

class File;
class RecordCodecRegistry;

struct FrameLocation {
    std::uint64_t offset = 0;
    std::uint32_t length = 0;
};

// Where the current version of each present record sits in the file.
using FrameLocations = std::unordered_map<StoreKey, FrameLocation>;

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

// Reads every intact frame of `file` and applies it in order: a record frame
// replaces its key's record (one dead entry when one was there) and raises
// the automatic-key counter, a deletion frame removes its key (one dead entry
// when it removed something). Stops at a torn or corrupt tail without
// throwing. Throws StoreFormatError, naming the frame's offset, when an intact
// frame holds an unreadable key or value, or a value that is not a record.
LoadedLog loadFrameLog(std::span<const std::uint8_t> file, const RecordCodecRegistry &codecs);

// Reads the whole file with one read and loads it.
LoadedLog loadFrameLog(File &file, const RecordCodecRegistry &codecs);

} // namespace huelark
