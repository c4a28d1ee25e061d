/*
 * Checks what a PaletteItem makes of its JSON text and how a new one is created. previewColor
 * picks one color and falls back to grey on bad input, logging as it goes, while paletteData hands
 * out the decoded entries and throws PaletteFormatError. The log tests swap the global sink for
 * one that fills a local vector, so they have to put it back before they end.
 */
#include "core/models/palette_item.h"

#include "core/log/log.h"
#include "core/palette/palette_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace huelark {
namespace {

PaletteItem withJson(std::string json)
{
    return PaletteItem("id", DateTime {}, false, "name", std::move(json));
}

struct PreviewCase {
    const char *what;
    std::string json;
    Argb expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of PreviewCase. It
// prints the label alone, since some of the JSON texts are 200,000 characters long.
void PrintTo(const PreviewCase &c, std::ostream *os)
{
    *os << c.what;
}

class PreviewColor : public testing::TestWithParam<PreviewCase> { };

TEST_P(PreviewColor, PicksTheFirstColorOrFallsBackToGrey)
{
    EXPECT_EQ(withJson(GetParam().json).previewColor(), GetParam().expected) << GetParam().what;
}

// The fallback color; a case that expects it means no usable color was found.
constexpr Argb grey = 0xFF9E9E9E;

// Headers and spacers are passed over, but the first color or pair entry decides: if its color is
// missing or mistyped, the result is grey. An element that is no map also ends the search, even
// with a good color behind it. The whole text is decoded first, so excessive nesting after a color
// still gives grey. Alpha is kept as stored: 16711680 gives 0x00FF0000.
INSTANTIATE_TEST_SUITE_P(Cases, PreviewColor,
    testing::Values(
        PreviewCase { "plain colors",
            R"([{"name":"Primary","color":4280391411},{"name":"Error","color":4289724448}])", 0xFF2196F3 },
        PreviewCase { "header then pair",
            R"([{"type":"header","bgColorHex":"FF000000","fgColorHex":"FFFFFFFF","text":"t"},)"
            R"({"type":"pair","name":"Primary","bg":4278190335,"fg":4294967295,"ratio":8.59}])",
            0xFF0000FF },
        PreviewCase {
            "null type counts as a color entry", R"([{"type":null,"color":16711680}])", 0x00FF0000 },
        PreviewCase { "other kinds are skipped",
            R"([{"type":"spacer"},{"type":"header"},{"type":5,"color":1},{"color":4278255360}])",
            0xFF00FF00 },
        PreviewCase { "only a message", R"([{"type":"message","text":"Choose a second color"}])", grey },
        PreviewCase { "empty list", "[]", grey }, PreviewCase { "not JSON", "[{", grey },
        PreviewCase { "not a list", R"({"color":4278255360})", grey },
        PreviewCase { "element not a map", R"([7,{"color":4278255360}])", grey },
        PreviewCase { "color missing", R"([{"name":"Primary"}])", grey },
        PreviewCase { "color not an integer", R"([{"color":4278255360.5}])", grey },
        PreviewCase { "color as text", R"([{"color":"4278255360"}])", grey },
        PreviewCase { "pair without bg", R"([{"type":"pair","fg":4278255360}])", grey },
        PreviewCase {
            "nested 100000 levels deep", std::string(100000, '[') + std::string(100000, ']'), grey },
        PreviewCase { "a deep value after the color",
            R"([{"color":4278255360,"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}]",
            grey }));

TEST(PreviewColor, LogsTheListAndTheChosenEntry)
{
    std::vector<std::string> lines;
    log::setSink(
        [&](log::Level, std::string_view, std::string_view message) { lines.emplace_back(message); });
    withJson(R"([{"type":"spacer"},{"name":"Primary","color":1}])").previewColor();
    withJson(R"([{"type":"spacer"}])").previewColor();
    // Reset before the assertions: ASSERT_EQ returns on failure, and the sink would then keep a
    // reference to the destroyed vector.
    log::setSink({});

    // Each call logs two lines, the list and then the chosen entry, so the second call's entry is
    // at index 3. It is {} because a spacer gives no color.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[0], testing::HasSubstr(R"([{"type":"spacer"},{"name":"Primary","color":1}])"));
    EXPECT_EQ(lines[1], R"(firstColor item {"name":"Primary","color":1})");
    EXPECT_EQ(lines[3], "firstColor item {}");
}

TEST(PreviewColor, LogsWhyItFellBackToGrey)
{
    std::vector<std::pair<log::Level, std::string>> lines;
    log::setSink([&](log::Level level, std::string_view, std::string_view message) {
        lines.emplace_back(level, message);
    });
    withJson("[{").previewColor();
    // The brackets are also never closed, yet the depth is what gets reported: the limit is
    // reached before the end of the text.
    withJson(std::string(100000, '[')).previewColor();
    log::setSink({});

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, log::Level::Debug);
    EXPECT_THAT(lines[0].second, testing::HasSubstr("not valid JSON"));
    EXPECT_THAT(lines[1].second, testing::HasSubstr("nests deeper"));
}

TEST(PaletteData, DecodesEveryUseAfreshKeepingOrderAndIntegers)
{
    // 4294967295 does not fit a signed 32-bit integer and must still come back as an integer,
    // while 21.0 must keep its decimal part.
    PaletteItem item = withJson(R"([{"type":"pair","name":"P","bg":4294967295,"fg":0,"ratio":21.0},5])");
    const auto entries = item.paletteData();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].dump(), R"({"type":"pair","name":"P","bg":4294967295,"fg":0,"ratio":21.0})");
    EXPECT_TRUE(entries[0]["bg"].is_number_integer());
    EXPECT_THROW(entries[1].at("type"), nlohmann::json::type_error) << "fails when used, not when decoded";

    // The first text is valid JSON but no list, the second no JSON at all; both throw here, where
    // previewColor would return grey.
    EXPECT_THROW(withJson("{}").paletteData(), PaletteFormatError);
    EXPECT_THROW(withJson("").paletteData(), PaletteFormatError);
}

std::int64_t nowMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

TEST(CreateNew, MakesAnUnflaggedPaletteOfNowInLocalTimeWithAFreshId)
{
    // The clock is read on both sides of the two calls, so the creation time can be bounded
    // without being known.
    const std::int64_t before = nowMicroseconds();
    const auto named = PaletteItem::createNew("My Blues", "[]");
    const auto unnamed = PaletteItem::createNew(std::nullopt, R"([{"type":"spacer"}])");
    const std::int64_t after = nowMicroseconds();

    EXPECT_EQ(named->name(), std::optional<std::string>("My Blues"));
    EXPECT_EQ(named->jsonData(), "[]");
    EXPECT_EQ(unnamed->name(), std::nullopt);
    EXPECT_EQ(unnamed->jsonData(), R"([{"type":"spacer"}])");
    for (const auto &item : { named, unnamed }) {
        EXPECT_FALSE(item->flagged());
        EXPECT_FALSE(item->creationDate().isUtc);
        const std::int64_t created = item->creationDate().microsecondsSinceEpoch;
        EXPECT_EQ(created % 1000, 0) << "kept to the millisecond, as the file keeps it";
        // The lower bound is cut the same way as the creation time: with before at 1,234,567 an
        // item made at once has 1,234,000, which is less than before itself.
        EXPECT_GE(created, before - before % 1000);
        EXPECT_LE(created, after);
        // 32 hex digits and four hyphens.
        EXPECT_EQ(item->id().size(), 36u);
        EXPECT_FALSE(item->isInStore());
    }
    EXPECT_NE(named->id(), unnamed->id());
}

} // namespace
} // namespace huelark
