#include "store/frame_locations.h"

#include <algorithm>
#include <bit>

namespace huelark {

std::size_t FrameLocations::home(std::uint32_t key) const
{
    // Low bits as they are, so neighbours stay neighbours; the high half is
    // folded in so keys that differ only there do not all collide.
    return std::size_t(key ^ (key >> 16)) & (m_slots.size() - 1);
}

std::size_t FrameLocations::probe(std::uint32_t key) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = home(key);
    while (m_slots[slot].location.length != 0 && m_slots[slot].key != key)
        slot = (slot + 1) & mask;
    return slot;
}

void FrameLocations::grow(std::size_t capacity)
{
    std::vector<Slot> old(capacity);
    old.swap(m_slots);
    for (const Slot &entry : old) {
        if (entry.location.length != 0)
            m_slots[probe(entry.key)] = entry;
    }
}

void FrameLocations::reserve(std::size_t count)
{
    // At most half full keeps probe runs short.
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(16, count * 2));
    if (capacity > m_slots.size())
        grow(capacity);
}

FrameLocation *FrameLocations::find(const StoreKey &key)
{
    if (const auto *integer = std::get_if<std::uint32_t>(&key)) {
        if (m_slots.empty())
            return nullptr;
        Slot &slot = m_slots[probe(*integer)];
        return slot.location.length != 0 ? &slot.location : nullptr;
    }
    const auto found = m_texts.find(std::get<std::string>(key));
    return found != m_texts.end() ? &found->second : nullptr;
}

bool FrameLocations::insertOrAssign(const StoreKey &key, const FrameLocation &location)
{
    if (const auto *integer = std::get_if<std::uint32_t>(&key)) {
        reserve(m_integerCount + 1);
        Slot &slot = m_slots[probe(*integer)];
        const bool present = slot.location.length != 0;
        slot.key = *integer;
        slot.location = location;
        if (!present)
            ++m_integerCount;
        return present;
    }
    return !m_texts.insert_or_assign(std::get<std::string>(key), location).second;
}

bool FrameLocations::erase(const StoreKey &key)
{
    const auto *integer = std::get_if<std::uint32_t>(&key);
    if (!integer)
        return m_texts.erase(std::get<std::string>(key)) > 0;
    if (m_slots.empty())
        return false;
    std::size_t hole = probe(*integer);
    if (m_slots[hole].location.length == 0)
        return false;
    // Backward-shift deletion: pull later entries of the probe run into the
    // hole when their home slot allows it, so no tombstones are needed.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t next = (hole + 1) & mask; m_slots[next].location.length != 0; next = (next + 1) & mask) {
        const std::size_t wanted = home(m_slots[next].key);
        // Movable unless `wanted` lies cyclically in (hole, next].
        const bool between
            = hole <= next ? (wanted > hole && wanted <= next) : (wanted > hole || wanted <= next);
        if (!between) {
            m_slots[hole] = m_slots[next];
            hole = next;
        }
    }
    m_slots[hole] = Slot {};
    --m_integerCount;
    return true;
}

} // namespace huelark
