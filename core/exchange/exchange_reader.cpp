/*
 * Tells the format of an imported file from its content and passes the bytes, byte order mark
 * included, to the reader for that format.
 */
#include "core/exchange/exchange_reader.h"

#include "core/exchange/ase_layout.h"
#include "core/exchange/text_lines.h"

namespace huelark {

ImportFormat detectImportFormat(std::string_view bytes)
{
    // Tested on the raw bytes, before the text-only steps of dropping a byte order mark and
    // trimming.
    if (bytes.starts_with(aseMagic))
        return ImportFormat::Ase;
    const std::string_view text = withoutByteOrderMark(bytes);
    if (trimmedText(text.substr(0, text.find_first_of("\r\n"))) == "GIMP Palette")
        return ImportFormat::Gpl;
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Text whose first visible character is "[" goes to the hex list reader, since only an object
    // counts as tokens.
    if (first != std::string_view::npos && text[first] == '{')
        return ImportFormat::Tokens;
    return ImportFormat::HexList;
}

ExchangePalette readExchangeFile(std::string_view bytes, std::string_view fallbackName)
{
    switch (detectImportFormat(bytes)) {
    case ImportFormat::Gpl:
        return readGpl(bytes, fallbackName);
    case ImportFormat::Ase:
        return readAse(bytes, fallbackName);
    case ImportFormat::Tokens:
        return readTokens(bytes, fallbackName);
    case ImportFormat::HexList:
        return readHexList(bytes, fallbackName);
    }
    return readHexList(bytes, fallbackName);
}

} // namespace huelark
