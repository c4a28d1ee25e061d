/*
 * Makes text fit for one line of a terminal message by walking it one UTF-8 sequence at a time.
 * Each step either copies a whole valid sequence or writes an escape for a control character or a
 * bad byte.
 */
#include "printable.h"

#include "store/utf8.h"

namespace huelark::cli {
namespace {

std::string hexEscape(const char *prefix, unsigned char byte)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    return std::string(prefix) + digits[byte >> 4] + digits[byte & 0xF];
}

std::string controlEscape(unsigned char byte)
{
    switch (byte) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return hexEscape("\\x", byte);
    }
}

// The length of the UTF-8 sequence that a lead byte announces.
std::size_t sequenceLength(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

} // namespace

std::string printable(std::string_view text, std::size_t limit)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // Tested at the start of a character, so one that begins at byte 119 under a limit of 120
        // is still copied whole.
        if (i >= limit) {
            out += "... (" + std::to_string(text.size()) + " bytes in all)";
            break;
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::string_view sequence = text.substr(i, sequenceLength(lead));
        if (lead < 0x20 || lead == 0x7F) {
            out += controlEscape(lead);
            ++i;
        } else if (lead >= 0x80 && !isValidUtf8(sequence)) {
            // Just one byte is skipped, so a valid character right after a bad byte is still
            // recognized: FF 41 becomes \xFF followed by A.
            out += hexEscape("\\x", lead);
            ++i;
        } else if (lead == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0) {
            // U+0080..U+009F: the C1 controls, CSI among them.
            out += hexEscape("\\u00", static_cast<unsigned char>(sequence[1]));
            i += 2;
        } else {
            out += sequence;
            i += sequence.size();
        }
    }
    return out;
}

} // namespace huelark::cli
