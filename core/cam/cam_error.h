#pragma once

#include <stdexcept>

namespace huelark {

// Failures of the color-appearance code: only arguments outside what a
// function accepts (non-finite numbers, tones outside 0..100).
class CamError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace huelark
