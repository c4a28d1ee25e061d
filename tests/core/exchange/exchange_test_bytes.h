/*
 * Supplies the exchange tests with raw bytes, either spelled out as hex in the test or loaded from
 * a data file.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace huelark::test {

// Bytes written as hex pairs; spaces, line breaks and "|" between them are
// only for reading.
inline std::string bytesFromHex(std::string_view hex)
{
    std::string bytes;
    // Holds the first digit of an open pair, or -1 between pairs. Skipped characters don't reset
    // it, so "4|1" still gives 0x41.
    int high = -1;
    for (const char c : hex) {
        int value;
        if (c >= '0' && c <= '9')
            value = c - '0';
        else if (c >= 'A' && c <= 'F')
            value = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            value = c - 'a' + 10;
        else
            continue;
        if (high < 0) {
            high = value;
        } else {
            // For "53", high is 5 and value is 3, which gives 0x53.
            bytes.push_back(char(high << 4 | value));
            high = -1;
        }
    }
    if (high >= 0)
        throw std::invalid_argument("odd number of hex digits");
    return bytes;
}

// A file of tests/data/exchange, as bytes.
inline std::string exchangeTestFile(std::string_view name)
{
    // Binary mode keeps line endings as they are on disk.
    std::ifstream in(std::string(HUELARK_TEST_DATA_DIR) + "/exchange/" + std::string(name), std::ios::binary);
    // A stream that fails to open doesn't throw by itself; the reader would be handed an empty
    // string.
    if (!in)
        throw std::runtime_error("missing test file " + std::string(name));
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

} // namespace huelark::test
