// libFuzzer target for the CSS color parser, which reads text from the
// command line, standard input and the clipboard. Any input either parses or
// throws CssColorError naming a character inside the text (or just after
// it); a parsed color converts to every space and maps into sRGB without
// failing, and its own CSS text reads back as a color of the same space.
// Anything else aborts.

#include "core/colorspace/conversion.h"
#include "core/colorspace/css_color_parser.h"
#include "core/colorspace/css_serializer.h"
#include "core/colorspace/gamut.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using namespace huelark::colorspace;

[[noreturn]] void fail(const char *what, std::string_view text)
{
    std::fprintf(stderr, "%s: %.*s\n", what, int(text.size()), text.data());
    std::abort();
}

std::size_t characters(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    SpaceColor color;
    try {
        color = parseCssColor(text);
    } catch (const CssColorError &error) {
        if (error.position() < 1 || error.position() > characters(text) + 1)
            fail("error position outside the text", text);
        return 0;
    }
    if (!(color.alpha >= 0 && color.alpha <= 1))
        fail("alpha outside 0..1", text);
    for (const Space space : allSpaces)
        convertForDisplay(color, space);
    (void)argbFromColor(color);
    const std::string written = cssText(color);
    try {
        if (parseCssColor(written).space != color.space)
            fail("written text reads back in another space", written);
    } catch (const CssColorError &) {
        fail("written text does not read back", written);
    }
    return 0;
}
