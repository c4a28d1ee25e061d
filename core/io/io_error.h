#pragma once

#include <stdexcept>
#include <string>

namespace huelark {

// A file operation failed; code() is the errno value behind it.
//
// std::runtime_error is a virtual base so that a module's own I/O error
// (StoreIoError) can be both this and its module's error, with one what()
// that every catch of std::exception still finds. The most derived class
// therefore constructs std::runtime_error itself.
class IoError : public virtual std::runtime_error {
public:
    IoError(const std::string &what, int code)
        : std::runtime_error(what)
        , m_code(code)
    { }
    // Copied, never moved: a move through a virtual base may move it twice.
    IoError(const IoError &) = default;
    IoError &operator=(const IoError &) = default;

    int code() const { return m_code; }

private:
    int m_code;
};

// "what: <the system's text for code>", the usual message of an IoError.
std::string systemErrorMessage(const std::string &what, int code);

} // namespace huelark
