#pragma once

#include <cstdint>
#include <span>

namespace huelark {

// CRC-32 (ISO-HDLC, as in PNG and gzip). `previous` continues a running sum.
std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t previous = 0);

} // namespace huelark
