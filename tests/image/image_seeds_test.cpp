#include "core/color/hex.h"
#include "core/score/image_seeds.h"
#include "image/image_pixels.h"

#include "golden_vectors.h"

#include <gtest/gtest.h>

#include <string>

namespace huelark {
namespace {

// The reference's seeds of generated and real images, its random draws
// taken from the generator and seed ours uses; decoded by our reader.
TEST(ImageSeedsTest, SeedsOfDecodedImagesMatchReferenceVectors)
{
    const auto lines = readJsonLines("image_seeds.jsonl");
    ASSERT_GE(lines.size(), 40u);
    int stableLines = 0;
    for (const auto &line : lines) {
        const std::string path = line["image"];
        SCOPED_TRACE(path + " desired " + std::to_string(line["desired"].get<int>()));
        const ImagePixels image = readImagePixels(std::string(HUELARK_TEST_DATA_DIR) + "/../../" + path);
        std::vector<std::string> seeds;
        for (Argb seed : imageSeeds(image.pixels, line["desired"]))
            seeds.push_back(hexArgbUpper(seed));
        EXPECT_EQ(seeds, line["seeds"].get<std::vector<std::string>>());
        stableLines += line["stable"].get<bool>() && line["stableSeeds"].get<bool>();
    }
    // Where the reference's answer does not depend on its random draws at
    // all, ours is that answer too.
    EXPECT_GE(stableLines, 15);
}

} // namespace
} // namespace huelark
