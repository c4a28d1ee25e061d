/*
 * Reads a whole file or stream into a string under a byte limit and reports failures as
 * InputFileError. The file path opens the descriptor, checks its kind and size, and then shares
 * readToEnd with the stream path, which has no size to go by.
 */
#include "core/io/bounded_file.h"

#include "core/io/file_kind.h"
#include "core/io/unique_fd.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

namespace huelark {
namespace {

[[noreturn]] void refuse(InputFileError::Kind kind, const std::string &why, int code)
{
    throw InputFileError(kind, why, code);
}

[[noreturn]] void failWithErrno()
{
    // Saved first, because later calls may change errno before the exception is built.
    const int code = errno;
    refuse(InputFileError::Kind::Unreadable, std::strerror(code), code);
}

[[noreturn]] void refuseSize(std::size_t maxBytes)
{
    refuse(InputFileError::Kind::TooLarge, "larger than " + byteLimitText(maxBytes), EFBIG);
}

// Reads fd to its end into a buffer that starts at firstSize bytes and grows
// to at most maxBytes + 1: one byte beyond the limit tells that it is passed.
std::string readToEnd(int fd, std::size_t firstSize, std::size_t maxBytes)
{
    // firstSize must be at least 1: an empty buffer would not grow by doubling, and a read of 0
    // bytes would look like the end.
    std::string bytes(firstSize, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            // A full buffer longer than maxBytes proves the limit is passed; otherwise it doubles
            // up to maxBytes + 1. With a limit of 100 and a first size of 64, it goes from 64 to
            // 101.
            if (bytes.size() > maxBytes)
                refuseSize(maxBytes);
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failWithErrno();
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    if (done > maxBytes)
        refuseSize(maxBytes);
    bytes.resize(done);
    return bytes;
}

} // namespace

std::string byteLimitText(std::size_t bytes)
{
    std::string text = std::to_string(bytes) + " bytes";
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return text + " (" + std::to_string(bytes / (1024 * 1024)) + " MiB)";
    if (bytes >= 1024 && bytes % 1024 == 0)
        return text + " (" + std::to_string(bytes / 1024) + " KiB)";
    return text;
}

std::string readBoundedRegularFile(const std::filesystem::path &path, std::size_t maxBytes, FollowLinks links)
{
    const int noFollow = links == FollowLinks::No ? O_NOFOLLOW : 0;
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow));
    if (!fd.valid()) {
        // O_NOFOLLOW says ELOOP for a link at the path itself.
        struct stat own { };
        if (errno == ELOOP && noFollow && ::lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode))
            refuse(InputFileError::Kind::NotRegularFile, notRegularFileReason(S_IFLNK), ELOOP);
        failWithErrno();
    }
    struct stat status { };
    if (::fstat(fd.get(), &status) != 0)
        failWithErrno();
    if (!S_ISREG(status.st_mode))
        refuse(InputFileError::Kind::NotRegularFile, notRegularFileReason(status.st_mode), EINVAL);
    // A regular file never blocks, but reads on it should wait as usual.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        failWithErrno();
    // Refuses by the stated size before allocating; growth after this check is caught in
    // readToEnd.
    if (status.st_size < 0 || std::size_t(status.st_size) > maxBytes)
        refuseSize(maxBytes);

    // The extra byte leaves room for the read that returns 0, so a file that keeps its size needs
    // no larger buffer.
    return readToEnd(fd.get(), std::size_t(status.st_size) + 1, maxBytes);
}

std::string readBoundedStream(int fd, std::size_t maxBytes)
{
    // The length is unknown, so the buffer starts at 64 KiB at most, whatever the limit.
    return readToEnd(fd, std::min<std::size_t>(maxBytes + 1, 64 * 1024), maxBytes);
}

} // namespace huelark
