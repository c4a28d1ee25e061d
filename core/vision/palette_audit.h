#pragma once

#include "core/color/argb.h"
#include "core/vision/deficiency.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace huelark {

// Two colors count as one when their OKLab distance is below this. OKLab's
// just-noticeable difference is about 0.02; at twice that, swatches that sit
// apart in a chart or a legend are hard to tell apart at a glance.
inline constexpr double kCollisionDistance = 0.04;

// Both measures of one pair of a palette's colors (first < second).
struct AuditPair {
    std::size_t first;
    std::size_t second;
    double wcagRatio;
    double apcaFirstOnSecond; // first as text on second
    double apcaSecondOnFirst;
};

// A pair distinct to normal vision (OKLab distance at least
// kCollisionDistance) that falls under it as simulated.
struct AuditCollision {
    std::size_t first;
    std::size_t second;
    double distance;
    double simulatedDistance;
};

struct DeficiencyCollisions {
    Deficiency deficiency;
    std::vector<AuditCollision> pairs;
};

struct PaletteAudit {
    std::vector<Argb> colors; // opaque, in the palette's order
    std::vector<AuditPair> pairs; // every pair, (0,1), (0,2) ... (n-2,n-1)
    std::array<DeficiencyCollisions, 4> collisions; // allDeficiencies' order, severity 1
};

// The audit of colors, alpha ignored. Colors are simulated to 8 bits
// (simulateDeficiency) before their distance is taken, as a screen shows
// them. Repeated colors are compared like any others.
PaletteAudit auditPalette(std::span<const Argb> colors);

} // namespace huelark
