#pragma once

#include <cmath>

namespace huelark {

// The sRGB transfer curve between encoded channel fractions (0..1) and linear
// light (0..1). Each piece is written once here; the callers scale it to
// their own range (8-bit channels, linear light on 0..100).

// Where decoding leaves its linear piece: 12.92 * 0.0031308, the image of the
// encoding threshold, so that both directions switch pieces at one point
// (IEC 61966-2-1 rounds it to 0.04045).
inline constexpr double kSrgbDecodingThreshold = 0.040449936;

// Where encoding leaves its linear piece, as IEC 61966-2-1 fixes it.
inline constexpr double kSrgbEncodingThreshold = 0.0031308;

// WCAG 2.0 defines relative luminance with the older threshold of the sRGB
// draft it cites, not with the standard's 0.04045: different on purpose, so
// that our ratios are WCAG's. No 8-bit channel fraction lies between the two
// (10/255 < 0.03928 < 0.04045 < 11/255), so the values agree on every color.
inline constexpr double kWcagDecodingThreshold = 0.03928;

// Linear light of an encoded fraction; threshold is one of the decoding
// thresholds above.
inline double linearFromEncoded(double encoded, double threshold)
{
    return encoded <= threshold ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// The encoded fraction of linear light; values outside 0..1 extrapolate.
inline double encodedFromLinear(double linear)
{
    return linear <= kSrgbEncodingThreshold ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

// d linear / d encoded of the sRGB curve at an encoded fraction; it only
// grows with the fraction.
inline double linearSlopeFromEncoded(double encoded)
{
    return encoded <= kSrgbDecodingThreshold ? 1.0 / 12.92
                                             : 2.4 / 1.055 * std::pow((encoded + 0.055) / 1.055, 1.4);
}

} // namespace huelark
