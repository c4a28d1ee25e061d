#pragma once

#include <stdexcept>
#include <string>

namespace huelark {

// A file operation failed; code() is the errno value behind it.
class IoError : public std::runtime_error {
public:
    IoError(const std::string &what, int code)
        : std::runtime_error(what)
        , m_code(code)
    { }
    int code() const { return m_code; }

private:
    int m_code;
};

} // namespace huelark
