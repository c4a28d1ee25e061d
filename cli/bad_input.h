#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace huelark::cli {

// The exit status of every rejected command line.
constexpr int badInputStatus = 2;

// Input the user must fix. Commands throw it before writing anything to
// stdout or touching a file; main turns it into one line on stderr and
// badInputStatus.
class BadInput : public std::runtime_error {
public:
    // argument: the name the help shows (SEED, --second, TONE); value: what
    // was given, empty when nothing was; accepted: what would have been
    // accepted, e.g. "6 or 8 hex digits". The value is quoted and cut
    // (quoteInput), and escaped when the message is written.
    BadInput(std::string_view argument, std::string_view value, std::string_view accepted);
    // A whole message, for input that is wrong in another way than its text.
    explicit BadInput(const std::string &message);
};

// Writes "huelark-cli: " and message to stderr as one line, escaped and
// very long text cut (see printable()): the one place messages are escaped.
void reportError(std::string_view message);

// reportError(message); returns badInputStatus.
int reportBadInput(std::string_view message);

} // namespace huelark::cli
