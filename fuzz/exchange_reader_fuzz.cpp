// libFuzzer target for importing palette files: .gpl, .ase, tokens and hex
// lists, the format told by content as the program does.
//
// A file that is read must give a palette within the import limits, and
// that palette must survive being written and read back: exactly through
// the tokens format and the stylesheets, by its colors through .gpl and .ase.

#include "core/exchange/exchange_reader.h"
#include "core/exchange/exchange_writer.h"
#include "core/text/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool sameOpaqueColors(const huelark::ExchangePalette &a, const huelark::ExchangePalette &b)
{
    if (a.colors.size() != b.colors.size())
        return false;
    for (std::size_t i = 0; i < a.colors.size(); ++i) {
        if ((a.colors[i].color | 0xFF000000) != b.colors[i].color)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    huelark::ExchangePalette palette;
    try {
        palette = huelark::readExchangeFile(bytes, "fuzz");
    } catch (const huelark::ExchangeError &) {
        return 0; // refused whole, as expected of bad input
    }
    require(!palette.colors.empty() && palette.colors.size() <= huelark::maxImportColors);
    for (const auto &color : palette.colors)
        require(!color.name.empty() && color.name.size() <= huelark::maxImportNameBytes
            && huelark::isValidUtf8(color.name));

    using huelark::ExchangeFormat;
    for (const ExchangeFormat format :
        { ExchangeFormat::Tokens, ExchangeFormat::Css, ExchangeFormat::Scss, ExchangeFormat::Tailwind })
        require(huelark::readExchangeFile(writeExchangeFile(format, palette), "fuzz") == palette);
    for (const ExchangeFormat format : { ExchangeFormat::Gpl, ExchangeFormat::Ase })
        require(
            sameOpaqueColors(palette, huelark::readExchangeFile(writeExchangeFile(format, palette), "fuzz")));
    return 0;
}
