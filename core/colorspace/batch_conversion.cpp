#include "core/colorspace/batch_conversion.h"

#include "core/color/vector_clones.h"
#include "core/colorspace/conversion.h"
#include "core/colorspace/cube_root.h"
#include "core/colorspace/oklab_model.h"
#include "core/colorspace/polar_coordinates.h"
#include "core/colorspace/transfer_functions.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace huelark::colorspace {
namespace {

// Colors converted side by side, in stages: each stage's loop is short
// enough that the processor overlaps many of its passes, which the whole
// conversion in one loop would not be.
constexpr std::size_t blockSize = 64;

// One coordinate of each color of a block.
using Lane = std::array<double, blockSize>;

struct Block {
    // The block's coordinates, one after another: first sRGB, then linear
    // light, the cone responses, their roots.
    std::array<Lane, 3> values;
    std::array<Lane, 3> converted;
    // 1 where the cone responses lie in the range of fast::cubeRoot, else 0
    // (black, missing, infinite or huge coordinates): there the color is
    // converted alone.
    Lane ordinary;
};

HUELARK_ALWAYS_INLINE void readBlock(std::span<const SpaceColor> colors, Block &block)
{
    for (std::size_t i = 0; i < colors.size(); ++i) {
        for (std::size_t c = 0; c < 3; ++c)
            block.values[c][i] = colors[i].coords[c];
    }
    for (Lane &lane : block.values)
        std::fill(lane.begin() + std::ptrdiff_t(colors.size()), lane.end(), 0);
}

// convertColor's steps from sRGB to OKLab (and on to OKLCH), with
// fast::cubeRoot where cubeRoot would take it, so that no loop has a branch.
template<bool polar> HUELARK_ALWAYS_INLINE void oklabFromSrgb(Block &block)
{
    for (Lane &lane : block.values) {
        for (double &value : lane)
            value = transfer::srgbToLinear(value);
    }
    auto &[first, second, third] = block.values;
    for (std::size_t i = 0; i < blockSize; ++i) {
        const Vec3 lms = lmsFromLinearSrgb({ first[i], second[i], third[i] });
        block.ordinary[i] = double(isOwnCubeRoot(lms[0]) & isOwnCubeRoot(lms[1]) & isOwnCubeRoot(lms[2]));
        first[i] = lms[0];
        second[i] = lms[1];
        third[i] = lms[2];
    }
    for (Lane &lane : block.values) {
        for (double &value : lane)
            value = fast::cubeRoot(value);
    }
    for (std::size_t i = 0; i < blockSize; ++i) {
        Vec3 result = oklabFromLmsRoots({ first[i], second[i], third[i] });
        if constexpr (polar)
            result = polarFromRectangular(result, oklchPowerlessChroma);
        for (std::size_t c = 0; c < 3; ++c)
            block.converted[c][i] = result[c];
    }
}

HUELARK_VECTOR_CLONES void convertFromSrgb(
    std::span<const SpaceColor> colors, Space to, std::span<SpaceColor> converted)
{
    Block block {};
    for (std::size_t start = 0; start < colors.size(); start += blockSize) {
        const std::size_t count = std::min(blockSize, colors.size() - start);
        readBlock(colors.subspan(start, count), block);
        if (to == Space::oklch)
            oklabFromSrgb<true>(block);
        else
            oklabFromSrgb<false>(block);
        for (std::size_t i = 0; i < count; ++i) {
            const SpaceColor &color = colors[start + i];
            SpaceColor &out = converted[start + i];
            if (color.space != Space::srgb || block.ordinary[i] == 0) {
                out = convertColor(color, to);
                continue;
            }
            out = { to, { block.converted[0][i], block.converted[1][i], block.converted[2][i], 0 },
                color.alpha };
        }
    }
}

} // namespace

void convertColors(std::span<const SpaceColor> colors, Space to, std::span<SpaceColor> converted)
{
    if (to == Space::oklab || to == Space::oklch) {
        convertFromSrgb(colors, to, converted);
        return;
    }
    for (std::size_t i = 0; i < colors.size(); ++i)
        converted[i] = convertColor(colors[i], to);
}

} // namespace huelark::colorspace
