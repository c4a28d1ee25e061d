/*
 * Serialises integers, doubles and raw bytes into one growing vector, low byte first whatever the
 * host's byte order. The write functions extend the vector through grow() and fill the space it
 * returns, while patchU32() goes back over bytes already there.
 */
#include "core/store/byte_writer.h"

#include "core/store/frame_format.h"

#include <bit>
#include <cstring>

namespace huelark {

ByteWriter::ByteWriter()
{
    m_bytes.reserve(frame::initialBatchBufferSize);
}

std::uint8_t *ByteWriter::grow(std::size_t count)
{
    const std::size_t needed = m_bytes.size() + count;
    // Needing 5000 bytes, for example, reserves bit_ceil(10000) = 16384.
    if (needed > m_bytes.capacity())
        m_bytes.reserve(std::bit_ceil(needed * 2));
    m_bytes.resize(needed);
    return m_bytes.data() + needed - count;
}

void ByteWriter::writeU8(std::uint8_t value)
{
    *grow(1) = value;
}

void ByteWriter::writeU32(std::uint32_t value)
{
    auto *p = grow(4);
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(value >> (8 * i));
}

void ByteWriter::writeF64(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    auto *p = grow(8);
    for (int i = 0; i < 8; ++i)
        p[i] = std::uint8_t(bits >> (8 * i));
}

void ByteWriter::writeBytes(std::span<const std::uint8_t> bytes)
{
    // `bytes` must not view this writer's own buffer, since grow() may reallocate it.
    if (!bytes.empty())
        std::memcpy(grow(bytes.size()), bytes.data(), bytes.size());
}

void ByteWriter::writeText(std::string_view text)
{
    writeBytes({ reinterpret_cast<const std::uint8_t *>(text.data()), text.size() });
}

void ByteWriter::patchU32(std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        m_bytes[offset + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

} // namespace huelark
