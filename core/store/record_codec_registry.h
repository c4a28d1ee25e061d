#pragma once

#include "core/store/record_codec.h"

#include <array>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace huelark {

class StoredRecord;

// Which codec reads and writes which application record type, by type id
// 0 to 223. Filled before any store opens; read-only afterwards, so the
// writer thread may read it.
class RecordCodecRegistry {
public:
    // Throws StoreUsageError for an id outside 0..223, an id already taken, a
    // null codec, or a record type that already has a codec.
    void registerCodec(int typeId, std::shared_ptr<const RecordCodec> codec);

    // Null when nothing is registered under the id (any int is accepted).
    const RecordCodec *codecFor(int typeId) const;

    struct Entry {
        int typeId;
        const RecordCodec *codec;
    };
    // Throws StoreFormatError when the record's type has no codec.
    Entry codecFor(const StoredRecord &record) const;

private:
    std::array<std::shared_ptr<const RecordCodec>, 224> m_byId;
    std::unordered_map<std::type_index, int> m_idByType;
};

} // namespace huelark
