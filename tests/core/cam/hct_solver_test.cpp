#include "core/cam/cam_error.h"
#include "core/cam/hct.h"
#include "core/cam/hct_solver.h"
#include "core/cam/hct_solver_detail.h"
#include "core/color/lstar.h"

#include "argb_matcher.h"
#include "golden_vectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace huelark {
namespace {

// The reference's answers hold every path: the shortcuts alone and in
// lanes, and the exact solver they are checked against.
TEST(HctSolverTest, MatchesReferenceSweep)
{
    const auto lines = readJsonLines("solver.jsonl");
    ASSERT_GE(lines.size(), 1000u);
    std::vector<HctRequest> requests;
    requests.reserve(lines.size());
    for (const auto &line : lines)
        requests.push_back({ line["hue"], line["chroma"], line["tone"] });
    std::vector<Argb> together(requests.size());
    solveHctAll(requests, together);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const auto [hue, chroma, tone] = requests[i];
        const Argb expected = argbFromHex8(lines[i]["argb"]);
        SCOPED_TRACE(testing::Message() << "hue " << hue << " chroma " << chroma << " tone " << tone);
        EXPECT_THAT(solveHct(hue, chroma, tone), argbEq(expected));
        EXPECT_THAT(detail::solveHctExactly(hue, chroma, tone), argbEq(expected));
        EXPECT_THAT(together[i], argbEq(expected));
    }
}

// Sweeps over hue, chroma and tone that need no reference: what any correct
// solver must satisfy.
class SolverSweep : public testing::Test {
protected:
    template<typename Check> static void forEachPoint(Check check)
    {
        for (double hue = 0.0; hue < 360.0; hue += 7.5) {
            for (double chroma : { 0.5, 5.0, 20.0, 48.0, 90.0, 150.0 }) {
                for (double tone = 2.0; tone <= 98.0; tone += 4.0)
                    check(hue, chroma, tone);
            }
        }
    }
};

TEST_F(SolverSweep, KeepsToneAndNeverExceedsChroma)
{
    forEachPoint([](double hue, double chroma, double tone) {
        const Argb argb = solveHct(hue, chroma, tone);
        const Hct hct = hctFromArgb(argb);
        SCOPED_TRACE(testing::Message() << hue << " " << chroma << " " << tone);
        EXPECT_TRUE(isOpaque(argb));
        // 8-bit channels move L* by at most about half a unit.
        EXPECT_NEAR(hct.tone, tone, 0.5);
        EXPECT_LT(hct.chroma, chroma + 2.5);
        if (hct.chroma > 10.0) {
            EXPECT_LT(std::abs(std::remainder(hct.hue - hue, 360.0)), 5.0);
        }
    });
}

TEST_F(SolverSweep, HueIsTakenModulo360)
{
    forEachPoint([](double hue, double chroma, double tone) {
        const Argb argb = solveHct(hue, chroma, tone);
        EXPECT_THAT(solveHct(hue + 360.0, chroma, tone), argbEq(argb));
        EXPECT_THAT(solveHct(hue - 720.0, chroma, tone), argbEq(argb));
    });
}

// The solver settles most decisions from fast estimates with error bounds;
// wherever a bound is too loose it must fall back, never guess. Compare it
// with the all-exact path over random inputs, dense near the greys, the
// gamut edge and the dark and light ends, where the bounds are tightest, and
// at whole tones, whose gamut-edge searches start from ready polygons.
TEST(HctSolverTest, ShortcutsChangeNoResult)
{
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int compared = 0;
    for (int i = 0; i < 200000; ++i) {
        const double hue = unit(random) * 360.0;
        double chroma = unit(random) * 150.0;
        double tone = unit(random) * 100.0;
        switch (i % 4) {
        case 1:
            chroma = unit(random) * 3.0;
            break;
        case 2:
            tone = unit(random) < 0.5 ? unit(random) * 3.0 : 100.0 - unit(random) * 3.0;
            break;
        case 3:
            tone = std::round(tone);
            break;
        }
        const Argb fast = solveHct(hue, chroma, tone);
        const Argb exact = detail::solveHctExactly(hue, chroma, tone);
        if (fast != exact) {
            ADD_FAILURE() << "hue " << hue << " chroma " << chroma << " tone " << tone << ": "
                          << testing::PrintToString(fast) << " vs " << testing::PrintToString(exact);
            if (++compared > 10)
                break;
        }
    }
}

// A tiny negative hue sanitizes to exactly 360 (-1e-20 + 360 rounds up):
// the whole degrees' table must cover it, and it is the color of hue 0.
TEST(HctSolverTest, HuesThatSanitizeTo360)
{
    for (const double hue : { -1e-20, -1e-300, 360.0, -360.0 }) {
        for (const double chroma : { 30.0, 150.0 }) {
            EXPECT_THAT(solveHct(hue, chroma, 50.0), argbEq(solveHct(0.0, chroma, 50.0))) << hue;
            EXPECT_THAT(detail::solveHctExactly(hue, chroma, 50.0), argbEq(solveHct(0.0, chroma, 50.0)))
                << hue;
        }
    }
}

TEST(HctSolverTest, GreyAxisAndToneLimits)
{
    for (double tone = -5.0; tone <= 105.0; tone += 2.5) {
        EXPECT_THAT(solveHct(123.0, 0.0, tone), argbEq(argbFromLstar(tone))) << tone;
        EXPECT_THAT(solveHct(123.0, -4.0, tone), argbEq(argbFromLstar(tone))) << tone;
    }
    for (double hue : { 0.0, 90.0, 209.5, 300.0 }) {
        EXPECT_THAT(solveHct(hue, 200.0, 0.0), argbEq(0xFF000000));
        EXPECT_THAT(solveHct(hue, 200.0, 100.0), argbEq(0xFFFFFFFF));
    }
}

// Solving side by side must give each request exactly what solving it alone
// gives, whatever the group size (groups of eight, then four, two and one
// lanes) and whatever mix of greys, in-gamut and out-of-gamut requests.
TEST(HctSolverTest, SolvingTogetherEqualsSolvingAlone)
{
    std::mt19937_64 random(99);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int group = 0; group < 3000; ++group) {
        std::vector<HctRequest> requests(group % 14);
        for (HctRequest &request : requests) {
            request
                = { unit(random) * 720.0 - 360.0, unit(random) * 130.0, std::round(unit(random) * 100.0) };
            if (unit(random) < 0.1)
                request.chroma = 0.0;
        }
        std::vector<Argb> together(requests.size());
        solveHctAll(requests, together);
        for (std::size_t i = 0; i < requests.size(); ++i) {
            const HctRequest &r = requests[i];
            ASSERT_THAT(together[i], argbEq(solveHct(r.hue, r.chroma, r.tone)))
                << r.hue << " " << r.chroma << " " << r.tone << " in a group of " << requests.size();
        }
    }
}

// A hue circle at one tone, as color temperature asks for: its solves share
// one polygon and split each edge's search between neighbouring hues, yet
// every hue gets what solving it alone, and exactly, gives. Mostly outside
// the gamut, at whole and other tones, whole and fractional hues.
TEST(HctSolverTest, HueCircleSharesItsGamutEdgeSearches)
{
    struct Circle {
        double chroma;
        double tone;
        double hueStep;
    };
    for (const Circle circle :
        { Circle { 200.0, 48.3, 1.0 }, Circle { 60.0, 73.21, 1.0 }, Circle { 90.0, 50.0, 1.0 },
            Circle { 120.0, 2.5, 1.0 }, Circle { 40.0, 97.7, 1.0 }, Circle { 75.0, 31.6, 0.37 } }) {
        std::vector<HctRequest> requests;
        for (double hue = 0.0; hue <= 360.0; hue += circle.hueStep)
            requests.push_back({ hue, circle.chroma, circle.tone });
        std::vector<Argb> together(requests.size());
        solveHctAll(requests, together);
        for (std::size_t i = 0; i < requests.size(); ++i) {
            const HctRequest &r = requests[i];
            ASSERT_THAT(together[i], argbEq(solveHct(r.hue, r.chroma, r.tone)))
                << r.hue << " " << r.chroma << " " << r.tone;
            ASSERT_THAT(together[i], argbEq(detail::solveHctExactly(r.hue, r.chroma, r.tone)))
                << r.hue << " " << r.chroma << " " << r.tone;
        }
    }
}

TEST(HctSolverTest, RejectsNonFiniteArguments)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(solveHct(nan, 10.0, 50.0), CamError);
    EXPECT_THROW(solveHct(10.0, inf, 50.0), CamError);
    EXPECT_THROW(solveHct(10.0, 10.0, -inf), CamError);
    // Together: nothing is written when any request is bad.
    const std::vector<HctRequest> requests = { { 10.0, 10.0, 50.0 }, { 10.0, nan, 50.0 } };
    std::vector<Argb> results(2, 0x12345678);
    EXPECT_THROW(solveHctAll(requests, results), CamError);
    EXPECT_EQ(results[0], 0x12345678u);
    EXPECT_THROW(solveHctAll(requests, std::span(results).first(1)), CamError);
}

} // namespace
} // namespace huelark
