/*
 * Names the copy of a damaged file: one function formats the time, the other joins that stamp to
 * the file's name and folder.
 */
#include "core/io/damaged_copy_name.h"

#include <ctime>

namespace huelark {

std::string damagedCopyStamp(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc {};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::filesystem::path damagedCopyPath(const std::filesystem::path &file, std::string_view stamp, int attempt)
{
    std::string name = file.filename().string() + ".damaged-" + std::string(stamp);
    // The first attempt has no number; attempt 2 ends in "-2".
    if (attempt > 1)
        name += "-" + std::to_string(attempt);
    return file.parent_path() / name;
}

} // namespace huelark
