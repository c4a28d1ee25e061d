#include "output.h"

#include <cerrno>
#include <iostream>
#include <string>

namespace huelark::cli {
namespace {

// The reason of the first failed write: once the stream is bad, later
// writes fail without asking the system again.
int firstFailure = 0;

[[noreturn]] void fail()
{
    if (firstFailure == 0)
        firstFailure = errno != 0 ? errno : EIO;
    throw OutputError(firstFailure);
}

} // namespace

OutputError::OutputError(int code)
    : std::runtime_error(systemErrorMessage("cannot write the output", code))
    , IoError(what(), code)
{ }

void printOut(std::string_view text)
{
    errno = 0;
    if (!std::cout.write(text.data(), std::streamsize(text.size())))
        fail();
}

void flushOut()
{
    errno = 0;
    if (!std::cout.flush())
        fail();
}

} // namespace huelark::cli
