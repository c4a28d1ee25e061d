#pragma once

#include "core/store/record_codec.h"

namespace huelark {

// Reads and writes PaletteItem records: a field count, then for each field
// its index byte and a tagged value (0 id: text, 1 creationDate: date-time,
// 2 flagged: boolean, 3 name: text or null, 4 jsonData: text).
class PaletteItemAdapter : public RecordCodec {
public:
    static constexpr int typeId = 0;

    const std::type_info &recordType() const override;
    // Pairs may come in any order; a later pair for an index replaces an
    // earlier one and indices above 4 are skipped. Throws StoreFormatError
    // when id, creationDate, flagged or jsonData is missing or of another
    // type, or name is neither text nor null.
    std::shared_ptr<StoredRecord> read(ValueReader &reader) const override;
    void write(ValueWriter &writer, const StoredRecord &record) const override;
};

} // namespace huelark
