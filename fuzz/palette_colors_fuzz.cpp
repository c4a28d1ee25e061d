// libFuzzer target holding the search index's one-pass reading of a
// palette's colors to the palette's own reading (decode the entry list, then
// each entry): any difference aborts.
//
// Input: the bytes are the stored entry text.

#include "core/color/hex.h"
#include "core/library/palette_colors.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string listed(const std::vector<huelark::Argb> &colors)
{
    std::string text;
    for (const auto color : colors)
        text += huelark::hexArgbUpper(color) + " ";
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto fast = huelark::paletteColors(text);
    const auto oracle = huelark::paletteColorsByDecoding(text);
    if (fast != oracle) {
        std::fprintf(stderr, "one pass: %s\ndecoded:  %s\n", listed(fast).c_str(), listed(oracle).c_str());
        std::abort();
    }
    return 0;
}
