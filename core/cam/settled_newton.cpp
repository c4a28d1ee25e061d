#include "core/cam/settled_newton.h"

#include "core/cam/cam16.h"
#include "core/cam/fast_power.h"
#include "core/cam/inverse_model.h"
#include "core/color/vector_clones.h"
#include "core/color/linear_rgb.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace huelark {
namespace {

constexpr double kRounding = 1e-14; // several roundings, relative
constexpr double kLimit = 1e-4; // beyond this relative error, first order is not trusted
constexpr double kAdaptationExponent = 1.0 / kCompressionExponent;

// The fast stand-ins for the iteration's powers. Each round needs
// jn^(5/9) (for 1 / t, since t = (C / 0.9 factor)^(1/0.9) jn^(-5/9)) and
// jn^jExponent, both of the same jn, and the inverse adaptation of three
// responses, (27.13 m / (400 - m))^(1/0.42).
struct FastModel {
    FastPower<5> inverseTPower { 5.0 / 9.0 };
    FastPower<5> jPower { inverseConstants().jExponent };
    FastPower<5> chromaPower { -1.0 / 0.9 };
    FastPower<3> adaptationPower { kAdaptationExponent };
    // The largest relative error of the powers on J's side, with a rounding.
    double powerError
        = std::max({ inverseTPower.relativeError(), jPower.relativeError(), chromaPower.relativeError() })
        + kRounding;
    // The adaptation's power is taken last, so its error is not amplified
    // on the way: a cheaper polynomial does.
    double adaptationError = adaptationPower.relativeError() + kRounding;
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
    const double eHue = eccentricityFromCosine(cosine * std::cos(2.0) - sine * std::sin(2.0));
    FastHueTerms terms { hueFactorFromEccentricity(eHue, k.nc, k.ncb), 11.0 * cosine + 108.0 * sine,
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

// How a round of the exact iteration ends, decided from bounded values.
struct RoundOutcome {
    enum Kind {
        GoOn, // no decision ends the search
        Finished, // with color: 0 when a channel went negative or over 100.01
        Undecided, // a bound leaves a decision open
    } kind;
    Argb color = 0;
};

// Whether some channel surely lies beyond a limit (which settles the exact
// test "any channel beyond" whatever the others), none does, or a bound
// leaves it open.
enum class Beyond { None, Some, Open };

template<typename SurelyBeyond, typename SurelyWithin>
Beyond anyBeyond(const std::array<Near, 3> &channels, SurelyBeyond surelyBeyond, SurelyWithin surelyWithin)
{
    Beyond result = Beyond::None;
    for (const Near &c : channels) {
        if (surelyBeyond(c))
            return Beyond::Some;
        if (!surelyWithin(c))
            result = Beyond::Open;
    }
    return result;
}

inline RoundOutcome decideRound(const std::array<Near, 3> &linrgb, const Near &fnj, double y, bool lastRound)
{
    const Beyond negative = anyBeyond(
        linrgb, [](const Near &c) { return c.surelyBelow(0.0); },
        [](const Near &c) { return c.surelyAtLeast(0.0); });
    if (negative != Beyond::None)
        return { negative == Beyond::Some ? RoundOutcome::Finished : RoundOutcome::Undecided, 0 };
    // With no channel negative, luminance is 0 only for black.
    if (!(fnj.value - fnj.error > 0.0))
        return { RoundOutcome::Undecided };
    const Near miss { std::abs(fnj.value - y), fnj.error + y * kRounding };
    const bool converged = lastRound || miss.surelyBelow(0.002);
    if (!converged)
        return { miss.surelyAtLeast(0.002) ? RoundOutcome::GoOn : RoundOutcome::Undecided };
    const Beyond over = anyBeyond(
        linrgb, [](const Near &c) { return c.surelyAbove(100.01); },
        [](const Near &c) { return c.surelyAtMost(100.01); });
    if (over != Beyond::None)
        return { over == Beyond::Some ? RoundOutcome::Finished : RoundOutcome::Undecided, 0 };
    std::array<int, 3> channels {};
    for (int i = 0; i < 3; ++i) {
        channels[i] = settledChannelFromLinear(linrgb[i].value, linrgb[i].error);
        if (channels[i] < 0)
            return { RoundOutcome::Undecided };
    }
    return { RoundOutcome::Finished, argbFromRgb(channels[0], channels[1], channels[2]) };
}

// Lane-wise conditions without branches, which loops over lanes compile
// to vector instructions.
inline std::uint64_t flag(bool condition)
{
    return std::uint64_t(condition);
}

// 0 when zero holds, else value (even a NaN one).
inline double unlessZero(bool zero, double value)
{
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) & (flag(zero) - 1));
}

// What the rounds of the requests carry from round to round, one array
// per quantity so that the steps over all lanes compile to vector
// operations.
template<int Lanes> struct LaneState {
    using Values = std::array<double, Lanes>;
    Values p1 {};
    Values q {};
    Values qAbs {};
    std::array<Values, 3> w {};
    std::array<Values, 3> wAbs {};
    Values y {};
    Values inverseTScale {};
    Values j {};
    Values jError {}; // relative, against the exact iteration's J
    std::array<bool, Lanes> open {}; // no result yet
};

// Every bound below is first order, summed without cancellation and
// inflated by 1% for the neglected higher orders; the fast powers are
// accurate to a few ulps, so the bounds stay tiny even though J's error is
// carried through each round without credit for the Newton step's damping.
//
// The requests' rounds run side by side, each step for every lane before
// the next step, so that the lanes' chains of dependent operations overlap
// (and, where the processor has them, share vector instructions); a lane
// that has its result keeps computing (its values are ignored) until all
// have one. The steps before a round's decisions have no branches: a lane
// whose bounds fail is marked and closed after them.
template<int Lanes>
HUELARK_ALWAYS_INLINE void settleLanesOf(const NewtonRequest *requests, std::optional<Argb> *results)
{
    const FastModel &model = fastModel();
    const InverseConstants &k = inverseConstants();
    const double powerError = model.powerError;

    LaneState<Lanes> lanes;
    for (int l = 0; l < Lanes; ++l) {
        const NewtonRequest &request = requests[l];
        const FastHueTerms h = fastHueTerms(request.hue);
        lanes.p1[l] = h.p1;
        lanes.q[l] = h.q;
        lanes.qAbs[l] = h.qAbs;
        for (int i = 0; i < 3; ++i) {
            lanes.w[i][l] = h.w[i];
            lanes.wAbs[i][l] = h.wAbs[i];
        }
        lanes.y[l] = request.y;
        lanes.inverseTScale[l] = model.chromaPower(request.chroma * k.tInnerCoeff);
        lanes.j[l] = std::sqrt(request.y) * 11.0;
        lanes.jError[l] = 0.0;
        lanes.open[l] = true;
        results[l] = std::nullopt;
    }

    for (int round = 0; round < 5; ++round) {
        std::array<double, Lanes> p2 {};
        std::array<double, Lanes> gamma {};
        std::array<double, Lanes> responseError {};
        // 0 or 1 (not bool, whose narrower lanes would not line up with the
        // doubles' when vectorised).
        std::array<std::uint64_t, Lanes> failed {};
        for (int l = 0; l < Lanes; ++l) {
            const double jNormalized = lanes.j[l] * 0.01;
            const double jNormalizedError = lanes.jError[l] + kRounding;
            const double inverseT = model.inverseTPower.branchFree(jNormalized) * lanes.inverseTScale[l];
            const double inverseTError = (5.0 / 9.0) * jNormalizedError + 2.0 * powerError;
            p2[l] = model.jPower.branchFree(jNormalized) * model.p2Scale;
            const double p2Error = k.jExponent * jNormalizedError + powerError;

            // gamma = 23 (p2 + 0.305) t / (23 p1 + 11 t cos h + 108 t sin h),
            // here with numerator and denominator divided by t.
            const double p1Term = 23.0 * lanes.p1[l] * inverseT;
            const double inverseDenominator = 1.0 / (p1Term + lanes.q[l]);
            gamma[l] = 23.0 * (p2[l] + 0.305) * inverseDenominator;
            const double denominatorError = (p1Term * (inverseTError + kRounding) + lanes.qAbs[l] * kRounding)
                * std::abs(inverseDenominator);
            const double gammaError = p2Error + denominatorError + kRounding;
            responseError[l] = 1.01 * std::max(p2Error, gammaError) + kRounding;
            failed[l] = flag(!(lanes.jError[l] <= kLimit)) | flag(!(lanes.j[l] > 0.0))
                | flag(!(gammaError <= kLimit))
                | flag(!(std::abs(gamma[l]) <= std::numeric_limits<double>::max()));
        }

        std::array<std::array<double, Lanes>, 3> scaled {};
        std::array<std::array<double, Lanes>, 3> scaledError {};
        for (int i = 0; i < 3; ++i) {
            for (int l = 0; l < Lanes; ++l) {
                const double termP = 460.0 * p2[l];
                const double response = (termP + gamma[l] * lanes.w[i][l]) * (1.0 / kResponseScale);
                const double size = (termP + std::abs(gamma[l]) * lanes.wAbs[i][l]) * (1.0 / kResponseScale);
                const double reach = size * responseError[l];
                const double magnitude = std::abs(response);
                // Beyond 400 the model clamps the base to 0.
                const bool clamped = magnitude - reach > 400.0;
                const double room = 400.0 - magnitude;
                // One division serves the base 27.13 m / (400 - m) and the
                // slope c 400 / (m (400 - m)) = d ln result / d m.
                const double inverseProduct = 1.0 / (magnitude * room);
                const double power = model.adaptationPower.branchFree(
                    kCompressionKnee * magnitude * magnitude * inverseProduct);
                const double relativeError = 1.01 * kAdaptationExponent * 400.0 * inverseProduct * reach
                    + model.adaptationError + kRounding;
                scaled[i][l] = unlessZero(clamped, std::copysign(power, response));
                scaledError[i][l] = unlessZero(clamped, power * relativeError);
                failed[l]
                    |= flag(!(reach <= kLimit * magnitude)) | (flag(!clamped) & flag(!(room > 1e4 * reach)));
            }
        }

        bool anyOpen = false;
        for (int l = 0; l < Lanes; ++l) {
            if (!lanes.open[l])
                continue;
            lanes.open[l] = false;
            if (failed[l])
                continue;
            const std::array<Near, 3> s = { Near { scaled[0][l], scaledError[0][l] },
                Near { scaled[1][l], scaledError[1][l] }, Near { scaled[2][l], scaledError[2][l] } };
            // Luminance straight from the scaled responses; the exact
            // iteration goes through linear RGB, whose roundings the absolute
            // weights and the kRounding in each channel's error cover.
            const double fnj = model.yFromScaled[0] * s[0].value + model.yFromScaled[1] * s[1].value
                + model.yFromScaled[2] * s[2].value;
            const double fnjError = model.yFromScaledAbs[0] * s[0].error
                + model.yFromScaledAbs[1] * s[1].error + model.yFromScaledAbs[2] * s[2].error;
            std::array<Near, 3> linrgb {};
            for (int i = 0; i < 3; ++i) {
                const auto &row = kLinrgbFromScaledDiscount[i];
                linrgb[i] = { row[0] * s[0].value + row[1] * s[1].value + row[2] * s[2].value,
                    std::abs(row[0]) * s[0].error + std::abs(row[1]) * s[1].error
                        + std::abs(row[2]) * s[2].error };
            }
            const double y = lanes.y[l];
            const RoundOutcome outcome = decideRound(linrgb, { fnj, fnjError }, y, round == 4);
            if (outcome.kind != RoundOutcome::GoOn) {
                if (outcome.kind == RoundOutcome::Finished)
                    results[l] = outcome.color;
                continue;
            }
            const double fnjLow = fnj - fnjError;
            // j' = j (fnj + y) / (2 fnj): d ln j' = d ln j - y / (fnj (fnj + y)) d fnj.
            lanes.j[l] = lanes.j[l] * (fnj + y) * 0.5 / fnj;
            lanes.jError[l] = 1.01 * (lanes.jError[l] + y * fnjError / (fnjLow * (fnjLow + y))) + kRounding;
            lanes.open[l] = true;
            anyOpen = true;
        }
        if (!anyOpen)
            return;
    }
}

template<int Lanes>
HUELARK_VECTOR_CLONES void settleLanes(const NewtonRequest *requests, std::optional<Argb> *results)
{
    settleLanesOf<Lanes>(requests, results);
}

} // namespace

std::optional<Argb> settledNewtonResult(const HueAngle &hue, double chroma, double y)
{
    const NewtonRequest request { hue, chroma, y };
    std::optional<Argb> result;
    settleLanes<1>(&request, &result);
    return result;
}

void settledNewtonResults(std::span<const NewtonRequest> requests, std::span<std::optional<Argb>> results)
{
    // Up to eight lanes at once; more lanes overlap more of the chains, and
    // a lone lane, which overlaps nothing, is avoided.
    using Settle = void (*)(const NewtonRequest *, std::optional<Argb> *);
    static constexpr std::array<Settle, 8> kSettleLanes = { settleLanes<1>, settleLanes<2>, settleLanes<3>,
        settleLanes<4>, settleLanes<5>, settleLanes<6>, settleLanes<7>, settleLanes<8> };
    std::size_t done = 0;
    while (done < requests.size()) {
        const std::size_t count = std::min<std::size_t>(8, requests.size() - done);
        const NewtonRequest *in = requests.data() + done;
        std::optional<Argb> *out = results.data() + done;
        kSettleLanes[count - 1](in, out);
        done += count;
    }
}

} // namespace huelark
