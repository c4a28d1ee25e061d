/*
 * Checks a typed palette name and returns the same reference, which is valid only as long as the
 * caller's string.
 */
#include "name_argument.h"

#include "bad_input.h"
#include "core/exchange/exchange_reader.h"
#include "core/text/display_controls.h"

namespace huelark::cli {

const std::string &checkedName(const std::string &name, const std::string &what)
{
    // The limit counts bytes, not characters.
    if (name.empty() || name.size() > maxImportNameBytes || withDisplayControlsReplaced(name) != name)
        throw BadInput("--name", name,
            what + ": UTF-8 text without control characters, 1 to " + std::to_string(maxImportNameBytes)
                + " bytes");
    return name;
}

} // namespace huelark::cli
