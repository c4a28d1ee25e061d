/*
 * Turns keys and values into checksummed frames and finds such frames again in a file's bytes.
 * Both append functions go through appendFrame(), which puts a length before and a checksum behind
 * what they write. The two ways of reading share checksumHolds() and viewOf(): scanFrames()
 * follows the length fields from offset 0 and stops at the first bad frame, while
 * findIntactFrames() tries damaged bytes offset by offset and lets candidateLength() rule offsets
 * out before a checksum is computed. Values are handed on as undecoded bytes.
 */
#include "core/store/frame_codec.h"

#include "core/store/byte_reader.h"
#include "core/store/checksum.h"
#include "core/store/frame_format.h"
#include "core/store/store_error.h"
#include "core/store/value_codec.h"
#include "core/text/utf8.h"

#include <algorithm>
#include <optional>
#include <string>

namespace huelark {
namespace {

// An integer key takes 5 bytes, a text key 2 plus its byte count. candidateLength() relies on
// these sizes, so the two must change together.
void writeKey(ByteWriter &out, const StoreKey &key)
{
    if (const auto *integer = std::get_if<std::uint32_t>(&key)) {
        out.writeU8(std::uint8_t(frame::KeyKind::Integer));
        out.writeU32(*integer);
        return;
    }
    const auto &text = std::get<std::string>(key);
    // The count is stored in a single byte below, so a longer key would be cut to a wrong count.
    if (text.size() > frame::maxTextKeyBytes)
        throw StoreFormatError("text key longer than 255 bytes");
    if (!isValidUtf8(text))
        throw StoreFormatError("text key is not valid UTF-8");
    out.writeU8(std::uint8_t(frame::KeyKind::Text));
    out.writeU8(std::uint8_t(text.size()));
    out.writeText(text);
}

// Reserves the length, lets `body` write key and value, then fills in the
// length and appends the checksum. On failure the writer keeps its old size.
template<class Body> void appendFrame(ByteWriter &out, Body &&body)
{
    const std::size_t start = out.size();
    out.writeU32(0);
    std::size_t length = 0;
    try {
        body();
        // The size so far includes the four reserved bytes but not the checksum still to come:
        // deleting an integer key gives 4 + 5 + 4 = 13.
        length = out.size() - start + frame::checksumSize;
        if (length > frame::maxLength)
            throw StoreFormatError("frame longer than 16 MiB");
    } catch (...) {
        out.truncate(start);
        throw;
    }
    // The length has to be in place first, because the checksum covers it too.
    out.patchU32(start, std::uint32_t(length));
    out.writeU32(crc32(out.bytes().subspan(start)));
}

StoreKey readKey(ByteReader &in)
{
    const std::uint8_t kind = in.readU8();
    if (kind == std::uint8_t(frame::KeyKind::Integer))
        return in.readU32();
    if (kind == std::uint8_t(frame::KeyKind::Text)) {
        const auto text = in.readText(in.readU8());
        if (!isValidUtf8(text))
            throw StoreFormatError("malformed UTF-8 in a text key");
        return std::string(text);
    }
    throw StoreFormatError("unsupported key type " + std::to_string(kind) + "; the frame may be corrupted");
}

bool checksumHolds(std::span<const std::uint8_t> whole)
{
    // Needs at least checksumSize bytes; both callers have checked the length against
    // frame::minLength.
    const auto body = whole.first(whole.size() - frame::checksumSize);
    return crc32(body) == ByteReader(whole.subspan(body.size())).readU32();
}

// The frame `whole`, whose checksum holds, found at `offset`.
FrameView viewOf(std::uint64_t offset, std::span<const std::uint8_t> whole)
{
    const auto body = whole.first(whole.size() - frame::checksumSize);
    FrameView view;
    view.offset = offset;
    view.length = std::uint32_t(whole.size());
    ByteReader in(body.subspan(frame::lengthSize));
    view.key = readKey(in);
    // The reader started behind the length field, so its position is the key's size. The value
    // points into `whole` and lasts no longer than those bytes do.
    view.value = body.subspan(frame::lengthSize + in.position());
    return view;
}

// Enough of a frame's start to judge it: length, key kind, text key, tag.
constexpr std::size_t headSize = frame::lengthSize + 2 + frame::maxTextKeyBytes + 1;
// Damaged bytes are looked at a block at a time: most offsets need no more.
constexpr std::size_t searchBlockSize = 64 * 1024;

// The length of the frame that `head` (its first headSize bytes, or all that
// are left) starts when it is worth a checksum, else 0.
std::uint32_t candidateLength(std::span<const std::uint8_t> head, std::uint64_t rest)
{
    if (head.size() < frame::lengthSize)
        return 0;
    const std::uint32_t length = ByteReader(head.first(frame::lengthSize)).readU32();
    // A length of exactly minLength leaves no room for a key, so it is refused here as well.
    if (length <= frame::minLength || length > frame::maxLength || length > rest)
        return 0;
    const std::size_t body = length - frame::minLength; // key and value
    const std::uint8_t kind = head[frame::lengthSize];
    std::size_t keySize = 0;
    if (kind == std::uint8_t(frame::KeyKind::Integer))
        keySize = 5;
    else if (kind == std::uint8_t(frame::KeyKind::Text) && body >= 2)
        keySize = 2 + std::size_t(head[frame::lengthSize + 1]);
    else
        return 0;
    // Past this check the tag lookup stays inside `head`: a key takes at most 257 bytes, which
    // puts the tag at index 261, the last of headSize's 262 bytes.
    if (keySize > body)
        return 0;
    // A store holds records and deletions only.
    if (keySize == body || head[frame::lengthSize + keySize] >= frame::recordTagOffset)
        return length;
    return 0;
}

} // namespace

void appendValueFrame(
    ByteWriter &out, const StoreKey &key, const StoreValue &value, const RecordCodecRegistry &codecs)
{
    appendFrame(out, [&] {
        writeKey(out, key);
        ValueWriter(out, codecs).writeValue(value);
    });
}

void appendDeletionFrame(ByteWriter &out, const StoreKey &key)
{
    appendFrame(out, [&] { writeKey(out, key); });
}

FrameScan scanFrames(
    std::uint64_t size, const FrameBytes &bytesAt, const std::function<void(const FrameView &)> &onFrame)
{
    FrameScan scan;
    std::uint64_t offset = 0;
    while (offset < size) {
        const std::uint64_t rest = size - offset;
        if (rest < frame::lengthSize)
            break;
        const std::uint32_t length = ByteReader(bytesAt(offset, frame::lengthSize)).readU32();
        // Checked before the whole frame is asked for, as bytesAt may only be called for bytes
        // that exist. The lower bound also keeps a zero length from looping forever.
        if (length < frame::minLength || length > frame::maxLength || length > rest)
            break;
        const auto whole = bytesAt(offset, length);
        if (!checksumHolds(whole))
            break;
        FrameView view;
        try {
            view = viewOf(offset, whole);
        } catch (const StoreFormatError &e) {
            // The checksum held, so this is not a torn write that may end the scan quietly.
            throw StoreFormatError("frame at offset " + std::to_string(offset) + ": " + e.what());
        }
        // Called outside the try block so that a StoreFormatError thrown by the callback passes
        // through without the offset prefix.
        onFrame(view);
        ++scan.frameCount;
        offset += length;
    }
    scan.validEnd = offset;
    return scan;
}

FrameScan scanFrames(
    std::span<const std::uint8_t> file, const std::function<void(const FrameView &)> &onFrame)
{
    // The spans point straight into `file`, so here they outlive the next call.
    return scanFrames(
        file.size(), [file](std::uint64_t offset, std::size_t count) { return file.subspan(offset, count); },
        onFrame);
}

IntactFrameSearch findIntactFrames(std::uint64_t from, std::uint64_t size, const FrameBytes &bytesAt,
    const std::function<void(const FrameView &)> &onFrame)
{
    IntactFrameSearch search;
    std::uint64_t budget = frame::searchChecksumBudget;
    std::span<const std::uint8_t> block;
    std::uint64_t blockStart = 0;
    for (std::uint64_t at = from; at < size && size - at > frame::minLength;) {
        const std::uint64_t rest = size - at;
        const auto headCount = std::size_t(std::min<std::uint64_t>(rest, headSize));
        // Refills when the head is not wholly inside the block. An empty block always lands here,
        // since headCount is above zero.
        if (at < blockStart || at + headCount > blockStart + block.size()) {
            blockStart = at;
            block = bytesAt(at, std::size_t(std::min<std::uint64_t>(rest, searchBlockSize)));
        }
        const std::uint32_t length = candidateLength(block.subspan(at - blockStart, headCount), rest);
        if (length == 0) {
            ++at;
            continue;
        }
        // Tested before the checksum is computed, so failed candidates can never cost more than
        // the budget.
        if (length > budget) {
            search.complete = false;
            break;
        }
        const auto whole = bytesAt(at, length);
        block = {}; // bytesAt may have moved its window
        std::optional<FrameView> view;
        if (checksumHolds(whole)) {
            try {
                view = viewOf(at, whole);
            } catch (const StoreFormatError &) {
                // A text key that is not UTF-8: not one of ours after all.
            }
        } else {
            // A frame that is found costs nothing, as the search jumps past it. After a failure
            // the next candidate may overlap these bytes and checksum them again.
            budget -= length;
        }
        if (!view) {
            // Moves one byte, not `length`: the length may be garbage and an intact frame may
            // start inside the range it claims.
            ++at;
            continue;
        }
        onFrame(*view);
        ++search.frames;
        // Bytes inside a found frame are not searched, so a value that happens to contain a frame
        // is not reported twice.
        at += length;
    }
    return search;
}

} // namespace huelark
