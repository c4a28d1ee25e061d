/*
 * Draws a hundred ids and matches each against the version 4 layout; the set drops duplicates, so
 * its final size proves that they all differ.
 */
#include "core/models/uuid_v4.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace huelark {
namespace {

TEST(UuidV4, HasVersionFourAndTheRfcVariant)
{
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const auto uuid = generateUuidV4();
        EXPECT_THAT(uuid,
            testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

} // namespace
} // namespace huelark
