#include "core/color/linear_rgb.h"
#include "core/color/luminance.h"
#include "core/color/srgb_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace huelark {
namespace {

double nextUp(double x)
{
    return std::nextafter(x, 2.0);
}

// A mistyped constant of either piece opens a gap where they meet.
TEST(SrgbCurve, PiecesMeetAtTheThresholds)
{
    const double decoded = linearFromEncoded(kSrgbDecodingThreshold, kSrgbDecodingThreshold);
    EXPECT_NEAR(
        linearFromEncoded(nextUp(kSrgbDecodingThreshold), kSrgbDecodingThreshold), decoded, 1e-6 * decoded);
    const double encoded = encodedFromLinear(kSrgbEncodingThreshold);
    EXPECT_NEAR(encodedFromLinear(nextUp(kSrgbEncodingThreshold)), encoded, 1e-6 * encoded);
    // Each threshold is the other's image, so both directions switch together.
    EXPECT_DOUBLE_EQ(encoded, kSrgbDecodingThreshold);
    EXPECT_DOUBLE_EQ(decoded, kSrgbEncodingThreshold);
}

TEST(SrgbCurve, EncodingUndoesDecodingAndTheSlopeIsItsDerivative)
{
    for (const double x :
        { 0.0, 0.01, 0.04, kSrgbDecodingThreshold, 0.0405, 0.05, 0.2, 0.5, 0.8, 0.999, 1.0 }) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(encodedFromLinear(linearFromEncoded(x, kSrgbDecodingThreshold)), x, 1e-15);
        // Central differences, away from the seam where the slope jumps.
        if (x > 0.0 && x < 1.0 && std::abs(x - kSrgbDecodingThreshold) > 1e-3) {
            const double h = 1e-6;
            const double difference = (linearFromEncoded(x + h, kSrgbDecodingThreshold)
                                          - linearFromEncoded(x - h, kSrgbDecodingThreshold))
                / (2.0 * h);
            EXPECT_NEAR(linearSlopeFromEncoded(x), difference, 1e-8 * difference);
        }
    }
}

// WCAG's threshold differs from the standard's, but no 8-bit channel falls
// between them: the WCAG table and the sRGB table hold the same curve.
TEST(SrgbCurve, WcagAndSrgbTablesAgreeOnEveryChannel)
{
    for (int channel = 0; channel < 256; ++channel)
        EXPECT_EQ(linearizedChannel(channel) * 100.0, linearized(channel)) << channel;
}

} // namespace
} // namespace huelark
