#include "core/colorspace/gamut.h"

#include "core/colorspace/conversion.h"
#include "core/colorspace/css_matrices.h"
#include "core/colorspace/cube_root.h"
#include "core/colorspace/oklab_model.h"
#include "core/colorspace/transfer_functions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace huelark::colorspace {
namespace {

// The distance below which two colors look the same.
constexpr double justNoticeableDifference = 0.02;
// How close the search brings chroma before it stops.
constexpr double chromaPrecision = 0.0001;

// An RGB space as the search needs it: its linear light straight from and
// to OKLab's cone responses (the matrices through XYZ multiplied out once),
// and its transfer function. The search runs on linear light: clipping the
// encoded values to 0..1 is clipping linear light to 0..1, and only the
// answer needs encoding.
struct RgbModel {
    Matrix3 linearFromLms;
    Matrix3 lmsFromLinear;
    double (*encode)(double);
    double (*decode)(double);
    // The encoded tolerance, as limits on linear light (the curves rise).
    double lowestInside;
    double highestInside;
};

// The matrix of "first a, then b".
constexpr Matrix3 product(const Matrix3 &b, const Matrix3 &a)
{
    Matrix3 m {};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c)
            m[r][c] = b[r][0] * a[0][c] + b[r][1] * a[1][c] + b[r][2] * a[2][c];
    }
    return m;
}

RgbModel modelOf(const Matrix3 &xyzToLinear, const Matrix3 &linearToXyz, double (*encode)(double),
    double (*decode)(double))
{
    return { product(xyzToLinear, matrices::lmsToXyz), product(matrices::xyzToLms, linearToXyz), encode,
        decode, decode(-gamutTolerance), decode(1 + gamutTolerance) };
}

double unchanged(double value)
{
    return value;
}

const RgbModel &rgbModel(Space rgbSpace)
{
    using namespace transfer;
    using namespace matrices;
    static const RgbModel srgb = modelOf(xyzToLinearSrgb, linearSrgbToXyz, linearToSrgb, srgbToLinear);
    static const RgbModel srgbLinear = modelOf(xyzToLinearSrgb, linearSrgbToXyz, unchanged, unchanged);
    static const RgbModel p3 = modelOf(xyzToLinearP3, linearP3ToXyz, linearToSrgb, srgbToLinear);
    static const RgbModel a98 = modelOf(xyzToLinearA98, linearA98ToXyz, linearToA98, a98ToLinear);
    static const RgbModel rec2020
        = modelOf(xyzToLinearRec2020, linearRec2020ToXyz, linearToRec2020, rec2020ToLinear);
    static const RgbModel prophoto = modelOf(product(xyzD50ToLinearProphoto, xyzD65ToD50),
        product(xyzD50ToD65, linearProphotoToXyzD50), linearToProphoto, prophotoToLinear);
    switch (rgbSpace) {
    case Space::srgbLinear:
        return srgbLinear;
    case Space::displayP3:
        return p3;
    case Space::a98Rgb:
        return a98;
    case Space::rec2020:
        return rec2020;
    case Space::prophotoRgb:
        return prophoto;
    default:
        return srgb;
    }
}

// Whether linear light lies inside the model's gamut, to within gamutTolerance.
bool isInside(const RgbModel &model, const Vec3 &linear)
{
    return std::all_of(linear.begin(), linear.end(),
        [&model](double c) { return c >= model.lowestInside && c <= model.highestInside; });
}

bool coordinatesInside(const SpaceColor &color)
{
    return std::all_of(color.coords.begin(), color.coords.begin() + 3,
        [](double c) { return c >= -gamutTolerance && c <= 1 + gamutTolerance; });
}

SpaceColor clipped(const SpaceColor &color, Space rgbSpace)
{
    SpaceColor result = convertColor(color, rgbSpace);
    for (std::size_t i = 0; i < 3; ++i)
        result.coords[i] = std::clamp(result.coords[i], 0.0, 1.0);
    return result;
}

// The chroma search of CSS gamut mapping at one lightness and hue.
class ChromaSearch {
public:
    ChromaSearch(const RgbModel &model, double lightness, double hue)
        : m_model(model)
        , m_lightness(lightness)
        , m_cos(std::cos(hue * std::numbers::pi / 180))
        , m_sin(std::sin(hue * std::numbers::pi / 180))
    { }

    Vec3 linearAt(double chroma) const
    {
        const Vec3 lms = multiply(oklabAt(chroma), matrices::oklabToLms);
        return multiply({ lms[0] * lms[0] * lms[0], lms[1] * lms[1] * lms[1], lms[2] * lms[2] * lms[2] },
            m_model.linearFromLms);
    }

    // Linear light of the answer, clipped.
    Vec3 run(double originChroma)
    {
        Vec3 result = clip(linearAt(originChroma));
        if (distanceToClip(originChroma, result) < justNoticeableDifference)
            return result;
        double min = 0;
        double max = originChroma;
        bool minInGamut = true;
        while (max - min > chromaPrecision) {
            const double chroma = (min + max) / 2;
            const Vec3 linear = linearAt(chroma);
            if (minInGamut && inside(linear)) {
                min = chroma;
                continue;
            }
            result = clip(linear);
            const double difference = distanceToClip(chroma, result);
            if (difference < justNoticeableDifference) {
                if (justNoticeableDifference - difference < chromaPrecision)
                    return result;
                minInGamut = false;
                min = chroma;
            } else {
                max = chroma;
            }
        }
        return result;
    }

private:
    Vec3 oklabAt(double chroma) const { return { m_lightness, chroma * m_cos, chroma * m_sin }; }

    bool inside(const Vec3 &linear) const { return isInside(m_model, linear); }

    static Vec3 clip(const Vec3 &linear)
    {
        return { std::clamp(linear[0], 0.0, 1.0), std::clamp(linear[1], 0.0, 1.0),
            std::clamp(linear[2], 0.0, 1.0) };
    }

    double distanceToClip(double chroma, const Vec3 &clippedLinear) const
    {
        const Vec3 lms = multiply(clippedLinear, m_model.lmsFromLinear);
        return oklabDistance(
            multiply({ cubeRoot(lms[0]), cubeRoot(lms[1]), cubeRoot(lms[2]) }, matrices::lmsToOklab),
            oklabAt(chroma));
    }

    const RgbModel &m_model;
    double m_lightness;
    double m_cos;
    double m_sin;
};

// NaN (what a color of infinite coordinates converts to) counts as 0.
int channelFromFraction(double fraction)
{
    if (!(fraction > 0))
        return 0;
    return int(std::floor(std::min(fraction, 1.0) * 255 + 0.5));
}

} // namespace

bool inGamut(const SpaceColor &color, Space rgbSpace)
{
    return coordinatesInside(convertColor(color, rgbSpace));
}

double deltaEOK(const SpaceColor &a, const SpaceColor &b)
{
    const SpaceColor first = convertColor(a, Space::oklab);
    const SpaceColor second = convertColor(b, Space::oklab);
    return oklabDistance({ first.coords[0], first.coords[1], first.coords[2] },
        { second.coords[0], second.coords[1], second.coords[2] });
}

// Whether an OKLCH color's linear light (the search's, which differs from
// the conversion's in the last bits only) lies clearly outside the model's gamut.
bool clearlyOutside(const ChromaSearch &search, const RgbModel &model, double chroma)
{
    constexpr double lastBits = 1e-9;
    const Vec3 linear = search.linearAt(chroma);
    return std::any_of(linear.begin(), linear.end(), [&model](double c) {
        return c < model.lowestInside - lastBits || c > model.highestInside + lastBits;
    });
}

SpaceColor mapToGamut(const SpaceColor &color, Space rgbSpace)
{
    const RgbModel &model = rgbModel(rgbSpace);
    const bool isOklch = color.space == Space::oklch;
    std::optional<ChromaSearch> search;
    const auto startSearch = [&model, &search](const SpaceColor &oklch) {
        search.emplace(model, oklch.coords[0], isMissing(oklch.coords[2]) ? 0 : oklch.coords[2]);
    };
    // Tested on the color itself before the trip through OKLCH, whose last
    // bits would move a channel of exactly 0.5 off its rounding point; an
    // OKLCH color clearly outside needs no test.
    if (isOklch)
        startSearch(color);
    if (!(isOklch && clearlyOutside(*search, model, color.coords[1])) && inGamut(color, rgbSpace))
        return clipped(color, rgbSpace);
    const SpaceColor origin = isOklch ? color : convertColor(color, Space::oklch);
    const auto [lightness, chroma, hue, unused] = origin.coords;
    if (lightness >= 1)
        return { rgbSpace, { 1, 1, 1, 0 }, color.alpha };
    // Coordinates so large that their conversion overflows give no lightness.
    if (!(lightness > 0))
        return { rgbSpace, { 0, 0, 0, 0 }, color.alpha };
    if (!search)
        startSearch(origin);
    // An infinite chroma would halve for ever: the largest finite one maps the same.
    const Vec3 linear = search->run(std::min(chroma, std::numeric_limits<double>::max()));
    return { rgbSpace, { model.encode(linear[0]), model.encode(linear[1]), model.encode(linear[2]), 0 },
        color.alpha };
}

double maxChromaInGamut(double lightness, double hue, Space rgbSpace)
{
    if (!(lightness >= 0 && lightness <= 1))
        return 0;
    double inside = 0;
    double outside = 0.5;
    while (outside - inside > 1e-6) {
        const double chroma = (inside + outside) / 2;
        (inGamut({ Space::oklch, { lightness, chroma, hue, 0 }, 1 }, rgbSpace) ? inside : outside) = chroma;
    }
    return inside;
}

Argb argbFromColor(const SpaceColor &color)
{
    const SpaceColor srgb = mapToGamut(color, Space::srgb);
    return argbFromChannels(channelFromFraction(color.alpha), channelFromFraction(srgb.coords[0]),
        channelFromFraction(srgb.coords[1]), channelFromFraction(srgb.coords[2]));
}

} // namespace huelark::colorspace
