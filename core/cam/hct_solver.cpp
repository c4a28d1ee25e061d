#include "cam/hct_solver.h"

#include "cam/cam16.h"
#include "cam/cam_error.h"
#include "cam/hue_estimate.h"
#include "cam/viewing_conditions.h"
#include "color/linear_rgb.h"
#include "color/lstar.h"
#include "color/monotone_thresholds.h"

#include <array>
#include <cmath>
#include <numbers>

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

// A linear sRGB point (or the target) with its hue. Most decisions between
// hues are settled by cheap estimates; the exact hue, which the result
// depends on when two hues are close, is computed only then.
class HuePoint {
public:
    HuePoint() = default;

    explicit HuePoint(const Vec3 &linrgb)
        : m_linrgb(linrgb)
        , m_scaled(multiply(linrgb, kScaledDiscountFromLinrgb))
        , m_estimate(estimateHue(m_scaled[0], m_scaled[1], m_scaled[2]))
    { }

    static HuePoint ofAngle(double angle)
    {
        HuePoint point;
        point.m_estimate = { angle, 0.0 };
        point.m_exact = angle;
        point.m_exactKnown = true;
        return point;
    }

    const Vec3 &linrgb() const { return m_linrgb; }
    const HueEstimate &estimate() const { return m_estimate; }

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
    HueEstimate m_estimate {};
    double m_exact = 0.0;
    bool m_exactKnown = false;
};

// areInCyclicOrder of the exact hues. With every estimate within its error
// of the exact hue, the rounded differences below stay within the summed
// errors (plus a little rounding) of their exact counterparts unless they
// sit next to the 0 / 2 pi seam; away from it and from each other, the
// estimates give the exact answer.
bool areInCyclicOrder(HuePoint &a, HuePoint &b, HuePoint &c)
{
    const double tolerance = a.estimate().error + b.estimate().error + c.estimate().error + 1e-12;
    const double toB = sanitizeRadians(b.estimate().angle - a.estimate().angle);
    const double toC = sanitizeRadians(c.estimate().angle - a.estimate().angle);
    const double seam = 2.0 * kPi - tolerance;
    if (toB > tolerance && toB < seam && toC > tolerance && toC < seam
        && std::abs(toB - toC) > 2.0 * tolerance)
        return toB < toC;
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
Segment bisectToSegment(double y, HuePoint &target)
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
        vertices[mid] = HuePoint(vertex);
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
        const HuePoint none(Vec3 { -1.0, -1.0, -1.0 });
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
Vec3 bisectToLimit(double y, double targetHue)
{
    HuePoint target = HuePoint::ofAngle(targetHue);
    auto [left, right] = bisectToSegment(y, target);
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
            HuePoint mid(pointAt(left.linrgb(), planes[mPlane], right.linrgb(), axis));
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
};

const InverseConstants &inverseConstants()
{
    static const InverseConstants constants = [] {
        const ViewingConditions &vc = defaultViewingConditions();
        return InverseConstants { 1.0 / vc.chromaFactor, 1.0 / vc.c / vc.z, vc.aw, vc.nbb, vc.nc, vc.ncb };
    }();
    return constants;
}

// Newton iteration on CAM16 J for the exact hue and chroma at luminance y.
// Returns 0 when that color lies outside the sRGB gamut.
Argb findResultByJ(double hueRadians, double chroma, double y)
{
    const InverseConstants &k = inverseConstants();
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double p1 = eHue * (50000.0 / 13.0) * k.nc * k.ncb;
    const double hSin = std::sin(hueRadians);
    const double hCos = std::cos(hueRadians);
    double j = std::sqrt(y) * 11.0;
    for (int round = 0; round < 5; ++round) {
        const double jNormalized = j / 100.0;
        const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * k.tInnerCoeff, 1.0 / 0.9);
        const double ac = k.aw * std::pow(jNormalized, k.jExponent);
        const double p2 = ac / k.nbb;
        const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
        const double a = gamma * hCos;
        const double b = gamma * hSin;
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

} // namespace

Argb solveHct(double hue, double chroma, double tone)
{
    if (!std::isfinite(hue) || !std::isfinite(chroma) || !std::isfinite(tone))
        throw CamError("solveHct: hue, chroma and tone must be finite");
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999)
        return argbFromLstar(tone);
    const double hueRadians = sanitizeDegrees(hue) / 180.0 * kPi;
    const double y = yFromLstar(tone);
    if (const Argb exact = findResultByJ(hueRadians, chroma, y))
        return exact;
    const Vec3 linrgb = bisectToLimit(y, hueRadians);
    return argbFromLinrgb(linrgb[0], linrgb[1], linrgb[2]);
}

} // namespace huelark
