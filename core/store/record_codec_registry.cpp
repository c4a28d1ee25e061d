/*
 * Keeps two tables in step, codecs by type id for reading and type ids by C++ type for writing.
 * The type table leads to an id, and the id to the codec, which the registry keeps alive.
 */
#include "core/store/record_codec_registry.h"

#include "core/store/frame_format.h"
#include "core/store/store_error.h"
#include "core/store/stored_record.h"

#include <string>

namespace huelark {

void RecordCodecRegistry::registerCodec(int typeId, std::shared_ptr<const RecordCodec> codec)
{
    // All checks come before the first change, so a refused registration leaves both tables as
    // they were.
    if (typeId < 0 || typeId > frame::maxRecordTypeId)
        throw StoreUsageError("record type id " + std::to_string(typeId) + " is outside 0.."
            + std::to_string(frame::maxRecordTypeId));
    if (m_byId[std::size_t(typeId)])
        throw StoreUsageError("record type id " + std::to_string(typeId) + " is already registered");
    if (!codec)
        throw StoreUsageError("no codec given for record type id " + std::to_string(typeId));
    const std::type_index type(codec->recordType());
    if (m_idByType.contains(type))
        throw StoreUsageError("record type " + std::string(type.name()) + " already has a codec");
    m_idByType.emplace(type, typeId);
    m_byId[std::size_t(typeId)] = std::move(codec);
}

// The id may come straight from file bytes, so out of range gives null like an unused id.
const RecordCodec *RecordCodecRegistry::codecFor(int typeId) const
{
    if (typeId < 0 || typeId > frame::maxRecordTypeId)
        return nullptr;
    return m_byId[std::size_t(typeId)].get();
}

RecordCodecRegistry::Entry RecordCodecRegistry::codecFor(const StoredRecord &record) const
{
    // Matches the exact type; a codec for a base class is not used.
    const auto found = m_idByType.find(std::type_index(typeid(record)));
    if (found == m_idByType.end())
        throw StoreFormatError(
            "no codec is registered for record type " + std::string(typeid(record).name()));
    return { found->second, m_byId[std::size_t(found->second)].get() };
}

} // namespace huelark
