#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include <sys/types.h>

namespace huelark {

// One positional write with pwrite's contract: bytes written, or -1 and errno.
using PositionalWrite
    = std::function<ssize_t(const std::uint8_t *data, std::size_t size, std::uint64_t offset)>;

// Repeats `write` until all of `data` is at `offset`, again after EINTR.
// Throws IoError ("cannot write <path>: <reason>") when a call fails or
// writes nothing: a write that makes no progress would otherwise be retried
// for ever.
void writeAll(std::span<const std::uint8_t> data, std::uint64_t offset, const PositionalWrite &write,
    const std::filesystem::path &path);

// The same with pwrite on `fd`.
void writeAll(
    int fd, std::span<const std::uint8_t> data, std::uint64_t offset, const std::filesystem::path &path);

} // namespace huelark
