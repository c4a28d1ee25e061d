// libFuzzer target for reading a store file back.
//
// Random bytes almost never carry a right CRC-32, so most inputs are turned
// into well-formed frames first: the first byte picks the mode, then
// (mode 1) chunks of u16 length + body each become one frame with its length
// and checksum filled in, and whatever is left becomes a raw tail. Mode 0
// hands the bytes to the reader as they are. Records that come back have
// their entry text decoded as the program would.

#include "core/models/palette_item.h"
#include "core/models/palette_item_adapter.h"
#include "core/palette/palette_error.h"
#include "core/store/byte_writer.h"
#include "core/store/checksum.h"
#include "core/store/frame_log_loader.h"
#include "core/store/record_codec_registry.h"
#include "core/store/store_error.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

std::vector<std::uint8_t> framed(std::span<const std::uint8_t> input)
{
    huelark::ByteWriter out;
    while (input.size() >= 2) {
        const std::size_t size = input[0] | std::size_t(input[1]) << 8;
        if (size + 2 > input.size())
            break;
        const std::size_t start = out.size();
        out.writeU32(std::uint32_t(size + 8));
        out.writeBytes(input.subspan(2, size));
        out.writeU32(huelark::crc32(out.bytes().subspan(start)));
        input = input.subspan(size + 2);
    }
    out.writeBytes(input);
    return out.take();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const huelark::RecordCodecRegistry codecs = [] {
        huelark::RecordCodecRegistry registry;
        registry.registerCodec(
            huelark::PaletteItemAdapter::typeId, std::make_shared<huelark::PaletteItemAdapter>());
        return registry;
    }();
    if (size == 0)
        return 0;
    const std::span<const std::uint8_t> input(data + 1, size - 1);
    const std::vector<std::uint8_t> file
        = data[0] & 1 ? framed(input) : std::vector(input.begin(), input.end());
    try {
        auto log = huelark::loadFrameLog(file, codecs);
        // What came back must be consistent, whatever went in.
        if (log.scan.validEnd > file.size() || log.records.size() != log.locations.size())
            std::abort();
        std::size_t present = 0;
        log.records.forEach([&](const huelark::StoreKey &key, const auto &record) {
            const auto *location = log.locations.find(key);
            if (!record || !location || location->value.offset + location->value.length > log.scan.validEnd)
                std::abort();
            ++present;
        });
        if (present != log.records.size())
            std::abort();
        // The entry text of every record read back goes through the palette
        // decoding too: stored text must not crash the program either.
        log.records.forEach([](const huelark::StoreKey &, const auto &record) {
            const auto &item = static_cast<const huelark::PaletteItem &>(*record);
            (void)item.previewColor();
            try {
                (void)item.paletteData();
            } catch (const huelark::PaletteFormatError &) {
                // Not a JSON array: refused, as expected.
            }
        });
    } catch (const huelark::StoreFormatError &) {
        // Unreadable intact frames are refused; that is the expected outcome.
    }
    return 0;
}
