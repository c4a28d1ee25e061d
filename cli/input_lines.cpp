/*
 * Feeds standard input to a handler line by line and turns BadInput into a message and a status,
 * so that one bad line does not end the run. Passing flushOut to the reader sends pending output
 * before a read that may block.
 */
#include "input_lines.h"

#include "bad_input.h"
#include "line_reader.h"
#include "output.h"

#include <unistd.h>

namespace huelark::cli {
namespace {

std::string_view withoutBlanks(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // For "\t#fff \r" first is 1 and the last kept index is 4, so 4 characters remain.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

int forEachInputLine(std::size_t maxLineBytes, std::string_view expected,
    const std::function<void(const std::string &argument, std::string_view text)> &handle)
{
    LineReader reader(STDIN_FILENO, maxLineBytes, flushOut);
    LineReader::Line line;
    int status = 0;
    // Blank lines are counted too, so the number matches the line in the input.
    for (std::size_t number = 1; reader.next(line); ++number) {
        const std::string_view text = withoutBlanks(line.text);
        // A cut line whose kept part is blank must still be reported as too long.
        if (text.empty() && !line.cut)
            continue;
        const std::string argument = "line " + std::to_string(number);
        if (reportingBadInput([&] {
                if (line.cut)
                    throw BadInput(argument + ": longer than " + std::to_string(maxLineBytes)
                        + " bytes; expected " + std::string(expected));
                handle(argument, text);
            })
            != 0)
            status = badInputStatus;
    }
    return status;
}

int reportingBadInput(const std::function<void()> &work)
{
    try {
        work();
        return 0;
    } catch (const BadInput &error) {
        // In order with the output before it when both go to one terminal.
        flushOut();
        return reportBadInput(error.what());
    }
}

} // namespace huelark::cli
