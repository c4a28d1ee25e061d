#include "bad_input.h"

#include "core/text/quoted_input.h"
#include "printable.h"

#include <iostream>

namespace huelark::cli {

namespace {

// Messages quote input, which quoteInput() already cut; this bounds the rest
// (a library's message may quote a whole argument).
constexpr std::size_t messageLimit = 2000;

std::string describe(std::string_view argument, std::string_view value, std::string_view accepted)
{
    std::string text(argument);
    text += value.empty() ? " is missing" : ": " + quoteInput(value) + " is not accepted";
    return text + "; expected " + std::string(accepted);
}

} // namespace

BadInput::BadInput(std::string_view argument, std::string_view value, std::string_view accepted)
    : std::runtime_error(describe(argument, value, accepted))
{ }

BadInput::BadInput(const std::string &message)
    : std::runtime_error(message)
{ }

void reportError(std::string_view message)
{
    std::cerr << "huelark-cli: " << printable(message, messageLimit) << '\n';
}

int reportBadInput(std::string_view message)
{
    reportError(message);
    return badInputStatus;
}

} // namespace huelark::cli
