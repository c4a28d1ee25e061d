/*
 * Walks a byte span with a position that only moves forward, checking the bytes left before each
 * read. Numbers are assembled byte by byte, so neither the host's byte order nor alignment
 * matters. The reader holds a view and not a copy: the bytes must outlive it and the spans and
 * text it hands out.
 */
#pragma once

#include "core/store/store_error.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace huelark {

// Little-endian reads from a bounded span. Reading past the end throws
// NotEnoughBytesError and leaves the reader where it was. Inline: opening a
// store makes a dozen of these calls per record.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes)
    { }

    std::size_t remaining() const { return m_bytes.size() - m_position; }
    std::size_t position() const { return m_position; }

    std::uint8_t readU8()
    {
        require(1);
        return m_bytes[m_position++];
    }

    std::uint32_t readU32()
    {
        require(4);
        const std::uint8_t *p = m_bytes.data() + m_position;
        m_position += 4;
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
            | std::uint32_t(p[3]) << 24;
    }

    double readF64()
    {
        require(8);
        std::uint64_t bits = 0;
        // Goes from the last byte to the first, so the first one ends up in the lowest eight bits.
        for (int i = 7; i >= 0; --i)
            bits = bits << 8 | m_bytes[m_position + std::size_t(i)];
        m_position += 8;
        return std::bit_cast<double>(bits);
    }

    std::span<const std::uint8_t> readBytes(std::size_t count)
    {
        require(count);
        const auto bytes = m_bytes.subspan(m_position, count);
        m_position += count;
        return bytes;
    }

    // The view has no terminating zero of its own, so its length must travel with it.
    std::string_view readText(std::size_t count)
    {
        const auto bytes = readBytes(count);
        return { reinterpret_cast<const char *>(bytes.data()), bytes.size() };
    }

private:
    void require(std::size_t count) const
    {
        // Compares with what is left instead of adding count to the position, since that sum could
        // wrap round for a huge count. The position never passes the end, so remaining() cannot
        // wrap either.
        if (count > remaining())
            throw NotEnoughBytesError();
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

} // namespace huelark
