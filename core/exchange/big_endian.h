#pragma once

#include "core/exchange/exchange_reader.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace huelark {

// Appends big-endian numbers to bytes held in a string.
class BigEndianWriter {
public:
    void writeU16(std::uint16_t value)
    {
        m_bytes.push_back(char(value >> 8));
        m_bytes.push_back(char(value));
    }
    void writeU32(std::uint32_t value)
    {
        writeU16(std::uint16_t(value >> 16));
        writeU16(std::uint16_t(value));
    }
    void writeF32(float value) { writeU32(std::bit_cast<std::uint32_t>(value)); }
    void writeText(std::string_view text) { m_bytes += text; }

    std::size_t size() const { return m_bytes.size(); }
    std::string take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

// Big-endian reads from bounded bytes. Reading past the end throws
// ExchangeError "byte N: the file ends inside <what>", N where it was.
class BigEndianReader {
public:
    // offset: where bytes start in the file, and container: what they are
    // ("block 3"), for the messages.
    explicit BigEndianReader(
        std::string_view bytes, std::size_t offset = 0, std::string container = "the file")
        : m_bytes(bytes)
        , m_offset(offset)
        , m_container(std::move(container))
    { }

    // Where the next read starts, counted from the start of the file.
    std::size_t position() const { return m_offset + m_position; }
    std::size_t remaining() const { return m_bytes.size() - m_position; }

    std::uint16_t readU16(std::string_view what) { return std::uint16_t(readUnsigned(2, what)); }
    std::uint32_t readU32(std::string_view what) { return readUnsigned(4, what); }
    float readF32(std::string_view what) { return std::bit_cast<float>(readU32(what)); }
    std::string_view readText(std::size_t count, std::string_view what)
    {
        require(count, what);
        const std::string_view text = m_bytes.substr(m_position, count);
        m_position += count;
        return text;
    }

private:
    std::uint32_t readUnsigned(std::size_t count, std::string_view what)
    {
        require(count, what);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < count; ++i)
            value = value << 8 | static_cast<unsigned char>(m_bytes[m_position + i]);
        m_position += count;
        return value;
    }

    void require(std::size_t count, std::string_view what) const
    {
        if (count > remaining())
            throw ExchangeError("byte " + std::to_string(position()) + ": " + m_container + " ends inside "
                + std::string(what));
    }

    std::string_view m_bytes;
    std::size_t m_offset;
    std::string m_container;
    std::size_t m_position = 0;
};

} // namespace huelark
