/*
 * Turns keys and values into checksummed frames and walks a run of such frames back. Both append
 * functions give appendFrame a body that writes the key and, for a value frame, the value; a
 * deletion is a frame with nothing after the key. scanFrames checks length and checksum before it
 * decodes the key, and hands the value bytes to the callback undecoded.
 */
#include "store/frame_codec.h"

#include "store/byte_reader.h"
#include "store/checksum.h"
#include "store/frame_format.h"
#include "store/store_error.h"
#include "store/utf8.h"
#include "store/value_codec.h"

#include <string>

namespace huelark {
namespace {

void writeKey(ByteWriter &out, const StoreKey &key)
{
    if (const auto *integer = std::get_if<std::uint32_t>(&key)) {
        out.writeU8(std::uint8_t(frame::KeyKind::Integer));
        out.writeU32(*integer);
        return;
    }
    const auto &text = std::get<std::string>(key);
    // Must come before the cast to one byte below, which would turn 256 into 0.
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
        // The checksum is counted although not yet written: a deletion of an integer key has 4 + 1
        // + 4 bytes so far, so length is 13.
        length = out.size() - start + frame::checksumSize;
        if (length > frame::maxLength)
            throw StoreFormatError("frame longer than 16 MiB");
    } catch (...) {
        out.truncate(start);
        throw;
    }
    out.patchU32(start, std::uint32_t(length));
    // Runs after the patch because the checksum covers the length field too; subspan(start) leaves
    // out frames already in the writer.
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
        // The lower bound keeps the checksum subtraction below from wrapping, and length > rest
        // keeps bytesAt from being asked for bytes past the end.
        if (length < frame::minLength || length > frame::maxLength || length > rest)
            break;
        const auto whole = bytesAt(offset, length);
        const auto body = whole.first(length - frame::checksumSize);
        const std::uint32_t stored = ByteReader(whole.subspan(body.size())).readU32();
        if (crc32(body) != stored)
            break;

        FrameView view;
        view.offset = offset;
        view.length = length;
        ByteReader in(body.subspan(frame::lengthSize));
        try {
            view.key = readKey(in);
        } catch (const StoreFormatError &e) {
            throw StoreFormatError("frame at offset " + std::to_string(offset) + ": " + e.what());
        }
        // position() counts from after the length field, hence the added 4. With an integer key
        // the value starts at 4 + 5 = 9, the end of the body in a 13-byte frame, so that frame
        // reads as a deletion.
        view.value = body.subspan(frame::lengthSize + in.position());
        // view.value borrows the span from bytesAt, so the callback has to copy what it keeps.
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
    return scanFrames(
        file.size(), [file](std::uint64_t offset, std::size_t count) { return file.subspan(offset, count); },
        onFrame);
}

} // namespace huelark
