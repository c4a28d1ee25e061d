#pragma once

#include <string_view>

namespace huelark {

// Splits text into lines at "\n", each without its "\r\n" or "\n", and a
// leading UTF-8 byte order mark dropped. Calls visit(line, number) with
// numbers from 1. Throws ExchangeError naming the first line that is not
// UTF-8.
template<typename Visit> void forEachTextLine(std::string_view text, Visit &&visit);

// Text without the spaces and tabs around it.
std::string_view trimmedText(std::string_view text);

// Text without a leading UTF-8 byte order mark.
std::string_view withoutByteOrderMark(std::string_view text);

void requireUtf8Line(std::string_view line, std::size_t number);

template<typename Visit> void forEachTextLine(std::string_view text, Visit &&visit)
{
    text = withoutByteOrderMark(text);
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        requireUtf8Line(line, ++number);
        visit(line, number);
    }
}

} // namespace huelark
