/*
 * Turns the file type bits of a mode into words; the refusal reason is built on the kind's name,
 * so a directory gives "a folder, not a regular file".
 */
#include "core/io/file_kind.h"

#include <sys/stat.h>

namespace huelark {

std::string fileKindName(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISLNK(mode))
        return "a symbolic link";
    return S_ISREG(mode) ? "a regular file" : "an unknown kind of file";
}

std::string notRegularFileReason(mode_t mode)
{
    return fileKindName(mode) + ", not a regular file";
}

} // namespace huelark
