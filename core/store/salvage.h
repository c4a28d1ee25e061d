#pragma once

#include "core/store/store_key.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace huelark {

class FileSystem;
class RecordCodecRegistry;
class Store;
class StoredRecord;

// Getting palettes back from the copy that opening keeps of damaged data.

struct SalvagedRecord {
    StoreKey key;
    std::shared_ptr<StoredRecord> record; // unbound
};

// A larger copy is refused: every record found is held decoded, and no
// store of palettes comes near this.
constexpr std::uint64_t maxSalvageBytes = std::uint64_t(256) << 20;

// The records that the file at `path` still holds. It is opened through `fs`
// as the store opens its own file (without blocking, no link at the name
// followed, a plain file only) and searched for intact frames at every offset
// (see findIntactFrames); they are applied in file order as opening applies
// frames: a later version of a key replaces an earlier one, a deletion
// removes the key. A frame that holds no readable record is skipped. The
// result is in the order the keys first appeared. Throws StoreIoError when
// the file cannot be opened or read, is not a plain file or is larger than
// maxSalvageBytes.
std::vector<SalvagedRecord> salvageRecords(
    FileSystem &fs, const std::filesystem::path &path, const RecordCodecRegistry &codecs);

// How many records came back, and the first failure (null when none).
using RecoveryCallback = std::function<void(std::size_t recovered, std::exception_ptr error)>;

// Puts every record whose key `store` does not hold under that key, in
// order, through Store::putRecord: watchers see each, and a write that fails
// is rolled back as any other. `done` is called once, on the owner thread
// after the last write has finished, or at once when there was nothing to put.
void recoverRecords(Store &store, std::vector<SalvagedRecord> records, RecoveryCallback done);

} // namespace huelark
