/*
 * Builds the tonal-spot scheme by giving each role a palette and a fixed tone, one for light and
 * one for dark, and solving the pair into a color. Both public functions reduce their input to
 * pointers into one role table and pass them to a shared template, which gathers the distinct
 * palette and tone pairs, solves them in one batch and writes the colors through member pointers.
 * Error roles bypass the batch and read a table filled on first use and kept until the program
 * ends.
 */
#include "core/scheme/tonal_spot_scheme.h"

#include "core/cam/hct_solver.h"
#include "core/cam/tonal_palette.h"
#include "core/scheme/scheme_palettes.h"

#include <array>
#include <span>
#include <stdexcept>

namespace huelark {
namespace {

// The first five values index the palettes array in schemeOf, so the two orders must match. Error
// comes last because it has no entry there.
enum class Source { Primary, Secondary, Tertiary, Neutral, NeutralVariant, Error };

// One row of the role table. Adding a role means adding a row; the loops below need no change.
struct Role {
    // Both the key roleOf searches by and the place schemeOf writes the color to.
    Argb Scheme::*member;
    Source source;
    // Tones are whole numbers from 0 to 100, which lets errorTone use them as an index.
    int lightTone;
    int darkTone;
};

// At standard contrast the tonal-spot tones already meet every contrast
// target, so no role's tone depends on the seed: each is a fixed pair.
constexpr std::array kRoles = {
    Role { &Scheme::primary, Source::Primary, 40, 80 },
    Role { &Scheme::onPrimary, Source::Primary, 100, 20 },
    Role { &Scheme::primaryContainer, Source::Primary, 90, 30 },
    Role { &Scheme::onPrimaryContainer, Source::Primary, 30, 90 },
    Role { &Scheme::secondary, Source::Secondary, 40, 80 },
    Role { &Scheme::onSecondary, Source::Secondary, 100, 20 },
    Role { &Scheme::secondaryContainer, Source::Secondary, 90, 30 },
    Role { &Scheme::onSecondaryContainer, Source::Secondary, 30, 90 },
    Role { &Scheme::tertiary, Source::Tertiary, 40, 80 },
    Role { &Scheme::onTertiary, Source::Tertiary, 100, 20 },
    Role { &Scheme::tertiaryContainer, Source::Tertiary, 90, 30 },
    Role { &Scheme::onTertiaryContainer, Source::Tertiary, 30, 90 },
    Role { &Scheme::error, Source::Error, 40, 80 },
    Role { &Scheme::onError, Source::Error, 100, 20 },
    Role { &Scheme::errorContainer, Source::Error, 90, 30 },
    Role { &Scheme::onErrorContainer, Source::Error, 30, 90 },
    Role { &Scheme::background, Source::Neutral, 98, 6 },
    Role { &Scheme::onBackground, Source::Neutral, 10, 90 },
    Role { &Scheme::surface, Source::Neutral, 98, 6 },
    Role { &Scheme::onSurface, Source::Neutral, 10, 90 },
    Role { &Scheme::surfaceVariant, Source::NeutralVariant, 90, 30 },
    Role { &Scheme::onSurfaceVariant, Source::NeutralVariant, 30, 80 },
    Role { &Scheme::outline, Source::NeutralVariant, 50, 60 },
    Role { &Scheme::outlineVariant, Source::NeutralVariant, 80, 30 },
    Role { &Scheme::shadow, Source::Neutral, 0, 0 },
    Role { &Scheme::scrim, Source::Neutral, 0, 0 },
    Role { &Scheme::inverseSurface, Source::Neutral, 20, 90 },
    Role { &Scheme::inverseOnSurface, Source::Neutral, 95, 20 },
    Role { &Scheme::inversePrimary, Source::Primary, 80, 40 },
    Role { &Scheme::surfaceDim, Source::Neutral, 87, 6 },
    Role { &Scheme::surfaceBright, Source::Neutral, 98, 24 },
    Role { &Scheme::surfaceContainerLowest, Source::Neutral, 100, 4 },
    Role { &Scheme::surfaceContainerLow, Source::Neutral, 96, 10 },
    Role { &Scheme::surfaceContainer, Source::Neutral, 94, 12 },
    Role { &Scheme::surfaceContainerHigh, Source::Neutral, 92, 17 },
    Role { &Scheme::surfaceContainerHighest, Source::Neutral, 90, 22 },
    Role { &Scheme::surfaceTint, Source::Primary, 40, 80 },
    Role { &Scheme::primaryFixed, Source::Primary, 90, 90 },
    Role { &Scheme::primaryFixedDim, Source::Primary, 80, 80 },
    Role { &Scheme::onPrimaryFixed, Source::Primary, 10, 10 },
    Role { &Scheme::onPrimaryFixedVariant, Source::Primary, 30, 30 },
    Role { &Scheme::secondaryFixed, Source::Secondary, 90, 90 },
    Role { &Scheme::secondaryFixedDim, Source::Secondary, 80, 80 },
    Role { &Scheme::onSecondaryFixed, Source::Secondary, 10, 10 },
    Role { &Scheme::onSecondaryFixedVariant, Source::Secondary, 30, 30 },
    Role { &Scheme::tertiaryFixed, Source::Tertiary, 90, 90 },
    Role { &Scheme::tertiaryFixedDim, Source::Tertiary, 80, 80 },
    Role { &Scheme::onTertiaryFixed, Source::Tertiary, 10, 10 },
    Role { &Scheme::onTertiaryFixedVariant, Source::Tertiary, 30, 30 },
};

// Relies on Scheme holding nothing but Argb members, so that its size divided by theirs is their
// number. It compares counts, so each member must be listed exactly once.
static_assert(kRoles.size() * sizeof(Argb) == sizeof(Scheme), "every Scheme member needs a role");

// Searches the table from the front. The reference points into kRoles, which lives as long as the
// program, so callers may keep its address.
const Role &roleOf(Argb Scheme::*member)
{
    for (const Role &role : kRoles) {
        if (role.member == member)
            return role;
    }
    // Unreachable: the static_assert above ties kRoles to every member.
    return kRoles.front();
}

// The error palette does not depend on the seed, so it is solved once.
Argb errorTone(int tone)
{
    // A local static is initialized by the first call only, even when several threads arrive
    // together. That call pays for all 101 tones; later ones just index, so tone must lie in
    // 0..100.
    static const std::array<Argb, 101> tones = [] {
        TonalPalette palette(kErrorPalette.hue, kErrorPalette.chroma);
        std::array<Argb, 101> solved {};
        for (int t = 0; t <= 100; ++t)
            solved[t] = palette.tone(t);
        return solved;
    }();
    return tones[tone];
}

// The listed roles of the seed's scheme. Each (palette, tone) the roles
// share is solved once, and all of them together, so that the solves'
// work overlaps.
template<typename Roles> Scheme schemeOf(Argb seed, bool isDark, const Roles &roles)
{
    const SchemePalettes variant = schemePalettes(seed, SchemeVariant::TonalSpot);
    // In the order of Source.
    const std::array palettes
        = { variant.primary, variant.secondary, variant.tertiary, variant.neutral, variant.neutralVariant };

    // Starts at zero so that roles not listed stay 0.
    Scheme scheme {};
    // Left uninitialized: only the first count entries are ever filled and read. There can be no
    // more distinct requests than roles, so the array is large enough.
    std::array<HctRequest, kRoles.size()> requests;
    std::array<Argb, kRoles.size()> colors {};
    // For each role listed, the request whose color it takes (-1: error palette).
    std::array<int, kRoles.size()> requestOfRole {};
    std::size_t count = 0;
    std::size_t listed = 0;
    for (const Role *role : roles) {
        const int tone = isDark ? role->darkTone : role->lightTone;
        int request = -1;
        if (role->source != Source::Error) {
            const auto [paletteHue, chroma] = palettes[int(role->source)];
            for (std::size_t r = 0; r < count && request < 0; ++r) {
                // Exact comparison of doubles works here because equal entries are copies of the
                // same palette values and the tones are whole numbers. In a light scheme, primary
                // and surfaceTint both ask for the primary palette at tone 40, so the second one
                // reuses the first one's request.
                if (requests[r].hue == paletteHue && requests[r].chroma == chroma && requests[r].tone == tone)
                    request = int(r);
            }
            if (request < 0) {
                requests[count] = { paletteHue, chroma, double(tone) };
                request = int(count++);
            }
        }
        // Stored by place in the list, not by member, so a role listed twice simply gets the same
        // color twice.
        requestOfRole[listed++] = request;
    }
    // Only the filled front of both arrays is passed, and colors[r] answers requests[r]. The
    // colors must be solved before the loop below hands them out.
    solveHctAll(std::span(requests).first(count), std::span(colors).first(count));
    // The second pass walks the roles in the same order as the first, which is what makes the
    // stored request indexes line up.
    listed = 0;
    for (const Role *role : roles) {
        const int request = requestOfRole[listed++];
        // The arrow binds tighter than the member-pointer operator, so this assigns to the Scheme
        // field that the role names.
        scheme.*role->member
            = request < 0 ? errorTone(isDark ? role->darkTone : role->lightTone) : colors[request];
    }
    return scheme;
}

} // namespace

Scheme tonalSpotScheme(Argb seed, bool isDark)
{
    // Pointers rather than copies, so the full scheme and a partial one go through the same
    // template.
    std::array<const Role *, kRoles.size()> roles {};
    for (std::size_t i = 0; i < kRoles.size(); ++i)
        roles[i] = &kRoles[i];
    return schemeOf(seed, isDark, roles);
}

Scheme tonalSpotSchemeRoles(Argb seed, bool isDark, std::initializer_list<Argb Scheme::*> members)
{
    // Must come before the fill loop, which writes into an array of fixed size. Repeated members
    // count toward the limit too.
    if (members.size() > kRoles.size())
        throw std::invalid_argument("tonalSpotSchemeRoles: more roles than the scheme has");
    std::array<const Role *, kRoles.size()> roles {};
    std::size_t count = 0;
    for (Argb Scheme::*member : members)
        roles[count++] = &roleOf(member);
    return schemeOf(seed, isDark, std::span(roles).first(count));
}

} // namespace huelark
