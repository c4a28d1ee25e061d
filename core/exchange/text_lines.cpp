/*
 * Cuts text without copying: trimmedText and withoutByteOrderMark return views into the caller's
 * bytes, valid only while those live.
 */
#include "core/exchange/text_lines.h"

#include "core/exchange/imported_palette_builder.h"
#include "core/text/utf8.h"

namespace huelark {

std::string_view trimmedText(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    // Some other character is known to exist here, so find_last_not_of cannot return npos.
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::string_view withoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

void requireUtf8Line(std::string_view line, std::size_t number)
{
    if (!isValidUtf8(line))
        throwImportError(lineLocation(number), "the text is not UTF-8");
}

} // namespace huelark
