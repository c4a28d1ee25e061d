#pragma once

#include "store/byte_writer.h"
#include "store/store_key.h"
#include "store/store_value.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace huelark {

class RecordCodecRegistry;

// Appends one frame holding `value` under `key`. Throws StoreFormatError when
// the key or the value cannot be written (text key over 255 bytes or not
// UTF-8, frame over 4 GiB, ...); the writer is then left as it was.
void appendValueFrame(
    ByteWriter &out, const StoreKey &key, const StoreValue &value, const RecordCodecRegistry &codecs);

// Appends one deletion frame for `key`.
void appendDeletionFrame(ByteWriter &out, const StoreKey &key);

// One intact frame as found in a store file.
struct FrameView {
    std::uint64_t offset = 0;
    std::uint32_t length = 0;
    StoreKey key;
    // The bytes between the key and the checksum; empty for a deletion.
    std::span<const std::uint8_t> value;

    bool isDeletion() const { return value.empty(); }
};

struct FrameScan {
    std::size_t frameCount = 0;
    // Where the intact frames end: the file length when the file is clean,
    // else the offset of the first torn or corrupt frame.
    std::uint64_t validEnd = 0;
};

// Walks the frames of a store file from offset 0 and calls `onFrame` for each
// intact one, in order. Stops, without throwing, at the first frame that is
// cut short, shorter than 8 bytes or fails its checksum. Throws
// StoreFormatError (naming the frame's offset) for an intact frame whose key
// cannot be read, and passes on what `onFrame` throws.
FrameScan scanFrames(
    std::span<const std::uint8_t> file, const std::function<void(const FrameView &)> &onFrame);

} // namespace huelark
