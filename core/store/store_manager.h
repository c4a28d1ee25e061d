#pragma once

#include "core/store/record_codec_registry.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace huelark {

class Executor;
class FileSystem;
class RecordCodec;
class Store;

// The program's stores: where their files live, which codecs read and write
// records, and the stores open now, by lower-cased name. Owner thread only.
class StoreManager {
public:
    // `owner` runs change events and write callbacks; `writer` runs file
    // work in order (a ThreadExecutor in the program). Both must outlive the
    // manager, its stores and their queued jobs.
    StoreManager(Executor &owner, Executor &writer, std::shared_ptr<FileSystem> fs);

    // Remembers the folder of the store files. A relative folder is taken
    // inside the user's documents folder ($HOME/Documents); StoreUsageError
    // when that cannot be found. Creates nothing.
    void initStore(const std::filesystem::path &folder);
    std::optional<std::filesystem::path> folder() const { return m_folder; }

    // Registers the codec of one record type under id 0..223 for every store.
    // StoreUsageError for an id out of range or taken, or a type that already
    // has a codec.
    void registerRecordCodec(int typeId, std::shared_ptr<const RecordCodec> codec);

    // Opens the store (creating its folder and files when missing) and
    // returns it; opening an open store returns it again. StoreUsageError
    // before initStore() or for a bad name; StoreLockedError when another
    // process holds the store; StoreOpenError, naming the folder and the
    // cause, for anything else (the lock is released again then).
    std::shared_ptr<Store> openStore(std::string_view name);

    // The open store of that name (any case); StoreUsageError when none.
    std::shared_ptr<Store> storeByName(std::string_view name) const;

    // Closes and forgets the store (see Store::close()); nothing when not open.
    void closeStore(std::string_view name);

    const RecordCodecRegistry &codecs() const { return *m_codecs; }

private:
    Executor &m_owner;
    Executor &m_writer;
    std::shared_ptr<FileSystem> m_fs;
    std::shared_ptr<RecordCodecRegistry> m_codecs;
    std::optional<std::filesystem::path> m_folder;
    std::map<std::string, std::shared_ptr<Store>> m_stores;
};

} // namespace huelark
