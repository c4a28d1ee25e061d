#include "core/scheme/temperature.h"

#include "core/cam/fast_power.h"
#include "core/cam/hct.h"
#include "core/cam/hct_solver.h"
#include "core/color/cielab.h"
#include "core/scheme/js_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace huelark {
namespace {

constexpr int kHueCount = 361;

// Temperature from CIELAB: -0.5 + 0.02 * chroma^1.07 * cos(hue - 50°),
// with chroma * cos(hue - 50°) written as the projection of (a, b) on the
// 50° direction: no atan2 and no cos; and chroma^0.07 from a fast power
// (within 2e-15 of pow's). Temperatures are only compared: these differ
// from the angle form's in the last bits, and equal colors still get equal
// temperatures.
double rawTemperature(Argb color)
{
    static const double cos50 = std::cos(50.0 * std::numbers::pi / 180.0);
    static const double sin50 = std::sin(50.0 * std::numbers::pi / 180.0);
    const Lab lab = labFromArgbQuickly(color);
    const double chroma = std::sqrt(lab.a * lab.a + lab.b * lab.b);
    static const FastPower<5> power(0.07);
    // Below the fast power's range the product is below 1e-18 and -0.5 plus
    // it rounds to -0.5: 0 gives the same temperature.
    const double chromaPower = chroma >= 0x1p-60 ? power(chroma) : 0.0;
    return -0.5 + 0.02 * chromaPower * (lab.a * cos50 + lab.b * sin50);
}

// The input and its chroma and tone at every whole hue, with temperatures.
struct HueCircle {
    Hct input;
    double inputTemperature;
    std::array<Argb, kHueCount> colors;
    std::array<double, kHueCount> temperatures;
    double coldestHue;
    double coldestTemperature;
    double warmestHue;
    double warmestTemperature;

    explicit HueCircle(Argb inputColor)
        : input(hctFromArgb(inputColor))
        , inputTemperature(rawTemperature(inputColor))
    {
        std::array<HctRequest, kHueCount> requests;
        for (int hue = 0; hue < kHueCount; ++hue)
            requests[hue] = { double(hue), input.chroma, input.tone };
        solveHctAll(requests, colors);
        for (int hue = 0; hue < kHueCount; ++hue)
            temperatures[hue] = rawTemperature(colors[hue]);
        // The first coldest and the last warmest in hue order, the input
        // after all hues: the ends of a stable sort by temperature.
        int coldest = 0;
        int warmest = 0;
        for (int hue = 1; hue < kHueCount; ++hue) {
            if (temperatures[hue] < temperatures[coldest])
                coldest = hue;
            if (temperatures[hue] >= temperatures[warmest])
                warmest = hue;
        }
        coldestHue = hctFromArgb(colors[coldest]).hue;
        coldestTemperature = temperatures[coldest];
        warmestHue = hctFromArgb(colors[warmest]).hue;
        warmestTemperature = temperatures[warmest];
        if (inputTemperature < coldestTemperature) {
            coldestHue = input.hue;
            coldestTemperature = inputTemperature;
        }
        if (inputTemperature >= warmestTemperature) {
            warmestHue = input.hue;
            warmestTemperature = inputTemperature;
        }
    }

    double relative(double temperature) const
    {
        const double range = warmestTemperature - coldestTemperature;
        return range == 0.0 ? 0.5 : (temperature - coldestTemperature) / range;
    }
};

// Whether angle lies on the arc turning counter-clockwise from a to b.
bool isBetween(double angle, double a, double b)
{
    return a < b ? a <= angle && angle <= b : a <= angle || angle <= b;
}

int wholeHue(double hue)
{
    return int(jsRound(hue));
}

} // namespace

Argb temperatureComplement(Argb inputColor)
{
    const HueCircle circle(inputColor);
    const bool inputOnColdToWarm = isBetween(circle.input.hue, circle.coldestHue, circle.warmestHue);
    const double startHue = inputOnColdToWarm ? circle.warmestHue : circle.coldestHue;
    const double endHue = inputOnColdToWarm ? circle.coldestHue : circle.warmestHue;
    const double range = circle.warmestTemperature - circle.coldestTemperature;
    const double wanted = 1.0 - circle.relative(circle.inputTemperature);

    int answer = wholeHue(circle.input.hue);
    double smallestError = 1000.0;
    for (double turn = 0.0; turn <= 360.0; turn += 1.0) {
        const double hue = sanitizedDegrees(startHue + turn);
        if (!isBetween(hue, startHue, endHue))
            continue;
        const int candidate = wholeHue(hue);
        const double relative = (circle.temperatures[candidate] - circle.coldestTemperature) / range;
        const double error = std::abs(wanted - relative);
        if (error < smallestError) {
            smallestError = error;
            answer = candidate;
        }
    }
    return circle.colors[answer];
}

std::vector<Argb> temperatureAnalogous(Argb inputColor, int count, int divisions)
{
    const HueCircle circle(inputColor);
    const int startHue = wholeHue(circle.input.hue);
    const auto relativeAt = [&](int hue) { return circle.relative(circle.temperatures[hue]); };

    double totalChange = 0.0;
    double last = relativeAt(startHue);
    for (int i = 0; i < 360; ++i) {
        const double current = relativeAt((startHue + i) % 360);
        totalChange += std::abs(current - last);
        last = current;
    }
    const double step = totalChange / divisions;

    // Walk the circle from the input's hue, taking a color each time the
    // temperature change so far passes another step.
    std::vector<Argb> spread = { circle.colors[startHue] };
    const auto size = [&] { return int(spread.size()); };
    double changeSoFar = 0.0;
    last = relativeAt(startHue);
    for (int turn = 1; size() < divisions; ++turn) {
        const int hue = (startHue + turn) % 360;
        const double current = relativeAt(hue);
        changeSoFar += std::abs(current - last);
        for (int extra = 0; size() < divisions && changeSoFar >= (size() + extra) * step; ++extra)
            spread.push_back(circle.colors[hue]);
        last = current;
        if (turn >= 360) {
            while (size() < divisions)
                spread.push_back(circle.colors[hue]);
        }
    }

    std::vector<Argb> answers;
    const int counterClockwise = (count - 1) / 2;
    for (int i = counterClockwise; i >= 1; --i)
        answers.push_back(spread[((-i % size()) + size()) % size()]);
    answers.push_back(inputColor);
    for (int i = 1; i <= count - counterClockwise - 1; ++i)
        answers.push_back(spread[i % size()]);
    return answers;
}

} // namespace huelark
