/*
 * Measures the contrast of each pair in a palette, then finds the pairs that a simulated
 * deficiency brings too close together. The opaque colors are stored first, because all later
 * steps refer to them by index. The pair list is built once and walked again for each deficiency,
 * against OKLab values worked out once per color.
 */
#include "core/vision/palette_audit.h"

#include "core/color/luminance.h"
#include "core/colorspace/oklab_model.h"
#include "core/contrast/pair_contrast.h"
#include "core/vision/simulation.h"

namespace huelark {
namespace {

Vec3 oklabOf(Argb argb)
{
    return colorspace::oklabFromLinearSrgb(linearizedRgb(argb));
}

} // namespace

PaletteAudit auditPalette(std::span<const Argb> colors)
{
    PaletteAudit audit;
    audit.colors.reserve(colors.size());
    for (const Argb color : colors)
        audit.colors.push_back(color | 0xFF000000u);
    const std::size_t count = audit.colors.size();

    // The guard keeps count - 1 from wrapping for an empty palette; 5 colors give 5 * 4 / 2 = 10
    // pairs.
    audit.pairs.reserve(count < 2 ? 0 : count * (count - 1) / 2);
    for (std::size_t first = 0; first < count; ++first)
        for (std::size_t second = first + 1; second < count; ++second) {
            // APCA depends on which color is the text, so both orders are measured; the WCAG ratio
            // is symmetric and taken once.
            const PairContrast forward = measurePair(audit.colors[first], audit.colors[second]);
            const PairContrast backward = measurePair(audit.colors[second], audit.colors[first]);
            audit.pairs.push_back({ first, second, forward.wcagRatio, forward.apcaLc, backward.apcaLc });
        }

    std::vector<Vec3> seen(count);
    for (std::size_t i = 0; i < count; ++i)
        seen[i] = oklabOf(audit.colors[i]);
    for (std::size_t d = 0; d < allDeficiencies.size(); ++d) {
        DeficiencyCollisions &collisions = audit.collisions[d];
        collisions.deficiency = allDeficiencies[d];
        std::vector<Vec3> simulated(count);
        for (std::size_t i = 0; i < count; ++i)
            simulated[i] = oklabOf(simulateDeficiency(audit.colors[i], collisions.deficiency, 1.0));
        for (const AuditPair &pair : audit.pairs) {
            const double distance = colorspace::oklabDistance(seen[pair.first], seen[pair.second]);
            const double simulatedDistance
                = colorspace::oklabDistance(simulated[pair.first], simulated[pair.second]);
            // A fall from 0.05 to 0.03 is recorded; one from 0.03 to 0.01 is not, as that pair was
            // already too close.
            if (distance >= kCollisionDistance && simulatedDistance < kCollisionDistance)
                collisions.pairs.push_back({ pair.first, pair.second, distance, simulatedDistance });
        }
    }
    return audit;
}

} // namespace huelark
