/*
 * Cuts a text into the tokens a color is written in, one for each call of next(). A call skips
 * white space and comments, looks at up to three characters to tell a number from a name, and
 * moves m_position behind what it took; at the end of the text it keeps returning an end token.
 * Whether the tokens make up a color is not judged here: a stray character simply becomes a token
 * of kind other. Tokens point into the given text, which must outlive them.
 */
#include "core/colorspace/css_tokenizer.h"

#include <charconv>
#include <limits>
#include <string>

namespace huelark::colorspace {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'
        || (static_cast<unsigned char>(c) >= 0x80);
}

bool isNameCharacter(char c)
{
    return isNameStart(c) || isDigit(c) || c == '-';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

} // namespace

std::string asciiLower(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return lower;
}

// Counts the bytes before the offset that are not UTF-8 continuation bytes (10xxxxxx). In "éx" the
// x has byte offset 2 and position 2, because the two bytes of é count once.
std::size_t CssTokenizer::characterPosition(std::size_t offset) const
{
    std::size_t characters = 1;
    for (std::size_t i = 0; i < offset && i < m_text.size(); ++i) {
        if ((static_cast<unsigned char>(m_text[i]) & 0xC0) != 0x80)
            ++characters;
    }
    return characters;
}

void CssTokenizer::skipBlanksAndComments()
{
    while (m_position < m_text.size()) {
        if (isBlank(m_text[m_position])) {
            ++m_position;
        } else if (m_text.substr(m_position, 2) == "/*") {
            const auto close = m_text.find("*/", m_position + 2);
            m_position = close == std::string_view::npos ? m_text.size() : close + 2;
        } else {
            return;
        }
    }
}

// A name starts with a letter, '_', a non-ASCII character, or a '-' before
// one of those or another '-' (so 1-2 is two numbers, 1-x a unit).
bool CssTokenizer::startsName(std::size_t position) const
{
    const auto at = [&](std::size_t i) { return i < m_text.size() ? m_text[i] : '\0'; };
    const char c = at(position);
    return isNameStart(c) || (c == '-' && (isNameStart(at(position + 1)) || at(position + 1) == '-'));
}

// Moves position behind the name. It does not ask for a name start, so it can also read the digits
// after a '#', and it returns an empty view when no name character is there.
std::string_view CssTokenizer::nameAt(std::size_t &position) const
{
    const std::size_t start = position;
    while (position < m_text.size() && isNameCharacter(m_text[position]))
        ++position;
    return m_text.substr(start, position - start);
}

// A CSS number: sign, digits with an optional fraction (or a fraction
// alone), optional exponent; then '%' or a unit.
CssToken CssTokenizer::numeric(std::size_t start)
{
    std::size_t p = start;
    const auto digits = [&] {
        while (p < m_text.size() && isDigit(m_text[p]))
            ++p;
    };
    if (m_text[p] == '+' || m_text[p] == '-')
        ++p;
    digits();
    // A '.' belongs to the number only with a digit behind it; in "5." the number is 5 and the
    // point is left for the next token.
    if (p + 1 < m_text.size() && m_text[p] == '.' && isDigit(m_text[p + 1])) {
        ++p;
        digits();
    }
    if (p < m_text.size() && (m_text[p] == 'e' || m_text[p] == 'E')) {
        // q looks ahead so that p moves only when exponent digits follow: 1e3 is 1000, but in 1em
        // the e is left to begin the unit.
        std::size_t q = p + 1;
        if (q < m_text.size() && (m_text[q] == '+' || m_text[q] == '-'))
            ++q;
        if (q < m_text.size() && isDigit(m_text[q])) {
            p = q;
            digits();
        }
    }
    // from_chars takes no leading '+'.
    const std::size_t numberStart = m_text[start] == '+' ? start + 1 : start;
    CssToken token;
    const auto [end, error] = std::from_chars(m_text.data() + numberStart, m_text.data() + p, token.value);
    if (error != std::errc())
        token.value = std::numeric_limits<double>::quiet_NaN();
    token.kind = CssToken::Kind::number;
    if (p < m_text.size() && m_text[p] == '%') {
        token.kind = CssToken::Kind::percentage;
        ++p;
    } else if (startsName(p)) {
        token.kind = CssToken::Kind::dimension;
        token.name = nameAt(p);
    }
    token.text = m_text.substr(start, p - start);
    token.offset = start;
    m_position = p;
    return token;
}

CssToken CssTokenizer::next()
{
    skipBlanksAndComments();
    CssToken token;
    token.offset = m_position;
    if (m_position >= m_text.size())
        return token;
    const std::size_t start = m_position;
    const char c = m_text[start];
    const auto at = [&](std::size_t i) { return start + i < m_text.size() ? m_text[start + i] : '\0'; };
    const bool startsNumber = isDigit(c) || (c == '.' && isDigit(at(1)))
        || ((c == '+' || c == '-') && (isDigit(at(1)) || (at(1) == '.' && isDigit(at(2)))));
    if (startsNumber)
        return numeric(start);
    if (startsName(start)) {
        std::size_t p = start;
        token.name = nameAt(p);
        token.kind = CssToken::Kind::identifier;
        // The '(' has to follow at once and becomes part of the token's text; "rgb (" gives an
        // identifier and then a separate token for the '('.
        if (p < m_text.size() && m_text[p] == '(') {
            token.kind = CssToken::Kind::function;
            ++p;
        }
        token.text = m_text.substr(start, p - start);
        m_position = p;
        return token;
    }
    std::size_t p = start + 1;
    switch (c) {
    case '#':
        token.kind = CssToken::Kind::hash;
        // A lone '#' gives a hash with an empty name, which the parser refuses as having 0 digits.
        token.name = nameAt(p);
        break;
    case ',':
        token.kind = CssToken::Kind::comma;
        break;
    case '/':
        token.kind = CssToken::Kind::slash;
        break;
    case ')':
        token.kind = CssToken::Kind::closeParen;
        break;
    default:
        token.kind = CssToken::Kind::other;
        // One whole UTF-8 character.
        while (p < m_text.size() && (static_cast<unsigned char>(m_text[p]) & 0xC0) == 0x80)
            ++p;
        break;
    }
    token.text = m_text.substr(start, p - start);
    m_position = p;
    return token;
}

} // namespace huelark::colorspace
