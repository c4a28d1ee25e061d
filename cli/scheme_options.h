#pragma once

#include "core/scheme/scheme_variant.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <string>

namespace huelark::cli {

// Which scheme of a seed: --variant and --contrast, shared by the commands
// that make one.
struct SchemeOptions {
    std::string variant = "tonal-spot";
    std::string contrast = "0";

    SchemeVariant schemeVariant() const;
    // Throws BadInput unless --contrast is a number from -1 to 1.
    double contrastLevel() const;
};

// Adds the options to command; the callbacks share the returned object.
std::shared_ptr<SchemeOptions> addSchemeOptions(CLI::App &command);

} // namespace huelark::cli
