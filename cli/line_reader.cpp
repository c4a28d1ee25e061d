/*
 * Splits the bytes of a file descriptor into lines using one fixed 64 KiB buffer. next consumes
 * the unread range from m_begin to m_end and calls refill when it is empty, so one line may span
 * several reads and one read may hold many lines.
 */
#include "line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace huelark::cli {

LineReader::LineReader(int fd, std::size_t maxLineBytes, std::function<void()> beforeWait)
    : m_fd(fd)
    , m_maxLineBytes(maxLineBytes)
    , m_beforeWait(std::move(beforeWait))
    , m_buffer(64 * 1024)
{ }

bool LineReader::refill()
{
    // Once the end was seen the descriptor is not read again, even where a terminal could supply
    // more.
    if (m_atEnd)
        return false;
    m_beforeWait();
    for (;;) {
        const ssize_t n = ::read(m_fd, m_buffer.data(), m_buffer.size());
        if (n > 0) {
            m_begin = 0;
            m_end = std::size_t(n);
            return true;
        }
        if (n == 0) {
            m_atEnd = true;
            return false;
        }
        if (errno != EINTR)
            throw std::runtime_error(std::string("cannot read the standard input: ") + std::strerror(errno));
    }
}

bool LineReader::next(Line &line)
{
    line.text.clear();
    line.cut = false;
    bool any = false;
    for (;;) {
        if (m_begin == m_end && !refill())
            return any;
        any = true;
        const char *begin = m_buffer.data() + m_begin;
        const char *end = m_buffer.data() + m_end;
        const char *newline = std::find(begin, end, '\n');
        // The text never exceeds the maximum, so this cannot wrap. With a maximum of 1024 and 1000
        // bytes kept, a further 100 add 24 and set cut; the rest is skipped up to the newline.
        const std::size_t room = m_maxLineBytes - line.text.size();
        const std::size_t size = std::size_t(newline - begin);
        line.text.append(begin, std::min(size, room));
        line.cut = line.cut || size > room;
        m_begin += size;
        if (newline != end) {
            ++m_begin;
            return true;
        }
    }
}

} // namespace huelark::cli
