#pragma once

#include <string>

#include <sys/types.h>

namespace huelark {

// "a folder", "a FIFO", "a device", "a socket", "a symbolic link": what the
// file of `mode` (st_mode) is, for messages that refuse anything but a
// regular file.
std::string fileKindName(mode_t mode);

// "a FIFO, not a regular file": the one reason given for such a refusal.
std::string notRegularFileReason(mode_t mode);

} // namespace huelark
