/*
 * Parses JSON into a tree of LocatedJson values that each carry a line number. The parser from
 * nlohmann/json reads through CountingIterator, which writes its position into a counter owned by
 * LocatingHandler. The parser reports each value to the handler, which turns that position into a
 * line and stores the value under the innermost open array or object. A handler method that
 * returns false ends the parse; parseLocatedJson then throws the message the handler kept.
 */
#include "core/exchange/located_json.h"

#include "core/exchange/exchange_reader.h"
#include "core/exchange/imported_palette_builder.h"
#include "core/text/quoted_input.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <optional>

namespace huelark {
namespace {

// Reads text for the parser while telling how far it has read.
class CountingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char *;
    using reference = const char &;

    CountingIterator() = default;
    // The parser works on copies of the iterator, so the count is kept behind a pointer that the
    // copies share. The counter must outlive them.
    CountingIterator(const char *at, std::size_t *read, const char *begin)
        : m_at(at)
        , m_read(read)
        , m_begin(begin)
    { }

    reference operator*() const { return *m_at; }
    CountingIterator &operator++()
    {
        // The count is the distance from the beginning, not a running sum, so advancing an older
        // copy cannot count a character twice.
        ++m_at;
        *m_read = std::size_t(m_at - m_begin);
        return *this;
    }
    CountingIterator operator++(int)
    {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    // Compares positions alone, which is what lets the parser recognize the end iterator.
    bool operator==(const CountingIterator &other) const { return m_at == other.m_at; }

private:
    const char *m_at = nullptr;
    std::size_t *m_read = nullptr;
    const char *m_begin = nullptr;
};

// Builds the located values as the parser reports them.
class LocatingHandler {
public:
    using json = nlohmann::json;

    explicit LocatingHandler(std::string_view text)
        : m_text(text)
    { }

    std::size_t *readCounter() { return &m_read; }

    // Literals, strings and brackets are reported right after their last character is read, so a
    // step back of 1 lands on that character.
    bool null() { return addValue(valueOf(LocatedJson::Kind::Null), 1); }
    bool boolean(bool value)
    {
        LocatedJson located = valueOf(LocatedJson::Kind::Boolean);
        located.boolean = value;
        return addValue(std::move(located), 1);
    }
    // The parser has read one character past a number when it reports it.
    bool number_integer(json::number_integer_t value) { return addNumber(double(value)); }
    // Numbers are kept as double, so whole numbers beyond 2^53 may be rounded.
    bool number_unsigned(json::number_unsigned_t value) { return addNumber(double(value)); }
    bool number_float(json::number_float_t value, const std::string &) { return addNumber(value); }
    bool string(std::string &value)
    {
        LocatedJson located = valueOf(LocatedJson::Kind::String);
        located.text = std::move(value);
        return addValue(std::move(located), 1);
    }
    // Required by the parser's handler interface; JSON text has no binary values.
    bool binary(json::binary_t &) { return fail(1, "binary values are not JSON"); }
    bool start_object(std::size_t) { return open(LocatedJson::Kind::Object); }
    bool key(std::string &key)
    {
        // Held until the member's value arrives. For a nested object or array, addValue uses the
        // key when it opens, before an inner key can overwrite it.
        m_key = std::move(key);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(LocatedJson::Kind::Array); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t position, const std::string &, const nlohmann::detail::exception &error)
    {
        std::string message = error.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error while
        // parsing value - invalid literal; last read: 'x'": the part after the location.
        const std::size_t reason = message.find(": ");
        if (reason != std::string::npos)
            message.erase(0, reason + 2);
        // The token it quotes may be a whole unterminated string.
        static constexpr std::string_view lastRead = "; last read: '";
        // lastRead ends with the opening quote, and the final 1 in the length drops the closing
        // one, so quoteInput gets the bare token and does its own quoting.
        const std::size_t token = message.find(lastRead);
        if (token != std::string::npos && message.ends_with('\''))
            message = message.substr(0, token) + "; last read: "
                + quoteInput(std::string_view(message).substr(
                    token + lastRead.size(), message.size() - token - lastRead.size() - 1));
        // The parser's position counts characters from 1 while lineAt wants an offset from 0.
        // Position 0 is kept apart because subtracting 1 would wrap around.
        m_error
            = lineLocation(lineAt(position == 0 ? 0 : position - 1)) + ": not valid JSON (" + message + ")";
        return false;
    }

    const std::optional<std::string> &error() const { return m_error; }
    LocatedJson take() { return std::move(m_root); }

private:
    static LocatedJson valueOf(LocatedJson::Kind kind)
    {
        LocatedJson value;
        value.kind = kind;
        return value;
    }

    // The parser only moves forward, so lines are counted once, from where
    // the last count stopped; a step back is a character or two.
    std::size_t lineAt(std::size_t offset)
    {
        offset = std::min(offset, m_text.size());
        const auto newlines = [this](std::size_t from, std::size_t to) {
            return std::size_t(
                std::count(m_text.begin() + std::ptrdiff_t(from), m_text.begin() + std::ptrdiff_t(to), '\n'));
        };
        // For a step back, the newlines between the two offsets are taken off and the stored count
        // stays as it was, so the next forward call continues correctly.
        if (offset < m_countedTo)
            return 1 + m_newlinesCounted - newlines(offset, m_countedTo);
        m_newlinesCounted += newlines(m_countedTo, offset);
        m_countedTo = offset;
        return 1 + m_newlinesCounted;
    }

    // `back`: how many characters the parser has read past the value's end.
    std::size_t currentLine(std::size_t back) { return lineAt(m_read >= back ? m_read - back : 0); }

    // Keeps the message for parseLocatedJson and returns false, so that callers can pass the
    // result straight on to stop the parser.
    bool fail(std::size_t back, const std::string &message)
    {
        m_error = lineLocation(currentLine(back)) + ": " + message;
        return false;
    }

    bool addNumber(double value)
    {
        LocatedJson located = valueOf(LocatedJson::Kind::Number);
        located.number = value;
        // A step back of 2 skips the extra character read: after "12," three characters are read,
        // and 3 - 2 is the offset of the "2".
        return addValue(std::move(located), 2);
    }

    bool addValue(LocatedJson value, std::size_t back)
    {
        // Arrays and objects count as values too, so "[1, 2]" counts 3. Object keys do not count.
        if (++m_valueCount > maxImportJsonValues)
            return fail(back, "more than " + std::to_string(maxImportJsonValues) + " values");
        value.line = currentLine(back);
        // With nothing open, this is the outermost value of the text.
        if (m_open.empty()) {
            m_root = std::move(value);
            return true;
        }
        LocatedJson &parent = *m_open.back();
        if (parent.kind == LocatedJson::Kind::Object) {
            parent.keys.push_back(std::move(m_key));
        } else {
            // Array elements get an empty key, which keeps keys and children the same length, so
            // one index serves both.
            parent.keys.emplace_back();
        }
        parent.children.push_back(std::move(value));
        return true;
    }

    bool open(LocatedJson::Kind kind)
    {
        // Tested before the value is added: with 32 levels open, the next bracket is refused.
        if (m_open.size() == std::size_t(maxImportNesting))
            return fail(1, "nested deeper than " + std::to_string(maxImportNesting) + " levels");
        if (!addValue(valueOf(kind), 1))
            return false;
        // The pointer must be taken after addValue has moved the value into the tree, so that
        // children are added to the stored value and not to a temporary.
        m_open.push_back(m_open.empty() ? &m_root : &m_open.back()->children.back());
        return true;
    }

    bool close()
    {
        // Refers to the value in the tree, not to the entry of m_open, so it remains usable after
        // pop_back.
        const LocatedJson &closed = *m_open.back();
        m_open.pop_back();
        if (closed.kind != LocatedJson::Kind::Object)
            return true;
        // Sorts views of the keys and leaves the object's own order alone. Equal names end up side
        // by side: b, a, b becomes a, b, b, and adjacent_find stops at the first b.
        std::vector<std::string_view> keys(closed.keys.begin(), closed.keys.end());
        std::sort(keys.begin(), keys.end());
        const auto twice = std::adjacent_find(keys.begin(), keys.end());
        // Duplicates are looked for once the object is complete, so the line named is that of its
        // closing brace.
        if (twice != keys.end())
            return fail(1, "the name \"" + std::string(*twice) + "\" is given twice in one object");
        return true;
    }

    std::string_view m_text;
    std::size_t m_read = 0;
    // m_newlinesCounted is the number of newlines before offset m_countedTo; the two must change
    // together.
    std::size_t m_countedTo = 0;
    std::size_t m_newlinesCounted = 0;
    std::size_t m_valueCount = 0;
    LocatedJson m_root;
    // The arrays and objects being filled, innermost last. Pointers stay
    // valid: only the innermost one's children grow.
    std::vector<LocatedJson *> m_open;
    std::string m_key;
    std::optional<std::string> m_error;
};

} // namespace

const LocatedJson *LocatedJson::find(std::string_view key) const
{
    // Searches in text order and gives nullptr for a value that is not an object. The pointer
    // leads into children, so it lasts only while this value is alive and unchanged.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (kind == Kind::Object && keys[i] == key)
            return &children[i];
    }
    return nullptr;
}

LocatedJson parseLocatedJson(std::string_view text)
{
    LocatingHandler handler(text);
    const CountingIterator begin(text.data(), handler.readCounter(), text.data());
    const CountingIterator end(text.data() + text.size(), handler.readCounter(), text.data());
    // The parser also refuses text left over after the outermost value, so a true result means the
    // whole input was read.
    if (!nlohmann::json::sax_parse(begin, end, &handler)) {
        if (handler.error())
            throw ExchangeError(*handler.error());
        throw ExchangeError("not valid JSON");
    }
    return handler.take();
}

} // namespace huelark
