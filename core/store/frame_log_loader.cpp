#include "store/frame_log_loader.h"

#include "store/byte_reader.h"
#include "store/file_system.h"
#include "store/frame_format.h"
#include "store/record_codec_registry.h"
#include "store/store_error.h"
#include "store/stored_record.h"
#include "store/value_codec.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

namespace huelark {
namespace {

LoadedLog load(std::uint64_t size, const FrameBytes &bytesAt, const RecordCodecRegistry &codecs)
{
    LoadedLog log;
    log.fileSize = size;
    // Records in the order their keys first appear; the index sorts them once
    // at the end, which costs nothing when keys only grew.
    std::vector<RecordIndex::Entry> records;
    log.scan = scanFrames(size, bytesAt, [&](const FrameView &frame) {
        const auto current = log.locations.find(frame.key);
        if (frame.isDeletion()) {
            if (current != log.locations.end()) {
                records[current->second.slot].second = nullptr;
                log.locations.erase(current);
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
        if (current != log.locations.end()) {
            records[current->second.slot].second = std::move(record);
            current->second.offset = frame.offset;
            current->second.length = frame.length;
            ++log.deadEntries;
        } else {
            records.emplace_back(frame.key, std::move(record));
            log.locations.emplace(
                frame.key, FrameLocation { frame.offset, frame.length, std::uint32_t(records.size() - 1) });
        }
        if (const auto *integer = std::get_if<std::uint32_t>(&frame.key))
            log.autoKeyCounter = std::max<std::int64_t>(log.autoKeyCounter, *integer);
    });
    log.records = RecordIndex(std::move(records));
    return log;
}

} // namespace

LoadedLog loadFrameLog(std::span<const std::uint8_t> file, const RecordCodecRegistry &codecs)
{
    return load(
        file.size(), [file](std::uint64_t offset, std::size_t count) { return file.subspan(offset, count); },
        codecs);
}

LoadedLog loadFrameLog(File &file, const RecordCodecRegistry &codecs)
{
    const std::uint64_t size = file.size();
    FileWindow window(file, size);
    return load(
        size, [&window](std::uint64_t offset, std::size_t count) { return window.bytesAt(offset, count); },
        codecs);
}

FileWindow::FileWindow(File &file, std::uint64_t size)
    : m_file(file)
    , m_size(size)
{ }

std::span<const std::uint8_t> FileWindow::bytesAt(std::uint64_t offset, std::size_t count)
{
    if (offset < m_start || offset + count > m_start + m_filled) {
        const std::size_t wanted = std::max(count, frame::readWindowSize);
        if (m_buffer.size() < wanted)
            m_buffer.resize(
                std::size_t(std::min<std::uint64_t>(wanted, std::max<std::uint64_t>(m_size, count))));
        m_start = offset;
        m_filled = m_file.readAt(offset,
            std::span(m_buffer).first(
                std::size_t(std::min<std::uint64_t>(m_buffer.size(), m_size - offset))));
        if (m_filled < count)
            throw StoreIoError("the store file got shorter while it was read", EIO);
    }
    return std::span<const std::uint8_t>(m_buffer).subspan(std::size_t(offset - m_start), count);
}

DamagedTail describeDamagedTail(FileWindow &bytes, std::uint64_t validEnd, std::uint64_t size)
{
    DamagedTail tail;
    for (std::uint64_t at = validEnd; at < size;) {
        ++tail.frames;
        const std::uint64_t rest = size - at;
        if (rest < frame::lengthSize) {
            tail.tornLastFrame = at == validEnd;
            break;
        }
        const std::uint32_t length = ByteReader(bytes.bytesAt(at, frame::lengthSize)).readU32();
        const bool plausible = length >= frame::minLength && length <= frame::maxLength;
        if (at == validEnd && plausible && length >= rest)
            tail.tornLastFrame = true;
        if (!plausible || length >= rest)
            break;
        at += length;
    }
    return tail;
}

} // namespace huelark
