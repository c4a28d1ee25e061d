#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace huelark::cli {

// Runs handle on each line of standard input, in order, with the spaces,
// tabs and CR around it removed; blank lines are skipped. argument names the
// line in messages ("line 3"). A line handle throws BadInput for, and a line
// longer than maxLineBytes (named with "expected " + expected), goes to
// stderr, and the lines after it still run. Output owed to a partner on a
// pipe is flushed whenever the next line has yet to arrive. Returns
// badInputStatus when a line was bad, else 0.
int forEachInputLine(std::size_t maxLineBytes, std::string_view expected,
    const std::function<void(const std::string &argument, std::string_view text)> &handle);

// Runs work; a BadInput it throws goes to stderr after the output before it,
// so that one input's fault does not stop the others. Returns badInputStatus
// when work threw, else 0.
int reportingBadInput(const std::function<void()> &work);

} // namespace huelark::cli
