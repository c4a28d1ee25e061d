/*
 * Writes a whole buffer at an offset through repeated partial writes. The descriptor version only
 * wraps pwrite as the callback for the general loop, and empty data makes no call at all.
 */
#include "core/io/write_all.h"

#include "core/io/io_error.h"

#include <cerrno>

#include <unistd.h>

namespace huelark {
namespace {

[[noreturn]] void fail(const std::string &what, const std::filesystem::path &path, int code)
{
    throw IoError(systemErrorMessage(what + " " + path.string(), code), code);
}

} // namespace

void writeAll(std::span<const std::uint8_t> data, std::uint64_t offset, const PositionalWrite &write,
    const std::filesystem::path &path)
{
    std::size_t done = 0;
    while (done < data.size()) {
        // Cleared so that a callback returning -1 without setting errno is not taken for an
        // earlier EINTR and retried.
        errno = 0;
        const ssize_t n = write(data.data() + done, data.size() - done, offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail("cannot write", path, errno);
        if (n == 0)
            fail("no progress writing", path, EIO);
        // After 30 of 100 bytes, the next call gets the other 70 at offset + 30.
        done += std::size_t(n);
    }
}

void writeAll(
    int fd, std::span<const std::uint8_t> data, std::uint64_t offset, const std::filesystem::path &path)
{
    writeAll(
        data, offset,
        [fd](const std::uint8_t *bytes, std::size_t size, std::uint64_t at) {
            return ::pwrite(fd, bytes, size, off_t(at));
        },
        path);
}

} // namespace huelark
