#include "store/frame_log_loader.h"

#include "store/byte_reader.h"
#include "store/file_system.h"
#include "store/record_codec_registry.h"
#include "store/store_error.h"
#include "store/stored_record.h"
#include "store/value_codec.h"

#include <memory>
#include <string>

namespace huelark {

LoadedLog loadFrameLog(std::span<const std::uint8_t> file, const RecordCodecRegistry &codecs)
{
    LoadedLog log;
    log.fileSize = file.size();
    log.scan = scanFrames(file, [&](const FrameView &frame) {
        if (frame.isDeletion()) {
            if (log.records.erase(frame.key))
                ++log.deadEntries;
            log.locations.erase(frame.key);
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
        if (log.records.insertOrAssign(frame.key, std::move(record)))
            ++log.deadEntries;
        log.locations.insert_or_assign(frame.key, FrameLocation { frame.offset, frame.length });
        if (const auto *integer = std::get_if<std::uint32_t>(&frame.key))
            log.autoKeyCounter = std::max<std::int64_t>(log.autoKeyCounter, *integer);
    });
    return log;
}

LoadedLog loadFrameLog(File &file, const RecordCodecRegistry &codecs)
{
    const std::uint64_t size = file.size();
    // Left uninitialised: every byte is about to be overwritten by the read.
    std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
    const std::size_t read = file.readAt(0, { bytes.get(), size });
    return loadFrameLog(std::span<const std::uint8_t>(bytes.get(), read), codecs);
}

} // namespace huelark
