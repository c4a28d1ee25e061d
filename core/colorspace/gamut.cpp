#include "core/colorspace/gamut.h"

#include "core/color/vector_clones.h"
#include "core/colorspace/conversion.h"
#include "core/colorspace/css_matrices.h"
#include "core/colorspace/cube_root.h"
#include "core/colorspace/oklab_model.h"
#include "core/colorspace/transfer_functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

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

// Whether linear light lies inside the model's gamut, to within
// gamutTolerance (branch-free, for searches side by side).
HUELARK_ALWAYS_INLINE bool isInside(const RgbModel &model, const Vec3 &linear)
{
    const auto within = [&model](double c) { return (c >= model.lowestInside) & (c <= model.highestInside); };
    return within(linear[0]) & within(linear[1]) & within(linear[2]);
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

// The chroma search of CSS gamut mapping as steps that many searches take
// side by side: each lane holds one color's search, at its lightness and hue.
template<std::size_t N> struct ChromaSearches {
    using Lane = std::array<double, N>;
    Lane lightness;
    Lane cosHue;
    Lane sinHue;
    Lane originChroma;
    Lane min;
    Lane max;
    // 1 or 0.
    Lane minInGamut;
    Lane first;
    Lane done;
    // 0 once a cube root fell outside fast::cubeRoot's range (side by side).
    Lane ordinary;
    // Linear light of the answer, clipped.
    std::array<Lane, 3> result;
    Lane alpha;

    void start(std::size_t i, double lightness_, double hue, double chroma, double alpha_)
    {
        lightness[i] = lightness_;
        cosHue[i] = std::cos(hue * std::numbers::pi / 180);
        sinHue[i] = std::sin(hue * std::numbers::pi / 180);
        originChroma[i] = chroma;
        min[i] = 0;
        max[i] = chroma;
        minInGamut[i] = 1;
        first[i] = 1;
        done[i] = 0;
        ordinary[i] = 1;
        result[0][i] = result[1][i] = result[2][i] = 0;
        alpha[i] = alpha_;
    }
};

HUELARK_ALWAYS_INLINE Vec3 linearFromOklab(const RgbModel &model, const Vec3 &oklab)
{
    const Vec3 lms = multiply(oklab, matrices::oklabToLms);
    return multiply({ lms[0] * lms[0] * lms[0], lms[1] * lms[1] * lms[1], lms[2] * lms[2] * lms[2] },
        model.linearFromLms);
}

// One step of every lane's search: first the color's own chroma (its clip
// within the JND ends the search), then the bisection: up while the
// candidate is inside, else by its clip's distance (within the JND and more
// than chromaPrecision below it up, beyond it down; within chromaPrecision
// of the JND ends the search). Branch-free; sideBySide takes fast::cubeRoot
// and notes where cubeRoot would not have.
template<bool sideBySide, std::size_t N>
HUELARK_ALWAYS_INLINE void searchStep(const RgbModel &model, ChromaSearches<N> &s)
{
    for (std::size_t i = 0; i < N; ++i) {
        const bool first = s.first[i] != 0;
        const bool looping = !first & (s.done[i] == 0) & (s.max[i] - s.min[i] > chromaPrecision);
        const double chroma = first ? s.originChroma[i] : (s.min[i] + s.max[i]) / 2;
        const Vec3 oklab = { s.lightness[i], chroma * s.cosHue[i], chroma * s.sinHue[i] };
        const Vec3 linear = linearFromOklab(model, oklab);
        const bool insideCase = looping & (s.minInGamut[i] != 0) & isInside(model, linear);
        Vec3 clipped {};
        for (std::size_t c = 0; c < 3; ++c)
            clipped[c] = linear[c] < 0 ? 0 : (linear[c] > 1 ? 1 : linear[c]);
        const Vec3 lms = multiply(clipped, model.lmsFromLinear);
        Vec3 roots {};
        for (std::size_t c = 0; c < 3; ++c) {
            if constexpr (sideBySide) {
                roots[c] = lms[c] == 0 ? lms[c] : fast::cubeRoot(lms[c]);
                s.ordinary[i] = (lms[c] == 0) | isOwnCubeRoot(lms[c]) ? s.ordinary[i] : 0;
            } else {
                roots[c] = cubeRoot(lms[c]);
            }
        }
        const double difference = oklabDistance(multiply(roots, matrices::lmsToOklab), oklab);
        const bool evaluated = first | (looping & !insideCase);
        const bool close = difference < justNoticeableDifference;
        const bool finish
            = evaluated & close & (first | (justNoticeableDifference - difference < chromaPrecision));
        const bool movesUp = !first & evaluated & close & !finish;
        for (std::size_t c = 0; c < 3; ++c)
            s.result[c][i] = evaluated ? clipped[c] : s.result[c][i];
        s.min[i] = insideCase | movesUp ? chroma : s.min[i];
        s.minInGamut[i] = movesUp ? 0 : s.minInGamut[i];
        s.max[i] = !first & evaluated & !close ? chroma : s.max[i];
        s.done[i] = double((s.done[i] != 0) | finish | (!first & !looping));
        s.first[i] = 0;
    }
}

// Whether an OKLCH color's linear light (the search's, which differs from
// the conversion's in the last bits only) lies clearly outside the model's gamut.
bool clearlyOutside(const RgbModel &model, const SpaceColor &oklch)
{
    constexpr double lastBits = 1e-9;
    const double radians = (isMissing(oklch.coords[2]) ? 0 : oklch.coords[2]) * std::numbers::pi / 180;
    const double chroma = oklch.coords[1];
    const Vec3 linear
        = linearFromOklab(model, { oklch.coords[0], chroma * std::cos(radians), chroma * std::sin(radians) });
    return std::any_of(linear.begin(), linear.end(), [&model](double c) {
        return c < model.lowestInside - lastBits || c > model.highestInside + lastBits;
    });
}

template<std::size_t N>
SpaceColor searchAnswer(const RgbModel &model, const ChromaSearches<N> &s, std::size_t i, Space rgbSpace)
{
    return { rgbSpace,
        { model.encode(s.result[0][i]), model.encode(s.result[1][i]), model.encode(s.result[2][i]), 0 },
        s.alpha[i] };
}

// NaN (what a color of infinite coordinates converts to) counts as 0.
int channelFromFraction(double fraction)
{
    if (!(fraction > 0))
        return 0;
    return int(std::floor(std::min(fraction, 1.0) * 255 + 0.5));
}

// Runs the first `used` lanes' searches to their ends (the others idle) and
// writes their answers; a lane whose cube roots left fast::cubeRoot's range
// maps its color alone.
template<std::size_t N>
HUELARK_ALWAYS_INLINE void finishSearches(const RgbModel &model, ChromaSearches<N> &searches,
    const std::array<std::size_t, N> &indexOf, std::size_t used, std::span<const SpaceColor> colors,
    Space rgbSpace, std::span<SpaceColor> mapped)
{
    for (std::size_t i = used; i < N; ++i) {
        searches.start(i, 0.5, 0, 0, 1);
        searches.done[i] = 1;
    }
    for (bool searching = true; searching;) {
        searchStep<true>(model, searches);
        double pending = 0;
        for (std::size_t i = 0; i < N; ++i)
            pending += searches.done[i] == 0 ? 1 : 0;
        searching = pending > 0;
    }
    for (std::size_t i = 0; i < used; ++i) {
        const std::size_t k = indexOf[i];
        mapped[k] = searches.ordinary[i] != 0 ? searchAnswer(model, searches, i, rgbSpace)
                                              : mapToGamut(colors[k], rgbSpace);
    }
}

// mapToGamut on many colors: the OKLCH colors clearly outside, of a
// lightness in 0..1 and a chroma up to 1, search side by side, lanes of them
// at a time; the rest go one by one.
HUELARK_VECTOR_CLONES void mapSideBySide(
    std::span<const SpaceColor> colors, Space rgbSpace, std::span<SpaceColor> mapped)
{
    constexpr std::size_t lanes = 16;
    const RgbModel &model = rgbModel(rgbSpace);
    ChromaSearches<lanes> searches {};
    std::array<std::size_t, lanes> indexOf {};
    std::size_t used = 0;
    for (std::size_t k = 0; k < colors.size(); ++k) {
        const SpaceColor &color = colors[k];
        const auto [lightness, chroma, hue, unused] = color.coords;
        if (color.space != Space::oklch || !(lightness > 0 && lightness < 1) || !(chroma >= 0 && chroma <= 1)
            || !clearlyOutside(model, color)) {
            mapped[k] = mapToGamut(color, rgbSpace);
            continue;
        }
        searches.start(used, lightness, isMissing(hue) ? 0 : hue, chroma, color.alpha);
        indexOf[used++] = k;
        if (used == lanes) {
            finishSearches(model, searches, indexOf, used, colors, rgbSpace, mapped);
            used = 0;
        }
    }
    finishSearches(model, searches, indexOf, used, colors, rgbSpace, mapped);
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

SpaceColor mapToGamut(const SpaceColor &color, Space rgbSpace)
{
    const RgbModel &model = rgbModel(rgbSpace);
    // Tested on the color itself before the trip through OKLCH, whose last
    // bits would move a channel of exactly 0.5 off its rounding point; an
    // OKLCH color clearly outside needs no test.
    const bool isOklch = color.space == Space::oklch;
    if (!(isOklch && clearlyOutside(model, color)) && inGamut(color, rgbSpace))
        return clipped(color, rgbSpace);
    const SpaceColor origin = isOklch ? color : convertColor(color, Space::oklch);
    const auto [lightness, chroma, hue, unused] = origin.coords;
    if (lightness >= 1)
        return { rgbSpace, { 1, 1, 1, 0 }, color.alpha };
    // Coordinates so large that their conversion overflows give no lightness.
    if (!(lightness > 0))
        return { rgbSpace, { 0, 0, 0, 0 }, color.alpha };
    ChromaSearches<1> search {};
    // An infinite chroma would halve for ever: the largest finite one maps the same.
    search.start(0, lightness, isMissing(hue) ? 0 : hue, std::min(chroma, std::numeric_limits<double>::max()),
        color.alpha);
    while (search.done[0] == 0)
        searchStep<false>(model, search);
    return searchAnswer(model, search, 0, rgbSpace);
}

void mapToGamut(std::span<const SpaceColor> colors, Space rgbSpace, std::span<SpaceColor> mapped)
{
    mapSideBySide(colors, rgbSpace, mapped);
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
