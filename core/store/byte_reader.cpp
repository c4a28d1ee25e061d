/*
 * Decodes fixed-width little-endian values and raw runs by moving one cursor over a borrowed span.
 * Each read checks its full width before it touches a byte or the cursor, and readText is
 * readBytes with the result viewed as characters.
 */
#include "store/byte_reader.h"

#include "store/store_error.h"

#include <bit>
#include <cstring>

namespace huelark {

void ByteReader::require(std::size_t count) const
{
    if (count > remaining())
        throw NotEnoughBytesError();
}

std::uint8_t ByteReader::readU8()
{
    require(1);
    return m_bytes[m_position++];
}

std::uint32_t ByteReader::readU32()
{
    require(4);
    const auto *p = m_bytes.data() + m_position;
    m_position += 4;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
        | std::uint32_t(p[3]) << 24;
}

double ByteReader::readF64()
{
    require(8);
    std::uint64_t bits = 0;
    // Starts at the last byte, so byte 0 ends up in the lowest eight bits whatever the host's byte
    // order.
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | m_bytes[m_position + std::size_t(i)];
    m_position += 8;
    return std::bit_cast<double>(bits);
}

std::span<const std::uint8_t> ByteReader::readBytes(std::size_t count)
{
    require(count);
    const auto bytes = m_bytes.subspan(m_position, count);
    m_position += count;
    return bytes;
}

std::string_view ByteReader::readText(std::size_t count)
{
    const auto bytes = readBytes(count);
    return { reinterpret_cast<const char *>(bytes.data()), bytes.size() };
}

} // namespace huelark
