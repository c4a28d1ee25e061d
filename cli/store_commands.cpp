#include "bad_input.h"
#include "color_argument.h"
#include "commands.h"
#include "models/palette_item.h"
#include "models/palette_item_adapter.h"
#include "models/uuid_v4.h"
#include "output.h"
#include "palette/palette_error.h"
#include "paths/app_support_dir.h"
#include "printable.h"
#include "store/file_system.h"
#include "store/queue_executor.h"
#include "store/record_codec_registry.h"
#include "store/store.h"
#include "store/store_error.h"
#include "store/store_inspection.h"
#include "store/store_manager.h"
#include "store/thread_executor.h"
#include "store/utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <new>
#include <sstream>
#include <string>
#include <thread>

namespace huelark::cli {
namespace {

// Exit status of list, check and compact when the folder holds no store, and
// of check when the file could not be read at all.
constexpr int noStoreStatus = 3;

// The longest --wait: a day is more than any script means.
constexpr double maxWaitSeconds = 86400;

// The DIR argument of a store command; left out, it means the program's own store.
struct FolderArgument {
    std::string text;
    CLI::Option *option = nullptr;

    // Absolute: a relative DIR is taken from the current directory for every
    // command (the engine alone would put it under the documents folder).
    // Throws BadInput for an empty DIR, which an unset shell variable gives
    // and which must not quietly mean the user's real store.
    std::filesystem::path resolve() const
    {
        if (option->count() == 0) {
            auto folder = appSupportDirectory();
            if (folder.empty())
                throw BadInput("DIR", "", "a folder (neither XDG_DATA_HOME nor HOME gives the default)");
            return folder;
        }
        if (text.empty())
            throw BadInput("DIR is empty; give a folder, or leave DIR out for the program's own store");
        return std::filesystem::absolute(text);
    }
};

// Adds DIR to command; the callbacks that read it share it.
std::shared_ptr<FolderArgument> addFolderArgument(CLI::App &command)
{
    auto folder = std::make_shared<FolderArgument>();
    folder->option = command.add_option("DIR", folder->text,
        "Store folder, relative to the current one; default: the application-support directory");
    return folder;
}

// --wait SECONDS of the writing commands, checked before anything is opened.
std::chrono::duration<double> waitFromArgument(const std::string &text)
{
    const double seconds = numberFromArgument("--wait", text);
    if (seconds < 0 || seconds > maxWaitSeconds)
        throw BadInput("--wait", text, "seconds from 0 to 86400");
    return std::chrono::duration<double>(seconds);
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

StoreFiles paletteFiles(const std::filesystem::path &folder)
{
    return StoreFiles::locate(folder, paletteStoreName);
}

int reportNoStore(const std::filesystem::path &folder)
{
    reportError("no palette store in " + printable(folder.string(), 1000));
    return noStoreStatus;
}

// Said on stderr by list and check: a damaged tail is not shown, and the next
// opening will cut it.
void reportDamagedTail(const StoreInspection &inspection)
{
    if (!inspection.log.damaged())
        return;
    reportError("damaged tail in " + printable(inspection.file.string(), 1000) + " at offset "
        + std::to_string(inspection.log.scan.validEnd) + ": the last "
        + std::to_string(inspection.log.fileSize - inspection.log.scan.validEnd)
        + " bytes cannot be read and are left out");
}

nlohmann::ordered_json recordJson(const StoreKey &key, const PaletteItem &item)
{
    nlohmann::ordered_json record;
    if (const auto *integer = std::get_if<std::uint32_t>(&key))
        record["key"] = *integer;
    else
        record["key"] = std::get<std::string>(key);
    record["id"] = item.id();
    record["creationDate"] = localIsoText(item.creationDate());
    record["isUtc"] = item.creationDate().isUtc;
    record["flagged"] = item.flagged();
    record["name"] = item.name() ? nlohmann::ordered_json(*item.name()) : nlohmann::ordered_json(nullptr);
    record["jsonData"] = item.jsonData();
    return record;
}

// A JSON array of the records in key order, written one record at a time so
// that memory does not grow with the listing.
int list(const std::filesystem::path &folder)
{
    const auto inspection = inspectStore(*posixFileSystem(), paletteFiles(folder), paletteCodecs());
    if (inspection.file.empty())
        return reportNoStore(folder);
    reportDamagedTail(inspection);
    printOut("[");
    const char *separator = "";
    inspection.log.records.forEach([&](const StoreKey &key, const std::shared_ptr<StoredRecord> &record) {
        printOut(separator);
        printOut(recordJson(key, static_cast<const PaletteItem &>(*record)).dump());
        separator = ",";
    });
    printOut("]\n");
    return 0;
}

// 0 clean, 1 damaged tail, 2 an intact frame that cannot be read, 3 no store
// or a file that could not be read (permission, I/O, memory).
int check(const std::filesystem::path &folder)
{
    const auto files = paletteFiles(folder);
    StoreInspection inspection;
    try {
        inspection = inspectStore(*posixFileSystem(), files, paletteCodecs());
    } catch (const StoreFormatError &e) {
        printOut("unreadable: " + printable(e.what(), 2000) + '\n');
        return 2;
    } catch (const StoreIoError &e) {
        reportError(std::string("could not read the store: ") + e.what());
        return noStoreStatus;
    } catch (const std::bad_alloc &) {
        reportError("not enough memory to read the store in " + printable(folder.string(), 1000));
        return noStoreStatus;
    }
    if (inspection.file.empty())
        return reportNoStore(folder);
    const auto &log = inspection.log;
    printOut("frames: " + std::to_string(log.scan.frameCount) + "\nrecords: "
        + std::to_string(log.records.size()) + "\ndead entries: " + std::to_string(log.deadEntries) + '\n');
    if (!log.damaged()) {
        printOut("clean\n");
        return 0;
    }
    reportDamagedTail(inspection);
    printOut("damaged tail at offset " + std::to_string(log.scan.validEnd) + " ("
        + std::to_string(log.fileSize - log.scan.validEnd) + " bytes would be cut)\n");
    return 1;
}

// Opens the palette store, waiting up to `wait` while another process holds
// its lock.
std::shared_ptr<Store> openWaiting(StoreManager &manager, std::chrono::duration<double> wait)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(wait);
    for (bool told = false;; told = true) {
        try {
            return manager.openStore(paletteStoreName);
        } catch (const StoreLockedError &) {
            const auto now = Clock::now();
            if (now >= deadline)
                throw;
            // A script's log should show why the command sits there.
            if (!told)
                reportError((std::ostringstream()
                    << "the store is in use by another process; waiting up to " << wait.count() << " s")
                                .str());
            // The lock gives no signal when it is let go; look again soon.
            std::this_thread::sleep_for(
                std::min<Clock::duration>(deadline - now, std::chrono::milliseconds(50)));
        }
    }
}

// Opens the palette store with the real writer thread, runs `work` and waits
// for the write it reports through its callback, then closes the store.
template<class Work>
void withOpenStore(const std::filesystem::path &folder, std::chrono::duration<double> wait, Work &&work)
{
    QueueExecutor owner;
    ThreadExecutor writer;
    StoreManager manager(owner, writer, posixFileSystem());
    manager.initStore(folder);
    manager.registerRecordCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
    const auto store = openWaiting(manager, wait);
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

struct AddArguments {
    std::string name;
    std::string json;
    std::string wait = "0";
};

// Every argument is checked before the store is opened: opening may already
// change the file (cutting a damaged tail), so bad input must stop earlier.
void add(const FolderArgument &folderArgument, const AddArguments &arguments)
{
    if (!isValidUtf8(arguments.name))
        throw BadInput("--name", arguments.name, "UTF-8 text");
    try {
        for (const auto &entry : decodeStoredEntries(arguments.json)) {
            if (!entry.is_object())
                throw PaletteFormatError("an element is not an object");
        }
    } catch (const PaletteFormatError &e) {
        throw BadInput("--palette-json", arguments.json,
            "a JSON array of entry objects (" + std::string(e.what()) + ")");
    }
    const auto wait = waitFromArgument(arguments.wait);
    const auto folder = folderArgument.resolve();

    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    auto item = std::make_shared<PaletteItem>(
        generateUuidV4(), DateTime { now.count(), false }, false, arguments.name, arguments.json);
    std::uint32_t key = 0;
    withOpenStore(folder, wait,
        [&](Store &store, WriteCallback done) { key = store.appendRecord(item, std::move(done)); });
    try {
        printOut(std::to_string(key) + '\n');
        flushOut();
    } catch (const OutputError &e) {
        // The palette is stored; say under which key, or a retry adds it twice.
        throw std::runtime_error(
            "the palette was stored under key " + std::to_string(key) + ", but " + e.what());
    }
}

int compact(const FolderArgument &folderArgument, const std::string &waitText)
{
    const auto wait = waitFromArgument(waitText);
    const auto folder = folderArgument.resolve();
    // Opening would create a store; a mistyped folder must not get one.
    const auto files = paletteFiles(folder);
    const auto fs = posixFileSystem();
    const auto missing = [&fs](const std::filesystem::path &path) {
        return fs->entryAt(path) == FileSystem::Entry::Missing;
    };
    if (missing(files.storeFile) && missing(files.compactionFile))
        return reportNoStore(folder);
    std::size_t dead = 0;
    withOpenStore(folder, wait, [&](Store &store, WriteCallback done) {
        dead = store.deadEntryCount();
        store.compact(std::move(done));
    });
    printOut(
        dead > 0 ? "compacted: " + std::to_string(dead) + " dead entries dropped\n" : "nothing to compact\n");
    return 0;
}

} // namespace

void addStoreCommands(CLI::App &app, int &exitStatus)
{
    auto *store = app.add_subcommand("store", "Inspect and change the palette store (palette_items)");
    store->require_subcommand(1);
    const std::string waitHelp
        = "Wait up to SECONDS (at most 86400) for another process to let go of the store";

    auto *listCommand = store->add_subcommand(
        "list", "Print every record in key order as JSON; changes nothing; exit 3 when there is no store");
    auto listFolder = addFolderArgument(*listCommand);
    listCommand->callback([listFolder, &exitStatus] { exitStatus = list(listFolder->resolve()); });

    auto *checkCommand = store->add_subcommand("check",
        "Read every frame as opening does, change nothing; exit 0 clean, 1 damaged tail, 2 unreadable, "
        "3 no store or the file could not be read");
    auto checkFolder = addFolderArgument(*checkCommand);
    checkCommand->callback([checkFolder, &exitStatus] { exitStatus = check(checkFolder->resolve()); });

    auto *addCommand = store->add_subcommand(
        "add", "Append a palette as saving does and print its key; creates the store when missing");
    auto addArguments = std::make_shared<AddArguments>();
    auto addFolder = addFolderArgument(*addCommand);
    addCommand->add_option("--name", addArguments->name, "The palette's name (UTF-8)")->required();
    addCommand
        ->add_option(
            "--palette-json", addArguments->json, "The entry list as stored: a JSON array of objects")
        ->required();
    addCommand->add_option("--wait", addArguments->wait, waitHelp);
    addCommand->callback([addArguments, addFolder, &exitStatus] {
        add(*addFolder, *addArguments);
        exitStatus = 0;
    });

    auto *compactCommand = store->add_subcommand(
        "compact", "Open (cutting a damaged tail), drop dead entries, close; exit 3 when there is no store");
    auto compactFolder = addFolderArgument(*compactCommand);
    auto compactWait = std::make_shared<std::string>("0");
    compactCommand->add_option("--wait", *compactWait, waitHelp);
    compactCommand->callback(
        [compactFolder, compactWait, &exitStatus] { exitStatus = compact(*compactFolder, *compactWait); });
}

} // namespace huelark::cli
