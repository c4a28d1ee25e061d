/*
 * Joins a message with the system's text for an errno value.
 */
#include "core/io/io_error.h"

#include <cstring>

namespace huelark {

std::string systemErrorMessage(const std::string &what, int code)
{
    return what + ": " + std::strerror(code);
}

} // namespace huelark
