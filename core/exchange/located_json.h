#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace huelark {

// A JSON value that knows where it was in its text, so that what is wrong
// with it can be told by line.
struct LocatedJson {
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Kind kind = Kind::Null;
    std::size_t line = 0; // 1-based
    bool boolean = false;
    double number = 0;
    std::string text;
    // Object members in the order of the text (keys[i] names children[i]);
    // array elements with keys left empty.
    std::vector<std::string> keys;
    std::vector<LocatedJson> children;

    // The member under key, or nullptr.
    const LocatedJson *find(std::string_view key) const;
};

// Parses UTF-8 JSON text. Throws ExchangeError naming the line of a syntax
// error, a key given twice in one object, nesting deeper than
// maxImportNesting, or more than maxImportJsonValues values.
LocatedJson parseLocatedJson(std::string_view text);

} // namespace huelark
