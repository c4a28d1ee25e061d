#pragma once

#include "core/store/byte_writer.h"
#include "core/store/store_key.h"
#include "core/store/store_value.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace huelark {

class RecordCodecRegistry;

// Appends one frame holding `value` under `key`. Throws StoreFormatError when
// the key or the value cannot be written (text key over 255 bytes or not
// UTF-8, frame over 16 MiB, ...); the writer is then left as it was.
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

// The `count` bytes of a file at `offset`, which the caller knows are there.
// They stay valid until the next call.
using FrameBytes = std::function<std::span<const std::uint8_t>(std::uint64_t offset, std::size_t count)>;

// Walks the frames of a store file of `size` bytes from offset 0 and calls
// `onFrame` for each intact one, in order. Stops, without throwing, at the
// first frame that is cut short, shorter than 8 bytes, longer than
// frame::maxLength or fails its checksum. Throws StoreFormatError (naming the
// frame's offset) for an intact frame whose key cannot be read, and passes on
// what `onFrame` throws.
FrameScan scanFrames(
    std::uint64_t size, const FrameBytes &bytesAt, const std::function<void(const FrameView &)> &onFrame);
// The same over a file held in memory.
FrameScan scanFrames(
    std::span<const std::uint8_t> file, const std::function<void(const FrameView &)> &onFrame);

struct IntactFrameSearch {
    std::size_t frames = 0; // intact frames found
    // False when the search stopped at frame::searchChecksumBudget before the
    // end: an intact frame may then lie behind.
    bool complete = true;
};

// Looks for intact frames in bytes [from, size) of damaged data at every
// offset, not only where length fields lead, and calls `onFrame` for each in
// file order; the search goes on behind each frame found. Only a candidate
// whose length fits the bytes left and frame::maxLength, whose key kind is 0
// or 1 and whose value starts with a record tag or is empty (a deletion) has
// its checksum computed. Worst case: a few byte reads per offset, each byte
// checksummed once for the frames found, plus at most
// frame::searchChecksumBudget bytes for candidates that fail. Never throws
// for the bytes; passes on what `bytesAt` and `onFrame` throw.
IntactFrameSearch findIntactFrames(std::uint64_t from, std::uint64_t size, const FrameBytes &bytesAt,
    const std::function<void(const FrameView &)> &onFrame);

} // namespace huelark
