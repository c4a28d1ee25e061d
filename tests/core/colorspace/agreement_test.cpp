// Our conversions, gamut flags and gamut mapping against colorjs.io 0.7 on
// 10,000 random colors per space (tools/reference/colorspace_vectors.mjs).
#include "core/color/hex.h"
#include "core/colorspace/conversion.h"
#include "core/colorspace/gamut.h"
#include "golden_vectors.h"
#include "random_colors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace huelark::colorspace {
namespace {

// The vectors round to 1e-10; this is what is left for the two sides.
constexpr double tolerance = 1e-9;

std::string described(const SpaceColor &c)
{
    std::ostringstream out;
    out.precision(17);
    out << spaceName(c.space) << '(' << c.coords[0] << ' ' << c.coords[1] << ' ' << c.coords[2] << ')';
    return out.str();
}

// colorjs.io calls a hue powerless by rules of its own: it sets lch chroma to
// 0 when a and b are both below 0.0025 (oklch: 0.000008), and keeps hwb's hue
// when it converts a grey hwb color to hsv. We keep the chroma and call the
// hue powerless at chroma <= 0.0015 (0.000004) and wherever the color is a
// grey, as CSS Color 4 does. Inside those bands the two sides may differ.
bool inAchromaticBand(Space target, const SpaceColor &ours, const nlohmann::json &row)
{
    const double oursChroma = ours.coords[1];
    const auto &referenceHue = row.at(1 + std::size_t(*hueIndex(target)));
    switch (target) {
    case Space::lch:
        return referenceHue.is_null() && row.at(2) == 0 && oursChroma < 0.0025 * std::sqrt(2);
    case Space::oklch:
        return referenceHue.is_null() && row.at(2) == 0 && oursChroma < 0.000008 * std::sqrt(2);
    case Space::hsl:
    case Space::hsv:
        return isMissing(ours.coords[0]) && std::fabs(row.at(2).get<double>()) <= tolerance;
    default:
        return false;
    }
}

bool coordinateAgrees(double ours, const nlohmann::json &reference, bool isHue)
{
    if (reference.is_null())
        return isMissing(ours);
    if (isMissing(ours))
        return false;
    double difference = std::fabs(ours - reference.get<double>());
    if (isHue)
        difference = std::min(difference, 360 - difference);
    // Far outside the gamut a coordinate can be huge (hsl saturation of
    // 230,000% next to white), and its last bits scale with it.
    return difference <= std::max(tolerance, 1e-11 * std::fabs(reference.get<double>()));
}

struct Disagreements {
    int coordinates = 0;
    int hex = 0;
    int gamut = 0;
    std::string firstExample;

    void note(int &counter, const std::string &example)
    {
        if (firstExample.empty())
            firstExample = example;
        ++counter;
    }
};

TEST(ColorSpaceAgreement, RandomColorsOfEverySpaceMatchTheReference)
{
    const auto lines = readJsonLines("colorspace_agreement.jsonl.gz");
    ASSERT_EQ(lines.size(), test::randomSpaces.size());
    for (std::size_t spaceIndex = 0; spaceIndex < lines.size(); ++spaceIndex) {
        const auto &line = lines[spaceIndex];
        const auto &random = test::randomSpaces[spaceIndex];
        ASSERT_EQ(line.at("space"), random.name);
        const Space space = *spaceFromName(random.name);
        test::SplitMix64 draw(test::randomSeedOf(spaceIndex));
        Disagreements seen;
        int achromatic = 0;
        const auto &rows = line.at("rows");
        ASSERT_EQ(rows.size(), 10000U);
        for (const auto &row : rows) {
            SpaceColor color { space, {}, 1 };
            for (std::size_t i = 0; i < 3; ++i) {
                const auto [lo, hi] = random.ranges[i];
                color.coords[i] = lo + (hi - lo) * draw.unit();
            }
            const Space target = *spaceFromName(test::randomSpaces[row.at(0).get<std::size_t>()].name);
            const SpaceColor converted = convertColor(color, target);
            if (hueIndex(target) && inAchromaticBand(target, converted, row)) {
                ++achromatic;
                continue;
            }
            for (std::size_t i = 0; i < 3; ++i) {
                if (!coordinateAgrees(converted.coords[i], row.at(1 + i), hueIndex(target) == int(i)))
                    seen.note(seen.coordinates,
                        described(color) + " -> " + described(converted) + " vs " + row.dump());
            }
            const std::string hex = hexCodeLower(argbFromColor(color)).substr(1);
            if (hex != row.at(4).get<std::string>())
                seen.note(seen.hex, described(color) + " -> #" + hex + " vs " + row.dump());
            if (inGamut(color, Space::srgb) != (row.at(5) == 1)
                || inGamut(color, Space::displayP3) != (row.at(6) == 1))
                seen.note(seen.gamut, described(color) + " gamut flags vs " + row.dump());
        }
        // A few, but for hwb: half its random colors are greys (whiteness +
        // blackness >= 100), and those that go to hsl or hsv are in the band.
        EXPECT_LT(achromatic, int(rows.size() / 5)) << random.name;
        EXPECT_EQ(seen.coordinates, 0) << random.name << ": " << seen.firstExample;
        EXPECT_EQ(seen.hex, 0) << random.name << ": " << seen.firstExample;
        EXPECT_EQ(seen.gamut, 0) << random.name << ": " << seen.firstExample;
    }
}

} // namespace
} // namespace huelark::colorspace
