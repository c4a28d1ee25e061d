#include "core/exchange/exchange_writer.h"

#include <gtest/gtest.h>

namespace huelark {
namespace {

// What other programs and people see of a name: the escapes are part of the
// file format, so they are pinned here.
TEST(StylesheetComment, NamesAreWrittenEscapedOnTheirLine)
{
    const ExchangePalette palette { "Mare */ #{x}",
        { { "tab\there \\ back", 0xFF0066CC }, { "line\u2028end \xFF", 0x800066CC }, { "", 0xFF000000 } } };
    EXPECT_EQ(writeExchangeFile(ExchangeFormat::Scss, palette),
        "/* Mare *\\/ #\\{x} */\n"
        "$mare-x-tab-here-back: #0066cc; /* tab\\9 here \\\\ back */\n"
        "$mare-x-line-end: #0066cc80; /* line\\2028 end \uFFFD */\n"
        "$mare-x-color: #000000;\n");
}

} // namespace
} // namespace huelark
