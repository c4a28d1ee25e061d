#include "cam/settled_newton.h"

#include "cam/fast_power.h"
#include "cam/inverse_model.h"
#include "color/linear_rgb.h"

#include <algorithm>
#include <cmath>

namespace huelark {
namespace {

constexpr double kRounding = 1e-14; // several roundings, relative
constexpr double kLimit = 1e-4; // beyond this relative error, first order is not trusted
constexpr double kAdaptationExponent = 1.0 / 0.42;

// The fast stand-ins for the iteration's powers. Each round needs
// jn^(5/9) (for 1 / t, since t = (C / 0.9 factor)^(1/0.9) jn^(-5/9)) and
// jn^jExponent, both of the same jn, and the inverse adaptation of three
// responses, (27.13 m / (400 - m))^(1/0.42).
struct FastModel {
    FastPower inverseTPower { 5.0 / 9.0 };
    FastPower jPower { inverseConstants().jExponent };
    FastPower chromaPower { -1.0 / 0.9 };
    FastPower adaptationPower { kAdaptationExponent };
    double p2Scale = inverseConstants().aw / inverseConstants().nbb;
    // Luminance of linear RGB straight from the scaled cone responses.
    Vec3 yFromScaled {};
    Vec3 yFromScaledAbs {};

    FastModel()
    {
        for (int channel = 0; channel < 3; ++channel) {
            for (int i = 0; i < 3; ++i) {
                yFromScaled[channel] += kYFromLinrgb[i] * kLinrgbFromScaledDiscount[i][channel];
                yFromScaledAbs[channel] += kYFromLinrgb[i] * std::abs(kLinrgbFromScaledDiscount[i][channel]);
            }
        }
    }
};

const FastModel &fastModel()
{
    static const FastModel model;
    return model;
}

// What the iteration needs of the hue, in the form the fast rounds use:
// the response rows' (a, b) parts folded with (cos h, sin h).
struct FastHueTerms {
    double p1;
    double q; // 11 cos h + 108 sin h
    double qAbs; // 11 |cos h| + 108 |sin h|
    Vec3 w {}; // row a-part cos h + row b-part sin h
    Vec3 wAbs {};
};

FastHueTerms fastHueTerms(const HueAngle &hue)
{
    const InverseConstants &k = inverseConstants();
    const double sine = hue.sine;
    const double cosine = hue.cosine;
    // cos(h + 2) by the addition rule: within a few 1e-16 of the rounded
    // cos(h + 2), so p1 keeps a relative error well inside kRounding.
    const double eHue = 0.25 * (cosine * std::cos(2.0) - sine * std::sin(2.0) + 3.8);
    FastHueTerms terms { eHue * (50000.0 / 13.0) * k.nc * k.ncb, 11.0 * cosine + 108.0 * sine,
        11.0 * std::abs(cosine) + 108.0 * std::abs(sine) };
    for (int i = 0; i < 3; ++i) {
        terms.w[i] = kResponseRows[i][1] * cosine + kResponseRows[i][2] * sine;
        terms.wAbs[i] = std::abs(kResponseRows[i][1] * cosine) + std::abs(kResponseRows[i][2] * sine);
    }
    return terms;
}

struct Near {
    double value;
    double error;

    bool surelyBelow(double limit) const { return value + error < limit; }
    bool surelyAtLeast(double limit) const { return value - error >= limit; }
    bool surelyAbove(double limit) const { return value - error > limit; }
    bool surelyAtMost(double limit) const { return value + error <= limit; }
};

} // namespace

// Every bound below is first order, summed without cancellation and
// inflated by 1% for the neglected higher orders; the fast powers are
// accurate to a few ulps, so the bounds stay tiny even though J's error is
// carried through each round without credit for the Newton step's damping.
std::optional<Argb> settledNewtonResult(const HueAngle &hue, double chroma, double y)
{
    const FastModel &model = fastModel();
    const InverseConstants &k = inverseConstants();
    const FastHueTerms h = fastHueTerms(hue);
    const double inverseTScale = model.chromaPower(chroma * k.tInnerCoeff);
    const double powerError = std::max({ model.inverseTPower.relativeError(), model.jPower.relativeError(),
                                  model.chromaPower.relativeError(), model.adaptationPower.relativeError() })
        + kRounding;

    double j = std::sqrt(y) * 11.0;
    double jError = 0.0; // relative, against the exact iteration's J
    for (int round = 0; round < 5; ++round) {
        if (!(jError <= kLimit) || !(j > 0.0))
            return std::nullopt;
        const double jNormalized = j * 0.01;
        const double jNormalizedError = jError + kRounding;
        const double inverseT = model.inverseTPower(jNormalized) * inverseTScale;
        const double inverseTError = (5.0 / 9.0) * jNormalizedError + 2.0 * powerError;
        const double p2 = model.jPower(jNormalized) * model.p2Scale;
        const double p2Error = k.jExponent * jNormalizedError + powerError;

        // gamma = 23 (p2 + 0.305) t / (23 p1 + 11 t cos h + 108 t sin h),
        // here with numerator and denominator divided by t.
        const double p1Term = 23.0 * h.p1 * inverseT;
        const double inverseDenominator = 1.0 / (p1Term + h.q);
        const double gamma = 23.0 * (p2 + 0.305) * inverseDenominator;
        const double denominatorError
            = (p1Term * (inverseTError + kRounding) + h.qAbs * kRounding) * std::abs(inverseDenominator);
        const double gammaError = p2Error + denominatorError + kRounding;
        if (!(gammaError <= kLimit) || !std::isfinite(gamma))
            return std::nullopt;
        const double responseError = 1.01 * std::max(p2Error, gammaError) + kRounding;

        std::array<Near, 3> scaled {};
        for (int i = 0; i < 3; ++i) {
            const double termP = 460.0 * p2;
            const double response = (termP + gamma * h.w[i]) * (1.0 / 1403.0);
            const double size = (termP + std::abs(gamma) * h.wAbs[i]) * (1.0 / 1403.0);
            const double reach = size * responseError;
            const double magnitude = std::abs(response);
            if (!(reach <= kLimit * magnitude))
                return std::nullopt;
            if (magnitude - reach > 400.0) {
                scaled[i] = { 0.0, 0.0 }; // the model clamps the base to 0
                continue;
            }
            const double room = 400.0 - magnitude;
            if (!(room > 1e4 * reach))
                return std::nullopt;
            // One division serves the base 27.13 m / (400 - m) and the slope
            // c 400 / (m (400 - m)) = d ln result / d m.
            const double inverseProduct = 1.0 / (magnitude * room);
            const double power = model.adaptationPower(27.13 * magnitude * magnitude * inverseProduct);
            const double relativeError
                = 1.01 * kAdaptationExponent * 400.0 * inverseProduct * reach + powerError + kRounding;
            scaled[i] = { std::copysign(power, response), power * relativeError };
        }

        // Luminance straight from the scaled responses; the exact iteration
        // goes through linear RGB, whose roundings the absolute weights and
        // the kRounding in each channel's error cover.
        const double fnj = model.yFromScaled[0] * scaled[0].value + model.yFromScaled[1] * scaled[1].value
            + model.yFromScaled[2] * scaled[2].value;
        const double fnjError = model.yFromScaledAbs[0] * scaled[0].error
            + model.yFromScaledAbs[1] * scaled[1].error + model.yFromScaledAbs[2] * scaled[2].error;

        std::array<Near, 3> linrgb {};
        bool negative = false;
        for (int i = 0; i < 3; ++i) {
            const auto &row = kLinrgbFromScaledDiscount[i];
            linrgb[i] = { row[0] * scaled[0].value + row[1] * scaled[1].value + row[2] * scaled[2].value,
                std::abs(row[0]) * scaled[0].error + std::abs(row[1]) * scaled[1].error
                    + std::abs(row[2]) * scaled[2].error };
            if (linrgb[i].surelyBelow(0.0))
                negative = true;
            else if (!linrgb[i].surelyAtLeast(0.0))
                return std::nullopt;
        }
        if (negative)
            return 0;
        // With no channel negative, luminance is 0 only for black.
        const double fnjLow = fnj - fnjError;
        if (!(fnjLow > 0.0))
            return std::nullopt;

        const Near miss { std::abs(fnj - y), fnjError + y * kRounding };
        const bool converged = round == 4 || miss.surelyBelow(0.002);
        if (!converged && !miss.surelyAtLeast(0.002))
            return std::nullopt;
        if (converged) {
            bool over = false;
            for (const Near &c : linrgb) {
                if (c.surelyAbove(100.01))
                    over = true;
                else if (!c.surelyAtMost(100.01))
                    return std::nullopt;
            }
            if (over)
                return 0;
            std::array<int, 3> channels {};
            for (int i = 0; i < 3; ++i) {
                channels[i] = settledChannelFromLinear(linrgb[i].value, linrgb[i].error);
                if (channels[i] < 0)
                    return std::nullopt;
            }
            return argbFromRgb(channels[0], channels[1], channels[2]);
        }
        // j' = j (fnj + y) / (2 fnj): d ln j' = d ln j - y / (fnj (fnj + y)) d fnj.
        j = j * (fnj + y) * 0.5 / fnj;
        jError = 1.01 * (jError + y * fnjError / (fnjLow * (fnjLow + y))) + kRounding;
    }
    return 0;
}

} // namespace huelark
