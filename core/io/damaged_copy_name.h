#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace huelark {

// When a damaged copy was made, as its name carries it: UTC,
// "20261215T100000Z", so names sort by time whatever the machine's zone.
std::string damagedCopyStamp(std::chrono::system_clock::time_point when);

// Where the `attempt`-th try (1, 2, …) puts the copy of damaged `file`,
// beside it: "<name>.damaged-<stamp>", then "<name>.damaged-<stamp>-2",
// "-3" … for when an earlier name is taken.
std::filesystem::path damagedCopyPath(const std::filesystem::path &file, std::string_view stamp, int attempt);

} // namespace huelark
