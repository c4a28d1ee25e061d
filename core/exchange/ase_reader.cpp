/*
 * Parses an Adobe Swatch Exchange file into a palette. The header gives a block count, and each
 * block is cut out of the file and read through its own bounded reader, which must end up fully
 * consumed. Color blocks go to the palette builder in file order, while group blocks only matter
 * for nesting checks and the palette's name. Every problem found here is reported with the byte
 * where it lies, counted from the start of the file.
 */
#include "core/exchange/ase_layout.h"
#include "core/exchange/big_endian.h"
#include "core/exchange/exchange_reader.h"
#include "core/exchange/imported_palette_builder.h"
#include "core/exchange/utf16_text.h"

#include <cmath>
#include <cstdio>

namespace huelark {
namespace {

// The smallest block: a type and a length of zero.
constexpr std::size_t minBlockBytes = 6;

std::string byteLocation(std::size_t offset)
{
    return "byte " + std::to_string(offset);
}

// Reads a counted UTF-16 name and returns it as UTF-8, leaving the block just after the last
// counted unit even when the text ended earlier.
std::string readName(BigEndianReader &block)
{
    const std::size_t start = block.position();
    const std::size_t units = block.readU16("a name's length");
    // Checked before the string is allocated, so a false count is reported as such and not as a
    // read past the end.
    if (units * 2 > block.remaining())
        throwImportError(byteLocation(start),
            "a name of " + std::to_string(units) + " characters does not fit in its block");
    std::u16string text(units, u'\0');
    for (char16_t &unit : text)
        unit = block.readU16("a name");
    // The count includes a terminating zero; the name ends at the first one.
    const std::size_t end = text.find(u'\0');
    if (end == std::u16string::npos && units > 0)
        throwImportError(byteLocation(start), "a name does not end in a zero character");
    // With a count of zero, find gives npos and min picks the size, 0, so the name is empty.
    text.resize(std::min(end, text.size()));
    Utf8Result name = utf8FromUtf16(text);
    // The index counts units, so the byte is past the 2-byte count and two bytes per unit: for a
    // name at byte 20 and unit 3, byte 28.
    if (name.unpairedAt)
        throwImportError(
            byteLocation(start + 2 + 2 * *name.unpairedAt), "a name has an unpaired UTF-16 surrogate");
    return std::move(name.text);
}

// A channel 0 to 1 as a byte; values a little out of range are clamped.
int channelByte(BigEndianReader &block)
{
    // Taken before the read, which moves the position past the value.
    const std::size_t at = block.position();
    const float value = block.readF32("a color's channels");
    // Must come before the clamp: NaN would pass through it, and lround has no defined result for
    // NaN.
    if (!std::isfinite(value))
        throwImportError(byteLocation(at), "a channel value is not a finite number");
    // lround takes halves away from zero, so 0.5 becomes 127.5 and then 128.
    return int(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

Argb readModelColor(BigEndianReader &block)
{
    const std::size_t at = block.position();
    const std::string_view model = block.readText(4, "a color's model");
    if (model == aseRgbModel) {
        // Each read advances the block, and the order in which function arguments are evaluated is
        // unspecified, so red and green are read in statements of their own.
        const int red = channelByte(block);
        const int green = channelByte(block);
        return argbFromRgb(red, green, channelByte(block));
    }
    if (model == aseGrayModel) {
        const int gray = channelByte(block);
        return argbFromRgb(gray, gray, gray);
    }
    if (model == aseCmykModel) {
        // The plain formula without a color profile: near, not exact.
        const int cyan = channelByte(block);
        const int magenta = channelByte(block);
        const int yellow = channelByte(block);
        const int black = channelByte(block);
        // Integer division truncates: ink 128 with black 51 gives 127 * 204 / 255 = 101.
        const auto channel = [black](int ink) { return (255 - ink) * (255 - black) / 255; };
        return argbFromRgb(channel(cyan), channel(magenta), channel(yellow));
    }
    if (model == aseLabModel)
        throwImportError(byteLocation(at), "LAB colors are not read; save the swatches as RGB");
    throwImportError(byteLocation(at), "unknown color model");
}

} // namespace

ExchangePalette readAse(std::string_view bytes, std::string_view fallbackName)
{
    requireImportSize(bytes);
    BigEndianReader file(bytes);
    if (file.readText(4, "the header") != aseMagic)
        throwImportError(
            byteLocation(0), "not an Adobe Swatch Exchange file: it does not start with \"ASEF\"");
    const std::uint16_t major = file.readU16("the header");
    // The minor version is read only to move past it; any value is accepted.
    file.readU16("the header");
    if (major != aseMajorVersion)
        throwImportError(
            byteLocation(4), "version " + std::to_string(major) + " is not read, only version 1");
    const std::uint32_t blockCount = file.readU32("the header");
    // Bounds the loop by the file's real size: with 100 bytes left, at most 16 blocks of 6 bytes
    // can follow.
    if (blockCount > file.remaining() / minBlockBytes)
        throwImportError(byteLocation(8),
            std::to_string(blockCount) + " blocks cannot fit in the " + std::to_string(file.remaining())
                + " bytes that follow");

    ImportedPaletteBuilder palette(fallbackName);
    int groups = 0;
    std::string groupName;
    std::size_t groupStart = 0;
    bool inGroup = false;
    for (std::uint32_t i = 0; i < blockCount; ++i) {
        const std::size_t start = file.position();
        const std::uint16_t type = file.readU16("a block's type");
        const std::uint32_t length = file.readU32("a block's length");
        // Tested ahead of readText so that the message can name the block and both sizes.
        if (length > file.remaining())
            throwImportError(byteLocation(start),
                "block " + std::to_string(i + 1) + " of " + std::to_string(blockCount) + " says "
                    + std::to_string(length) + " bytes, but " + std::to_string(file.remaining())
                    + " are left");
        const std::size_t bodyStart = file.position();
        // Taking the body moves the file to the next block whatever the branches below read.
        // bodyStart keeps the block's positions relative to the whole file.
        BigEndianReader block(file.readText(length, "a block"), bodyStart, "block " + std::to_string(i + 1));
        if (type == aseGroupStart) {
            if (inGroup)
                throwImportError(byteLocation(start), "a group starts inside another group");
            inGroup = true;
            // Only the first group's name is kept, as it is used only when no second group turns
            // up.
            if (++groups == 1) {
                groupName = readName(block);
                groupStart = start;
            } else {
                // The name is dropped, but it still has to be read for the leftover check below to
                // pass.
                readName(block);
            }
        } else if (type == aseGroupEnd) {
            if (!inGroup)
                throwImportError(byteLocation(start), "a group ends that has not started");
            inGroup = false;
        } else if (type == aseColorEntry) {
            std::string name = readName(block);
            const Argb color = readModelColor(block);
            // Global, spot and normal colors are treated alike, so the value is skipped.
            block.readU16("a color's type");
            palette.addColor(std::move(name), color, byteLocation(start));
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "0x%04X", type);
            throwImportError(byteLocation(start), std::string("unknown block type ") + code);
        }
        // Holds for every block type, so a group end with a nonzero length is rejected here.
        if (block.remaining() != 0)
            throwImportError(byteLocation(block.position()),
                std::to_string(block.remaining()) + " bytes left over at the end of block "
                    + std::to_string(i + 1));
    }
    if (file.remaining() != 0)
        throwImportError(byteLocation(file.position()),
            std::to_string(file.remaining()) + " bytes follow the last of the " + std::to_string(blockCount)
                + " blocks the header counts");
    // With several groups no single name fits the whole palette, so setName is not called.
    if (groups == 1)
        palette.setName(std::move(groupName), byteLocation(groupStart));
    return palette.finish();
}

} // namespace huelark
