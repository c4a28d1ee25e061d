#include "core/exchange/css_hex.h"
#include "core/exchange/exchange_reader.h"
#include "core/exchange/imported_palette_builder.h"
#include "core/exchange/own_stylesheet_reader.h"
#include "core/exchange/text_lines.h"
#include "core/text/quoted_input.h"

namespace huelark {
namespace {

// Letters, digits, "-", "_" and any non-ASCII byte: what CSS and SCSS names
// are made of.
bool isNameByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
        || byte >= 0x80;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The variable name cut to the import limit, never inside a character: a
// long identifier still names its color.
std::string limitedName(std::string_view name)
{
    if (name.size() <= maxImportNameBytes)
        return std::string(name);
    std::size_t end = maxImportNameBytes;
    while ((static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return std::string(name.substr(0, end));
}

// The variable declared just before a value: "--name" or "$name" followed by
// ":" and spaces, ending where the value starts. Empty when there is none.
std::string declaredName(std::string_view before)
{
    before = trimmedText(before);
    if (!before.ends_with(':'))
        return {};
    before = trimmedText(before.substr(0, before.size() - 1));
    std::size_t start = before.size();
    while (start > 0 && isNameByte(before[start - 1]))
        --start;
    const std::string_view name = before.substr(start);
    if (start > 0 && before[start - 1] == '$' && !name.empty())
        return limitedName(name);
    if (name.starts_with("--") && name.size() > 2)
        return limitedName(name.substr(2));
    return {};
}

// The line with what lies inside /* */ comments blanked out; inComment
// carries an open comment over to the next line.
std::string withoutComments(std::string_view line, bool &inComment)
{
    std::string code(line);
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (inComment) {
            inComment = code.compare(i, 2, "*/") != 0;
            if (!inComment)
                code[i++] = ' ';
            code[i] = ' ';
        } else if (code.compare(i, 2, "/*") == 0) {
            inComment = true;
            code[i++] = ' ';
            code[i] = ' ';
        }
    }
    return code;
}

ExchangePalette readHexCodes(std::string_view text, std::string_view fallbackName)
{
    requireImportSize(text);
    ImportedPaletteBuilder palette(fallbackName);
    bool inComment = false;
    forEachTextLine(text, [&](std::string_view raw, std::size_t number) {
        const std::string code = withoutComments(raw, inComment);
        const std::string_view line = code;
        std::size_t valueStart = 0;
        for (std::size_t hash = line.find('#'); hash != std::string_view::npos;
             hash = line.find('#', hash + 1)) {
            // "a#b", "&#123;": part of a word or an entity, not a color.
            if (hash > 0 && (isNameByte(line[hash - 1]) || line[hash - 1] == '&'))
                continue;
            std::size_t end = hash + 1;
            while (end < line.size() && isNameByte(line[end]))
                ++end;
            const std::string_view word = line.substr(hash + 1, end - hash - 1);
            if (word.empty() || !std::all_of(word.begin(), word.end(), isHexDigit))
                continue;
            const std::optional<Argb> color = argbFromCssHexDigits(word);
            if (!color)
                throwImportError(lineLocation(number),
                    quoteInput("#" + std::string(word))
                        + " is not a color: a hex code has 3, 4, 6 or 8 digits");
            palette.addColor(
                declaredName(line.substr(valueStart, hash - valueStart)), *color, lineLocation(number));
            valueStart = end;
        }
    });
    return palette.finish();
}

} // namespace

ExchangePalette readHexList(std::string_view text, std::string_view fallbackName)
{
    // Read as any stylesheet first: a file of ours is a valid one, and any
    // other keeps the errors it always had.
    ExchangePalette palette = readHexCodes(text, fallbackName);
    if (std::optional<ExchangePalette> own = readOwnStylesheet(text, fallbackName))
        return std::move(*own);
    return palette;
}

} // namespace huelark
