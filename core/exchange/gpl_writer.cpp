/*
 * Builds the text of a GIMP palette in one string, passing the palette's and colors' names through
 * singleLineText so that each stays on its own line.
 */
#include "core/exchange/gpl_writer.h"

#include "core/exchange/single_line_text.h"

#include <cstdio>

namespace huelark {

std::string writeGpl(const ExchangePalette &palette)
{
    std::string out = "GIMP Palette\nName: " + singleLineText(palette.name) + "\n#\n";
    for (const ExchangeColor &color : palette.colors) {
        // Channels up to 255 take 12 characters, tab included, plus the terminating null.
        char channels[16];
        std::snprintf(channels, sizeof channels, "%3d %3d %3d\t", redFromArgb(color.color),
            greenFromArgb(color.color), blueFromArgb(color.color));
        out += channels + singleLineText(color.name) + "\n";
    }
    return out;
}

} // namespace huelark
