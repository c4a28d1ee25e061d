// store flag, rename, delete, duplicate: one palette changed as the program
// changes it, by key.

#include "bad_input.h"
#include "commands.h"
#include "core/models/palette_item.h"
#include "core/store/store.h"
#include "core/text/utf8.h"
#include "palette_options.h"
#include "store_folder.h"
#include "store_writing.h"

#include <memory>
#include <string>

namespace huelark::cli {
namespace {

struct EditArguments {
    std::string key;
    std::string wait = "0";
    bool off = false; // flag
    std::string name; // rename
    std::string language = "en"; // duplicate
};

// What one command does to the palette under the key; it starts at most one
// write and hands it done, or calls done itself when it writes nothing.
using Edit = std::function<void(Store &store, const std::shared_ptr<PaletteItem> &item, WriteCallback done)>;

// Checks the key and --wait, then opens the store (never creating one) and
// runs edit on the palette under the key. A key the store lacks is bad input;
// nothing is written then.
int editPalette(const FolderArgument &folderArgument, const EditArguments &arguments, const Edit &edit)
{
    const std::uint32_t key = keyFromArgument(arguments.key);
    const auto wait = waitFromArgument(arguments.wait);
    const auto folder = folderArgument.resolve();
    if (!holdsStore(folder))
        return reportNoStore(folder);
    bool found = false;
    withOpenStore(folder, wait, [&](Store &store, WriteCallback done) {
        const auto item = std::dynamic_pointer_cast<PaletteItem>(store.recordFor(key));
        found = item != nullptr;
        if (found)
            edit(store, item, std::move(done));
        else
            done(nullptr);
    });
    if (!found)
        throw BadInput("no palette under key " + std::to_string(key) + " in " + folder.string()
            + "; store list shows the keys");
    return 0;
}

void addKeyAndWait(CLI::App &command, EditArguments &arguments)
{
    command.add_option("--key", arguments.key, "The palette's key, as store list shows it")->required();
    addWaitOption(command, arguments.wait);
}

} // namespace

void addPaletteEditCommands(CLI::App &store, int &exitStatus)
{
    auto *flag = store.add_subcommand("flag", "Mark a palette as a favourite (--off: no longer)");
    auto flagArguments = std::make_shared<EditArguments>();
    auto flagFolder = addFolderArgument(*flag);
    addKeyAndWait(*flag, *flagArguments);
    flag->add_flag("--off", flagArguments->off, "Take the mark off");
    flag->callback([flagArguments, flagFolder, &exitStatus] {
        const bool flagged = !flagArguments->off;
        exitStatus
            = editPalette(*flagFolder, *flagArguments, [flagged](Store &s, const auto &item, auto done) {
                  item->setFlagged(flagged);
                  s.saveRecord(item, std::move(done));
              });
    });

    auto *rename = store.add_subcommand("rename", "Give a palette a new name");
    auto renameArguments = std::make_shared<EditArguments>();
    rename->add_option("NAME", renameArguments->name, "Required: the new name (UTF-8, not empty)")
        ->required();
    auto renameFolder = addFolderArgument(*rename);
    addKeyAndWait(*rename, *renameArguments);
    rename->callback([renameArguments, renameFolder, &exitStatus] {
        const std::string &name = renameArguments->name;
        // As on screen: the name exactly as given, but never empty.
        if (name.empty() || !isValidUtf8(name))
            throw BadInput("NAME", name, "a name of UTF-8 text, not empty");
        exitStatus
            = editPalette(*renameFolder, *renameArguments, [name](Store &s, const auto &item, auto done) {
                  item->setName(name);
                  s.saveRecord(item, std::move(done));
              });
    });

    auto *remove = store.add_subcommand("delete", "Delete a palette");
    auto removeArguments = std::make_shared<EditArguments>();
    auto removeFolder = addFolderArgument(*remove);
    addKeyAndWait(*remove, *removeArguments);
    remove->callback([removeArguments, removeFolder, &exitStatus] {
        exitStatus = editPalette(*removeFolder, *removeArguments,
            [](Store &s, const auto &item, auto done) { s.deleteRecord(item, std::move(done)); });
    });

    auto *duplicate = store.add_subcommand("duplicate",
        "Add a copy of a palette named \"Copy of NAME\" (a new id, the local date, not a favourite) and "
        "print "
        "its key");
    auto duplicateArguments = std::make_shared<EditArguments>();
    auto duplicateFolder = addFolderArgument(*duplicate);
    addKeyAndWait(*duplicate, *duplicateArguments);
    duplicate->add_option("--lang", duplicateArguments->language, "Language of the copy's name")
        ->check(CLI::IsMember({ "en", "it" }))
        ->capture_default_str();
    duplicate->callback([duplicateArguments, duplicateFolder, &exitStatus] {
        std::uint32_t copyKey = 0;
        const std::string language = duplicateArguments->language;
        exitStatus = editPalette(*duplicateFolder, *duplicateArguments,
            [&copyKey, language](Store &s, const auto &item, auto done) {
                const bool named = item->name() && !item->name()->empty();
                const auto copy = PaletteItem::createNew(
                    copyName(language, named ? *item->name() : "Palette"), item->jsonData());
                copyKey = s.appendRecord(copy, std::move(done));
            });
        printStoredKey(copyKey);
    });
}

} // namespace huelark::cli
