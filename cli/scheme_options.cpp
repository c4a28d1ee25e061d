/*
 * Binds --variant and --contrast to a shared SchemeOptions and converts their text on request. The
 * variant is checked while parsing, the contrast only when contrastLevel is called, so a command
 * must call it before it does any work that a bad value should prevent.
 */
#include "scheme_options.h"

#include "bad_input.h"
#include "choice_option.h"
#include "color_argument.h"

namespace huelark::cli {

SchemeVariant SchemeOptions::schemeVariant() const
{
    // The option's check admits only the names.
    return schemeVariantFromName(variant).value_or(SchemeVariant::TonalSpot);
}

double SchemeOptions::contrastLevel() const
{
    constexpr std::string_view accepted
        = "a contrast level from -1 (least) to 1 (high); 0 is standard, 0.5 medium";
    double level = 0.0;
    try {
        level = numberFromArgument("--contrast", contrast);
    } catch (const BadInput &) {
        // Thrown anew so that text that is no number gets the same message, with the range, as a
        // number outside it.
        throw BadInput("--contrast", contrast, accepted);
    }
    // Both ends are allowed: 1 passes, 1.5 is refused.
    if (level < -1.0 || level > 1.0)
        throw BadInput("--contrast", contrast, accepted);
    return level;
}

std::shared_ptr<SchemeOptions> addSchemeOptions(CLI::App &command)
{
    auto options = std::make_shared<SchemeOptions>();
    addChoiceOption(command, "--variant", options->variant, kSchemeVariants, schemeVariantName,
        "The scheme variant (default: tonal-spot)");
    command.add_option("--contrast", options->contrast,
        "The contrast level, -1 to 1: 0 standard (default), 0.5 medium, 1 high, below 0 less");
    return options;
}

} // namespace huelark::cli
