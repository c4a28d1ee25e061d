#pragma once

#include "core/io/io_error.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace huelark {

// Why a file from outside was not read. what() is the reason alone ("a FIFO,
// not a regular file", "larger than 65536 bytes (64 KiB)", the system's
// text); the caller names the file in its own way.
class InputFileError : public IoError {
public:
    enum class Kind {
        Unreadable, // code() tells why; ENOENT when there is nothing there
        NotRegularFile, // a folder, FIFO, device, socket, or a link not followed
        TooLarge, // more than the limit
    };
    InputFileError(Kind kind, const std::string &what, int code)
        : std::runtime_error(what)
        , IoError(what, code)
        , m_kind(kind)
    { }
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// Whether a link at the path itself is followed: yes for a name the user
// chose, no where the program picks the name in its own folder.
enum class FollowLinks { No, Yes };

// The whole of a file that comes from outside, read the one way such files
// are read: opened without blocking (a FIFO would wait for a writer for
// ever), checked on the descriptor to be a regular file (a device such as
// /dev/zero never ends), and bounded before it is read (at most maxBytes + 1
// bytes are read, so a file that grows meanwhile is still refused). Throws
// InputFileError.
std::string readBoundedRegularFile(
    const std::filesystem::path &path, std::size_t maxBytes, FollowLinks links);

// The rest of an open descriptor that may be a pipe or a terminal (standard
// input), read to its end and refused once it holds more than maxBytes.
// Throws InputFileError (Unreadable, TooLarge).
std::string readBoundedStream(int fd, std::size_t maxBytes);

// "65536 bytes (64 KiB)": a limit as a refusal names it.
std::string byteLimitText(std::size_t bytes);

} // namespace huelark
