#pragma once

#include <functional>
#include <string_view>

// Core never talks to Qt; it logs through a sink that the app connects to its
// logging categories. Without a sink, lines go to stderr.
namespace huelark::log {

enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view category, std::string_view message)>;

// Replaces the sink; an empty function restores the stderr default.
void setSink(Sink sink);

void write(Level level, std::string_view category, std::string_view message);

inline void debug(std::string_view category, std::string_view message)
{
    write(Level::Debug, category, message);
}
inline void info(std::string_view category, std::string_view message)
{
    write(Level::Info, category, message);
}
inline void warning(std::string_view category, std::string_view message)
{
    write(Level::Warning, category, message);
}
inline void error(std::string_view category, std::string_view message)
{
    write(Level::Error, category, message);
}

} // namespace huelark::log
