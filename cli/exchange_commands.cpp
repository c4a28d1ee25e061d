/*
 * Moves palettes between this program and the file formats of others. Both export commands bring
 * their source, a generated palette or a stored record, into an ExchangePalette and pass it
 * through exportedFile to the output. Import goes the other way, from a file through an
 * ExchangePalette to the text that the store keeps. In each direction the conversion is finished
 * before the destination is touched, so a failure there writes nothing.
 */
#include "bad_input.h"
#include "color_argument.h"
#include "commands.h"
#include "core/exchange/exchange_format.h"
#include "core/exchange/exchange_palette.h"
#include "core/exchange/exchange_reader.h"
#include "core/exchange/exchange_writer.h"
#include "core/io/bounded_file.h"
#include "core/models/palette_item.h"
#include "core/palette/palette_error.h"
#include "core/palette/stored_entries.h"
#include "core/store/file_system.h"
#include "core/store/store_inspection.h"
#include "core/text/display_controls.h"
#include "core/text/quoted_input.h"
#include "core/text/utf8.h"
#include "export_output.h"
#include "name_argument.h"
#include "palette_file.h"
#include "palette_options.h"
#include "store_folder.h"
#include "store_writing.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace huelark::cli {
namespace {

// Gives owned strings in the order of allExchangeFormats, used both for the help text and for the
// membership check.
std::vector<std::string> formatNames()
{
    std::vector<std::string> names;
    names.reserve(std::size(allExchangeFormats));
    for (const ExchangeFormat format : allExchangeFormats)
        names.emplace_back(exchangeFormatName(format));
    return names;
}

// Adds --format F, required, one of the format names.
void addFormatOption(CLI::App &command, std::string &format)
{
    const auto names = formatNames();
    std::string list;
    for (const auto &name : names)
        list += (list.empty() ? "" : ", ") + name;
    command.add_option("--format", format, "The file format: " + list)
        ->check(CLI::IsMember(names))
        ->required();
}

// The result of the name lookup is dereferenced unchecked, so formatName must be one of
// formatNames(). Both callers get it from an option made by addFormatOption, whose check ensures
// that.
std::string exportedFile(const std::string &formatName, const ExchangePalette &palette)
{
    return writeExchangeFile(*exchangeFormatFromName(formatName), palette);
}

// nameOption is kept beside the text because only its count tells an empty --name, which is
// checked as a name, from no --name, which selects the default.
struct ExportArguments {
    std::string format;
    std::string name;
    CLI::Option *nameOption = nullptr;
    std::string seed;
};

// The key stays text until storeExport runs, where keyFromArgument turns it into a number.
struct StoreExportArguments {
    std::string key;
    std::string format;
};

// The store is read as list reads it: no lock, nothing changed.
int storeExport(
    const FolderArgument &folderArgument, const StoreExportArguments &arguments, const OutputArgument &output)
{
    // Comes first, so that an unusable -o is reported before the store is read.
    output.check();
    const std::uint32_t key = keyFromArgument(arguments.key);
    const auto folder = folderArgument.resolve();
    const auto inspection = inspectStore(*posixFileSystem(), paletteFiles(folder), paletteCodecs());
    // An empty file in the inspection means that no store was found. What reportNoStore returns
    // becomes the command's exit status.
    if (inspection.file.empty())
        return reportNoStore(folder);
    // Damage at the end is reported but does not stop the export; the records that were read can
    // still be looked up.
    reportDamagedTail(inspection);
    const auto *record = inspection.log.records.find(key);
    if (!record)
        throw BadInput("no palette under key " + std::to_string(key) + " in " + folder.string()
            + "; store list shows the keys");
    // The cast is unchecked. It relies on the codecs passed to inspectStore producing PaletteItem
    // records, so a codec for another type would need a type test here.
    const auto &item = static_cast<const PaletteItem &>(**record);
    // An absent name and an empty one are treated alike.
    const std::string name
        = item.name() && !item.name()->empty() ? *item.name() : std::string(unnamedPalette);
    ExchangePalette palette;
    try {
        palette = exchangePaletteFromStored(name, item.paletteData());
    } catch (const PaletteError &e) {
        // The fault lies in the stored data and not in the command line, so this is not a
        // BadInput: main reports it with status 1 instead of the bad input status.
        throw std::runtime_error(
            "the palette under key " + std::to_string(key) + " cannot be read: " + e.what());
    }
    if (palette.colors.empty())
        throw BadInput("the palette under key " + std::to_string(key) + " has no colors to export");
    // The file's bytes are complete before write is called, so a failing conversion leaves an
    // existing FILE alone.
    output.write(exportedFile(arguments.format, palette));
    return 0;
}

struct ImportArguments {
    std::string file;
    // The wait used when the option is not given, as text because it goes through waitFromArgument
    // like a typed one.
    std::string wait = "0";
};

// Everything is read and checked before the store is opened.
void storeImport(const FolderArgument &folderArgument, const ImportArguments &arguments)
{
    const auto wait = waitFromArgument(arguments.wait);
    const auto folder = folderArgument.resolve();
    const ExchangePalette palette = readPaletteFile("FILE", arguments.file);
    // Builds the exception without throwing it, so each throw stays visible where it happens. The
    // file name is quoted as the user typed it.
    const auto refused = [&arguments](std::string_view why) {
        return BadInput("FILE " + quoteInput(arguments.file) + ": " + std::string(why));
    };
    std::string jsonData;
    try {
        // A palette that cannot be turned into stored text is the input file's fault, so the
        // PaletteError becomes a BadInput that names FILE.
        jsonData = storedTextFromEntries(entriesFromExchangePalette(palette));
    } catch (const PaletteError &e) {
        throw refused(e.what());
    }
    // The name is passed to appendPalette beside jsonData, not inside it, so it needs a check of
    // its own.
    if (!isValidUtf8(palette.name))
        throw refused("the palette's name is not UTF-8");
    appendPalette(folder, wait, palette.name, jsonData);
}

} // namespace

void addExportCommand(CLI::App &app, int &exitStatus)
{
    auto *command = app.add_subcommand(
        "export", "Write the palette that palette prints for the same options as a file for other programs");
    auto arguments = std::make_shared<ExportArguments>();
    addFormatOption(*command, arguments->format);
    auto options = addPaletteOptions(*command);
    arguments->nameOption = command->add_option("--name", arguments->name,
        "The palette's name; default: the program's name for a new palette in --lang");
    auto output = addOutputOption(*command);
    command->add_option("SEED", arguments->seed, "Required: " + std::string(colorForms));
    command->callback([arguments, options, output, &exitStatus] {
        // Done before generating, so that a bad -o is the first thing reported.
        output->check();
        // Only a typed name goes through checkedName; the default comes from the palette options.
        const std::string name = arguments->nameOption->count() > 0
            ? checkedName(arguments->name, "a palette name")
            : std::string(options->defaultPaletteName());
        // The options yield a function, which is then applied to the parsed seed.
        const auto generate = options->generator();
        const auto palette
            = exchangePaletteFromEntries(name, generate(colorFromArgument("SEED", arguments->seed)));
        if (palette.colors.empty())
            throw BadInput("--second is missing: contrast pairs without it have no colors to export");
        output->write(exportedFile(arguments->format, palette));
        exitStatus = 0;
    });
}

void addStoreExchangeCommands(CLI::App &store, int &exitStatus)
{
    auto *exportCommand = store.add_subcommand("export",
        "Write a stored palette as a file for other programs; changes nothing; exit 3 when there is no "
        "store");
    auto exportArguments = std::make_shared<StoreExportArguments>();
    exportCommand->add_option("--key", exportArguments->key, "The palette's key, as store list shows it")
        ->type_name("N")
        ->required();
    addFormatOption(*exportCommand, exportArguments->format);
    auto output = addOutputOption(*exportCommand);
    auto exportFolder = addFolderArgument(*exportCommand);
    exportCommand->callback([exportArguments, exportFolder, output, &exitStatus] {
        // storeExport can end without a store and still not throw, so its result is the status.
        // storeImport reports every failure by throwing, so reaching the line after it means 0.
        exitStatus = storeExport(*exportFolder, *exportArguments, *output);
    });

    auto *importCommand = store.add_subcommand("import",
        "Add the palette in FILE (.gpl, .ase, .tokens.json or text with hex codes, told by content) as "
        "saving does and print its key; creates the store when missing");
    auto importArguments = std::make_shared<ImportArguments>();
    importCommand->add_option("FILE", importArguments->file, "Required: the file to import");
    auto importFolder = addFolderArgument(*importCommand);
    addWaitOption(*importCommand, importArguments->wait);
    importCommand->callback([importArguments, importFolder, &exitStatus] {
        storeImport(*importFolder, *importArguments);
        exitStatus = 0;
    });
}

} // namespace huelark::cli
