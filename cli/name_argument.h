#pragma once

#include <string>

namespace huelark::cli {

// --name as it may go in a file: what an import takes back unchanged, UTF-8
// without display controls and short enough. Throws BadInput naming what
// is named (what: "a palette name", "a theme name").
const std::string &checkedName(const std::string &name, const std::string &what);

} // namespace huelark::cli
