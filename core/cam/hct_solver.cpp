#include "core/cam/hct_solver.h"

#include "core/cam/cam16.h"
#include "core/cam/cam_error.h"
#include "core/cam/hct_solver_detail.h"
#include "core/cam/hue_estimate.h"
#include "core/cam/inverse_model.h"
#include "core/cam/settled_newton.h"
#include "core/cam/viewing_conditions.h"
#include "core/color/linear_rgb.h"
#include "core/color/lstar.h"
#include "core/color/monotone_thresholds.h"
#include "core/color/srgb_curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace huelark {
namespace {

constexpr double kPi = std::numbers::pi;

double sanitizeDegrees(double degrees)
{
    if (degrees >= 0.0 && degrees < 360.0)
        return degrees; // what fmod would give, without its cost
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
    {
        if (mode == Mode::Estimates) {
            const Vec3 scaled = multiply(linrgb, kScaledDiscountFromLinrgb);
            m_vector = estimateHueVector(scaled[0], scaled[1], scaled[2]);
        } else {
            m_vector = { 0.0, 0.0, std::numeric_limits<double>::infinity(), 0.0 };
        }
    }

    // The target: its exact angle and its direction, (cos, sin) of the angle.
    static HuePoint ofAngle(double angle, double cosine, double sine)
    {
        HuePoint point;
        point.m_linrgb = {}; // not a color: never read, but copied
        point.m_vector = { cosine, sine, 1e-15, std::abs(cosine) + std::abs(sine) };
        point.m_exact = angle;
        point.m_exactKnown = true;
        return point;
    }

    const Vec3 &linrgb() const { return m_linrgb; }
    const HueVector &vector() const { return m_vector; }

    // CAM16 hue angle (radians, -pi..pi), computed on first use.
    double exact() const
    {
        if (!m_exactKnown) {
            // The responses again, as the estimate had them: rarely needed,
            // so not kept.
            const Vec3 scaled = multiply(m_linrgb, kScaledDiscountFromLinrgb);
            const Opponent opponent = opponentFromResponses(chromaticAdaptation(scaled[0]),
                chromaticAdaptation(scaled[1]), chromaticAdaptation(scaled[2]));
            m_exact = std::atan2(opponent.b, opponent.a);
            m_exactKnown = true;
        }
        return m_exact;
    }

private:
    // Left unset by the default constructor: arrays of points are made
    // before their points are known.
    Vec3 m_linrgb;
    HueVector m_vector;
    mutable double m_exact;
    mutable bool m_exactKnown = false;
};

// The sign of sin(angle from p to q), +1 or -1, when the estimates decide
// it with the angle at least 1e-12 away from 0 and pi; 0 otherwise.
inline int turn(const HueVector &p, const HueVector &q)
{
    const double cross = p.a * q.b - p.b * q.a;
    const double doubt
        = p.size * q.deviation + q.size * p.deviation + p.deviation * q.deviation + 1e-12 * p.size * q.size;
    return cross > doubt ? 1 : cross < -doubt ? -1 : 0;
}

// areInCyclicOrder of the exact hues. Going counter-clockwise from a, b
// comes first when b lies in the half turn after a and c in the half turn
// before it, or when both lie in the same half and c is counter-clockwise
// of b. When every angle involved is at least 1e-12 clear of the seams, the
// rounded angle arithmetic agrees with this, so the estimates decide;
// otherwise the exact hues do.
inline bool areInCyclicOrder(const HuePoint &a, const HuePoint &b, const HuePoint &c)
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
    // How many of floor(channel - 0.5) >= i / ceil(channel - 0.5) >= i + 1,
    // i = 0..254, hold at a linear value.
    LinearStepCounter countBelowSteps { linearSteps(
        [](double x, int i) { return delinearizedChannel(x) - 0.5 >= double(i); }) };
    LinearStepCounter countAboveSteps { linearSteps(
        [](double x, int i) { return delinearizedChannel(x) - 0.5 > double(i); }) };

    PlaneTables()
    {
        for (int i = 0; i < 255; ++i)
            planes[i] = linearFromEncoded((i + 0.5) / 255.0, kSrgbDecodingThreshold) * 100.0;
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
        return planeTables().countBelowSteps(linear) - 1;
    return int(std::floor(delinearizedChannel(linear) - 0.5));
}

int criticalPlaneAbove(double linear)
{
    if (linear >= 0.0 && linear <= 100.0)
        return planeTables().countAboveSteps(linear);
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

// The polygon where the plane of luminance y cuts the linear RGB cube: its
// vertices in the order of nthVertex.
struct Polygon {
    std::array<HuePoint, 12> vertices;
    int count = 0;
};

Polygon polygonAt(double y, Mode mode)
{
    // All vertices first: their estimates do not wait for any decision.
    Polygon polygon;
    for (int n = 0; n < 12; ++n) {
        const Vec3 vertex = nthVertex(y, n);
        if (vertex[0] >= 0.0)
            polygon.vertices[polygon.count++] = HuePoint(vertex, mode);
    }
    return polygon;
}

// The polygons of the whole tones 1..99, which nearly every palette asks
// for, made once with their vertices' exact hues: a solve at a whole tone
// then starts its gamut-edge search from its polygon's ready vertices.
// Shared read-only: every lazy value is already computed.
const Polygon *wholeTonePolygon(double tone)
{
    static const std::array<Polygon, 100> polygons = [] {
        std::array<Polygon, 100> made;
        for (int tone = 1; tone < 100; ++tone) {
            made[tone] = polygonAt(yFromLstar(tone), Mode::Estimates);
            for (int i = 0; i < made[tone].count; ++i)
                made[tone].vertices[i].exact();
        }
        return made;
    }();
    if (!(tone >= 1.0 && tone <= 99.0) || tone != std::trunc(tone))
        return nullptr;
    return &polygons[int(tone)];
}

// The edge of the polygon whose hue range holds the target, as the indices
// of its ends; -1, -1 when the polygon is empty.
std::pair<int, int> bisectToSegment(const Polygon &polygon, const HuePoint &target)
{
    const auto &vertices = polygon.vertices;
    int left = polygon.count > 0 ? 0 : -1;
    int right = left;
    for (int mid = 1; mid < polygon.count; ++mid) {
        if (mid == 1 || areInCyclicOrder(vertices[left], vertices[mid], vertices[right])) {
            if (areInCyclicOrder(vertices[left], target, vertices[mid]))
                right = mid;
            else
                left = mid;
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

// A hue the gamut-edge search looks for, and where its answer goes.
struct EdgeTarget {
    HuePoint hue;
    Vec3 *answer;
};

// The most chromatic colors of the targets' hues on one polygon edge:
// bisect the edge over the planes where a channel changes its 8-bit
// value. Targets whose decisions agree so far share each midpoint, so a
// hue circle's neighbouring hues split one search between them; every
// target still gets exactly the values a search of its own would.
class EdgeBisection {
public:
    explicit EdgeBisection(Mode mode)
        : m_mode(mode)
    { }

    // Decisions look at the left end only; of the right end only the
    // coordinates count.
    void run(const HuePoint &left, const Vec3 &right, std::span<EdgeTarget *> targets) const
    {
        nextAxis(left, right, 0, targets);
    }

private:
    // The left end lives in a caller's frame: the point a search started
    // from, or a midpoint of an enclosing step.
    struct Step {
        const HuePoint *left;
        Vec3 right;
        int axis;
        int lPlane;
        int rPlane;
        int round;
    };

    void nextAxis(const HuePoint &left, const Vec3 &right, int axis, std::span<EdgeTarget *> targets) const
    {
        while (axis < 3 && left.linrgb()[axis] == right[axis])
            ++axis;
        if (axis == 3) {
            const Vec3 &l = left.linrgb();
            const Vec3 middle = { (l[0] + right[0]) / 2.0, (l[1] + right[1]) / 2.0, (l[2] + right[2]) / 2.0 };
            for (EdgeTarget *target : targets)
                *target->answer = middle;
            return;
        }
        const double from = left.linrgb()[axis];
        const double to = right[axis];
        const int lPlane = from < to ? criticalPlaneBelow(from) : criticalPlaneAbove(from);
        const int rPlane = from < to ? criticalPlaneAbove(to) : criticalPlaneBelow(to);
        refine({ &left, right, axis, lPlane, rPlane, 0 }, targets);
    }

    void refine(const Step &step, std::span<EdgeTarget *> targets) const
    {
        if (step.round == 8 || std::abs(step.rPlane - step.lPlane) <= 1) {
            nextAxis(*step.left, step.right, step.axis + 1, targets);
            return;
        }
        const int mPlane = (step.lPlane + step.rPlane) >> 1; // floor, also below zero
        const HuePoint mid(
            pointAt(step.left->linrgb(), planeTables().planes[mPlane], step.right, step.axis), m_mode);
        // The targets before mid take the half towards left, the others
        // the half towards right.
        const auto split = std::partition(targets.begin(), targets.end(),
            [&](const EdgeTarget *target) { return areInCyclicOrder(*step.left, target->hue, mid); });
        const std::span<EdgeTarget *> before(targets.begin(), split);
        const std::span<EdgeTarget *> after(split, targets.end());
        if (!before.empty())
            refine({ step.left, mid.linrgb(), step.axis, step.lPlane, mPlane, step.round + 1 }, before);
        if (!after.empty())
            refine({ &mid, step.right, step.axis, mPlane, step.rPlane, step.round + 1 }, after);
    }

    Mode m_mode;
};

// The gamut-edge answers of targets on one edge of the polygon
// (bisectToSegment's -1, -1: the polygon is empty).
void bisectEdge(const Polygon &polygon, std::pair<int, int> edge, std::span<EdgeTarget *> targets, Mode mode)
{
    const EdgeBisection bisection(mode);
    const auto [left, right] = edge;
    if (left < 0) {
        const HuePoint none(Vec3 { -1.0, -1.0, -1.0 }, Mode::ExactOnly);
        bisection.run(none, none.linrgb(), targets);
    } else {
        bisection.run(polygon.vertices[left], polygon.vertices[right].linrgb(), targets);
    }
}

// The gamut-edge answers of targets on one polygon: each edge's targets
// bisected together. A lone target, as a single solve has, needs no
// grouping.
void bisectToLimits(const Polygon &polygon, std::span<EdgeTarget> targets, Mode mode)
{
    if (targets.size() == 1) {
        EdgeTarget *only = &targets.front();
        bisectEdge(polygon, bisectToSegment(polygon, only->hue), std::span(&only, 1), mode);
        return;
    }
    struct Placed {
        std::pair<int, int> edge;
        EdgeTarget *target;
    };
    std::vector<Placed> placed;
    placed.reserve(targets.size());
    for (EdgeTarget &target : targets)
        placed.push_back({ bisectToSegment(polygon, target.hue), &target });
    std::sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) { return a.edge < b.edge; });
    std::vector<EdgeTarget *> group;
    for (std::size_t first = 0; first < placed.size();) {
        group.clear();
        std::size_t last = first;
        for (; last < placed.size() && placed[last].edge == placed[first].edge; ++last)
            group.push_back(placed[last].target);
        bisectEdge(polygon, placed[first].edge, group, mode);
        first = last;
    }
}

// The terms of the inverse model that depend only on the hue.
struct HueTerms {
    double p1;
    double hSin;
    double hCos;
};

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
        const auto [rA, gA, bA] = responsesFromOpponent(p2, gamma * h.hCos, gamma * h.hSin);
        const Vec3 scaled = { inverseChromaticAdaptation(rA), inverseChromaticAdaptation(gA),
            inverseChromaticAdaptation(bA) };
        const Vec3 linrgb = multiply(scaled, kLinrgbFromScaledDiscount);
        if (linrgb[0] < 0.0 || linrgb[1] < 0.0 || linrgb[2] < 0.0)
            return 0;
        const double fnj = dot(kYFromLinrgb, linrgb);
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

void checkFinite(const HctRequest &request)
{
    if (!std::isfinite(request.hue) || !std::isfinite(request.chroma) || !std::isfinite(request.tone))
        throw CamError("solveHct: hue, chroma and tone must be finite");
}

bool isGrey(const HctRequest &request)
{
    return request.chroma < 0.0001 || request.tone < 0.0001 || request.tone > 99.9999;
}

HueAngle hueAngleOf(double degrees)
{
    const double radians = degrees / 180.0 * kPi;
    return { radians, std::sin(radians), std::cos(radians) };
}

// The angles of the whole degrees, which hue circles ask for by the
// hundred, made once with the same arithmetic. 360 is among them: a tiny
// negative hue sanitizes to 360 exactly (-1e-20 + 360 rounds to 360).
HueAngle hueAngleOfSanitized(double degrees)
{
    static const std::array<HueAngle, 361> wholeDegrees = [] {
        std::array<HueAngle, 361> made {};
        for (int degree = 0; degree <= 360; ++degree)
            made[degree] = hueAngleOf(degree);
        return made;
    }();
    const bool whole = degrees >= 0.0 && degrees <= 360.0 && degrees == std::trunc(degrees);
    return whole ? wholeDegrees[std::size_t(degrees)] : hueAngleOf(degrees);
}

NewtonRequest newtonRequest(const HctRequest &request)
{
    return { hueAngleOfSanitized(sanitizeDegrees(request.hue)), request.chroma, yFromLstar(request.tone) };
}

// The gamut-edge polygons a run of solves needs: the whole tones' ready
// ones, else the last one made, which the next solve at the same
// luminance (a hue circle at one tone, say) takes with its exact hues
// already computed.
class PolygonSource {
public:
    explicit PolygonSource(Mode mode)
        : m_mode(mode)
    { }

    const Polygon &at(double tone, double y)
    {
        if (m_mode == Mode::Estimates) {
            if (const Polygon *ready = wholeTonePolygon(tone))
                return *ready;
        }
        if (!m_lastY || *m_lastY != y) {
            m_last = polygonAt(y, m_mode);
            m_lastY = y;
        }
        return m_last;
    }

private:
    Mode m_mode;
    std::optional<double> m_lastY;
    Polygon m_last;
};

// The Newton search's answer once its estimate (nullopt: not settled, or
// not tried) is known: the exact search where needed; 0 when the color
// lies outside the gamut.
Argb resultByJ(const NewtonRequest &request, std::optional<Argb> byJ)
{
    if (byJ)
        return *byJ;
    const HueAngle &angle = request.hue;
    return findResultByJ(
        { hueFactorFromHue(angle.radians), angle.sine, angle.cosine }, request.chroma, request.y);
}

EdgeTarget edgeTarget(const NewtonRequest &request, Vec3 &answer)
{
    const HueAngle &angle = request.hue;
    return { HuePoint::ofAngle(angle.radians, angle.cosine, angle.sine), &answer };
}

Argb solve(const HctRequest &request, Mode mode)
{
    checkFinite(request);
    if (isGrey(request))
        return argbFromLstar(request.tone);
    const NewtonRequest newton = newtonRequest(request);
    std::optional<Argb> byJ;
    if (mode == Mode::Estimates)
        byJ = settledNewtonResult(newton.hue, newton.chroma, newton.y);
    if (const Argb found = resultByJ(newton, byJ))
        return found;
    Vec3 answer;
    EdgeTarget target = edgeTarget(newton, answer);
    bisectToLimits(PolygonSource(mode).at(request.tone, newton.y), std::span(&target, 1), mode);
    return argbFromLinrgb(answer[0], answer[1], answer[2]);
}

} // namespace

Argb solveHct(double hue, double chroma, double tone)
{
    return solve({ hue, chroma, tone }, Mode::Estimates);
}

void solveHctAll(std::span<const HctRequest> requests, std::span<Argb> results)
{
    if (results.size() != requests.size())
        throw CamError("solveHctAll: as many results as requests are needed");
    for (const HctRequest &request : requests)
        checkFinite(request);
    // In groups of up to eight, the Newton searches side by side.
    constexpr std::size_t kGroup = 8;
    std::vector<std::pair<std::size_t, NewtonRequest>> outside;
    for (std::size_t start = 0; start < requests.size(); start += kGroup) {
        std::array<NewtonRequest, kGroup> newton;
        std::array<std::size_t, kGroup> index {};
        std::size_t count = 0;
        for (std::size_t i = start; i < std::min(start + kGroup, requests.size()); ++i) {
            if (isGrey(requests[i])) {
                results[i] = argbFromLstar(requests[i].tone);
            } else {
                newton[count] = newtonRequest(requests[i]);
                index[count++] = i;
            }
        }
        std::array<std::optional<Argb>, kGroup> byJ;
        settledNewtonResults(std::span(newton).first(count), std::span(byJ).first(count));
        for (std::size_t n = 0; n < count; ++n) {
            results[index[n]] = resultByJ(newton[n], byJ[n]);
            if (results[index[n]] == 0)
                outside.emplace_back(index[n], newton[n]);
        }
    }
    // The colors outside the gamut, on the gamut's edge: runs of one tone
    // (a hue circle) share their polygon and their edges' searches.
    PolygonSource polygons(Mode::Estimates);
    std::vector<Vec3> answers(outside.size());
    std::vector<EdgeTarget> targets;
    for (std::size_t first = 0; first < outside.size();) {
        const double tone = requests[outside[first].first].tone;
        targets.clear();
        std::size_t last = first;
        for (; last < outside.size() && requests[outside[last].first].tone == tone; ++last)
            targets.push_back(edgeTarget(outside[last].second, answers[last]));
        bisectToLimits(polygons.at(tone, outside[first].second.y), targets, Mode::Estimates);
        first = last;
    }
    for (std::size_t n = 0; n < outside.size(); ++n)
        results[outside[n].first] = argbFromLinrgb(answers[n][0], answers[n][1], answers[n][2]);
}

Argb detail::solveHctExactly(double hue, double chroma, double tone)
{
    return solve({ hue, chroma, tone }, Mode::ExactOnly);
}

} // namespace huelark
