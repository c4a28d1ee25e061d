/*
 * Turns writes that may each be partial into one complete write, moving the pointer, remaining
 * size and file offset on together.
 */
#include "store/write_all.h"

#include "store/store_error.h"

#include <cerrno>

namespace huelark {

void writeAll(std::span<const std::uint8_t> data, std::uint64_t offset, const PositionalWrite &write,
    const std::filesystem::path &path)
{
    std::size_t done = 0;
    while (done < data.size()) {
        // Cleared so that the errno tested and reported below comes from this call.
        errno = 0;
        const ssize_t n = write(data.data() + done, data.size() - done, offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw StoreIoError("cannot write " + path.string(), errno);
        if (n == 0)
            throw StoreIoError("no progress writing " + path.string(), EIO);
        done += std::size_t(n);
    }
}

} // namespace huelark
