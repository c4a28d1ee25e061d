#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace huelark {

class StoredRecord;

// An instant with its UTC-or-local flag. The file keeps milliseconds, so
// whatever is below a millisecond is lost on the way through.
struct DateTime {
    std::int64_t microsecondsSinceEpoch = 0;
    bool isUtc = false;

    friend bool operator==(const DateTime &, const DateTime &) = default;
};

// An integer too large for 64 bits, kept as its decimal text ("-?[0-9]+").
struct BigInteger {
    std::string decimal;

    friend bool operator==(const BigInteger &, const BigInteger &) = default;
};

// A tagged value of the store file: null, integer, double, boolean, text,
// date-time, large integer, or an application record.
using StoreValue = std::variant<std::nullptr_t, std::int64_t, double, bool, std::string, DateTime, BigInteger,
    std::shared_ptr<StoredRecord>>;

} // namespace huelark
