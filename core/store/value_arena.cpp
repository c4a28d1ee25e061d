#include "core/store/value_arena.h"

#include <algorithm>

namespace huelark {

std::span<const std::uint8_t> ValueArena::keep(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > m_free) {
        // A value larger than a block gets a block of its own size.
        const std::size_t size = std::max(blockSize, bytes.size());
        m_blocks.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(size));
        m_next = m_blocks.back().get();
        m_free = size;
    }
    std::copy(bytes.begin(), bytes.end(), m_next);
    const std::span<const std::uint8_t> kept(m_next, bytes.size());
    m_next += bytes.size();
    m_free -= bytes.size();
    return kept;
}

} // namespace huelark
