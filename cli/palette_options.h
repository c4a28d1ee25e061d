#pragma once

#include "core/color/argb.h"
#include "core/palette/palette_entry.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace huelark::cli {

// Which palette of a seed, and in which language: --kind, --second and
// --lang, shared by every command that makes a palette.
struct PaletteOptions {
    std::string kind = "high-fidelity";
    std::string second;
    CLI::Option *secondOption = nullptr;
    std::string language = "en";

    // The generator these options choose, for one seed after another.
    // Throws BadInput for a bad --second, so that it is refused before any
    // seed is read.
    std::function<EntryList(Argb seed)> generator() const;

    // The name a new palette gets in the program in this language.
    std::string_view defaultPaletteName() const;
};

// The program's name for a copy of the palette `name` in `language` ("en"
// or "it"): "Copy of NAME".
std::string copyName(const std::string &language, std::string_view name);

// Adds the options to command; the callbacks share the returned object.
std::shared_ptr<PaletteOptions> addPaletteOptions(CLI::App &command);

} // namespace huelark::cli
