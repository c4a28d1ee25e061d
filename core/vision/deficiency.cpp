/*
 * Maps deficiencies to names and back; the reverse lookup compares against the forward one, so the
 * spellings stand in one place.
 */
#include "core/vision/deficiency.h"

namespace huelark {

std::string_view deficiencyName(Deficiency deficiency)
{
    switch (deficiency) {
    case Deficiency::Protan:
        return "protan";
    case Deficiency::Deutan:
        return "deutan";
    case Deficiency::Tritan:
        return "tritan";
    case Deficiency::Achroma:
        return "achroma";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::optional<Deficiency> deficiencyFromName(std::string_view name)
{
    for (const Deficiency deficiency : allDeficiencies)
        if (deficiencyName(deficiency) == name)
            return deficiency;
    return std::nullopt;
}

} // namespace huelark
