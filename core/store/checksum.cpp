/*
 * Computes checksums with zlib's crc32_z, which takes the length as a size_t.
 */
#include "core/store/checksum.h"

#include <zlib.h>

namespace huelark {

std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t previous)
{
    return std::uint32_t(::crc32_z(previous, bytes.data(), bytes.size()));
}

} // namespace huelark
