/*
 * Declares the options that choose a palette generator and turns their values into a function from
 * seed to entries. addPaletteOptions binds the fields of a shared PaletteOptions to the command;
 * once the command line is parsed, generator, defaultPaletteName and copyName use those values.
 * The checks on --kind and --lang keep out values that the code below has no case for.
 */
#include "palette_options.h"

#include "color_argument.h"
#include "core/palette/contrast_pairs.h"
#include "core/palette/high_fidelity_palette.h"
#include "core/palette/standard_palette.h"

#include <map>
#include <optional>

namespace huelark::cli {
namespace {

// The program's texts that palettes carry, in the languages it speaks (the
// same as i18n/huelark_*.ts: the command line links no Qt).
struct PaletteTexts {
    std::string_view chooseSecondColor;
    std::string_view newPaletteName;
    std::string_view copyOfName; // %1: the name copied
};

// The map is static, so the returned reference stays valid. at throws std::out_of_range for a
// language other than "en" and "it", so callers must pass a checked one.
const PaletteTexts &textsIn(const std::string &language)
{
    static const std::map<std::string, PaletteTexts, std::less<>> texts {
        { "en", { "Choose a second color to generate the contrast pairs.", "New Palette", "Copy of %1" } },
        { "it",
            { "Scegli un secondo colore per generare le coppie a contrasto.", "Nuova Palette",
                "Copia di %1" } },
    };
    return texts.at(language);
}

} // namespace

std::function<EntryList(Argb)> PaletteOptions::generator() const
{
    std::optional<Argb> secondColor;
    // Needs secondOption set, as addPaletteOptions does. The count tells an absent option from one
    // given as empty text, and a bad color is refused for every kind, even those that do not use
    // it.
    if (secondOption->count() > 0)
        secondColor = colorFromArgument("--second", second);
    if (kind == "standard")
        return [](Argb seed) { return generateStandardPalette(seed); };
    if (kind == "contrast-pairs") {
        // Copied into a string of its own, so that the returned function holds nothing of this
        // object.
        const std::string message(textsIn(language).chooseSecondColor);
        return
            [secondColor, message](Argb seed) { return generateContrastPairs(seed, secondColor, message); };
    }
    return [](Argb seed) { return generateHighFidelityPalette(seed); };
}

std::string_view PaletteOptions::defaultPaletteName() const
{
    return textsIn(language).newPaletteName;
}

std::string copyName(const std::string &language, std::string_view name)
{
    std::string text(textsIn(language).copyOfName);
    // With "Dusk", "%1" is found at 8 and its two bytes give way to the name: "Copy of Dusk". One
    // replacement only, so a "%1" inside the name stays.
    text.replace(text.find("%1"), 2, name);
    return text;
}

std::shared_ptr<PaletteOptions> addPaletteOptions(CLI::App &command)
{
    // The command keeps references to these fields, so the object must live until parsing and
    // callbacks are over.
    auto options = std::make_shared<PaletteOptions>();
    command.add_option("--kind", options->kind, "Which generator")
        ->check(CLI::IsMember({ "high-fidelity", "standard", "contrast-pairs" }))
        ->capture_default_str();
    options->secondOption = command.add_option(
        "--second", options->second, "Second color of contrast pairs: " + std::string(colorForms));
    command.add_option("--lang", options->language, "Language of the palette's texts")
        ->check(CLI::IsMember({ "en", "it" }))
        ->capture_default_str();
    return options;
}

} // namespace huelark::cli
