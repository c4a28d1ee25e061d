/*
 * Turns the DIR and --key texts of a command line into a folder path and a record key, and tells
 * whether that folder holds a palette store. addFolderArgument runs while the parser is built;
 * resolve makes sense only after parsing, which fills the option's count and the text it reads.
 */
#include "store_folder.h"

#include "bad_input.h"
#include "core/models/palette_item.h"
#include "core/models/palette_item_adapter.h"
#include "core/paths/app_support_dir.h"
#include "core/store/file_system.h"

#include <charconv>

namespace huelark::cli {

std::filesystem::path FolderArgument::resolve() const
{
    // The count tells a DIR left out from one given as "": text is empty in both cases, but only
    // the first may fall back to the default folder.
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

std::uint32_t keyFromArgument(const std::string &text)
{
    std::uint32_t key = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
    // from_chars stops at the first character it can't use without calling that an error, so "12x"
    // is caught only by the end test; "4294967296" fails with an out-of-range error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw BadInput("--key", text, "a palette's key as store list shows it, a whole number");
    return key;
}

std::shared_ptr<FolderArgument> addFolderArgument(CLI::App &command)
{
    auto folder = std::make_shared<FolderArgument>();
    folder->option = command.add_option("DIR", folder->text,
        "Store folder, relative to the current one; default: the application-support directory");
    return folder;
}

StoreFiles paletteFiles(const std::filesystem::path &folder)
{
    return StoreFiles::locate(folder, paletteStoreName);
}

RecordCodecRegistry paletteCodecs()
{
    RecordCodecRegistry codecs;
    codecs.registerCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
    return codecs;
}

bool holdsStore(const std::filesystem::path &folder)
{
    const auto files = paletteFiles(folder);
    const auto fs = posixFileSystem();
    // An entry of whatever kind counts, since only Missing on both paths means no store.
    return fs->entryAt(files.storeFile) != FileSystem::Entry::Missing
        || fs->entryAt(files.compactionFile) != FileSystem::Entry::Missing;
}

int reportNoStore(const std::filesystem::path &folder)
{
    reportError("no palette store in " + folder.string());
    return noStoreStatus;
}

void reportDamagedTail(const StoreInspection &inspection)
{
    if (!inspection.log.damaged())
        return;
    // With validEnd 100 in a file of 130 bytes, this reports offset 100 and the last 30 bytes.
    reportError("damaged tail in " + inspection.file.string() + " at offset "
        + std::to_string(inspection.log.scan.validEnd) + ": the last "
        + std::to_string(inspection.log.fileSize - inspection.log.scan.validEnd)
        + " bytes cannot be read and are left out");
}

} // namespace huelark::cli
