/*
 * Cuts input to a bounded number of characters and quotes it, noting the full byte length when
 * something was left out.
 */
#include "core/text/quoted_input.h"

#include "core/text/utf8.h"

namespace huelark {

std::string InputExcerpt::lengthNote() const
{
    return cut() ? "... (" + std::to_string(totalBytes) + " bytes in all)" : std::string();
}

InputExcerpt excerptOf(std::string_view text, std::size_t maxCharacters)
{
    std::size_t end = 0;
    for (std::size_t count = 0; count < maxCharacters && end < text.size(); ++count)
        end += decodeUtf8Char(text, end).size;
    // shown is a view into text, so the excerpt must not outlive those bytes.
    return { text.substr(0, end), text.size() };
}

std::string quoteInput(std::string_view text)
{
    const InputExcerpt excerpt = excerptOf(text);
    return "\"" + std::string(excerpt.shown) + "\"" + excerpt.lengthNote();
}

} // namespace huelark
