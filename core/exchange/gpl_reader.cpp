/*
 * Turns the text of a GIMP palette into an ExchangePalette, one line at a time. The first line
 * must be the header; after it, blank and "#" lines are skipped, known fields are handled, and
 * what remains must be a color line. Names and colors go to an ImportedPaletteBuilder, which
 * applies the import limits. A "Channels:" line changes how the color lines after it are read, so
 * line order matters.
 */
#include "core/exchange/exchange_reader.h"
#include "core/exchange/imported_palette_builder.h"
#include "core/exchange/text_lines.h"
#include "core/text/quoted_input.h"

#include <array>
#include <charconv>

namespace huelark {
namespace {

constexpr std::string_view header = "GIMP Palette";

// Reads the channel values at the start of a color line: `count` whole
// numbers 0 to 255, each followed by spaces or tabs or the end of the line.
// What is left is the color's name.
std::array<int, 4> readChannels(std::string_view &line, int count, std::size_t number)
{
    // Alpha starts at 0xFF so that a three-channel line gives an opaque color.
    std::array<int, 4> channels { 0, 0, 0, 0xFF };
    for (int i = 0; i < count; ++i) {
        line = trimmedText(line);
        const std::size_t end = std::min(line.find_first_of(" \t"), line.size());
        const std::string_view word = line.substr(0, end);
        int value = -1;
        const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be a number: "12x" stops early, and a value too large for int sets
        // error. The test for "-" also refuses "-0", which would otherwise pass as 0.
        if (word.empty() || error != std::errc() || stop != word.data() + word.size() || word.front() == '-')
            throwImportError(lineLocation(number),
                word.empty()
                    ? "a color line needs " + std::to_string(count) + " numbers 0 to 255, then a name"
                    : quoteInput(word) + " is not a channel value 0 to 255");
        if (value > 255)
            throwImportError(lineLocation(number), std::to_string(value) + " is more than 255");
        channels[std::size_t(i)] = value;
        // The line shrinks from the front: "255 128 0 Orange" with count 3 gives 255, 128, 0 and
        // leaves "Orange". With count 4, "Orange" would be read as the alpha value and refused.
        line = line.substr(end);
    }
    line = trimmedText(line);
    return channels;
}

} // namespace

ExchangePalette readGpl(std::string_view bytes, std::string_view fallbackName)
{
    requireImportSize(bytes);
    ImportedPaletteBuilder palette(fallbackName);
    int channelCount = 3;
    forEachTextLine(bytes, [&](std::string_view line, std::size_t number) {
        const std::string_view text = trimmedText(line);
        if (number == 1) {
            if (text != header)
                throwImportError(lineLocation(1), "a GIMP palette starts with \"GIMP Palette\"");
            return;
        }
        if (text.empty() || text.front() == '#')
            return;
        if (text.starts_with("Name:")) {
            // A later "Name:" line replaces an earlier one, unless it is empty.
            palette.setName(std::string(trimmedText(text.substr(5))), lineLocation(number));
        } else if (text.starts_with("Columns:")) {
            // Only how GIMP lays the swatches out.
        } else if (text.starts_with("Channels:")) {
            const std::string_view channels = trimmedText(text.substr(9));
            if (channels != "RGB" && channels != "RGBA")
                throwImportError(lineLocation(number), "channels must be RGB or RGBA");
            // The length of the word is the channel count: "RGB" gives 3, "RGBA" gives 4.
            channelCount = int(channels.size());
        } else {
            std::string_view rest = text;
            const auto channels = readChannels(rest, channelCount, number);
            // The file has alpha last, while argbFromChannels takes it first.
            palette.addColor(std::string(rest),
                argbFromChannels(channels[3], channels[0], channels[1], channels[2]), lineLocation(number));
        }
    });
    // Gives empty input the same header error, even if the callback was never run for a line.
    if (bytes.empty())
        throwImportError(lineLocation(1), "a GIMP palette starts with \"GIMP Palette\"");
    return palette.finish();
}

} // namespace huelark
