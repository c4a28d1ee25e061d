#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace huelark::cli {

// Where an exported file goes: -o FILE, else standard output.
struct OutputArgument {
    std::string text;
    CLI::Option *option = nullptr;

    // Throws BadInput for an empty FILE (an unset shell variable), before
    // anything is made.
    void check() const;

    // Writes bytes to standard output, or replaces FILE in one step: they go
    // to a new file beside it that is renamed over it once complete, so a
    // failure leaves FILE as it was and no partial file behind. A link at
    // FILE is followed (the file it leads to is replaced); a FILE that
    // already exists keeps its permissions. Throws std::runtime_error naming
    // FILE and the reason, or OutputError for standard output.
    void write(std::string_view bytes) const;
};

// Adds -o FILE to command; the callbacks share the returned object.
std::shared_ptr<OutputArgument> addOutputOption(CLI::App &command);

} // namespace huelark::cli
