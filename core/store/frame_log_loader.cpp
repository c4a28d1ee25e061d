#include "store/frame_log_loader.h"

#include "store/byte_reader.h"
#include "store/file_system.h"
#include "store/frame_format.h"
#include "store/record_codec_registry.h"
#include "store/store_error.h"
#include "store/stored_record.h"
#include "store/value_codec.h"

#include <memory>
#include <string>

namespace huelark {
namespace {

// An upper bound of the frames: frames whose length fields chain up, unchecked.
std::size_t countFrames(std::span<const std::uint8_t> file)
{
    std::size_t count = 0;
    std::uint64_t offset = 0;
    while (file.size() - offset >= frame::lengthSize) {
        const std::uint32_t length = ByteReader(file.subspan(offset)).readU32();
        if (length < frame::minLength || length > file.size() - offset)
            break;
        offset += length;
        ++count;
    }
    return count;
}

} // namespace

LoadedLog loadFrameLog(
    std::span<const std::uint8_t> file, const RecordCodecRegistry &codecs, const RecordReadBack &onRecord)
{
    LoadedLog log;
    log.fileSize = file.size();
    // Hopping from length to length costs little next to the checksums and
    // spares the tables from growing (and copying) again and again.
    const std::size_t frames = countFrames(file);
    log.records.reserve(frames);
    log.locations.reserve(frames);
    // Records are collected unlinked, in file order, and put into the index
    // in one go at the end: far cheaper than one insertion per frame.
    log.scan = scanFrames(file, [&](const FrameView &frame) {
        FrameLocation *current = log.locations.find(frame.key);
        if (frame.isDeletion()) {
            if (current) {
                log.records.unlinkedRecord(current->slot) = nullptr;
                log.locations.erase(frame.key);
                ++log.deadEntries;
            }
            return;
        }
        std::shared_ptr<StoredRecord> record;
        try {
            ByteReader bytes(frame.value);
            StoreValue value = ValueReader(bytes, codecs).readValue();
            auto *held = std::get_if<std::shared_ptr<StoredRecord>>(&value);
            if (!held)
                throw StoreFormatError(
                    std::string("holds a ") + valueTypeName(value) + " value, not a record");
            record = std::move(*held);
        } catch (const StoreFormatError &e) {
            throw StoreFormatError("frame at offset " + std::to_string(frame.offset) + " (key "
                + describeKey(frame.key) + "): " + e.what());
        }
        if (onRecord)
            onRecord(*record, frame.key);
        if (current) {
            log.records.unlinkedRecord(current->slot) = std::move(record);
            current->offset = frame.offset;
            current->length = frame.length;
            ++log.deadEntries;
        } else {
            const auto slot = log.records.addUnlinked(frame.key, std::move(record));
            log.locations.insertOrAssign(frame.key, FrameLocation { frame.offset, frame.length, slot });
        }
        if (const auto *integer = std::get_if<std::uint32_t>(&frame.key))
            log.autoKeyCounter = std::max<std::int64_t>(log.autoKeyCounter, *integer);
    });
    log.records.linkUnlinked();
    return log;
}

LoadedLog loadFrameLog(File &file, const RecordCodecRegistry &codecs, const RecordReadBack &onRecord)
{
    const std::uint64_t size = file.size();
    // Left uninitialised: every byte is about to be overwritten by the read.
    std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
    const std::size_t read = file.readAt(0, { bytes.get(), size });
    return loadFrameLog(std::span<const std::uint8_t>(bytes.get(), read), codecs, onRecord);
}

} // namespace huelark
