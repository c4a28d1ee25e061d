/*
 * Hands each log line to the current sink, or prints it to stderr when none is set, with one mutex
 * guarding both the replacing and the calling of the sink.
 */
#include "core/log/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace huelark::log {
namespace {

// The store's writer thread logs too, so the sink is guarded.
std::mutex &sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

Sink &currentSink()
{
    static Sink sink;
    return sink;
}

const char *levelName(Level level)
{
    switch (level) {
    case Level::Debug:
        return "debug";
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    }
    return "?";
}

} // namespace

void setSink(Sink sink)
{
    std::lock_guard lock(sinkMutex());
    currentSink() = std::move(sink);
}

void write(Level level, std::string_view category, std::string_view message)
{
    // Held while the sink runs, so a sink must not call write() or setSink(): std::mutex is not
    // recursive.
    std::lock_guard lock(sinkMutex());
    if (currentSink()) {
        currentSink()(level, category, message);
        return;
    }
    // A string_view need not end in a null, hence the explicit lengths.
    std::fprintf(stderr, "%s %.*s: %.*s\n", levelName(level), int(category.size()), category.data(),
        int(message.size()), message.data());
}

} // namespace huelark::log
