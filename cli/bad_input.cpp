#include "bad_input.h"

#include <algorithm>
#include <iostream>

namespace huelark::cli {

namespace {

std::string describe(std::string_view argument, std::string_view value, std::string_view accepted)
{
    std::string text(argument);
    text += value.empty() ? " is missing" : ": \"" + std::string(value) + "\" is not accepted";
    return text + "; expected " + std::string(accepted);
}

} // namespace

BadInput::BadInput(std::string_view argument, std::string_view value, std::string_view accepted)
    : std::runtime_error(describe(argument, value, accepted))
{ }

int reportBadInput(std::string_view message)
{
    std::string line(message);
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::cerr << "huelark-cli: " << line << '\n';
    return badInputStatus;
}

} // namespace huelark::cli
