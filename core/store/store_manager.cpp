/*
 * Opens stores by name, hands the same object to later callers and closes it on request.
 * initStore() has to set the folder before openStore() can work. The map is keyed by the
 * lower-cased name from StoreFiles::locate(), so "Cabin" and "cabin" reach one store, and all
 * stores share the codec registry, the file system and the two executors.
 */
#include "core/store/store_manager.h"

#include "core/store/file_system.h"
#include "core/store/store.h"
#include "core/store/store_error.h"
#include "core/store/store_files.h"

#include <cstdlib>

namespace huelark {

StoreManager::StoreManager(Executor &owner, Executor &writer, std::shared_ptr<FileSystem> fs)
    : m_owner(owner)
    , m_writer(writer)
    , m_fs(std::move(fs))
    , m_codecs(std::make_shared<RecordCodecRegistry>())
{ }

void StoreManager::initStore(const std::filesystem::path &folder)
{
    if (folder.is_absolute()) {
        m_folder = folder;
        return;
    }
    const char *home = std::getenv("HOME");
    // A relative HOME is refused too, since the store's place would then depend on the working
    // directory.
    if (!home || !std::filesystem::path(home).is_absolute())
        throw StoreUsageError("cannot find the documents folder for " + folder.string());
    m_folder = std::filesystem::path(home) / "Documents" / folder;
}

void StoreManager::registerRecordCodec(int typeId, std::shared_ptr<const RecordCodec> codec)
{
    m_codecs->registerCodec(typeId, std::move(codec));
}

std::shared_ptr<Store> StoreManager::openStore(std::string_view name)
{
    if (!m_folder)
        throw StoreUsageError("initStore() was not called");
    const auto files = StoreFiles::locate(*m_folder, name);
    if (const auto open = m_stores.find(files.name); open != m_stores.end())
        return open->second;
    std::shared_ptr<Store> store;
    try {
        store = Store::open(files, m_fs, m_codecs, m_owner, m_writer);
    } catch (const StoreOpenError &) {
        // StoreLockedError is a StoreOpenError, so it leaves here with its type intact; wrapping
        // it below would lose that.
        throw;
    } catch (const std::exception &e) {
        throw StoreOpenError(files.folder, files.name, e.what());
    }
    // Reached only after a successful open, so a failed one leaves no entry and the next call
    // tries afresh.
    m_stores.emplace(files.name, store);
    return store;
}

std::shared_ptr<Store> StoreManager::storeByName(std::string_view name) const
{
    // Only the checked, lower-cased name is used here, so an empty folder will do before
    // initStore().
    const auto files = StoreFiles::locate(m_folder.value_or(std::filesystem::path()), name);
    const auto open = m_stores.find(files.name);
    if (open == m_stores.end())
        throw StoreUsageError("the store \"" + files.name + "\" is not open");
    return open->second;
}

void StoreManager::closeStore(std::string_view name)
{
    const auto files = StoreFiles::locate(m_folder.value_or(std::filesystem::path()), name);
    const auto open = m_stores.find(files.name);
    if (open == m_stores.end())
        return;
    // If close() throws, the store stays in the map.
    open->second->close();
    m_stores.erase(open);
}

} // namespace huelark
