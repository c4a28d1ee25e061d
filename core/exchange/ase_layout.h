#pragma once

#include <cstdint>
#include <string_view>

namespace huelark {

// The parts of an Adobe Swatch Exchange file (big-endian): "ASEF", version
// 1.0, the number of blocks, then blocks of a u16 type and a u32 length of
// what follows. Names are a u16 count of UTF-16 units, the terminating zero
// included, and the units.
inline constexpr std::string_view aseMagic = "ASEF";
inline constexpr std::uint16_t aseMajorVersion = 1;
inline constexpr std::uint16_t aseMinorVersion = 0;

inline constexpr std::uint16_t aseGroupStart = 0xC001;
inline constexpr std::uint16_t aseGroupEnd = 0xC002;
inline constexpr std::uint16_t aseColorEntry = 0x0001;

// A color block, after its name: a four-letter model, one float32 per
// channel, then the color type.
inline constexpr std::string_view aseRgbModel = "RGB ";
inline constexpr std::string_view aseCmykModel = "CMYK";
inline constexpr std::string_view aseGrayModel = "Gray";
inline constexpr std::string_view aseLabModel = "LAB ";

inline constexpr std::uint16_t aseGlobalColor = 0;
inline constexpr std::uint16_t aseSpotColor = 1;
inline constexpr std::uint16_t aseNormalColor = 2;

} // namespace huelark
