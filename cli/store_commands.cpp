/*
 * Builds the store command with its list, check, add, compact and salvage subcommands. list and
 * check work on what inspectStore reads from the file, while compact and salvage change the store
 * inside withOpenStore, and add hands its palette to appendPalette. Each callback resolves the
 * folder, runs its function and puts the result in the caller's exitStatus; bad arguments leave as
 * BadInput instead. The functions that write check their arguments first, because opening alone
 * can change the file.
 */
#include "bad_input.h"
#include "color_argument.h"
#include "commands.h"
#include "core/library/palette_index.h"
#include "core/models/palette_item.h"
#include "core/palette/palette_error.h"
#include "core/store/file_system.h"
#include "core/store/salvage.h"
#include "core/store/store_error.h"
#include "core/store/store_inspection.h"
#include "core/text/utf8.h"
#include "output.h"
#include "printable.h"
#include "store_folder.h"
#include "store_writing.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <new>
#include <string>

namespace huelark::cli {
namespace {

// "2026-12-15T22:22:56.123+01:00": the instant in the local time zone.
std::string localIsoText(const DateTime &dateTime)
{
    // Division rounds toward zero, so instants before 1970 need a step down to round to the
    // earlier millisecond. For -1 microsecond the quotient is 0 and the remainder -1, which gives
    // -1 millisecond.
    std::int64_t milliseconds = dateTime.microsecondsSinceEpoch / 1000;
    if (dateTime.microsecondsSinceEpoch % 1000 < 0)
        --milliseconds;
    std::int64_t seconds = milliseconds / 1000;
    int millis = int(milliseconds % 1000);
    // The same step for seconds keeps millis within 0 to 999: -1 millisecond becomes second -1 and
    // 999, the last millisecond before 1970 in UTC.
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    const std::time_t time = std::time_t(seconds);
    std::tm local {};
    localtime_r(&time, &local);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    // tm_gmtoff holds seconds east of UTC for this very instant, so summer time is counted in;
    // here it becomes minutes.
    const long offset = local.tm_gmtoff / 60;
    char tail[32];
    // The sign is written on its own and hours and minutes come from the absolute value: -210
    // minutes print as "-03:30".
    std::snprintf(tail, sizeof tail, ".%03d%c%02ld:%02ld", millis, offset < 0 ? '-' : '+',
        std::labs(offset) / 60, std::labs(offset) % 60);
    return std::string(text) + tail;
}

// One record as list prints it. ordered_json keeps the order of insertion, so the order of the
// assignments is the order of the fields in the output.
nlohmann::ordered_json recordJson(const StoreKey &key, const PaletteItem &item)
{
    nlohmann::ordered_json record;
    // A numeric key stays a JSON number and a text key a JSON string, so key 7 and key "7" can be
    // told apart.
    if (const auto *integer = std::get_if<std::uint32_t>(&key))
        record["key"] = *integer;
    else
        record["key"] = std::get<std::string>(key);
    record["id"] = item.id();
    record["creationDate"] = localIsoText(item.creationDate());
    record["isUtc"] = item.creationDate().isUtc;
    record["flagged"] = item.flagged();
    // A record without a name prints null, one with an empty name prints "".
    record["name"] = item.name() ? nlohmann::ordered_json(*item.name()) : nlohmann::ordered_json(nullptr);
    record["jsonData"] = item.jsonData();
    return record;
}

// The raw values of list's options, filled in by parsing and turned into a query by listQuery.
struct ListArguments {
    std::string search;
    std::string color;
    // Set by addStoreCommands. listQuery reads its count without a null check, so it must be set
    // before the callback runs.
    CLI::Option *colorOption = nullptr;
    bool flagged = false;
    std::string sort = "oldest";
};

// The query the arguments ask for; throws BadInput for a bad one.
PaletteQuery listQuery(const ListArguments &arguments)
{
    PaletteQuery query;
    if (!isValidUtf8(arguments.search))
        throw BadInput("--search", arguments.search, "UTF-8 text");
    query.setNameText(arguments.search);
    // As every command reads a color (eight digits are AARRGGBB here).
    if (arguments.colorOption->count() > 0)
        query.nearColor = colorFromArgument("--color", arguments.color);
    query.flaggedOnly = arguments.flagged;
    // The check on --sort admits only the three names; the fallback matches the default of the
    // option.
    query.order = paletteOrderFromName(arguments.sort).value_or(PaletteOrder::Oldest);
    return query;
}

// A JSON array of the records the query takes, in its order (as My Palettes
// lists them), written one record at a time so that memory does not grow
// with the listing.
int list(const std::filesystem::path &folder, const ListArguments &arguments)
{
    // Built before the file is read, so a bad argument is reported whether or not there is a
    // store. Errors thrown by inspectStore are not caught here, unlike in check, and go to the
    // caller.
    const PaletteQuery query = listQuery(arguments);
    const auto inspection = inspectStore(*posixFileSystem(), paletteFiles(folder), paletteCodecs());
    // An empty file path in the inspection means that no store was found.
    if (inspection.file.empty())
        return reportNoStore(folder);
    reportDamagedTail(inspection);
    printOut("[");
    // Empty before the first record and a comma from then on, so no comma trails and a listing
    // without records prints "[]".
    const char *separator = "";
    const auto print = [&](const StoreKey &key, const StoredRecord &record) {
        printOut(separator);
        // The cast is unchecked: it relies on paletteCodecs, given to inspectStore above,
        // producing PaletteItem records.
        printOut(recordJson(key, static_cast<const PaletteItem &>(record)).dump());
        separator = ",";
    };
    if (query.takesEvery() && query.order == PaletteOrder::Oldest) {
        // Every record as stored, those under text keys too, with no index.
        inspection.log.records.forEach(
            [&](const StoreKey &key, const std::shared_ptr<StoredRecord> &record) { print(key, *record); });
    } else {
        PaletteIndex index;
        indexPalettes(inspection.log.records, index);
        // search gives integer keys in the query's order. They come from an index built on these
        // same records, so find has an entry for each; the first star reaches the shared pointer,
        // the second the record.
        for (const std::uint32_t key : index.search(query))
            print(key, **inspection.log.records.find(key));
    }
    printOut("]\n");
    return 0;
}

// 0 clean, 1 damaged tail, 2 an intact frame that cannot be read, 3 no store
// or a file that could not be read (permission, I/O, memory).
int check(const std::filesystem::path &folder)
{
    const auto files = paletteFiles(folder);
    StoreInspection inspection;
    // Only the reading is guarded. A store that cannot be understood is a finding of the check and
    // goes to the output; a file that cannot be read, or too little memory, is a failure to check
    // and goes through reportError.
    try {
        inspection = inspectStore(*posixFileSystem(), files, paletteCodecs());
    } catch (const StoreFormatError &e) {
        // The message may quote content of the file, so it is escaped and cut at 2000 characters
        // before it is printed.
        printOut("unreadable: " + printable(e.what(), 2000) + '\n');
        return 2;
    } catch (const StoreIoError &e) {
        reportError(std::string("could not read the store: ") + e.what());
        return noStoreStatus;
    } catch (const std::bad_alloc &) {
        reportError("not enough memory to read the store in " + folder.string());
        return noStoreStatus;
    }
    if (inspection.file.empty())
        return reportNoStore(folder);
    const auto &log = inspection.log;
    // Printed ahead of the verdict, so a store with a damaged tail shows its counts too.
    printOut("frames: " + std::to_string(log.scan.frameCount) + "\nrecords: "
        + std::to_string(log.records.size()) + "\ndead entries: " + std::to_string(log.deadEntries) + '\n');
    if (!log.damaged()) {
        printOut("clean\n");
        return 0;
    }
    reportDamagedTail(inspection);
    // The tail runs from validEnd to the end of the file: with 1000 bytes and validEnd 940, the
    // offset is 940 and 60 bytes would be cut.
    printOut("damaged tail at offset " + std::to_string(log.scan.validEnd) + " ("
        + std::to_string(log.fileSize - log.scan.validEnd) + " bytes would be cut)\n");
    return 1;
}

// The values of add's options; wait stays text until waitFromArgument has checked it.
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
        // The throw inside the loop lands in the catch below, so text that does not decode and an
        // array such as [1] are refused with the same kind of message.
        for (const auto &entry : decodeStoredEntries(arguments.json)) {
            if (!entry.is_object())
                throw PaletteFormatError("an element is not an object");
        }
    } catch (const PaletteFormatError &e) {
        throw BadInput("--palette-json", arguments.json,
            "a JSON array of entry objects (" + std::string(e.what()) + ")");
    }
    const auto wait = waitFromArgument(arguments.wait);
    // The JSON goes on as the user gave it; the decoded entries served the check alone.
    appendPalette(folderArgument.resolve(), wait, arguments.name, arguments.json);
}

int compact(const FolderArgument &folderArgument, const std::string &waitText)
{
    const auto wait = waitFromArgument(waitText);
    const auto folder = folderArgument.resolve();
    // Stops before withOpenStore, so that compacting a folder without a store is reported and not
    // taken for a success.
    if (!holdsStore(folder))
        return reportNoStore(folder);
    std::size_t dead = 0;
    withOpenStore(folder, wait, [&](Store &store, const WriteCallback &done) {
        // Counted before compact, which drops these entries. The variable outlives the callback
        // because the line below withOpenStore prints it.
        dead = store.deadEntryCount();
        store.compact(done);
    });
    printOut(
        dead > 0 ? "compacted: " + std::to_string(dead) + " dead entries dropped\n" : "nothing to compact\n");
    return 0;
}

// The values of salvage's arguments; an empty copy stands for one that was not given.
struct SalvageArguments {
    std::string copy;
    std::string wait = "0";
};

// The copy is read whole before the store is opened: one that cannot be read
// is bad input and changes nothing.
int salvage(const FolderArgument &folderArgument, const SalvageArguments &arguments)
{
    const auto wait = waitFromArgument(arguments.wait);
    const auto folder = folderArgument.resolve();
    // COPY is not marked as required when it is declared, so a missing one arrives here as an
    // empty string and is refused.
    if (arguments.copy.empty())
        throw BadInput("COPY", "", "a copy of damaged store data (palette_items.hls.damaged-<time>)");
    const auto fs = posixFileSystem();
    // Filled before the store is opened and moved into recoverRecords later, so the callback that
    // moves it can serve for one run only.
    std::vector<SalvagedRecord> records;
    try {
        // The user names the copy: a link to it is theirs to give, but what
        // it leads to must be a plain file.
        records = salvageRecords(*fs, fs->resolveLinks(arguments.copy), paletteCodecs());
    } catch (const StoreIoError &e) {
        throw BadInput("COPY \"" + arguments.copy + "\": " + e.what());
    }
    if (!holdsStore(folder))
        return reportNoStore(folder);
    std::size_t recovered = 0;
    withOpenStore(folder, wait, [&](Store &store, const WriteCallback &done) {
        // recoverRecords reports through a callback of its own, which holds a copy of done because
        // it may run after this lambda has returned. recovered is held by reference, so
        // withOpenStore must not return before done has been called.
        recoverRecords(
            store, std::move(records), [&recovered, done](std::size_t count, std::exception_ptr error) {
                // Stored before done, since done marks the end of the work and the count is
                // printed after that. A failure is passed on to done, not thrown from here.
                recovered = count;
                done(error);
            });
    });
    // A count of 0 is a success too, for instance when the store already holds every key of the
    // copy.
    printOut("recovered: " + std::to_string(recovered) + '\n');
    return 0;
}

} // namespace

// Adds the store command to app and returns it, so that the caller can add further subcommands to
// it. The callbacks keep a reference to exitStatus, which must therefore outlive the parsing of
// the command line.
CLI::App &addStoreCommands(CLI::App &app, int &exitStatus)
{
    auto *store = app.add_subcommand("store", "Inspect and change the palette store (palette_items)");
    // Exactly one subcommand must be given; store on its own is a parsing error.
    store->require_subcommand(1);

    auto *listCommand = store->add_subcommand("list",
        "Print the records as JSON, every one in key order unless told otherwise; changes nothing; exit 3 "
        "when there is no store");
    auto listFolder = addFolderArgument(*listCommand);
    // The options write into this object and the callback holds a share of it, so it lives on
    // after this function returns. The other subcommands keep their values in the same way.
    auto listArguments = std::make_shared<ListArguments>();
    listCommand->add_option("--search", listArguments->search,
        "Only palettes whose name holds every word of TEXT, case and accents aside");
    // The returned option is kept because listQuery needs to know whether --color was given, which
    // the text alone cannot tell.
    listArguments->colorOption = listCommand->add_option("--color", listArguments->color,
        "Only palettes holding a color near COLOR (OKLab distance below 0.06), nearest first: "
            + std::string(colorForms));
    listCommand->add_flag("--flagged", listArguments->flagged, "Only favourites");
    listCommand->add_option("--sort", listArguments->sort, "Order: oldest (saved first), newest, name")
        ->check(CLI::IsMember({ "oldest", "newest", "name" }))
        ->capture_default_str();
    listCommand->callback([listFolder, listArguments, &exitStatus] {
        exitStatus = list(listFolder->resolve(), *listArguments);
    });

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
    addWaitOption(*addCommand, addArguments->wait);
    // add returns no status: it fails by throwing, so exitStatus becomes 0 only once the palette
    // has been added.
    addCommand->callback([addArguments, addFolder, &exitStatus] {
        add(*addFolder, *addArguments);
        exitStatus = 0;
    });

    auto *compactCommand = store->add_subcommand(
        "compact", "Open (cutting a damaged tail), drop dead entries, close; exit 3 when there is no store");
    auto compactFolder = addFolderArgument(*compactCommand);
    // compact has no option but the wait, so a shared string takes the place of a struct.
    auto compactWait = std::make_shared<std::string>("0");
    addWaitOption(*compactCommand, *compactWait);
    compactCommand->callback(
        [compactFolder, compactWait, &exitStatus] { exitStatus = compact(*compactFolder, *compactWait); });

    auto *salvageCommand = store->add_subcommand("salvage",
        "Put back the palettes of a copy of damaged data (COPY) whose keys the store does not hold, in "
        "the copy's order, and print how many came back; exit 3 when there is no store");
    auto salvageArguments = std::make_shared<SalvageArguments>();
    // Declared before the folder, because positional arguments are filled in the order they are
    // added: COPY first, then the folder.
    salvageCommand->add_option(
        "COPY", salvageArguments->copy, "Required: the copy, e.g. palette_items.hls.damaged-<time>");
    auto salvageFolder = addFolderArgument(*salvageCommand);
    addWaitOption(*salvageCommand, salvageArguments->wait);
    salvageCommand->callback([salvageArguments, salvageFolder, &exitStatus] {
        exitStatus = salvage(*salvageFolder, *salvageArguments);
    });
    return *store;
}

} // namespace huelark::cli
