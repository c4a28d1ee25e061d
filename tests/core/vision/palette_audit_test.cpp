#include "core/vision/palette_audit.h"

#include "core/color/contrast.h"
#include "core/colorspace/oklab_model.h"
#include "core/contrast/apca.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace huelark {
namespace {

const DeficiencyCollisions &collisionsFor(const PaletteAudit &audit, Deficiency deficiency)
{
    return *std::find_if(audit.collisions.begin(), audit.collisions.end(),
        [deficiency](const DeficiencyCollisions &c) { return c.deficiency == deficiency; });
}

bool collides(const PaletteAudit &audit, Deficiency deficiency, std::size_t first, std::size_t second)
{
    const auto &pairs = collisionsFor(audit, deficiency).pairs;
    return std::any_of(pairs.begin(), pairs.end(),
        [&](const AuditCollision &c) { return c.first == first && c.second == second; });
}

TEST(OklabDistance, PublishedValues)
{
    using colorspace::oklabDistance;
    using colorspace::oklabFromLinearSrgb;
    // Ottosson's table: white is L 1, a 0, b 0; sRGB red 0.627955, 0.224863, 0.125846.
    const Vec3 white = oklabFromLinearSrgb({ 1.0, 1.0, 1.0 });
    EXPECT_NEAR(white[0], 1.0, 1e-6);
    EXPECT_NEAR(white[1], 0.0, 1e-6);
    EXPECT_NEAR(white[2], 0.0, 1e-6);
    const Vec3 red = oklabFromLinearSrgb({ 1.0, 0.0, 0.0 });
    EXPECT_NEAR(red[0], 0.627955, 1e-6);
    EXPECT_NEAR(red[1], 0.224863, 1e-6);
    EXPECT_NEAR(red[2], 0.125846, 1e-6);
    EXPECT_NEAR(oklabDistance(white, oklabFromLinearSrgb({ 0.0, 0.0, 0.0 })), 1.0, 1e-6);
}

TEST(PaletteAudit, EveryPairWithBothMeasures)
{
    const Argb colors[] = { 0xFF000000, 0x00FFFFFF, 0xFF2196F3, 0xFF777777 };
    const PaletteAudit audit = auditPalette(colors);
    ASSERT_EQ(audit.colors.size(), 4u);
    EXPECT_EQ(audit.colors[1], 0xFFFFFFFF); // alpha ignored
    ASSERT_EQ(audit.pairs.size(), 6u);
    std::size_t index = 0;
    for (std::size_t first = 0; first < 4; ++first)
        for (std::size_t second = first + 1; second < 4; ++second) {
            const AuditPair &pair = audit.pairs[index++];
            EXPECT_EQ(pair.first, first);
            EXPECT_EQ(pair.second, second);
            const Argb a = audit.colors[first];
            const Argb b = audit.colors[second];
            EXPECT_EQ(pair.wcagRatio, contrastRatio(a, b));
            EXPECT_EQ(pair.apcaFirstOnSecond, apcaContrast(a, b));
            EXPECT_EQ(pair.apcaSecondOnFirst, apcaContrast(b, a));
        }
    EXPECT_TRUE(auditPalette(std::span<const Argb>()).pairs.empty());
}

TEST(PaletteAudit, CollisionsAreTheClassicConfusions)
{
    // Material red, green, orange and blue: far apart for normal vision. A
    // deutan sees red and green as nearly one olive; a protan sees red
    // darker, so red and green stay apart, but green and orange meet; a
    // tritan tells all four apart; an achromat sees blue and green as one
    // grey.
    const Argb colors[] = { 0xFFF44336, 0xFF4CAF50, 0xFFFF9800, 0xFF2196F3, 0xFFF44336 };
    const PaletteAudit audit = auditPalette(colors);
    EXPECT_TRUE(collides(audit, Deficiency::Deutan, 0, 1));
    EXPECT_FALSE(collides(audit, Deficiency::Protan, 0, 1));
    EXPECT_TRUE(collides(audit, Deficiency::Protan, 1, 2));
    EXPECT_TRUE(collisionsFor(audit, Deficiency::Tritan).pairs.empty());
    EXPECT_TRUE(collides(audit, Deficiency::Achroma, 1, 3));
    // A repeated color is no collision: normal vision cannot tell it apart either.
    for (const Deficiency deficiency : allDeficiencies)
        EXPECT_FALSE(collides(audit, deficiency, 0, 4));
    for (const auto &group : audit.collisions)
        for (const AuditCollision &c : group.pairs) {
            EXPECT_GE(c.distance, kCollisionDistance);
            EXPECT_LT(c.simulatedDistance, kCollisionDistance);
        }
}

} // namespace
} // namespace huelark
