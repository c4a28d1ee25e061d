#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace huelark {

// Little-endian appends to a growing buffer. The buffer starts at 4096 bytes
// and, when full, grows to the next power of two that holds at least twice
// the bytes needed, so a batch of frames costs few reallocations.
class ByteWriter {
public:
    ByteWriter();

    std::size_t size() const { return m_bytes.size(); }
    std::span<const std::uint8_t> bytes() const { return m_bytes; }
    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

    void writeU8(std::uint8_t value);
    void writeU32(std::uint32_t value);
    void writeF64(double value);
    void writeBytes(std::span<const std::uint8_t> bytes);
    void writeText(std::string_view text);
    // Drops everything from `size` on; size <= size().
    void truncate(std::size_t size) { m_bytes.resize(size); }
    // Overwrites four bytes already written, at `offset`.
    void patchU32(std::size_t offset, std::uint32_t value);

private:
    std::uint8_t *grow(std::size_t count);

    std::vector<std::uint8_t> m_bytes;
};

} // namespace huelark
