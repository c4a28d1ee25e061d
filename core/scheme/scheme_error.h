#pragma once

#include <stdexcept>

namespace huelark {

// Failures of the scheme code: arguments outside what a function accepts
// (a contrast level outside -1..1, an unknown variant name).
class SchemeError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace huelark
