#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace huelark::colorspace {

// The part of CSS's tokens a color is written in. Text is a view into the
// input; names keep their case (CSS compares them case-insensitively).
struct CssToken {
    enum class Kind {
        number,
        percentage,
        dimension,
        identifier,
        function,
        hash,
        comma,
        slash,
        closeParen,
        end,
        other
    };
    Kind kind = Kind::end;
    // number, percentage (the number before '%'), dimension (before its
    // unit); NaN when it does not fit a double
    double value = 0;
    // identifier and function: the name; dimension: the unit; hash: after '#'
    std::string_view name;
    // The whole token as written, and its byte offset in the input.
    std::string_view text;
    std::size_t offset = 0;
};

// Splits a text into CssTokens, skipping white space and comments.
class CssTokenizer {
public:
    explicit CssTokenizer(std::string_view text)
        : m_text(text)
    { }

    CssToken next();
    // The 1-based character (not byte) position of a byte offset.
    std::size_t characterPosition(std::size_t offset) const;

private:
    void skipBlanksAndComments();
    CssToken numeric(std::size_t start);
    bool startsName(std::size_t position) const;
    std::string_view nameAt(std::size_t &position) const;

    std::string_view m_text;
    std::size_t m_position = 0;
};

// ASCII lower case: CSS keywords and names are ASCII.
std::string asciiLower(std::string_view text);

} // namespace huelark::colorspace
