#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace huelark::colorspace {

// A text that is not a CSS color: where (the 1-based character it was
// noticed at, counting UTF-8 characters) and why, e.g. at 9: "expected a
// number, a percentage or none, found "x"". what() is "at character 9: " and
// the reason.
class CssColorError : public std::invalid_argument {
public:
    CssColorError(std::size_t position, const std::string &reason)
        : std::invalid_argument("at character " + std::to_string(position) + ": " + reason)
        , m_position(position)
        , m_reason(reason)
    { }

    std::size_t position() const { return m_position; }
    const std::string &reason() const { return m_reason; }

private:
    std::size_t m_position;
    std::string m_reason;
};

} // namespace huelark::colorspace
