/*
 * Works out where a store's files lie. locate() derives the three paths from a checked name, and
 * besideFile() derives them again from the file that a link leads to.
 */
#include "core/store/store_files.h"

#include "core/store/store_error.h"
#include "core/text/quoted_input.h"

#include <algorithm>

namespace huelark {

StoreFiles StoreFiles::locate(const std::filesystem::path &folder, std::string_view name)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    // The explicit length 2 keeps the NUL in the searched set; a plain literal would end before
    // it.
    if (lower.empty() || lower == "." || lower == ".."
        || lower.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        throw StoreUsageError("invalid store name " + quoteInput(name));

    StoreFiles files;
    files.folder = folder;
    files.name = lower;
    files.storeFile = folder / (lower + std::string(extension));
    files.compactionFile = folder / (lower + std::string(extension) + "c");
    files.lockFile = folder / (lower + ".lock");
    return files;
}

StoreFiles StoreFiles::besideFile(const std::filesystem::path &realFile) const
{
    StoreFiles files = *this;
    files.folder = realFile.parent_path();
    files.storeFile = realFile;
    const std::string fileName = realFile.filename().string();
    files.compactionFile = files.folder / (fileName + "c");
    // The strict size test leaves a file called just ".hls" its whole name. "a.hls" gives "a.lock"
    // and "a.hlsc", while "data.bin" gives "data.bin.lock" and "data.binc".
    const bool store = fileName.size() > extension.size() && fileName.ends_with(extension);
    files.lockFile = files.folder
        / ((store ? fileName.substr(0, fileName.size() - extension.size()) : fileName) + ".lock");
    return files;
}

} // namespace huelark
