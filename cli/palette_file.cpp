/*
 * Turns the bytes of a file or of standard input into a palette by way of readExchangeFile. Both
 * entry points build a label for messages, read at most maxImportBytes, then meet in
 * paletteOfBytes, which also takes the name for a palette that has none. Read and import failures
 * leave as BadInput that starts with that label.
 */
#include "palette_file.h"

#include "bad_input.h"
#include "core/exchange/exchange_format.h"
#include "core/exchange/exchange_reader.h"
#include "core/io/bounded_file.h"
#include "core/text/display_controls.h"
#include "core/text/quoted_input.h"

#include <algorithm>

#include <unistd.h>

namespace huelark::cli {
namespace {

ExchangePalette paletteOfBytes(
    const std::string &named, const std::string &bytes, std::string_view fallbackName)
{
    try {
        return readExchangeFile(bytes, fallbackName);
    } catch (const ExchangeError &e) {
        throw BadInput(named + ": " + e.what());
    }
}

} // namespace

std::string fallbackNameOf(const std::filesystem::path &file)
{
    // The limits apply to the text after replacement, since that is what is returned. A name that
    // is too long is not cut but gives way to unnamedPalette.
    const auto usable = [](const std::string &name) {
        std::string kept = withDisplayControlsReplaced(name);
        const bool fits = !kept.empty() && kept.size() <= maxImportNameBytes;
        return fits ? kept : std::string(unnamedPalette);
    };
    const std::string name = file.filename().string();
    std::string lowerName = name;
    // Lowering touches A to Z only and keeps the byte count, so a suffix length found in lowerName
    // cuts name at the right place.
    std::transform(lowerName.begin(), lowerName.end(), lowerName.begin(),
        [](unsigned char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : char(ch); });
    // The longest suffix that fits: "a.tailwind.css" is "a", not "a.tailwind".
    std::string_view matched;
    for (const ExchangeFormat format : allExchangeFormats) {
        const std::string_view suffix = exchangeFileSuffix(format);
        if (lowerName.ends_with(suffix) && suffix.size() > matched.size())
            matched = suffix;
    }
    // A file called nothing but the suffix leaves an empty name here, which usable turns into
    // unnamedPalette.
    if (!matched.empty())
        return usable(name.substr(0, name.size() - matched.size()));
    // Only the last extension goes: "a.b.txt" gives "a.b".
    return usable(file.stem().string());
}

ExchangePalette readPaletteFile(std::string_view argument, const std::string &file)
{
    if (file.empty())
        throw BadInput(argument, "", "a palette file (.gpl, .ase, .tokens.json, or text with hex codes)");
    const std::string named = std::string(argument) + " " + quoteInput(file);
    std::string bytes;
    try {
        bytes = readBoundedRegularFile(file, maxImportBytes, FollowLinks::Yes);
    } catch (const InputFileError &e) {
        throw BadInput(named + ": " + e.what());
    }
    return paletteOfBytes(named, bytes, fallbackNameOf(file));
}

ExchangePalette readPaletteFromInput(std::string_view argument)
{
    const std::string named = std::string(argument) + " - (standard input)";
    std::string bytes;
    try {
        bytes = readBoundedStream(STDIN_FILENO, maxImportBytes);
    } catch (const InputFileError &e) {
        throw BadInput(named + ": " + e.what());
    }
    return paletteOfBytes(named, bytes, unnamedPalette);
}

} // namespace huelark::cli
