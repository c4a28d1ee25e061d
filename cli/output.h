#pragma once

#include "core/io/io_error.h"

#include <string_view>

namespace huelark::cli {

// Standard output could not take a result (a full disk, /dev/full): the
// command must not pass for a success. Carries the system's reason.
class OutputError : public IoError {
public:
    explicit OutputError(int code);
};

// Writes text to standard output. Throws OutputError as soon as a write
// fails, here or in an earlier one.
void printOut(std::string_view text);

// Pushes buffered output out; throws OutputError when that or any earlier
// write failed.
void flushOut();

} // namespace huelark::cli
