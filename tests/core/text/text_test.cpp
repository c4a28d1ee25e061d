/*
 * Checks three text helpers: quoting an input with a cut at a character limit, replacing control
 * characters that affect display, and validating UTF-8. Apart from the short-input test, each test
 * walks a table of cases and appends the case's `what` to a failure, so the broken row can be told
 * from the log. Expected strings are built byte by byte, because the helpers are tested on broken
 * UTF-8 as well as on text. No state passes between the tests.
 */
#include "core/text/display_controls.h"
#include "core/text/quoted_input.h"
#include "core/text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace huelark {
namespace {

// U+FFFD in UTF-8. It takes three bytes, so a replaced one-byte control makes the text longer.
const std::string replacement = "\xEF\xBF\xBD";

TEST(QuoteInput, ShortInputIsQuotedWhole)
{
    EXPECT_EQ(quoteInput(""), "\"\"");
    EXPECT_EQ(quoteInput("#12345"), "\"#12345\"");
    // Exactly at the limit: still quoted whole, with no dots or length. One character more takes
    // the cut form.
    const std::string full(maxQuotedCharacters, 'x');
    EXPECT_EQ(quoteInput(full), "\"" + full + "\"");
}

TEST(QuoteInput, LongInputIsCutAtACharacterAndSaysItsLength)
{
    struct Case {
        const char *what;
        std::string input;
        std::string quoted;
    };
    const std::string e = "\xC3\xA8"; // è, two bytes
    std::string accents;
    // 200 characters in 400 bytes: the limit counts characters, while the length reported after
    // the cut counts bytes.
    for (int i = 0; i < 200; ++i)
        accents += e;
    std::string shownAccents;
    for (std::size_t i = 0; i < maxQuotedCharacters; ++i)
        shownAccents += e;
    // The expected texts spell out 120, so changing maxQuotedCharacters means changing them too.
    // In the last case the four-byte character is number 120 and stays whole: 119 + 4 + 1 = 124
    // bytes, and only the "b" is dropped. That "b" has a literal of its own because it is a hex
    // digit and would be read as part of the \xA8 escape.
    const Case cases[] = {
        { "ASCII", std::string(3000000, 'a'), "\"" + std::string(120, 'a') + "\"... (3000000 bytes in all)" },
        { "two-byte characters count once", accents, "\"" + shownAccents + "\"... (400 bytes in all)" },
        // A stray byte is one character: the cut still moves on.
        { "bytes that are not UTF-8", std::string(121, '\xFF'),
            "\"" + std::string(120, '\xFF') + "\"... (121 bytes in all)" },
        { "a wide 120th character is kept whole", std::string(119, 'a') + "\xF0\x9F\x8E\xA8" + "b",
            "\"" + std::string(119, 'a') + "\xF0\x9F\x8E\xA8" + "\"... (124 bytes in all)" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(quoteInput(c.input), c.quoted) << c.what;
}

TEST(DisplayControls, AreReplacedAndEverythingElseKept)
{
    struct Case {
        const char *what;
        std::string input;
        std::string kept;
    };
    const std::string &r = replacement;
    // The NUL case passes a length, since a string built from the bare literal would end at the
    // NUL. In "not UTF-8" the stray \xFF and the unfinished \xC3 each give a replacement of their
    // own. The "text" case already holds a U+FFFD, which must come through unchanged.
    const Case cases[] = {
        { "NUL", std::string("a\0b", 3), "a" + r + "b" },
        { "tab, line break, ESC", "a\tb\nc\x1B[31m", "a" + r + "b" + r + "c" + r + "[31m" },
        { "DEL and C1 (CSI)", "\x7F\xC2\x80\xC2\x9B\xC2\x9F", r + r + r + r },
        { "embeddings and overrides", "\xE2\x80\xAA\xE2\x80\xAE", r + r },
        { "isolates", "\xE2\x81\xA6x\xE2\x81\xA9", r + "x" + r },
        { "not UTF-8", "a\xFF\xC3", "a" + r + r },
        { "text", "Città \xF0\x9F\x8E\xA8 \xE2\x80\x94 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xC2\xA0" + r,
            "Città \xF0\x9F\x8E\xA8 \xE2\x80\x94 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xC2\xA0" + r },
        // Neighbours of the ranges stay: U+00A0, U+2029, U+202F, U+2065, U+206A.
        { "next to the ranges", "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
            "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(withDisplayControlsReplaced(c.input), c.kept) << c.what;
}

// Long ASCII runs are skipped 8 and 32 bytes at a time: a bad sequence
// must be found at any offset around those steps.
TEST(Utf8, IsValidWhereEveryCharacterDecodesWhereverItSits)
{
    struct Case {
        const char *what;
        std::string sequence;
        bool valid;
    };
    const Case cases[] = {
        { "two bytes", "\xC3\xA8", true },
        { "three bytes", "\xE2\x82\xAC", true },
        { "four bytes", "\xF0\x9F\x8E\xA8", true },
        { "U+10FFFF", "\xF4\x8F\xBF\xBF", true },
        { "overlong", "\xC0\xAF", false },
        { "surrogate", "\xED\xA0\x80", false },
        { "above U+10FFFF", "\xF4\x90\x80\x80", false },
        { "a lone continuation byte", "\x80", false },
        { "not a lead byte", "\xFF", false },
        { "NUL is a character", std::string(1, '\0'), true },
    };
    for (const Case &c : cases) {
        // Offsets on, just before and just after the steps: 7, 8, 9 and 31, 32, 33. 40 is one step
        // of each size, 64 is two of 32.
        for (const std::size_t before : { 0, 1, 7, 8, 9, 31, 32, 33, 40, 64 }) {
            // The 40 bytes behind the sequence leave room for another long skip, so a bad sequence
            // must be noticed before the run resumes.
            const std::string text = std::string(before, 'a') + c.sequence + std::string(40, 'b');
            EXPECT_EQ(isValidUtf8(text), c.valid) << c.what << " after " << before << " bytes";
        }
        // Cut short at the very end.
        if (c.sequence.size() > 1) {
            // Sequences of one byte are left out: without it only the valid run of 'a' would
            // remain.
            const std::string cut = std::string(40, 'a') + c.sequence.substr(0, c.sequence.size() - 1);
            EXPECT_FALSE(isValidUtf8(cut)) << c.what << " cut short";
        }
    }
}

} // namespace
} // namespace huelark
