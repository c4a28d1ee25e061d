#pragma once

#include "faulty_file_system.h"
#include "temp_dir.h"

#include "core/models/palette_item.h"
#include "core/models/palette_item_adapter.h"
#include "core/store/frame_codec.h"
#include "core/store/queue_executor.h"
#include "core/store/record_codec_registry.h"
#include "core/store/store.h"
#include "core/store/store_manager.h"

#include <memory>
#include <string>
#include <vector>

namespace huelark::test {

// A palette store in a temporary folder, driven by hand: file work waits in
// `writer` and completions and change events in `owner` until settle().
class StoreHarness {
public:
    static constexpr const char *storeName = "palette_items";

    StoreHarness() { restart(); }
    ~StoreHarness() { manager.reset(); }

    // A new manager over the same folder, as after a restart of the program.
    void restart()
    {
        if (manager && store && store->isOpen()) {
            settle();
            manager->closeStore(storeName);
        }
        store.reset();
        manager = std::make_unique<StoreManager>(owner, writer, fs);
        manager->initStore(dir.path());
        manager->registerRecordCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
    }

    std::shared_ptr<Store> open()
    {
        store = manager->openStore(storeName);
        return store;
    }

    std::shared_ptr<Store> reopen()
    {
        restart();
        return open();
    }

    // Runs file work and then what it posted back, until nothing is left.
    void settle()
    {
        while (writer.runPending() + owner.runPending() > 0) { }
    }

    std::filesystem::path storeFile() const { return dir.path() / "palette_items.hls"; }
    std::filesystem::path compactionFile() const { return dir.path() / "palette_items.hlsc"; }
    std::vector<std::uint8_t> fileBytes() const { return readBytes(storeFile()); }

    static std::shared_ptr<PaletteItem> item(std::optional<std::string> name, std::string json = "[]")
    {
        return std::make_shared<PaletteItem>("00000000-0000-4000-8000-000000000000",
            DateTime { 1765843200123000, false }, false, std::move(name), std::move(json));
    }

    std::shared_ptr<PaletteItem> at(std::size_t position) const
    {
        return store->recordAt<PaletteItem>(position);
    }

    TempDir dir;
    std::shared_ptr<FaultyFileSystem> fs = std::make_shared<FaultyFileSystem>();
    QueueExecutor owner;
    QueueExecutor writer;
    std::unique_ptr<StoreManager> manager;
    std::shared_ptr<Store> store;
};

// The bytes of a store file, frame by frame, with damage where a test puts it.
class LogBytes {
public:
    // A palette named `name` under `key`.
    LogBytes &put(std::uint32_t key, std::string name)
    {
        static const RecordCodecRegistry codecs = [] {
            RecordCodecRegistry registry;
            registry.registerCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
            return registry;
        }();
        starts.push_back(m_out.size());
        appendValueFrame(
            m_out, key, StoreValue(std::shared_ptr<StoredRecord>(StoreHarness::item(name))), codecs);
        return *this;
    }
    LogBytes &erase(std::uint32_t key)
    {
        starts.push_back(m_out.size());
        appendDeletionFrame(m_out, key);
        return *this;
    }
    LogBytes &raw(std::span<const std::uint8_t> bytes)
    {
        m_out.writeBytes(bytes);
        return *this;
    }
    std::vector<std::uint8_t> bytes() const { return { m_out.bytes().begin(), m_out.bytes().end() }; }

    std::vector<std::size_t> starts; // where each frame begins

private:
    ByteWriter m_out;
};

} // namespace huelark::test
