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

// An edit that changes the palette, then saves it in place.
Edit savedAfter(std::function<void(PaletteItem &item)> change)
{
    return [change = std::move(change)](
               Store &store, const std::shared_ptr<PaletteItem> &item, WriteCallback done) {
        change(*item);
        store.saveRecord(item, std::move(done));
    };
}

struct EditCommand {
    CLI::App *command;
    std::shared_ptr<EditArguments> arguments;
    std::shared_ptr<FolderArgument> folder;
};

// A command with --key, --wait and DIR; NAME comes before DIR when it
// takes one.
EditCommand addEditCommand(
    CLI::App &store, const std::string &name, const std::string &description, bool takesName)
{
    EditCommand edit { store.add_subcommand(name, description), std::make_shared<EditArguments>(), nullptr };
    if (takesName)
        edit.command->add_option("NAME", edit.arguments->name, "Required: the new name (UTF-8, not empty)")
            ->required();
    edit.folder = addFolderArgument(*edit.command);
    edit.command->add_option("--key", edit.arguments->key, "The palette's key, as store list shows it")
        ->required();
    addWaitOption(*edit.command, edit.arguments->wait);
    return edit;
}

} // namespace

void addPaletteEditCommands(CLI::App &store, int &exitStatus)
{
    const auto flag
        = addEditCommand(store, "flag", "Mark a palette as a favourite (--off: no longer)", false);
    flag.command->add_flag("--off", flag.arguments->off, "Take the mark off");
    flag.command->callback([flag, &exitStatus] {
        const bool flagged = !flag.arguments->off;
        exitStatus = editPalette(*flag.folder, *flag.arguments,
            savedAfter([flagged](PaletteItem &item) { item.setFlagged(flagged); }));
    });

    const auto rename = addEditCommand(store, "rename", "Give a palette a new name", true);
    rename.command->callback([rename, &exitStatus] {
        const std::string name = rename.arguments->name;
        // As on screen: the name exactly as given, but never empty.
        if (name.empty() || !isValidUtf8(name))
            throw BadInput("NAME", name, "a name of UTF-8 text, not empty");
        exitStatus = editPalette(
            *rename.folder, *rename.arguments, savedAfter([name](PaletteItem &item) { item.setName(name); }));
    });

    const auto remove = addEditCommand(store, "delete", "Delete a palette", false);
    remove.command->callback([remove, &exitStatus] {
        exitStatus = editPalette(*remove.folder, *remove.arguments,
            [](Store &s, const auto &item, auto done) { s.deleteRecord(item, std::move(done)); });
    });

    const auto duplicate = addEditCommand(store, "duplicate",
        "Add a copy of a palette named \"Copy of NAME\" (a new id, the local date, not a favourite) and "
        "print "
        "its key",
        false);
    duplicate.command->add_option("--lang", duplicate.arguments->language, "Language of the copy's name")
        ->check(CLI::IsMember({ "en", "it" }))
        ->capture_default_str();
    duplicate.command->callback([duplicate, &exitStatus] {
        std::uint32_t copyKey = 0;
        const std::string language = duplicate.arguments->language;
        exitStatus = editPalette(*duplicate.folder, *duplicate.arguments,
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
