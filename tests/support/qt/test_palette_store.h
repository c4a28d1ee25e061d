#pragma once

#include "app/runtime/queued_executor.h"
#include "core/models/palette_item.h"
#include "core/models/palette_item_adapter.h"
#include "core/store/store.h"
#include "core/store/store_manager.h"
#include "faulty_file_system.h"

#include <QString>
#include <QTest>

#include <filesystem>
#include <memory>
#include <vector>

namespace huelark::test {

// The palette store in a folder of the test's own, on real files that can be
// told to fail. Its file work and callbacks both run as queued calls of the
// test's event loop, in the order they were issued.
class TestPaletteStore {
public:
    explicit TestPaletteStore(const QString &folder)
        : m_manager(m_owner, m_writer, m_files)
    {
        m_manager.initStore(std::filesystem::path(folder.toStdString()));
        m_manager.registerRecordCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
        m_store = m_manager.openStore(paletteStoreName);
    }

    const std::shared_ptr<Store> &store() const { return m_store; }
    FaultyFileSystem &files() { return *m_files; }

    // The saved palettes in key order.
    std::vector<std::shared_ptr<PaletteItem>> items() const
    {
        std::vector<std::shared_ptr<PaletteItem>> items;
        for (std::size_t i = 0; i < m_store->recordCount(); ++i)
            items.push_back(m_store->recordAt<PaletteItem>(i));
        return items;
    }

private:
    QueuedExecutor m_owner;
    QueuedExecutor m_writer;
    std::shared_ptr<FaultyFileSystem> m_files = std::make_shared<FaultyFileSystem>();
    StoreManager m_manager;
    std::shared_ptr<Store> m_store;
};

// The rows of a data function for the failed writes a save can meet: columns
// "fault" (a FaultyFileSystem::Fault) and "systemError" (what the reason names).
inline void addWriteFaultRows()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("systemError");
    QTest::newRow("disk full") << int(FaultyFileSystem::Fault::NoSpace)
                               << QStringLiteral("No space left on device");
    QTest::newRow("sync fails") << int(FaultyFileSystem::Fault::SyncFails)
                                << QStringLiteral("Input/output error");
}

} // namespace huelark::test
