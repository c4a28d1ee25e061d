#pragma once

#include "core/models/palette_item.h"
#include "core/models/palette_item_adapter.h"
#include "core/store/byte_writer.h"
#include "core/store/file_system.h"
#include "core/store/frame_codec.h"
#include "core/store/queue_executor.h"
#include "core/store/record_codec_registry.h"
#include "core/store/store.h"
#include "core/store/store_manager.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace huelark::bench {

// A high-fidelity palette as saving stores it: eight named colors. The
// primary color differs from palette to palette, and one in ten is named
// "Città <n>" instead of "New Palette", so that searches find some, not all.
inline std::string paletteJson(std::uint32_t n)
{
    // Spread over the opaque colors; every one has ten digits.
    const std::uint32_t primary = 0xFF000000u | ((n * 2654435761u) >> 8);
    return R"([{"name":"Primary","color":)" + std::to_string(primary)
        + R"(},{"name":"On Primary","color":4294967295},)"
          R"({"name":"Primary Container","color":4291356927},{"name":"Secondary","color":4284636017},)"
          R"({"name":"On Secondary","color":4294967295},{"name":"Tertiary","color":4285879929},)"
          R"({"name":"Background","color":4294834431},{"name":"Error","color":4289724448}])";
}

inline std::shared_ptr<PaletteItem> palette(std::uint32_t n)
{
    return std::make_shared<PaletteItem>("3f2b8c1e-9a4d-4e7b-8f21-" + std::to_string(100000000000ULL + n),
        DateTime { 1765843200123000 + std::int64_t(n) * 1000, false }, false,
        n % 10 == 0 ? "Città " + std::to_string(n) : std::string("New Palette"), paletteJson(n));
}

// Writes a store file of `present` records whose first `dead` records were
// saved twice, the older versions first.
inline void writeStoreFile(const std::filesystem::path &folder, std::uint32_t present, std::uint32_t dead)
{
    RecordCodecRegistry codecs;
    codecs.registerCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
    ByteWriter out;
    // The next loop writes these keys again as long as dead does not exceed present: 80000 present
    // and 20000 dead give 100000 frames for 80000 keys.
    for (std::uint32_t key = 0; key < dead; ++key)
        appendValueFrame(out, key, StoreValue(palette(key)), codecs);
    for (std::uint32_t key = 0; key < present; ++key)
        appendValueFrame(out, key, StoreValue(palette(key)), codecs);
    std::ofstream(folder / "palette_items.hls", std::ios::binary)
        .write(reinterpret_cast<const char *>(out.bytes().data()), std::streamsize(out.size()));
}

// The palette store of a folder as start-up opens it, on executors that
// run only when asked (file work is not timed); its writes are finished and
// the store closed again when this goes.
class PaletteStoreSession {
public:
    explicit PaletteStoreSession(const std::filesystem::path &folder)
        : m_manager(m_owner, m_writer, posixFileSystem())
    {
        m_manager.initStore(folder);
        m_manager.registerRecordCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
    }
    ~PaletteStoreSession()
    {
        if (!m_store)
            return;
        while (m_writer.runPending() + m_owner.runPending() > 0) { }
        m_manager.closeStore(paletteStoreName);
    }
    PaletteStoreSession(const PaletteStoreSession &) = delete;
    PaletteStoreSession &operator=(const PaletteStoreSession &) = delete;

    const std::shared_ptr<Store> &open()
    {
        m_store = m_manager.openStore(paletteStoreName);
        return m_store;
    }

private:
    QueueExecutor m_owner;
    QueueExecutor m_writer;
    StoreManager m_manager;
    std::shared_ptr<Store> m_store;
};

} // namespace huelark::bench
