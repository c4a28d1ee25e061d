#pragma once

namespace huelark {

// The CAM16 opponent dimensions (a, b) of a color, whose direction is its
// hue, computed with cheap approximations and scaled by a positive factor
// that differs from color to color (only the direction counts), and a bound
// on their distance from the exactly computed ones under the same factor:
// |a - factor exact a| + |b - factor exact b| <= deviation.
struct HueVector {
    double a;
    double b;
    double deviation; // infinite when no bound is known
};

// Estimates (a, b) from the cone responses already scaled by the adaptation
// gains and fl / 100 (the inputs of chromaticAdaptation). Magnitudes
// outside 2^-60..2^61 get an infinite deviation.
HueVector estimateHueVector(double scaledR, double scaledG, double scaledB);

} // namespace huelark
