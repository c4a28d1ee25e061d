#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace huelark::cli {

// Lines of a file descriptor (standard input), each bounded in length so that
// endless input without a newline cannot exhaust memory.
class LineReader {
public:
    // beforeWait runs each time the reader is about to ask the system for
    // more input, which may block: output owed to a partner waiting on a
    // pipe is flushed there, not once per line.
    LineReader(int fd, std::size_t maxLineBytes, std::function<void()> beforeWait);

    struct Line {
        std::string text; // without its '\n'; at most maxLineBytes of it
        bool cut = false; // the line was longer than maxLineBytes
    };

    // The next line, false at the end of input; a last line without '\n'
    // counts. Throws std::runtime_error with the system's reason when
    // reading fails.
    bool next(Line &line);

private:
    bool refill();

    int m_fd;
    std::size_t m_maxLineBytes;
    std::function<void()> m_beforeWait;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_atEnd = false;
};

} // namespace huelark::cli
