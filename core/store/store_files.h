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
};

} // namespace huelark
