#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace huelark::cli {

// Where an exported file goes: -o FILE, else (no -o, or -o -) standard
// output.
struct OutputArgument {
    std::string text;
    CLI::Option *option = nullptr;

    // Throws BadInput, before anything is made, for an empty FILE (an unset
    // shell variable) and for one that exists and is not a regular file,
    // through a link too (a FIFO, a device, a folder).
    void check() const;
    // No -o, or -o -.
    bool toStandardOutput() const;

    // Writes bytes to standard output, or replaces FILE in one step: they go
    // to a new file beside it that is renamed over it once complete, so a
    // failure leaves FILE as it was and no partial file behind. A link at
    // FILE is followed (the file it leads to is replaced); a FILE that
    // already exists keeps its permissions. Throws IoError naming FILE and
    // the reason, or OutputError for standard output.
    void write(std::string_view bytes) const;
};

// Adds -o FILE to command; the callbacks share the returned object.
std::shared_ptr<OutputArgument> addOutputOption(CLI::App &command);

} // namespace huelark::cli
