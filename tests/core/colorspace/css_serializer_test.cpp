// The CSS text of each space at its fixed precision, and that it reads back
// as the same 8-bit color.
#include "core/colorspace/conversion.h"
#include "core/colorspace/css_color_parser.h"
#include "core/colorspace/css_serializer.h"
#include "core/colorspace/gamut.h"

#include <gtest/gtest.h>

#include <limits>

namespace huelark::colorspace {
namespace {

// Stands for a missing coordinate, which the text writes as the word none.
constexpr double none = std::numeric_limits<double>::quiet_NaN();

TEST(CssSerializer, WritesEachSpaceInItsCssForm)
{
    const SpaceColor blue = parseCssColor("#1e88e5");
    // A color inside the sRGB gamut is written as rgb() with channels times 255, so 0.25 gives
    // 63.75, but one outside it needs color(srgb ...), since rgb() would clamp when read back.
    // Alpha appears only when it is not 1. Trailing zeros are dropped, and a tiny negative such as
    // -0.0000001 comes out as 0 without a minus sign.
    const struct {
        SpaceColor color;
        const char *text;
    } cases[] = {
        { blue, "rgb(30 136 229)" },
        { { Space::srgb, { 0.5, 0.25, 1 / 3.0, 0 }, 0.5 }, "rgb(127.5 63.75 85 / 0.5)" },
        { convertColor(parseCssColor("color(display-p3 1 0 0)"), Space::srgb),
            "color(srgb 1.093066 -0.226742 -0.150135)" },
        { convertColor(blue, Space::displayP3), "color(display-p3 0.258602 0.525553 0.871122)" },
        { convertColor(blue, Space::xyzD50), "color(xyz-d50 0.212594 0.226885 0.583606)" },
        { convertColor(blue, Space::lab), "lab(54.75 -2.904 -56.214)" },
        { convertColor(blue, Space::lch), "lch(54.75 56.289 267.043)" },
        { convertColor(blue, Space::oklab), "oklab(0.617879 -0.054649 -0.157573)" },
        { convertColor(blue, Space::oklch), "oklch(0.617879 0.166781 250.873)" },
        { convertColor(blue, Space::hsl), "hsl(208.04 79.283% 50.784%)" },
        { convertColor(blue, Space::hwb), "hwb(208.04 11.765% 10.196%)" },
        { convertColor(blue, Space::hsv), "hsv(208.04 86.9% 89.804%)" },
        { convertColor(blue, Space::cmyk), "device-cmyk(86.9% 40.611% 0% 10.196%)" },
        { { Space::oklch, { 0.6, 0.1, none, 0 }, 1 }, "oklch(0.6 0.1 none)" },
        { { Space::hsl, { none, none, 50, 0 }, 0 }, "hsl(none none 50% / 0)" },
        { { Space::lab, { 50, -0.0000001, 0.0004, 0 }, 1 }, "lab(50 0 0)" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(cssText(c.color), c.text);
}

TEST(CssSerializer, EveryFormReadsBackAsTheSameEightBitColor)
{
    for (const Space space : allSpaces) {
        if (space == Space::hsv || space == Space::cmyk)
            continue; // not CSS syntax
        // Each step adds 1 to red, 3 to green and 5 to blue, plus carries, which samples 253
        // opaque colors per space. The bound stops one step early because adding past 0xFFFFFFFF
        // would wrap a 32-bit value to a small one and the loop would never end.
        for (Argb argb = 0xFF000000; argb <= 0xFFFFFFFF - 0x010305; argb += 0x010305) {
            const SpaceColor color = convertColor(colorFromArgb(argb), space);
            const std::string text = cssText(color);
            // Rounding in the text may shift a coordinate, but never far enough to change an 8-bit
            // channel.
            ASSERT_EQ(argbFromColor(parseCssColor(text)), argb) << text;
        }
    }
}

} // namespace
} // namespace huelark::colorspace
