#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace huelark {

// A record's key: an unsigned 32-bit integer or a UTF-8 text of at most 255
// bytes. Ordering puts every integer key before every text key, integers by
// value and texts by their bytes.
using StoreKey = std::variant<std::uint32_t, std::string>;

// "12", or a text key quoted as messages quote input (quoteInput).
std::string describeKey(const StoreKey &key);

} // namespace huelark
