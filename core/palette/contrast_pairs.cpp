#include "core/palette/contrast_pairs.h"

#include "core/cam/hct.h"
#include "core/cam/hct_solver.h"
#include "core/cam/tonal_palette.h"
#include "core/palette/contrast_search.h"

#include <array>
#include <cmath>
#include <utility>

namespace huelark {
namespace {

// One color's side of the list: its HCT and its primary palette, which is
// also the palette the other side's text colors are searched in.
struct Side {
    Argb argb;
    Hct hct;
    TonalPalette primary;

    explicit Side(Argb color)
        : argb(color)
        , hct(hctFromArgb(color))
        , primary(hct.hue, hct.chroma)
    { }
};

// Pairs the background side's role colors with text from the other side's
// primary palette, aiming at that side's own tone.
void appendHalf(EntryList &entries, Side &background, Side &text)
{
    const int tone = int(std::trunc(background.hct.tone));
    const Hct &h = background.hct;
    const std::array<std::pair<const char *, Argb>, 3> roles { {
        { "Primary", background.primary.tone(tone) },
        { "Secondary", solveHct(h.hue, h.chroma / 3, tone) },
        { "Tertiary", solveHct(h.hue + 60, h.chroma / 2, tone) },
    } };
    entries.push_back(headerEntry(background.argb, text.argb));
    for (const auto &[name, color] : roles) {
        const ContrastMatch match = findSufficientContrastPair(color, text.primary, text.hct.tone);
        entries.push_back(pairEntry(name, color, match.fg, match.ratio));
    }
}

} // namespace

EntryList generateContrastPairs(Argb seed, std::optional<Argb> second, std::string chooseSecondColorMessage)
{
    if (!second)
        return { messageEntry(std::move(chooseSecondColorMessage)) };
    Side seedSide(seed);
    Side secondSide(*second);
    EntryList entries;
    entries.reserve(9);
    appendHalf(entries, seedSide, secondSide);
    entries.push_back(spacerEntry());
    appendHalf(entries, secondSide, seedSide);
    return entries;
}

} // namespace huelark
