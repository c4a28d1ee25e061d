#pragma once

#include "core/store/record_codec_registry.h"
#include "core/store/store_files.h"
#include "core/store/store_inspection.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace huelark::cli {

// Exit status of the commands that read a store when the folder holds none.
constexpr int noStoreStatus = 3;

// The DIR argument of a store command; left out, it means the program's own store.
struct FolderArgument {
    std::string text;
    CLI::Option *option = nullptr;

    // Absolute: a relative DIR is taken from the current directory for every
    // command (the engine alone would put it under the documents folder).
    // Throws BadInput for an empty DIR, which an unset shell variable gives
    // and which must not quietly mean the user's real store.
    std::filesystem::path resolve() const;
};

// Adds DIR to command; the callbacks that read it share it.
std::shared_ptr<FolderArgument> addFolderArgument(CLI::App &command);

// --key N as store list shows it. Throws BadInput unless it is a whole
// number from 0 to 2^32-1.
std::uint32_t keyFromArgument(const std::string &text);

// The palette store's files in folder.
StoreFiles paletteFiles(const std::filesystem::path &folder);

// The codecs that read palette records.
RecordCodecRegistry paletteCodecs();

// Whether folder holds a palette store (its file, or a compaction file that
// opening would take for it): opening would create one, and a mistyped
// folder must not get one.
bool holdsStore(const std::filesystem::path &folder);

// Says on stderr that folder holds no palette store; returns noStoreStatus.
int reportNoStore(const std::filesystem::path &folder);

// Says on stderr when the inspected store has a damaged tail: it is not
// shown, and the next opening will cut it.
void reportDamagedTail(const StoreInspection &inspection);

} // namespace huelark::cli
