#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace huelark {

// Little-endian reads from a bounded span. Reading past the end throws
// NotEnoughBytesError and leaves the reader where it was.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes)
    { }

    std::size_t remaining() const { return m_bytes.size() - m_position; }
    std::size_t position() const { return m_position; }

    std::uint8_t readU8();
    std::uint32_t readU32();
    double readF64();
    std::span<const std::uint8_t> readBytes(std::size_t count);
    std::string_view readText(std::size_t count);

private:
    void require(std::size_t count) const;

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

} // namespace huelark
