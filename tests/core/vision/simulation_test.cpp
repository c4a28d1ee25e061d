/*
 * Checks the simulation of color vision deficiencies from the bottom up: first the matrix tables
 * and the blending between their entries, then whole colors put through simulateDeficiency.
 * Reference values come from JSON lines files, whose line counts are asserted first, because a
 * loop over an empty file would pass without checking anything. Table entries and 8-bit colors
 * must match exactly; blended matrices and linear values get a tiny tolerance for floating-point
 * rounding.
 */
#include "core/vision/machado_matrices.h"
#include "core/vision/simulation.h"

#include "argb_matcher.h"
#include "golden_vectors.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace huelark {
namespace {

// Throws on an unknown name, so a misspelt vector fails the test instead of reading an empty
// optional.
Deficiency deficiencyNamed(const std::string &name)
{
    const auto deficiency = deficiencyFromName(name);
    if (!deficiency)
        throw std::runtime_error("unknown deficiency " + name);
    return *deficiency;
}

// culori's matrices, read back from its filters at the tenths it has.
TEST(Machado, TablesAreThePublishedMatrices)
{
    const auto lines = readJsonLines("machado_matrices.jsonl");
    // Three deficiencies at 11 severities each, 0.0 to 1.0.
    ASSERT_EQ(lines.size(), 33u);
    for (const auto &line : lines) {
        const Deficiency deficiency = deficiencyNamed(line["deficiency"]);
        const double severity = line["severity"];
        // Rounded, not truncated: a product a hair below a whole number would otherwise pick the
        // entry before it. Severity 0.3 gives index 3.
        const Matrix3 &published = machadoTable(deficiency)[std::size_t(std::lround(severity * 10))];
        SCOPED_TRACE(line.dump());
        for (std::size_t row = 0; row < 3; ++row)
            for (std::size_t column = 0; column < 3; ++column)
                EXPECT_EQ(published[row][column], line["matrix"][row][column].get<double>());
        // On a tenth, blending must hand back the table's entry bit for bit.
        EXPECT_EQ(machadoMatrix(deficiency, severity), published);
    }
}

TEST(Machado, SeveritiesBetweenTenthsBlendTheTwoAround)
{
    for (const Deficiency deficiency : { Deficiency::Protan, Deficiency::Deutan, Deficiency::Tritan }) {
        const MachadoTable &table = machadoTable(deficiency);
        // 0.55 lies halfway between entries 5 and 6. 0.52 lies a fifth of the way, hence the
        // weight 0.2 below; it also tells a true blend from a plain average.
        const Matrix3 between = machadoMatrix(deficiency, 0.55);
        const Matrix3 nearLow = machadoMatrix(deficiency, 0.52);
        for (std::size_t row = 0; row < 3; ++row)
            for (std::size_t column = 0; column < 3; ++column) {
                const double low = table[5][row][column];
                const double high = table[6][row][column];
                EXPECT_NEAR(between[row][column], (low + high) / 2, 1e-15);
                EXPECT_NEAR(nearLow[row][column], low + (high - low) * 0.2, 1e-15);
            }
    }
    // Just outside 0 to 1 on either side. Achroma is refused even at 0.5, which is in range. NaN
    // needs its own case because it compares false with both bounds.
    EXPECT_THROW(machadoMatrix(Deficiency::Protan, 1.01), std::invalid_argument);
    EXPECT_THROW(machadoMatrix(Deficiency::Protan, -0.01), std::invalid_argument);
    EXPECT_THROW(machadoMatrix(Deficiency::Achroma, 0.5), std::invalid_argument);
    EXPECT_THROW(simulateDeficiency(0xFF000000, Deficiency::Deutan, std::nan("")), std::invalid_argument);
}

// 10,000 random colors, each deficiency at the 11 tenths, against the
// published matrices applied in linear light with culori's sRGB curve and
// its formatHex rounding: every 8-bit result is equal.
TEST(Simulation, MatchesTheReferenceRun)
{
    const auto lines = readJsonLines("cvd_simulation.jsonl");
    ASSERT_EQ(lines.size(), 10000u);
    int results = 0;
    for (const auto &line : lines) {
        const Argb color = argbFromHex8(line["argb"]);
        for (const Deficiency deficiency : allDeficiencies) {
            const auto &expected = line[std::string(deficiencyName(deficiency))];
            ASSERT_EQ(expected.size(), 11u);
            for (int tenth = 0; tenth <= 10; ++tenth) {
                // The vectors hold six digits without alpha, so "FF" is put in front: the result
                // is expected to be opaque.
                const Argb want = argbFromHex8("FF" + expected[std::size_t(tenth)].get<std::string>());
                // Fatal, so that one wrong matrix stops at its first color instead of flooding the
                // log.
                ASSERT_THAT(simulateDeficiency(color, deficiency, tenth / 10.0), argbEq(want))
                    << line["argb"] << ' ' << deficiencyName(deficiency) << ' ' << tenth;
                ++results;
            }
        }
        if (line.contains("protanLinear")) {
            // Compared before rounding to 8 bits, which would hide small errors.
            const Vec3 linear = simulatedLinear(color, Deficiency::Protan, 1.0);
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_NEAR(linear[i], line["protanLinear"][i].get<double>(), 1e-12);
        }
    }
    // 10,000 colors x 4 deficiencies x 11 tenths, proof that no combination was skipped.
    EXPECT_EQ(results, 440000);
}

// Severity 0 must return the color itself, but opaque: 0x80F44336 becomes 0xFFF44336. For pure
// green, luminance 0.7152 encodes to about 0.8625 in sRGB, and times 255 that rounds to 220, or
// 0xDC.
TEST(Simulation, EndsOfTheScale)
{
    for (const Argb color : { 0xFF000000u, 0xFFFFFFFFu, 0xFF2196F3u, 0x80F44336u }) {
        for (const Deficiency deficiency : allDeficiencies)
            EXPECT_THAT(simulateDeficiency(color, deficiency, 0.0), argbEq(color | 0xFF000000u));
    }
    // Achromatopsia is the grey of the relative luminance: pure green's is 0.7152.
    EXPECT_THAT(simulateDeficiency(0xFF00FF00, Deficiency::Achroma, 1.0), argbEq(0xFFDCDCDC));
    // The matrices keep white white and black black.
    for (const Deficiency deficiency : allDeficiencies) {
        EXPECT_THAT(simulateDeficiency(0xFFFFFFFF, deficiency, 1.0), argbEq(0xFFFFFFFF));
        EXPECT_THAT(simulateDeficiency(0xFF000000, deficiency, 1.0), argbEq(0xFF000000));
    }
}

} // namespace
} // namespace huelark
