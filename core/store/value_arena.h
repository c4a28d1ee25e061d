#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace huelark {

// Copies of stored values, packed into large blocks so that a hundred
// thousand small ones cost a few allocations instead of one each. What
// keep() returns stays valid as long as the arena.
class ValueArena {
public:
    std::span<const std::uint8_t> keep(std::span<const std::uint8_t> bytes);

private:
    static constexpr std::size_t blockSize = 1u << 20;

    std::vector<std::unique_ptr<std::uint8_t[]>> m_blocks;
    std::uint8_t *m_next = nullptr; // where the next value goes in the last block
    std::size_t m_free = 0; // bytes left there
};

} // namespace huelark
