/*
 * Holds the checks and error wording that the import readers share. A reader calls
 * requireImportSize first, then feeds names and colors to an ImportedPaletteBuilder, and ends with
 * finish. The builder gathers them in one palette and throws at the first name or color that
 * breaks a limit, so nothing partial is returned.
 */
#include "core/exchange/imported_palette_builder.h"

#include "core/exchange/exchange_reader.h"
#include "core/text/display_controls.h"
#include "core/text/utf8.h"

namespace huelark {
namespace {

// The name as it is kept: UTF-8, refused otherwise, with the characters
// that would change how the text around it shows replaced, within the limit.
std::string usableName(const std::string &name, std::string_view where)
{
    if (!isValidUtf8(name))
        throwImportError(where, "a name is not UTF-8 text");
    // Measured after the replacement, because U+FFFD takes three bytes in UTF-8 and a one-byte
    // control character therefore makes the name longer.
    std::string usable = withDisplayControlsReplaced(name);
    if (usable.size() > maxImportNameBytes)
        throwImportError(where,
            "a name of " + std::to_string(usable.size()) + " bytes is longer than "
                + std::to_string(maxImportNameBytes));
    return usable;
}

} // namespace

void requireImportSize(std::string_view bytes)
{
    if (bytes.size() > maxImportBytes)
        throw ExchangeError("the file has " + std::to_string(bytes.size()) + " bytes, more than the "
            + std::to_string(maxImportBytes) + " a palette may have");
}

void throwImportError(std::string_view where, std::string_view message)
{
    throw ExchangeError(std::string(where) + ": " + std::string(message));
}

std::string lineLocation(std::size_t line)
{
    return "line " + std::to_string(line);
}

// The fallback name is stored as given, without the checks of usableName.
ImportedPaletteBuilder::ImportedPaletteBuilder(std::string_view fallbackName)
    : m_palette { std::string(fallbackName), {} }
{ }

void ImportedPaletteBuilder::setName(std::string name, std::string_view where)
{
    name = usableName(name, where);
    if (!name.empty())
        m_palette.name = std::move(name);
}

void ImportedPaletteBuilder::addColor(std::string name, Argb color, std::string_view where)
{
    // Checked before adding, so color 4096 is accepted and color 4097 refused.
    if (m_palette.colors.size() == maxImportColors)
        throwImportError(where, "more than " + std::to_string(maxImportColors) + " colors");
    name = usableName(name, where);
    // The size is read before the color is added, hence the 1: an unnamed color after two others
    // becomes "Color 3". Equal names are not looked for.
    if (name.empty())
        name = "Color " + std::to_string(m_palette.colors.size() + 1);
    m_palette.colors.push_back({ std::move(name), color });
}

ExchangePalette ImportedPaletteBuilder::finish()
{
    if (m_palette.colors.empty())
        throw ExchangeError("the file holds no colors");
    // Moves the palette out, so finish is the last call on a builder.
    return std::move(m_palette);
}

} // namespace huelark
