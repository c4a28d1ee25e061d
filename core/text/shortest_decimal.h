#pragma once

#include <charconv>
#include <string>

namespace huelark {

// The shortest decimal that reads back as the same double ("0", "0.2",
// "1e-07"), in the C locale whatever the process's.
inline std::string shortestDecimal(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace huelark
