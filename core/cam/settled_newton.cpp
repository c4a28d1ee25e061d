#include "cam/settled_newton.h"

#include "cam/fast_power.h"
#include "cam/inverse_model.h"
#include "color/linear_rgb.h"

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
        for (int c2 = 0; c2 < 3; ++c2) {
            for (int i = 0; i < 3; ++i) {
                yFromScaled[c2] += kYFromLinrgb[i] * kLinrgbFromScaledDiscount[i][c2];
                yFromScaledAbs[c2] += kYFromLinrgb[i] * std::abs(kLinrgbFromScaledDiscount[i][c2]);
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

// A value of a fast round: its own error (from this round's fast powers
// and roundings, as if J were exact) and its derivative by ln J, which
// carries the error already in J.
struct Tracked {
    double value;
    double error;
    double derivative;
};

// The inverse adaptation of a response; nullopt when its error bound is
// too wide for first-order bounds or the clamp at 400 is in doubt.
std::optional<Tracked> inverseAdaptation(const FastModel &model, const Tracked &response, double jError)
{
    const double magnitude = std::abs(response.value);
    const double reach = response.error + std::abs(response.derivative) * jError * 1.1;
    if (!(reach <= kLimit * magnitude))
        return std::nullopt;
    if (magnitude - reach > 400.0)
        return Tracked { 0.0, 0.0, 0.0 }; // the model clamps the base to 0
    const double room = 400.0 - magnitude;
    if (!(room > 1e4 * reach))
        return std::nullopt;
    // One division serves the base 27.13 m / (400 - m) and the slope
    // c 400 / (m (400 - m)), d ln result / d m, which turns absolute changes
    // of the response into relative ones of the result.
    const double inverseProduct = 1.0 / (magnitude * room);
    const double logSlope = kAdaptationExponent * 400.0 * inverseProduct;
    const double power = model.adaptationPower(27.13 * magnitude * magnitude * inverseProduct);
    const double ownError = model.adaptationPower.relativeError() + kRounding;
    return Tracked { std::copysign(power, response.value),
        power * (1.01 * logSlope * response.error + ownError), power * logSlope * response.derivative };
}

} // namespace

std::optional<Argb> settledNewtonResult(const HueAngle &hue, double chroma, double y)
{
    const FastModel &model = fastModel();
    const InverseConstants &k = inverseConstants();
    const FastHueTerms h = fastHueTerms(hue);
    const double inverseTScale = model.chromaPower(chroma * k.tInnerCoeff);
    const double inverseTScaleError = model.chromaPower.relativeError() + kRounding;

    double j = std::sqrt(y) * 11.0;
    double jError = 0.0; // relative, against the exact iteration's J
    for (int round = 0; round < 5; ++round) {
        if (!(jError <= kLimit) || !(j > 0.0))
            return std::nullopt;
        const double jNormalized = j * 0.01;
        const double inverseT = model.inverseTPower(jNormalized) * inverseTScale;
        const double inverseTError
            = (5.0 / 9.0) * kRounding + model.inverseTPower.relativeError() + inverseTScaleError + kRounding;
        const double p2 = model.jPower(jNormalized) * model.p2Scale;
        const double p2Error = k.jExponent * kRounding + model.jPower.relativeError() + kRounding;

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

        // d ln gamma / d ln J
        const double gammaLogD = k.jExponent * p2 / (p2 + 0.305) - (5.0 / 9.0) * p1Term * inverseDenominator;
        std::array<Tracked, 3> scaled {};
        for (int i = 0; i < 3; ++i) {
            const double termP = 460.0 * p2;
            const double termAB = gamma * h.w[i];
            const double size = (termP + std::abs(gamma) * h.wAbs[i]) * (1.0 / 1403.0);
            const Tracked response { (termP + termAB) * (1.0 / 1403.0),
                (termP * p2Error + std::abs(gamma) * h.wAbs[i] * gammaError) * (1.0 / 1403.0)
                    + size * kRounding,
                (termP * k.jExponent + termAB * gammaLogD) * (1.0 / 1403.0) };
            const auto inverse = inverseAdaptation(model, response, jError);
            if (!inverse)
                return std::nullopt;
            scaled[i] = { inverse->value, inverse->error + std::abs(inverse->value) * kRounding,
                inverse->derivative };
        }

        // Luminance straight from the scaled responses (the exact iteration
        // goes through linear RGB, whose roundings the absolute weights cover).
        double fnj = 0.0;
        double fnjD = 0.0;
        double fnjError = 0.0;
        for (int c = 0; c < 3; ++c) {
            fnj += model.yFromScaled[c] * scaled[c].value;
            fnjD += model.yFromScaled[c] * scaled[c].derivative;
            fnjError += model.yFromScaledAbs[c] * scaled[c].error;
        }

        // Each channel's reach (own error and what J's may add), summed
        // with the weights' sizes: looser than following J's error through
        // the rows, and plenty at the errors that occur.
        std::array<double, 3> reaches {};
        for (int c = 0; c < 3; ++c)
            reaches[c] = scaled[c].error + std::abs(scaled[c].derivative) * jError * 1.1;
        std::array<Near, 3> linrgb {};
        bool negative = false;
        for (int i = 0; i < 3; ++i) {
            const auto &row = kLinrgbFromScaledDiscount[i];
            linrgb[i] = { row[0] * scaled[0].value + row[1] * scaled[1].value + row[2] * scaled[2].value,
                std::abs(row[0]) * reaches[0] + std::abs(row[1]) * reaches[1] + std::abs(row[2]) * reaches[2] };
            if (linrgb[i].surelyBelow(0.0))
                negative = true;
            else if (!linrgb[i].surelyAtLeast(0.0))
                return std::nullopt;
        }
        if (negative)
            return 0;
        // With no channel negative, luminance is 0 only for black.
        const double fnjReach = fnjError + std::abs(fnjD) * jError * 1.1;
        if (!(fnj - fnjReach > 0.0))
            return std::nullopt;

        const Near miss { std::abs(fnj - y), fnjReach + y * kRounding };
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
                channels[i] = channelFromLinear(linrgb[i].value - linrgb[i].error);
                if (channels[i] != channelFromLinear(linrgb[i].value + linrgb[i].error))
                    return std::nullopt;
            }
            return argbFromRgb(channels[0], channels[1], channels[2]);
        }
        // ln j' = ln j + ln(fnj + y) - ln(2 fnj), so d ln j' = d ln j -
        // s d fnj / fnj with s = y / (fnj + y): J's error comes back scaled
        // by |1 - s fnjD / fnj|, this round's own error in fnj by s.
        const double inverseFnj = 1.0 / fnj;
        const double s = y / (fnj + y);
        j = j * (fnj + y) * 0.5 * inverseFnj;
        jError
            = 1.1 * (std::abs(1.0 - s * fnjD * inverseFnj) * jError + s * fnjError * inverseFnj) + kRounding;
    }
    return 0;
}

} // namespace huelark
