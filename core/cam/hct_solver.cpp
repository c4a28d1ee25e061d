#include "cam/hct_solver.h"

#include "cam/cam16.h"
#include "cam/cam_error.h"
#include "cam/viewing_conditions.h"
#include "color/linear_rgb.h"
#include "color/lstar.h"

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

double sanitizeRadians(double angle)
{
    return std::fmod(angle + kPi * 8.0, kPi * 2.0);
}

// True when, going counter-clockwise from a, b comes before c.
bool areInCyclicOrder(double a, double b, double c)
{
    return sanitizeRadians(b - a) < sanitizeRadians(c - a);
}

// CAM16 hue angle (radians, -pi..pi) of a linear sRGB color.
double hueOf(const Vec3 &linrgb)
{
    const Vec3 scaled = multiply(linrgb, kScaledDiscountFromLinrgb);
    const double rA = chromaticAdaptation(scaled[0]);
    const double gA = chromaticAdaptation(scaled[1]);
    const double bA = chromaticAdaptation(scaled[2]);
    const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    return std::atan2(b, a);
}

// The linear values at which an 8-bit channel steps from i to i + 1.
struct CriticalPlanes {
    std::array<double, 255> values;
    CriticalPlanes()
    {
        for (int i = 0; i < 255; ++i) {
            const double midpoint = (i + 0.5) / 255.0;
            values[i] = midpoint <= 0.040449936 ? midpoint / 12.92 * 100.0
                                                : std::pow((midpoint + 0.055) / 1.055, 2.4) * 100.0;
        }
    }
};

const std::array<double, 255> &criticalPlanes()
{
    static const CriticalPlanes planes;
    return planes.values;
}

int criticalPlaneBelow(double channel)
{
    return int(std::floor(channel - 0.5));
}
int criticalPlaneAbove(double channel)
{
    return int(std::ceil(channel - 0.5));
}

bool isBounded(double x)
{
    return 0.0 <= x && x <= 100.0;
}

// The n-th (0..11) intersection of the plane of luminance y with an edge of
// the linear RGB cube, or nullopt-like {-1,-1,-1} when it misses that edge.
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
    Vec3 left;
    Vec3 right;
};

// The edge of the constant-luminance polygon whose hue range holds the target.
Segment bisectToSegment(double y, double targetHue)
{
    Vec3 left { -1.0, -1.0, -1.0 };
    Vec3 right = left;
    double leftHue = 0.0;
    double rightHue = 0.0;
    bool initialized = false;
    bool uncut = true;
    for (int n = 0; n < 12; ++n) {
        const Vec3 mid = nthVertex(y, n);
        if (mid[0] < 0.0)
            continue;
        const double midHue = hueOf(mid);
        if (!initialized) {
            left = right = mid;
            leftHue = rightHue = midHue;
            initialized = true;
            continue;
        }
        if (uncut || areInCyclicOrder(leftHue, midHue, rightHue)) {
            uncut = false;
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rightHue = midHue;
            } else {
                left = mid;
                leftHue = midHue;
            }
        }
    }
    return { left, right };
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
    auto [left, right] = bisectToSegment(y, targetHue);
    double leftHue = hueOf(left);
    const auto &planes = criticalPlanes();
    for (int axis = 0; axis < 3; ++axis) {
        if (left[axis] == right[axis])
            continue;
        int lPlane;
        int rPlane;
        if (left[axis] < right[axis]) {
            lPlane = criticalPlaneBelow(delinearizedChannel(left[axis]));
            rPlane = criticalPlaneAbove(delinearizedChannel(right[axis]));
        } else {
            lPlane = criticalPlaneAbove(delinearizedChannel(left[axis]));
            rPlane = criticalPlaneBelow(delinearizedChannel(right[axis]));
        }
        for (int i = 0; i < 8 && std::abs(rPlane - lPlane) > 1; ++i) {
            const int mPlane = (lPlane + rPlane) >> 1;
            const Vec3 mid = pointAt(left, planes[mPlane], right, axis);
            const double midHue = hueOf(mid);
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rPlane = mPlane;
            } else {
                left = mid;
                leftHue = midHue;
                lPlane = mPlane;
            }
        }
    }
    return { (left[0] + right[0]) / 2.0, (left[1] + right[1]) / 2.0, (left[2] + right[2]) / 2.0 };
}

// Newton iteration on CAM16 J for the exact hue and chroma at luminance y.
// Returns 0 when that color lies outside the sRGB gamut.
Argb findResultByJ(double hueRadians, double chroma, double y)
{
    const ViewingConditions &vc = defaultViewingConditions();
    const double tInnerCoeff = 1.0 / vc.chromaFactor;
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double hSin = std::sin(hueRadians);
    const double hCos = std::cos(hueRadians);
    double j = std::sqrt(y) * 11.0;
    for (int round = 0; round < 5; ++round) {
        const double jNormalized = j / 100.0;
        const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * tInnerCoeff, 1.0 / 0.9);
        const double ac = vc.aw * std::pow(jNormalized, 1.0 / vc.c / vc.z);
        const double p2 = ac / vc.nbb;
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
