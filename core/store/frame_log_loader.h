#pragma once

#include "store/frame_codec.h"
#include "store/frame_locations.h"
#include "store/record_index.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace huelark {

class File;
class RecordCodecRegistry;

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

// Called for each record as it is read, while it is still in the cache.
using RecordReadBack = std::function<void(StoredRecord &record, const StoreKey &key)>;

// Reads every intact frame of `file` and applies it in order: a record frame
// replaces its key's record (one dead entry when one was there) and raises
// the automatic-key counter, a deletion frame removes its key (one dead entry
// when it removed something). Stops at a torn or corrupt tail without
// throwing. Throws StoreFormatError, naming the frame's offset, when an intact
// frame holds an unreadable key or value, or a value that is not a record.
LoadedLog loadFrameLog(std::span<const std::uint8_t> file, const RecordCodecRegistry &codecs,
    const RecordReadBack &onRecord = {});

// Reads the whole file with one read and loads it.
LoadedLog loadFrameLog(File &file, const RecordCodecRegistry &codecs, const RecordReadBack &onRecord = {});

} // namespace huelark
