/*
 * Converts a palette to and from its stored form: a count byte, then that many pairs of a field
 * number and a value. Reading first gathers the values into slots by number and checks them
 * afterwards, so the order of the stored fields does not matter. A required field that is missing
 * or of another type ends in a StoreFormatError.
 */
#include "core/models/palette_item_adapter.h"

#include "core/models/palette_item.h"
#include "core/store/store_error.h"
#include "core/store/value_codec.h"

#include <array>
#include <optional>
#include <string>

namespace huelark {
namespace {

// These numbers are written into the records; renumbering a field would make records already
// stored read wrongly.
enum Field : std::uint8_t { Id = 0, CreationDate = 1, Flagged = 2, Name = 3, JsonData = 4, FieldCount = 5 };

constexpr const char *fieldNames[FieldCount] = { "id", "creationDate", "flagged", "name", "jsonData" };

template<class T>
T required(std::array<std::optional<StoreValue>, FieldCount> &fields, Field field, const char *typeName)
{
    auto &value = fields[field];
    if (!value || !std::holds_alternative<T>(*value))
        throw StoreFormatError(std::string("PaletteItem field ") + fieldNames[field] + ": expected "
            + typeName + ", found " + (value ? valueTypeName(*value) : "nothing"));
    // Moves the value out of its slot, so ask for each field only once.
    return std::get<T>(std::move(*value));
}

} // namespace

const std::type_info &PaletteItemAdapter::recordType() const
{
    return typeid(PaletteItem);
}

std::shared_ptr<StoredRecord> PaletteItemAdapter::read(ValueReader &reader) const
{
    std::array<std::optional<StoreValue>, FieldCount> fields;
    const int count = reader.readByte();
    for (int i = 0; i < count; ++i) {
        const std::uint8_t index = reader.readByte();
        // Read even when the number is unknown, or the next field would start at the wrong byte. A
        // repeated number keeps the last value.
        StoreValue value = reader.readValue();
        if (index < FieldCount)
            fields[index] = std::move(value);
    }

    std::optional<std::string> name;
    // Name alone may be absent or null, and both mean unnamed; any other type but text still
    // throws.
    if (fields[Name] && !std::holds_alternative<std::nullptr_t>(*fields[Name]))
        name = required<std::string>(fields, Name, "text or null");
    auto id = required<std::string>(fields, Id, "text");
    const auto creationDate = required<DateTime>(fields, CreationDate, "date-time");
    const bool flagged = required<bool>(fields, Flagged, "boolean");
    auto jsonData = required<std::string>(fields, JsonData, "text");
    return std::make_shared<PaletteItem>(
        std::move(id), creationDate, flagged, std::move(name), std::move(jsonData));
}

void PaletteItemAdapter::write(ValueWriter &writer, const StoredRecord &record) const
{
    const auto &item = static_cast<const PaletteItem &>(record);
    // Must equal the number of pairs written below, because read() loops by it.
    writer.writeByte(FieldCount);
    writer.writeByte(Id);
    writer.writeValue(item.id());
    writer.writeByte(CreationDate);
    writer.writeValue(item.creationDate());
    writer.writeByte(Flagged);
    writer.writeValue(item.flagged());
    writer.writeByte(Name);
    writer.writeValue(item.name() ? StoreValue(*item.name()) : StoreValue(nullptr));
    writer.writeByte(JsonData);
    writer.writeValue(item.jsonData());
}

} // namespace huelark
