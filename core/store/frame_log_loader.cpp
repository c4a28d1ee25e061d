/*
 * Rebuilds the state of a store by replaying its frames in file order: each frame updates a
 * per-key table that holds the key's latest value and place, and at the end the table is split
 * into a sorted record index and a sorted list of frame locations. Both loadFrameLog overloads
 * feed the same load(), one from bytes in memory, the other through FileWindow, which keeps one
 * stretch of the file buffered. describeDamagedTail works on what lies past the last frame that
 * load() accepted and tells an interrupted write from other damage.
 */
#include "core/store/frame_log_loader.h"

#include "core/store/byte_reader.h"
#include "core/store/file_system.h"
#include "core/store/frame_format.h"
#include "core/store/record_codec_registry.h"
#include "core/store/store_error.h"
#include "core/store/stored_record.h"
#include "core/store/value_arena.h"
#include "core/store/value_codec.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <unordered_map>

namespace huelark {
namespace {

// A key read back: what it holds and where its frame is.
struct Loaded {
    StoreKey key;
    RecordIndex::Held held;
    FrameLocation location;
};

// The keys read so far, in the order they first appeared. While that order
// is ascending (automatic keys are) a key is found by binary search; from the
// first key out of order on, through a hash map.
class LoadedKeys {
public:
    // The result points into m_loaded, so it holds only until the next add(). Deleted keys are
    // found too, with an empty held; callers check present().
    Loaded *find(const StoreKey &key)
    {
        if (m_ascending) {
            const auto at = std::lower_bound(m_loaded.begin(), m_loaded.end(), key,
                [](const Loaded &entry, const StoreKey &wanted) { return entry.key < wanted; });
            return at != m_loaded.end() && at->key == key ? &*at : nullptr;
        }
        const auto found = m_places.find(key);
        return found != m_places.end() ? &m_loaded[found->second] : nullptr;
    }

    void add(Loaded entry)
    {
        // With keys 1, 2, 5 read so far, adding 3 ends the ascending stretch: 1, 2 and 5 go into
        // the map at places 0, 1 and 2, and 3 follows at place 3. The switch is never undone.
        if (m_ascending && !m_loaded.empty() && !(m_loaded.back().key < entry.key)) {
            m_ascending = false;
            for (std::size_t i = 0; i < m_loaded.size(); ++i)
                m_places.emplace(m_loaded[i].key, i);
        }
        // Runs before the push_back, so the current size is the place the entry is about to get.
        if (!m_ascending)
            m_places.emplace(entry.key, m_loaded.size());
        m_loaded.push_back(std::move(entry));
    }

    // The present keys in key order, handed over.
    std::vector<Loaded> takeSorted()
    {
        // The map goes first because erasing shifts the entries and makes its places wrong.
        m_places.clear();
        std::erase_if(m_loaded, [](const Loaded &entry) { return !entry.held.present(); });
        if (!m_ascending)
            std::sort(m_loaded.begin(), m_loaded.end(),
                [](const Loaded &a, const Loaded &b) { return a.key < b.key; });
        return std::move(m_loaded);
    }

private:
    std::vector<Loaded> m_loaded;
    bool m_ascending = true;
    std::unordered_map<StoreKey, std::size_t> m_places;
};

// Each superseded or removed frame counts once as dead. Writing a key twice, deleting it and
// writing it again gives 1 after the second write, 2 after the deletion, and still 2 at the end,
// since the last write replaces nothing present.
LoadedLog load(
    std::uint64_t size, const FrameBytes &bytesAt, const RecordCodecRegistry &codecs, ReadBack readBack)
{
    LoadedLog log;
    log.fileSize = size;
    const auto arena = readBack == ReadBack::Encoded ? std::make_shared<ValueArena>() : nullptr;
    LoadedKeys keys;
    log.scan = scanFrames(size, bytesAt, [&](const FrameView &frame) {
        Loaded *current = keys.find(frame.key);
        const bool present = current && current->held.present();
        if (frame.isDeletion()) {
            if (present) {
                // The entry stays in the list, empty, so the places of later keys do not move; a
                // later record for the key fills it again. takeSorted() drops it if none comes.
                current->held = {};
                ++log.deadEntries;
            }
            return;
        }
        std::shared_ptr<StoredRecord> record;
        try {
            // Decoded even when only the bytes are kept, so that an unreadable value fails the
            // load here and not at some later access.
            record = readRecordValue(frame.value, codecs);
        } catch (const StoreFormatError &e) {
            throw StoreFormatError("frame at offset " + std::to_string(frame.offset) + " (key "
                + describeKey(frame.key) + "): " + e.what());
        }
        // A frame's bytes from the window last only until the next read, so what stays encoded
        // goes into the arena.
        RecordIndex::Held held;
        if (arena)
            held.stored = arena->keep(frame.value);
        else
            held.record = std::move(record);
        const FrameLocation location { frame.offset, frame.length };
        if (present)
            ++log.deadEntries;
        if (current) {
            current->held = std::move(held);
            current->location = location;
        } else {
            keys.add({ frame.key, std::move(held), location });
        }
        // Not every key is an integer; others leave the counter alone. Keys 3, 7, 5 leave it at 7.
        // Deletion frames returned earlier and do not raise it.
        if (const auto *integer = std::get_if<std::uint32_t>(&frame.key))
            log.autoKeyCounter = std::max<std::int64_t>(log.autoKeyCounter, *integer);
    });

    auto loaded = keys.takeSorted();
    std::vector<RecordIndex::Entry> records;
    std::vector<FrameLocations::Entry> locations;
    records.reserve(loaded.size());
    locations.reserve(loaded.size());
    for (auto &entry : loaded) {
        // The location copies the key first, because the next line moves it away. Both lists come
        // out in the same ascending order.
        locations.push_back({ entry.key, entry.location });
        records.push_back({ std::move(entry.key), std::move(entry.held) });
    }
    log.records = RecordIndex(std::move(records), arena);
    log.locations = FrameLocations(std::move(locations));
    return log;
}

} // namespace

LoadedLog loadFrameLog(std::span<const std::uint8_t> file, const RecordCodecRegistry &codecs)
{
    return load(
        file.size(), [file](std::uint64_t offset, std::size_t count) { return file.subspan(offset, count); },
        codecs, ReadBack::Decoded);
}

LoadedLog loadFrameLog(File &file, const RecordCodecRegistry &codecs, ReadBack records)
{
    const std::uint64_t size = file.size();
    FileWindow window(file, size);
    return load(
        size, [&window](std::uint64_t offset, std::size_t count) { return window.bytesAt(offset, count); },
        codecs, records);
}

FileWindow::FileWindow(File &file, std::uint64_t size)
    : m_file(file)
    , m_size(size)
{ }

std::span<const std::uint8_t> FileWindow::bytesAt(std::uint64_t offset, std::size_t count)
{
    // Reads again only when the request is not wholly inside the buffered stretch. The new stretch
    // starts at the requested offset, which suits a forward scan.
    if (offset < m_start || offset + count > m_start + m_filled) {
        const std::size_t wanted = std::max(count, frame::readWindowSize);
        // The buffer grows but never shrinks, and for a small file it is no larger than the file:
        // 100 bytes for a 100-byte file when the window is larger.
        if (m_buffer.size() < wanted)
            m_buffer.resize(
                std::size_t(std::min<std::uint64_t>(wanted, std::max<std::uint64_t>(m_size, count))));
        m_start = offset;
        m_filled = m_file.readAt(offset,
            std::span(m_buffer).first(
                std::size_t(std::min<std::uint64_t>(m_buffer.size(), m_size - offset))));
        // The caller stays within the size taken at the start, so too few bytes mean the file was
        // cut meanwhile.
        if (m_filled < count)
            throw StoreIoError("the store file got shorter while it was read", EIO);
    }
    return std::span<const std::uint8_t>(m_buffer).subspan(std::size_t(offset - m_start), count);
}

DamagedTail describeDamagedTail(
    FileWindow &bytes, std::uint64_t validEnd, std::uint64_t size, const RecordCodecRegistry &codecs)
{
    DamagedTail tail;
    const FrameBytes bytesAt
        = [&bytes](std::uint64_t offset, std::size_t count) { return bytes.bytesAt(offset, count); };
    const auto search = findIntactFrames(validEnd, size, bytesAt, [&](const FrameView &frame) {
        if (const auto *integer = std::get_if<std::uint32_t>(&frame.key))
            tail.highestIntegerKey = std::max<std::int64_t>(tail.highestIntegerKey, *integer);
        if (frame.isDeletion())
            return;
        // Decoded only to see whether it is readable; the record itself is dropped. The integer
        // key above counts even when this fails.
        try {
            readRecordValue(frame.value, codecs);
            ++tail.records;
        } catch (const StoreFormatError &) {
            // Passed its checksum by chance, or a record of a kind not known here.
        }
    });
    // A crash leaves a last frame that runs to (or past) the end of the file,
    // or a few bytes of its length, and nothing intact behind it.
    const std::uint64_t rest = size - validEnd;
    // Too few bytes are left to hold even a length field, so there is no length to read.
    bool runsToTheEnd = rest < frame::lengthSize;
    if (!runsToTheEnd) {
        const std::uint32_t length = ByteReader(bytes.bytesAt(validEnd, frame::lengthSize)).readU32();
        runsToTheEnd = length >= frame::minLength && length <= frame::maxLength && length >= rest;
    }
    // An incomplete search cannot rule out an intact frame further on, so it does not count as a
    // torn last frame.
    tail.tornLastFrame = runsToTheEnd && search.complete && search.frames == 0;
    return tail;
}

} // namespace huelark
