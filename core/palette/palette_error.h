#pragma once

#include <stdexcept>

namespace huelark {

// Failures of the palette code.
class PaletteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stored palette text that cannot be read: not JSON, not an array, or an
// element that is not an object where one is needed.
class PaletteFormatError : public PaletteError {
public:
    using PaletteError::PaletteError;
};

// An entry lacks a key that was asked for, or holds another kind of value there.
class PaletteEntryError : public PaletteError {
public:
    using PaletteError::PaletteError;
};

} // namespace huelark
