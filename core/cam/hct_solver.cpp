#include "cam/hct_solver.h"

#include "cam/cam16.h"
#include "cam/cam_error.h"
#include "cam/fast_power.h"
#include "cam/hct_solver_detail.h"
#include "cam/hue_estimate.h"
#include "cam/viewing_conditions.h"
#include "color/linear_rgb.h"
#include "color/lstar.h"
#include "color/monotone_thresholds.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace huelark {
namespace {

using Vec3 = std::array<double, 3>;
using Matrix3 = std::array<Vec3, 3>;

constexpr double kPi = std::numbers::pi;

// Linear sRGB (0..100) to cone responses already scaled by the default
// conditions' adaptation gains and fl / 100, and back.
constexpr Matrix3 kScaledDiscountFromLinrgb = { {
    { 0.001200833568784504, 0.002389694492170889, 0.0002795742885861124 },
    { 0.0005891086651375999, 0.0029785502573438758, 0.0003270666104008398 },
    { 0.00010146692491640572, 0.0005364214359186694, 0.0032979401770712076 },
} };
constexpr Matrix3 kLinrgbFromScaledDiscount = { {
    { 1373.2198709594231, -1100.4251190754821, -7.278681089101213 },
    { -271.815969077903, 559.6580465940733, -32.46047482791194 },
    { 1.9622899599665666, -57.173814538844006, 308.7233197812385 },
} };
constexpr Vec3 kYFromLinrgb = { 0.2126, 0.7152, 0.0722 };

Vec3 multiply(const Vec3 &v, const Matrix3 &m)
{
    return { v[0] * m[0][0] + v[1] * m[0][1] + v[2] * m[0][2],
        v[0] * m[1][0] + v[1] * m[1][1] + v[2] * m[1][2], v[0] * m[2][0] + v[1] * m[2][1] + v[2] * m[2][2] };
}

double sanitizeDegrees(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// fmod(angle + 8 pi, 2 pi). For the hue differences that occur (within
// +-3 pi) every partial result x - n * 2pi is exact, so subtracting turns
// by hand gives fmod's exact value at a fraction of its cost.
double sanitizeRadians(double angle)
{
    constexpr double turn = kPi * 2.0;
    const double shifted = angle + kPi * 8.0;
    if (!(std::abs(angle) <= 3.0 * kPi))
        return std::fmod(shifted, turn);
    double reduced = shifted - turn * 4.0;
    while (reduced < 0.0)
        reduced += turn;
    while (reduced >= turn)
        reduced -= turn;
    return reduced;
}

// True when, going counter-clockwise from a, b comes before c.
bool areInCyclicOrder(double a, double b, double c)
{
    return sanitizeRadians(b - a) < sanitizeRadians(c - a);
}

// Estimates settle most decisions; ExactOnly makes every decision from
// exactly computed values (slow, for checking the estimates).
enum class Mode { Estimates, ExactOnly };

// A linear sRGB point (or the target) with its hue. Most decisions between
// hues are settled by an estimate of its direction; the exact hue angle,
// which the result depends on when two hues are close, is computed only
// then.
class HuePoint {
public:
    HuePoint() = default;

    HuePoint(const Vec3 &linrgb, Mode mode)
        : m_linrgb(linrgb)
        , m_scaled(multiply(linrgb, kScaledDiscountFromLinrgb))
        , m_vector(mode == Mode::Estimates ? estimateHueVector(m_scaled[0], m_scaled[1], m_scaled[2])
                                           : HueVector { 0.0, 0.0, std::numeric_limits<double>::infinity() })
    { }

    // The target: its exact angle and its direction, (cos, sin) of the angle.
    static HuePoint ofAngle(double angle, double cosine, double sine)
    {
        HuePoint point;
        point.m_vector = { cosine, sine, 1e-15 };
        point.m_exact = angle;
        point.m_exactKnown = true;
        return point;
    }

    const Vec3 &linrgb() const { return m_linrgb; }
    const HueVector &vector() const { return m_vector; }

    // CAM16 hue angle (radians, -pi..pi).
    double exact()
    {
        if (!m_exactKnown) {
            const double rA = chromaticAdaptation(m_scaled[0]);
            const double gA = chromaticAdaptation(m_scaled[1]);
            const double bA = chromaticAdaptation(m_scaled[2]);
            const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
            const double b = (rA + gA - 2.0 * bA) / 9.0;
            m_exact = std::atan2(b, a);
            m_exactKnown = true;
        }
        return m_exact;
    }

private:
    Vec3 m_linrgb {};
    Vec3 m_scaled {};
    HueVector m_vector {};
    double m_exact = 0.0;
    bool m_exactKnown = false;
};

// The sign of sin(angle from p to q), +1 or -1, when the estimates decide
// it with the angle at least 1e-12 away from 0 and pi; 0 otherwise.
int turn(const HueVector &p, const HueVector &q)
{
    const double cross = p.a * q.b - p.b * q.a;
    const double sizeP = std::abs(p.a) + std::abs(p.b);
    const double sizeQ = std::abs(q.a) + std::abs(q.b);
    const double doubt
        = sizeP * q.deviation + sizeQ * p.deviation + p.deviation * q.deviation + 1e-12 * sizeP * sizeQ;
    return cross > doubt ? 1 : cross < -doubt ? -1 : 0;
}

// areInCyclicOrder of the exact hues. Going counter-clockwise from a, b
// comes first when b lies in the half turn after a and c in the half turn
// before it, or when both lie in the same half and c is counter-clockwise
// of b. When every angle involved is at least 1e-12 clear of the seams, the
// rounded angle arithmetic agrees with this, so the estimates decide;
// otherwise the exact hues do.
bool areInCyclicOrder(HuePoint &a, HuePoint &b, HuePoint &c)
{
    const int halfB = turn(a.vector(), b.vector());
    const int halfC = turn(a.vector(), c.vector());
    if (halfB != 0 && halfC != 0) {
        if (halfB != halfC)
            return halfB > 0;
        if (const int order = turn(b.vector(), c.vector()))
            return order > 0;
    }
    return areInCyclicOrder(a.exact(), b.exact(), c.exact());
}

// The linear values at which an 8-bit channel steps from i to i + 1, and
// where floor / ceil of (channel - 0.5) step, found once so that locating a
// value among the planes needs no pow.
struct PlaneTables {
    std::array<double, 255> planes {};
    std::array<double, 255> belowSteps {}; // floor(channel - 0.5) >= i from belowSteps[i] on
    std::array<double, 255> aboveSteps {}; // ceil(channel - 0.5) >= i + 1 from aboveSteps[i] on

    PlaneTables()
    {
        for (int i = 0; i < 255; ++i) {
            const double midpoint = (i + 0.5) / 255.0;
            planes[i] = midpoint <= 0.040449936 ? midpoint / 12.92 * 100.0
                                                : std::pow((midpoint + 0.055) / 1.055, 2.4) * 100.0;
            belowSteps[i] = firstDoubleWhere(
                0.0, 100.0, [i](double x) { return delinearizedChannel(x) - 0.5 >= double(i); });
            aboveSteps[i] = firstDoubleWhere(
                0.0, 100.0, [i](double x) { return delinearizedChannel(x) - 0.5 > double(i); });
        }
    }
};

const PlaneTables &planeTables()
{
    static const PlaneTables tables;
    return tables;
}

// The index of the critical plane at or below / above a linear value:
// floor / ceil of its channel minus one half.
int criticalPlaneBelow(double linear)
{
    if (linear >= 0.0 && linear <= 100.0)
        return countAtOrBelow(planeTables().belowSteps, linear) - 1;
    return int(std::floor(delinearizedChannel(linear) - 0.5));
}

int criticalPlaneAbove(double linear)
{
    if (linear >= 0.0 && linear <= 100.0)
        return countAtOrBelow(planeTables().aboveSteps, linear);
    return int(std::ceil(delinearizedChannel(linear) - 0.5));
}

bool isBounded(double x)
{
    return 0.0 <= x && x <= 100.0;
}

// The n-th (0..11) intersection of the plane of luminance y with an edge of
// the linear RGB cube, or {-1, -1, -1} when it misses that edge.
Vec3 nthVertex(double y, int n)
{
    const auto [kR, kG, kB] = kYFromLinrgb;
    const double coordA = n % 4 <= 1 ? 0.0 : 100.0;
    const double coordB = n % 2 == 0 ? 0.0 : 100.0;
    if (n < 4) {
        const double r = (y - coordA * kG - coordB * kB) / kR;
        return isBounded(r) ? Vec3 { r, coordA, coordB } : Vec3 { -1.0, -1.0, -1.0 };
    }
    if (n < 8) {
        const double g = (y - coordB * kR - coordA * kB) / kG;
        return isBounded(g) ? Vec3 { coordB, g, coordA } : Vec3 { -1.0, -1.0, -1.0 };
    }
    const double b = (y - coordA * kR - coordB * kG) / kB;
    return isBounded(b) ? Vec3 { coordA, coordB, b } : Vec3 { -1.0, -1.0, -1.0 };
}

struct Segment {
    HuePoint left;
    HuePoint right;
};

// The edge of the constant-luminance polygon whose hue range holds the target.
Segment bisectToSegment(double y, HuePoint &target, Mode mode)
{
    std::array<HuePoint, 12> vertices;
    int count = 0;
    int left = -1;
    int right = -1;
    bool uncut = true;
    for (int n = 0; n < 12; ++n) {
        const Vec3 vertex = nthVertex(y, n);
        if (vertex[0] < 0.0)
            continue;
        const int mid = count++;
        vertices[mid] = HuePoint(vertex, mode);
        if (left < 0) {
            left = right = mid;
            continue;
        }
        if (uncut || areInCyclicOrder(vertices[left], vertices[mid], vertices[right])) {
            uncut = false;
            if (areInCyclicOrder(vertices[left], target, vertices[mid]))
                right = mid;
            else
                left = mid;
        }
    }
    if (left < 0) {
        const HuePoint none(Vec3 { -1.0, -1.0, -1.0 }, mode);
        return { none, none };
    }
    return { vertices[left], vertices[right] };
}

// The point of segment source-target whose coordinate on axis equals value.
Vec3 pointAt(const Vec3 &source, double value, const Vec3 &target, int axis)
{
    const double t = (value - source[axis]) / (target[axis] - source[axis]);
    return { source[0] + (target[0] - source[0]) * t, source[1] + (target[1] - source[1]) * t,
        source[2] + (target[2] - source[2]) * t };
}

// The most chromatic color of the target hue and luminance y: bisect the
// polygon edge over the planes where a channel changes its 8-bit value.
Vec3 bisectToLimit(double y, double targetHue, double hCos, double hSin, Mode mode)
{
    HuePoint target = HuePoint::ofAngle(targetHue, hCos, hSin);
    auto [left, right] = bisectToSegment(y, target, mode);
    const auto &planes = planeTables().planes;
    for (int axis = 0; axis < 3; ++axis) {
        const double from = left.linrgb()[axis];
        const double to = right.linrgb()[axis];
        if (from == to)
            continue;
        int lPlane = from < to ? criticalPlaneBelow(from) : criticalPlaneAbove(from);
        int rPlane = from < to ? criticalPlaneAbove(to) : criticalPlaneBelow(to);
        for (int i = 0; i < 8 && std::abs(rPlane - lPlane) > 1; ++i) {
            const int mPlane = (lPlane + rPlane) >> 1; // floor, also below zero
            HuePoint mid(pointAt(left.linrgb(), planes[mPlane], right.linrgb(), axis), mode);
            if (areInCyclicOrder(left, target, mid)) {
                right = mid;
                rPlane = mPlane;
            } else {
                left = mid;
                lPlane = mPlane;
            }
        }
    }
    const Vec3 &l = left.linrgb();
    const Vec3 &r = right.linrgb();
    return { (l[0] + r[0]) / 2.0, (l[1] + r[1]) / 2.0, (l[2] + r[2]) / 2.0 };
}

// The constants of the inverse model that depend only on the viewing
// conditions, each computed as the model's formulas write it.
struct InverseConstants {
    double tInnerCoeff;
    double jExponent;
    double aw;
    double nbb;
    double nc;
    double ncb;
    // Fast stand-ins for the three powers of the iteration.
    FastPower tPower; // x^(1 / 0.9)
    FastPower jPower; // x^jExponent
    FastPower adaptationPower; // x^(1 / 0.42)
};

const InverseConstants &inverseConstants()
{
    static const InverseConstants constants = [] {
        const ViewingConditions &vc = defaultViewingConditions();
        const double jExponent = 1.0 / vc.c / vc.z;
        return InverseConstants { 1.0 / vc.chromaFactor, jExponent, vc.aw, vc.nbb, vc.nc, vc.ncb,
            FastPower(1.0 / 0.9), FastPower(jExponent), FastPower(1.0 / 0.42) };
    }();
    return constants;
}

// The terms of the inverse model that depend only on the hue.
struct HueTerms {
    double p1;
    double hSin;
    double hCos;
};

HueTerms hueTerms(double hueRadians)
{
    const InverseConstants &k = inverseConstants();
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    return { eHue * (50000.0 / 13.0) * k.nc * k.ncb, std::sin(hueRadians), std::cos(hueRadians) };
}

// Newton iteration on CAM16 J for the exact hue and chroma at luminance y.
// Returns 0 when that color lies outside the sRGB gamut.
Argb findResultByJ(const HueTerms &h, double chroma, double y)
{
    const InverseConstants &k = inverseConstants();
    double j = std::sqrt(y) * 11.0;
    for (int round = 0; round < 5; ++round) {
        const double jNormalized = j / 100.0;
        const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * k.tInnerCoeff, 1.0 / 0.9);
        const double ac = k.aw * std::pow(jNormalized, k.jExponent);
        const double p2 = ac / k.nbb;
        const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * h.p1 + 11.0 * t * h.hCos + 108.0 * t * h.hSin);
        const double a = gamma * h.hCos;
        const double b = gamma * h.hSin;
        const double rA = (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0;
        const double gA = (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0;
        const double bA = (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0;
        const Vec3 scaled = { inverseChromaticAdaptation(rA), inverseChromaticAdaptation(gA),
            inverseChromaticAdaptation(bA) };
        const Vec3 linrgb = multiply(scaled, kLinrgbFromScaledDiscount);
        if (linrgb[0] < 0.0 || linrgb[1] < 0.0 || linrgb[2] < 0.0)
            return 0;
        const double fnj
            = kYFromLinrgb[0] * linrgb[0] + kYFromLinrgb[1] * linrgb[1] + kYFromLinrgb[2] * linrgb[2];
        if (fnj <= 0.0)
            return 0;
        if (round == 4 || std::abs(fnj - y) < 0.002) {
            if (linrgb[0] > 100.01 || linrgb[1] > 100.01 || linrgb[2] > 100.01)
                return 0;
            return argbFromLinrgb(linrgb[0], linrgb[1], linrgb[2]);
        }
        j = j - (fnj - y) * j / (2.0 * fnj);
    }
    return 0;
}

// A value of the fast iteration below with a bound on its distance from the
// value the exact iteration computes.
struct Near {
    double value;
    double error;

    bool surelyBelow(double limit) const { return value + error < limit; }
    bool surelyAtLeast(double limit) const { return value - error >= limit; }
    bool surelyAbove(double limit) const { return value - error > limit; }
    bool surelyAtMost(double limit) const { return value + error <= limit; }
};

// findResultByJ with fast powers, returning its exact result when error
// bounds settle every decision and every output channel, and nullopt in
// the rare other cases.
//
// Two kinds of error are told apart. Within one round, the fast powers and
// the roundings of both computations add errors that are tracked to first
// order (inflated by 1.1 for the neglected higher orders) as if J were
// exact. Across rounds, the error already in J is carried by the
// derivative of each value with respect to ln J, so that the Newton step,
// which largely cancels an error in J against the one it causes in Y, is
// not charged twice.
std::optional<Argb> settledResultByJ(const HueTerms &h, double chroma, double y)
{
    constexpr double kRounding = 1e-14; // several roundings, relative
    constexpr double kLimit = 1e-4; // beyond this relative error, first order is not trusted
    const InverseConstants &k = inverseConstants();
    double j = std::sqrt(y) * 11.0;
    double jError = 0.0; // relative
    for (int round = 0; round < 5; ++round) {
        if (!(jError <= kLimit) || !(j > 0.0))
            return std::nullopt;
        const double jNormalized = j * 0.01;
        const double alpha = chroma / std::sqrt(jNormalized);
        // Values, their derivatives d/d(ln J) (suffix D) and this round's
        // own errors (suffix Error, relative unless said otherwise).
        const double t = k.tPower(alpha * k.tInnerCoeff);
        const double tError = k.tPower.relativeError() + kRounding;
        const double p2 = k.aw * k.jPower(jNormalized) * (1.0 / k.nbb);
        const double p2D = k.jExponent * p2;
        const double p2Error = k.jPower.relativeError() + kRounding;
        const double tCos = 11.0 * t * h.hCos;
        const double tSin = 108.0 * t * h.hSin;
        const double inverseDenominator = 1.0 / (23.0 * h.p1 + tCos + tSin);
        const double denominatorError = ((std::abs(tCos) + std::abs(tSin)) * tError + 23.0 * h.p1 * kRounding)
            * std::abs(inverseDenominator);
        const double gamma = 23.0 * (p2 + 0.305) * t * inverseDenominator;
        const double inverseP2 = 1.0 / (p2 + 0.305);
        const double gammaLogD = p2D * inverseP2 + (-0.5 / 0.9) * (1.0 - (tCos + tSin) * inverseDenominator);
        const double gammaError = 1.1 * (p2Error * p2 * inverseP2 + tError + denominatorError) + kRounding;
        if (!(gammaError <= kLimit) || !std::isfinite(gamma) || !std::isfinite(gammaLogD))
            return std::nullopt;
        const double a = gamma * h.hCos;
        const double b = gamma * h.hSin;

        // The responses are linear in p2, a and b; then each is inverted.
        constexpr double kRows[3][3]
            = { { 460.0, 451.0, 288.0 }, { 460.0, -891.0, -261.0 }, { 460.0, -220.0, -6300.0 } };
        std::array<Near, 3> scaled {};
        std::array<double, 3> scaledD {};
        for (int i = 0; i < 3; ++i) {
            const double termP = kRows[i][0] * p2;
            const double termA = kRows[i][1] * a;
            const double termB = kRows[i][2] * b;
            const double response = (termP + termA + termB) * (1.0 / 1403.0);
            const double responseD = (kRows[i][0] * p2D + (termA + termB) * gammaLogD) * (1.0 / 1403.0);
            const double size = (std::abs(termP) + std::abs(termA) + std::abs(termB)) * (1.0 / 1403.0);
            const double responseError
                = (std::abs(termP) * p2Error + (std::abs(termA) + std::abs(termB)) * gammaError)
                    * (1.0 / 1403.0)
                + size * kRounding;
            const double magnitude = std::abs(response);
            const double reach = responseError + std::abs(responseD) * jError * 1.1;
            if (!(reach < magnitude))
                return std::nullopt; // the sign is open
            if (magnitude - reach > 400.0)
                continue; // no inverse: the formula clamps to 0
            // base = 27.13 m / (400 - m), whose relative error is the
            // response's times 400 / (400 - m) (the room kept above twice
            // the response's reach, which the factor 2 covers).
            const double room = 400.0 - magnitude;
            if (!(room > 2.0 * reach))
                return std::nullopt;
            const double inverseProduct = 1.0 / (magnitude * room);
            const double power = k.adaptationPower(27.13 * magnitude * magnitude * inverseProduct);
            const double exponent = 1.0 / 0.42;
            const double baseError = 2.0 * 400.0 * responseError * inverseProduct;
            if (!(baseError <= kLimit))
                return std::nullopt;
            const double powerError
                = 1.1 * exponent * baseError + k.adaptationPower.relativeError() + kRounding;
            // d ln(power) = exponent * 400 / (400 - m) * d ln m
            const double logD = exponent * 400.0 * responseD * (response < 0.0 ? -1.0 : 1.0) * inverseProduct;
            scaled[i] = { response < 0.0 ? -power : power, power * powerError };
            scaledD[i] = scaled[i].value * logD;
        }

        std::array<Near, 3> linrgb {};
        std::array<double, 3> linrgbD {};
        double fnj = 0.0;
        double fnjD = 0.0;
        double fnjError = 0.0;
        for (int i = 0; i < 3; ++i) {
            double value = 0.0;
            double error = 0.0;
            double derivative = 0.0;
            for (int c = 0; c < 3; ++c) {
                const double term = kLinrgbFromScaledDiscount[i][c] * scaled[c].value;
                value += term;
                derivative += kLinrgbFromScaledDiscount[i][c] * scaledD[c];
                error += std::abs(kLinrgbFromScaledDiscount[i][c]) * scaled[c].error
                    + std::abs(term) * kRounding;
            }
            fnj += kYFromLinrgb[i] * value;
            fnjD += kYFromLinrgb[i] * derivative;
            fnjError += kYFromLinrgb[i] * error;
            // The distance from the exact value also holds J's error.
            linrgb[i] = { value, error + std::abs(derivative) * jError * 1.1 };
            linrgbD[i] = derivative;
        }
        fnjError += std::abs(fnj) * kRounding;
        if (!std::isfinite(fnj) || !std::isfinite(fnjD))
            return std::nullopt;

        bool negative = false;
        for (const Near &c : linrgb) {
            if (c.surelyBelow(0.0))
                negative = true;
            else if (!c.surelyAtLeast(0.0))
                return std::nullopt;
        }
        if (negative)
            return 0;
        const Near reachedY { fnj, fnjError + std::abs(fnjD) * jError * 1.1 };
        if (reachedY.surelyAtMost(0.0))
            return 0;
        if (!reachedY.surelyAbove(0.0))
            return std::nullopt;
        const Near miss { std::abs(fnj - y), reachedY.error + y * kRounding };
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
        // ln j' = ln j + ln(fnj + y) - ln fnj - ln 2, so d ln j' = d ln j -
        // s d fnj / fnj with s = y / (fnj + y): J's error comes back scaled by
        // |1 - s p| (p = fnjD / fnj), this round's error in fnj by s.
        const double inverseFnj = 1.0 / fnj;
        const double s = y / (fnj + y);
        j = j - (fnj - y) * j * 0.5 * inverseFnj;
        jError
            = 1.1 * (std::abs(1.0 - s * fnjD * inverseFnj) * jError + s * fnjError * inverseFnj) + kRounding;
    }
    return 0;
}

Argb solve(double hue, double chroma, double tone, Mode mode)
{
    if (!std::isfinite(hue) || !std::isfinite(chroma) || !std::isfinite(tone))
        throw CamError("solveHct: hue, chroma and tone must be finite");
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999)
        return argbFromLstar(tone);
    const double hueRadians = sanitizeDegrees(hue) / 180.0 * kPi;
    const double y = yFromLstar(tone);
    const HueTerms terms = hueTerms(hueRadians);
    std::optional<Argb> byJ;
    if (mode == Mode::Estimates)
        byJ = settledResultByJ(terms, chroma, y);
    if (!byJ)
        byJ = findResultByJ(terms, chroma, y);
    if (*byJ != 0)
        return *byJ;
    const Vec3 linrgb = bisectToLimit(y, hueRadians, terms.hCos, terms.hSin, mode);
    return argbFromLinrgb(linrgb[0], linrgb[1], linrgb[2]);
}

} // namespace

Argb solveHct(double hue, double chroma, double tone)
{
    return solve(hue, chroma, tone, Mode::Estimates);
}

Argb detail::solveHctExactly(double hue, double chroma, double tone)
{
    return solve(hue, chroma, tone, Mode::ExactOnly);
}

} // namespace huelark
