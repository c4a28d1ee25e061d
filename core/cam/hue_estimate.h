#pragma once

namespace huelark {

// A CAM16 hue angle computed with cheap approximations, and a bound on how
// far the exactly computed angle can be from it.
struct HueEstimate {
    double angle; // radians, -pi..pi like atan2
    double error; // radians; infinite when no useful bound exists
};

// Estimates the hue whose exact value is atan2(b, a) of the opponent
// dimensions of chromaticAdaptation(scaledR), (scaledG), (scaledB): the
// cone responses already scaled by adaptation gains and fl / 100.
// Near-achromatic inputs, where the bound would be loose, and magnitudes
// outside 2^-60..2^60 get an infinite error.
HueEstimate estimateHue(double scaledR, double scaledG, double scaledB);

} // namespace huelark
