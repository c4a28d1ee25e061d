#pragma once

#include <cstddef>
#include <cstdint>

// The byte grammar of the store file, shared by the writer and the reader.
// doc/store_format.md explains each choice.
namespace huelark::frame {

// A frame: u32 length (whole frame), key, value (absent for a deletion),
// u32 CRC-32 of everything before it. All integers little-endian.
constexpr std::size_t lengthSize = 4;
constexpr std::size_t checksumSize = 4;
constexpr std::uint32_t minLength = lengthSize + checksumSize;
// No frame is longer: a palette takes a few hundred bytes, and a length
// field gone bad must not make a reader hold gigabytes for one frame.
constexpr std::uint32_t maxLength = 16u << 20;

enum class KeyKind : std::uint8_t { Integer = 0, Text = 1 };
constexpr std::size_t maxTextKeyBytes = 255;

enum class Tag : std::uint8_t {
    Null = 0,
    Integer = 1, // as an IEEE-754 double
    Double = 2,
    Boolean = 3,
    Text = 4, // u32 byte count, UTF-8
    // 5 to 12: lists and maps; this engine neither writes nor reads them.
    FirstCollection = 5,
    LastCollection = 12,
    DateTimeWithoutZone = 16, // double milliseconds; read as local time
    BigInteger = 17, // u8 count, ASCII decimal digits
    DateTime = 18, // double milliseconds, u8 is-UTC
};

// Application record type ids are stored as id + recordTagOffset.
constexpr int recordTagOffset = 32;
constexpr int maxRecordTypeId = 255 - recordTagOffset;

// Compaction rewrites the file when more than this many versions are dead ...
constexpr std::size_t compactionMinDead = 60;
// ... and dead / present > 3 / 20 (both strict).
constexpr std::size_t compactionRatioNumerator = 3;
constexpr std::size_t compactionRatioDenominator = 20;
// Compaction copies frames through a buffer of this size.
constexpr std::size_t compactionBufferSize = 64000;
// Searching damaged bytes for intact frames stops once checksums of
// candidates that failed have cost this many bytes (a fraction of a second):
// bytes crafted so that every offset looks like a long frame must not make
// the search quadratic.
constexpr std::uint64_t searchChecksumBudget = 16 * std::uint64_t(maxLength);
// Reading a store file back goes through a window of at least this size.
constexpr std::size_t readWindowSize = 1u << 20;
// A write batch is serialised into a buffer starting at this size.
constexpr std::size_t initialBatchBufferSize = 4096;

} // namespace huelark::frame
