/*
 * Reads a kept copy of damaged data back into records and feeds them to an open store, as two
 * independent steps. The first scans the bytes for frames and folds them in file order into one
 * latest version per key. The second leaves out keys the store already holds, puts the rest and
 * counts their outcomes until the last one is in.
 */
#include "core/store/salvage.h"

#include "core/store/file_system.h"
#include "core/store/frame_codec.h"
#include "core/store/frame_log_loader.h"
#include "core/store/store.h"
#include "core/store/store_error.h"
#include "core/store/value_codec.h"

#include <cerrno>
#include <string>
#include <unordered_map>

namespace huelark {

std::vector<SalvagedRecord> salvageRecords(
    FileSystem &fs, const std::filesystem::path &path, const RecordCodecRegistry &codecs)
{
    const auto file = fs.openFile(path, FileSystem::OpenMode::ReadOnly);
    const std::uint64_t size = file->size();
    if (size > maxSalvageBytes)
        throw StoreIoError(
            path.string() + " is larger than " + std::to_string(maxSalvageBytes) + " bytes", EFBIG);
    FileWindow window(*file, size);
    std::vector<SalvagedRecord> found;
    std::unordered_map<StoreKey, std::size_t> places;
    findIntactFrames(
        0, size, [&window](std::uint64_t offset, std::size_t count) { return window.bytesAt(offset, count); },
        [&](const FrameView &frame) {
            std::shared_ptr<StoredRecord> record;
            if (!frame.isDeletion()) {
                try {
                    record = readRecordValue(frame.value, codecs);
                } catch (const StoreFormatError &) {
                    // Leaving here keeps an earlier readable version of the same key in place.
                    return;
                }
            }
            // A key keeps the place of its first frame: for frames A, B, A the second A overwrites
            // place 0 and the order stays A, B. A deletion stores a null record there.
            const auto [place, added] = places.try_emplace(frame.key, found.size());
            if (added)
                found.push_back({ frame.key, std::move(record) });
            else
                found[place->second].record = std::move(record);
        });
    // Nulls go only after the scan, because `places` holds positions that an earlier removal would
    // shift.
    std::erase_if(found, [](const SalvagedRecord &salvaged) { return !salvaged.record; });
    return found;
}

void recoverRecords(Store &store, std::vector<SalvagedRecord> records, RecoveryCallback done)
{
    std::erase_if(records, [&store](const SalvagedRecord &salvaged) { return store.contains(salvaged.key); });
    if (records.empty()) {
        done(0, nullptr);
        return;
    }
    struct Progress {
        std::size_t pending = 0;
        std::size_t recovered = 0;
        std::exception_ptr error;
        RecoveryCallback done;
    };
    const auto progress = std::make_shared<Progress>();
    // Set to the full count before the first put, so no early outcome can bring it to zero.
    progress->pending = records.size();
    progress->done = std::move(done);
    const WriteCallback finished = [progress](std::exception_ptr error) {
        if (!error)
            ++progress->recovered;
        else if (!progress->error)
            progress->error = error;
        if (--progress->pending == 0)
            progress->done(progress->recovered, progress->error);
    };
    for (auto &salvaged : records) {
        try {
            store.putRecord(salvaged.key, std::move(salvaged.record), finished);
        } catch (const StoreError &) {
            // A put that throws gets no callback, so it is counted here; otherwise `pending` would
            // never reach zero.
            finished(std::current_exception());
        }
    }
}

} // namespace huelark
