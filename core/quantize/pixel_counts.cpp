#include "core/quantize/pixel_counts.h"

#include <algorithm>

namespace huelark {

namespace {

// Large images of one alpha (all opaque, as the seeds take them): a slot
// for every RGB value, which a photo's pixels reach without probing.
PixelCounts countByDirectSlots(std::span<const Argb> pixels)
{
    std::vector<std::uint32_t> slots(std::size_t(1) << 24, 0);
    PixelCounts result;
    for (Argb pixel : pixels) {
        std::uint32_t &slot = slots[pixel & 0xFFFFFFu];
        if (slot != 0) {
            ++result.counts[slot - 1];
            continue;
        }
        result.colors.push_back(pixel);
        result.counts.push_back(1);
        slot = std::uint32_t(result.colors.size());
    }
    return result;
}

} // namespace

PixelCounts countPixels(std::span<const Argb> pixels)
{
    constexpr std::size_t directFrom = std::size_t(1) << 22;
    if (pixels.size() >= directFrom
        && std::all_of(pixels.begin(), pixels.end(),
            [alpha = pixels.front() >> 24](Argb p) { return p >> 24 == alpha; }))
        return countByDirectSlots(pixels);

    // Open addressing keyed by the color; slots hold 1 + the color's index
    // (0 = empty). Grown to keep at most half the slots full.
    int bits = 10;
    std::vector<std::uint32_t> slots(std::size_t(1) << bits, 0);
    std::size_t mask = slots.size() - 1;
    PixelCounts result;
    const auto slotOf = [&](Argb color) {
        std::size_t slot = std::size_t((std::uint64_t(color) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
        while (slots[slot] != 0 && result.colors[slots[slot] - 1] != color)
            slot = (slot + 1) & mask;
        return slot;
    };
    for (Argb pixel : pixels) {
        std::size_t slot = slotOf(pixel);
        if (slots[slot] != 0) {
            ++result.counts[slots[slot] - 1];
            continue;
        }
        result.colors.push_back(pixel);
        result.counts.push_back(1);
        slots[slot] = std::uint32_t(result.colors.size());
        if (result.colors.size() * 2 > slots.size()) {
            slots.assign(std::size_t(1) << ++bits, 0);
            mask = slots.size() - 1;
            for (std::size_t i = 0; i < result.colors.size(); ++i)
                slots[slotOf(result.colors[i])] = std::uint32_t(i + 1);
        }
    }
    return result;
}

} // namespace huelark
