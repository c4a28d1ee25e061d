/*
 * Turns a key into message text, integers bare and texts through quoteInput().
 */
#include "core/store/store_key.h"

#include "core/text/quoted_input.h"

namespace huelark {

std::string describeKey(const StoreKey &key)
{
    if (const auto *integer = std::get_if<std::uint32_t>(&key))
        return std::to_string(*integer);
    return quoteInput(std::get<std::string>(key));
}

} // namespace huelark
