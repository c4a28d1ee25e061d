#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace huelark {

// The permission bits of a file that replaces another.
enum class ReplacementMode {
    KeepExisting, // those of the regular file at the name, else 0666 less the umask
    OwnerOnly, // 0600
};

// Replaces the file at `file` with `bytes` in one step: they go to a new
// hidden file beside it, which is synced and then renamed over the name, so
// a crash leaves the old file or the new one, never a part. A failure leaves
// the old file as it was and nothing beside it. The name itself is replaced,
// a link there too: resolve it first to replace what it leads to. Throws
// IoError whose what() is the system's reason alone; the caller names the
// file in its own way.
void replaceFile(const std::filesystem::path &file, std::string_view bytes, ReplacementMode mode);

// The same, with the content written by `write` to the new file's
// descriptor, for content too large to hold at once. Whatever `write` throws
// is passed on, after the new file is removed.
void replaceFile(
    const std::filesystem::path &file, ReplacementMode mode, const std::function<void(int fd)> &write);

} // namespace huelark
