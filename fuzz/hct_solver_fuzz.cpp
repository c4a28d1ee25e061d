// libFuzzer target holding the HCT solver's shortcuts to the exact solver:
// every request is solved alone, in a group (solveHctAll's lanes) and with
// every shortcut off, and any difference, or an error one path raises and
// another does not, aborts.
//
// Input: the first byte picks the mode.
// - Even: requests, each three values (hue, chroma, tone) of 9 bytes: a
//   form byte and 8 little-endian payload bytes. Form 0 takes the payload as
//   the bits of a double (NaN, infinities, huge and tiny values), 1 spreads
//   it over the axis's useful range, 2 makes it a whole number in that
//   range, 3 puts it a few ulps to a small fraction away from one of the
//   axis's edges (grey and tone limits, whole tones, the hue seam).
// - Odd: palettes: 4 bytes of seed ARGB, then one byte per palette (up to four)
//   picking the hue offset and chroma of a palette the generators make
//   from the seed's HCT; all 101 tones of each are solved.

#include "core/cam/cam_error.h"
#include "core/cam/hct.h"
#include "core/cam/hct_solver.h"
#include "core/cam/hct_solver_detail.h"
#include "core/color/hex.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace huelark {
namespace {

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes)
    { }

    bool has(std::size_t count) const { return m_bytes.size() >= count; }

    std::uint64_t take(std::size_t count)
    {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < count; ++i)
            value |= std::uint64_t(m_bytes[i]) << (8 * i);
        m_bytes = m_bytes.subspan(count);
        return value;
    }

private:
    std::span<const std::uint8_t> m_bytes;
};

struct Axis {
    double low;
    double high;
    std::span<const double> edges;
};

constexpr std::array kHueEdges = { 0.0, 360.0, -360.0, 180.0 };
constexpr std::array kChromaEdges = { 0.0, 1e-4, 16.0, 36.0, 48.0, 120.0 };
constexpr std::array kToneEdges = { 0.0, 1e-4, 99.9999, 100.0, 1.0, 50.0, 99.0 };

const Axis kHue { -720.0, 720.0, kHueEdges };
const Axis kChroma { -10.0, 200.0, kChromaEdges };
const Axis kTone { -5.0, 105.0, kToneEdges };

double valueOn(const Axis &axis, int form, std::uint64_t payload)
{
    switch (form & 3) {
    case 0:
        return std::bit_cast<double>(payload);
    case 1:
        return axis.low + double(payload >> 11) * 0x1p-53 * (axis.high - axis.low);
    case 2:
        return std::round(axis.low) + double(payload % std::uint64_t(axis.high - axis.low + 1.0));
    default: {
        // A signed offset of up to 127 units of 2^-12 .. 2^-75: from a small
        // fraction down to a few ulps.
        const double edge = axis.edges[(payload & 0xFF) % axis.edges.size()];
        const double units = double(std::int8_t(payload >> 8));
        return edge + units * std::ldexp(1.0, -12 - int((payload >> 16) % 64));
    }
    }
}

std::string describe(const HctRequest &r)
{
    char text[256];
    std::snprintf(text, sizeof text, "hue %a chroma %a tone %a (%.17g, %.17g, %.17g)", r.hue, r.chroma,
        r.tone, r.hue, r.chroma, r.tone);
    return text;
}

[[noreturn]] void fail(
    const char *what, const HctRequest &request, std::optional<Argb> got, std::optional<Argb> expected)
{
    std::fprintf(stderr, "%s at %s: %s, exact %s\n", what, describe(request).c_str(),
        got ? hexArgbUpper(*got).c_str() : "an error",
        expected ? hexArgbUpper(*expected).c_str() : "an error");
    std::abort();
}

template<typename Solve> std::optional<Argb> solvedOrError(Solve solve)
{
    try {
        return solve();
    } catch (const CamError &) {
        return std::nullopt; // compared below: both paths must refuse alike
    }
}

void compareAll(std::span<const HctRequest> requests)
{
    std::vector<std::optional<Argb>> exact;
    exact.reserve(requests.size());
    bool anyRefused = false;
    for (const HctRequest &r : requests) {
        exact.push_back(solvedOrError([&] { return detail::solveHctExactly(r.hue, r.chroma, r.tone); }));
        const std::optional<Argb> alone = solvedOrError([&] { return solveHct(r.hue, r.chroma, r.tone); });
        if (alone != exact.back())
            fail("solveHct differs", r, alone, exact.back());
        anyRefused = anyRefused || !exact.back();
    }

    std::vector<Argb> together(requests.size(), 0x12345678);
    try {
        solveHctAll(requests, together);
    } catch (const CamError &) {
        if (anyRefused)
            return;
        std::fprintf(stderr, "solveHctAll refused %zu solvable requests\n", requests.size());
        std::abort();
    }
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (!exact[i] || together[i] != *exact[i])
            fail("solveHctAll differs", requests[i], together[i], exact[i]);
    }
}

// The palettes the generators and the scheme make from a seed's hue and
// chroma: the seed's own, the high-fidelity secondary and tertiary, a
// neutral one, and the scheme's fixed chromas.
struct PaletteShape {
    double hueOffset;
    double chromaDivisor; // of the seed's chroma, as the generators divide; 0 for a fixed chroma
    double fixedChroma;
};

constexpr std::array kPaletteShapes = {
    PaletteShape { 0.0, 1.0, 0.0 },
    PaletteShape { 0.0, 3.0, 0.0 },
    PaletteShape { 60.0, 2.0, 0.0 },
    PaletteShape { 0.0, 12.0, 0.0 },
    PaletteShape { 0.0, 0.0, 36.0 },
    PaletteShape { 0.0, 0.0, 16.0 },
    PaletteShape { 60.0, 0.0, 24.0 },
    PaletteShape { 0.0, 0.0, 6.0 },
    PaletteShape { 0.0, 0.0, 8.0 },
};

void comparePalettes(Reader &in)
{
    if (!in.has(4))
        return;
    const Hct seed = hctFromArgb(Argb(in.take(4)));
    for (int palettes = 0; palettes < 4 && in.has(1); ++palettes) {
        const PaletteShape &shape = kPaletteShapes[in.take(1) % kPaletteShapes.size()];
        const double chroma
            = shape.chromaDivisor > 0.0 ? seed.chroma / shape.chromaDivisor : shape.fixedChroma;
        std::array<HctRequest, 101> tones {};
        for (int tone = 0; tone <= 100; ++tone)
            tones[tone] = { seed.hue + shape.hueOffset, chroma, double(tone) };
        compareAll(tones);
    }
}

void compareRequests(Reader &in)
{
    std::vector<HctRequest> requests;
    while (requests.size() < 24 && in.has(27)) {
        std::array<double, 3> values {};
        const std::array<const Axis *, 3> axes = { &kHue, &kChroma, &kTone };
        for (int i = 0; i < 3; ++i) {
            const int form = int(in.take(1));
            values[i] = valueOn(*axes[i], form, in.take(8));
        }
        requests.push_back({ values[0], values[1], values[2] });
    }
    compareAll(requests);
}

} // namespace
} // namespace huelark

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    huelark::Reader in({ data, size });
    if (!in.has(1))
        return 0;
    if (in.take(1) % 2 == 0)
        huelark::compareRequests(in);
    else
        huelark::comparePalettes(in);
    return 0;
}
