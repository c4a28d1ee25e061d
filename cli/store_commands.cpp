#include "bad_input.h"
#include "commands.h"
#include "models/palette_item.h"
#include "models/palette_item_adapter.h"
#include "models/uuid_v4.h"
#include "palette/palette_error.h"
#include "paths/app_support_dir.h"
#include "store/file_system.h"
#include "store/queue_executor.h"
#include "store/record_codec_registry.h"
#include "store/store.h"
#include "store/store_error.h"
#include "store/store_inspection.h"
#include "store/store_manager.h"
#include "store/thread_executor.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <iostream>
#include <string>

namespace huelark::cli {
namespace {

std::filesystem::path storeFolder(const std::string &given)
{
    if (!given.empty())
        return given;
    auto folder = appSupportDirectory();
    if (folder.empty())
        throw BadInput("DIR", "", "a folder (neither XDG_DATA_HOME nor HOME gives the default)");
    return folder;
}

// "2026-12-15T22:22:56.123+01:00": the instant in the local time zone.
std::string localIsoText(const DateTime &dateTime)
{
    std::int64_t milliseconds = dateTime.microsecondsSinceEpoch / 1000;
    if (dateTime.microsecondsSinceEpoch % 1000 < 0)
        --milliseconds;
    std::int64_t seconds = milliseconds / 1000;
    int millis = int(milliseconds % 1000);
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    const std::time_t time = std::time_t(seconds);
    std::tm local {};
    localtime_r(&time, &local);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    const long offset = local.tm_gmtoff / 60;
    char tail[32];
    std::snprintf(tail, sizeof tail, ".%03d%c%02ld:%02ld", millis, offset < 0 ? '-' : '+',
        std::labs(offset) / 60, std::labs(offset) % 60);
    return std::string(text) + tail;
}

RecordCodecRegistry paletteCodecs()
{
    RecordCodecRegistry codecs;
    codecs.registerCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
    return codecs;
}

StoreInspection inspect(const std::string &folder)
{
    const auto files = StoreFiles::locate(storeFolder(folder), paletteStoreName);
    return inspectStore(*posixFileSystem(), files, paletteCodecs());
}

void list(const std::string &folder)
{
    const auto inspection = inspect(folder);
    auto records = nlohmann::ordered_json::array();
    inspection.log.records.forEach([&](const StoreKey &key, const std::shared_ptr<StoredRecord> &record) {
        const auto &item = static_cast<const PaletteItem &>(*record);
        nlohmann::ordered_json entry;
        if (const auto *integer = std::get_if<std::uint32_t>(&key))
            entry["key"] = *integer;
        else
            entry["key"] = std::get<std::string>(key);
        entry["id"] = item.id();
        entry["creationDate"] = localIsoText(item.creationDate());
        entry["isUtc"] = item.creationDate().isUtc;
        entry["flagged"] = item.flagged();
        entry["name"] = item.name() ? nlohmann::ordered_json(*item.name()) : nlohmann::ordered_json(nullptr);
        entry["jsonData"] = item.jsonData();
        records.push_back(std::move(entry));
    });
    std::cout << records.dump() << '\n';
}

int check(const std::string &folder)
{
    StoreInspection inspection;
    try {
        inspection = inspect(folder);
    } catch (const StoreFormatError &e) {
        std::cout << "unreadable: " << e.what() << '\n';
        return 2;
    }
    const auto &log = inspection.log;
    std::cout << "frames: " << log.scan.frameCount << '\n'
              << "records: " << log.records.size() << '\n'
              << "dead entries: " << log.deadEntries << '\n';
    if (!log.damaged()) {
        std::cout << "clean\n";
        return 0;
    }
    std::cout << "damaged tail at offset " << log.scan.validEnd << " (" << log.fileSize - log.scan.validEnd
              << " bytes would be cut)\n";
    return 1;
}

// Opens the palette store with the real writer thread, runs `work` and waits
// for the write it reports through its callback, then closes the store.
template<class Work> void withOpenStore(const std::string &folder, Work &&work)
{
    QueueExecutor owner;
    ThreadExecutor writer;
    StoreManager manager(owner, writer, posixFileSystem());
    manager.initStore(storeFolder(folder));
    manager.registerRecordCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
    const auto store = manager.openStore(paletteStoreName);
    bool finished = false;
    std::exception_ptr error;
    work(*store, [&](std::exception_ptr e) {
        error = e;
        finished = true;
    });
    owner.runUntil([&] { return finished; });
    manager.closeStore(paletteStoreName);
    if (error)
        std::rethrow_exception(error);
}

void add(const std::string &folder, const std::string &name, const std::string &json)
{
    try {
        for (const auto &entry : decodeStoredEntries(json)) {
            if (!entry.is_object())
                throw PaletteFormatError("an element is not an object");
        }
    } catch (const PaletteFormatError &) {
        throw BadInput("--palette-json", json, "a JSON array of entry objects");
    }
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    auto item
        = std::make_shared<PaletteItem>(generateUuidV4(), DateTime { now.count(), false }, false, name, json);
    std::uint32_t key = 0;
    withOpenStore(
        folder, [&](Store &store, WriteCallback done) { key = store.appendRecord(item, std::move(done)); });
    std::cout << key << '\n';
}

void compact(const std::string &folder)
{
    std::size_t dead = 0;
    withOpenStore(folder, [&](Store &store, WriteCallback done) {
        dead = store.deadEntryCount();
        store.compact(std::move(done));
    });
    std::cout << (dead > 0 ? "compacted: " + std::to_string(dead) + " dead entries dropped"
                           : "nothing to compact")
              << '\n';
}

} // namespace

void addStoreCommands(CLI::App &app, int &exitStatus)
{
    auto *store = app.add_subcommand("store", "Inspect and change the palette store (palette_items)");
    store->require_subcommand(1);
    const std::string dirHelp = "Store folder; default: the application-support directory";

    auto *listCommand
        = store->add_subcommand("list", "Print every record in key order as JSON; changes nothing");
    auto listDir = std::make_shared<std::string>();
    listCommand->add_option("DIR", *listDir, dirHelp);
    listCommand->callback([listDir, &exitStatus] {
        list(*listDir);
        exitStatus = 0;
    });

    auto *checkCommand = store->add_subcommand("check",
        "Read every frame as opening does, change nothing; exit 0 clean, 1 damaged tail, 2 unreadable");
    auto checkDir = std::make_shared<std::string>();
    checkCommand->add_option("DIR", *checkDir, dirHelp);
    checkCommand->callback([checkDir, &exitStatus] { exitStatus = check(*checkDir); });

    auto *addCommand = store->add_subcommand("add", "Append a palette as saving does and print its key");
    auto addDir = std::make_shared<std::string>();
    auto name = std::make_shared<std::string>();
    auto json = std::make_shared<std::string>();
    addCommand->add_option("DIR", *addDir, dirHelp);
    addCommand->add_option("--name", *name, "The palette's name")->required();
    addCommand->add_option("--palette-json", *json, "The entry list as stored: a JSON array of objects")
        ->required();
    addCommand->callback([addDir, name, json, &exitStatus] {
        add(*addDir, *name, *json);
        exitStatus = 0;
    });

    auto *compactCommand
        = store->add_subcommand("compact", "Open (cutting a damaged tail), drop dead entries, close");
    auto compactDir = std::make_shared<std::string>();
    compactCommand->add_option("DIR", *compactDir, dirHelp);
    compactCommand->callback([compactDir, &exitStatus] {
        compact(*compactDir);
        exitStatus = 0;
    });
}

} // namespace huelark::cli
