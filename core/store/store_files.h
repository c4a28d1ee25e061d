#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace huelark {

// The three files of one store, all in the store folder.
struct StoreFiles {
    static constexpr std::string_view extension = ".hls";

    std::filesystem::path folder;
    std::string name; // lower-cased
    std::filesystem::path storeFile; // <name>.hls: the frame log
    std::filesystem::path compactionFile; // <name>.hlsc: only during compaction
    std::filesystem::path lockFile; // <name>.lock

    // Lower-cases `name` (ASCII). Throws StoreUsageError for an empty name or
    // one that is ".", ".." or holds '/' or NUL.
    static StoreFiles locate(const std::filesystem::path &folder, std::string_view name);

    // The same store with its store file at `realFile` (where a link at the
    // store file's name leads) and the other files beside it: every path to
    // one store file then shares one lock. `realFile`'s name ending in .hls
    // gives the lock its name without it.
    StoreFiles besideFile(const std::filesystem::path &realFile) const;
};

} // namespace huelark
