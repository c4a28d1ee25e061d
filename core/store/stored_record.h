#pragma once

#include "core/store/store_key.h"

#include <optional>

namespace huelark {

class Store;

// Base of every application record kept in a store. A record is bound to at
// most one store under one key; the store sets and clears the binding (when
// it appends, puts, reads back or deletes the record). Records are compared
// by identity, never by content. Owner-thread only.
class StoredRecord {
public:
    virtual ~StoredRecord() = default;

    bool isInStore() const { return m_store != nullptr; }
    Store *store() const { return m_store; }
    // The key in store(); nullopt when not in a store.
    std::optional<StoreKey> key() const;

    StoredRecord(const StoredRecord &) = delete;
    StoredRecord &operator=(const StoredRecord &) = delete;

protected:
    StoredRecord() = default;

private:
    friend class Store;

    Store *m_store = nullptr;
    StoreKey m_key;
};

inline std::optional<StoreKey> StoredRecord::key() const
{
    if (!m_store)
        return std::nullopt;
    return m_key;
}

} // namespace huelark
