/*
 * Turns a seed, variant, contrast level and light or dark choice into a full Scheme. The constexpr
 * table kSpecs gives each role a palette, a rule for its starting tone, the backgrounds it is read
 * against, a contrast curve and perhaps a partner. A Resolver works the tones out on demand: a
 * role first asks for its background's tone, so requests recurse down to surfaces that have no
 * background, and caches keep the results. dynamicScheme then solves the tones to colors in one
 * batch and writes them through kSchemeRoles, whose order the Role enum and kSpecs must share.
 */
#include "core/scheme/dynamic_scheme.h"

#include "core/cam/hct.h"
#include "core/cam/hct_solver.h"
#include "core/scheme/contrast_curve.h"
#include "core/scheme/disliked_colors.h"
#include "core/scheme/scheme_error.h"
#include "core/scheme/scheme_palettes.h"
#include "core/scheme/tone_contrast.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace huelark {
namespace {

// Roles in the order of the Scheme members (kSchemeRoles).
enum Role : int {
    // The values index kSpecs, kSchemeRoles and both tone caches, so a role added or moved here
    // has to move in those tables too.
    Primary,
    OnPrimary,
    PrimaryContainer,
    OnPrimaryContainer,
    Secondary,
    OnSecondary,
    SecondaryContainer,
    OnSecondaryContainer,
    Tertiary,
    OnTertiary,
    TertiaryContainer,
    OnTertiaryContainer,
    Error,
    OnError,
    ErrorContainer,
    OnErrorContainer,
    Background,
    OnBackground,
    Surface,
    OnSurface,
    SurfaceVariant,
    OnSurfaceVariant,
    Outline,
    OutlineVariant,
    Shadow,
    Scrim,
    InverseSurface,
    InverseOnSurface,
    InversePrimary,
    SurfaceDim,
    SurfaceBright,
    SurfaceContainerLowest,
    SurfaceContainerLow,
    SurfaceContainer,
    SurfaceContainerHigh,
    SurfaceContainerHighest,
    SurfaceTint,
    PrimaryFixed,
    PrimaryFixedDim,
    OnPrimaryFixed,
    OnPrimaryFixedVariant,
    SecondaryFixed,
    SecondaryFixedDim,
    OnSecondaryFixed,
    OnSecondaryFixedVariant,
    TertiaryFixed,
    TertiaryFixedDim,
    OnTertiaryFixed,
    OnTertiaryFixedVariant,
    // Counts the roles above, as they number from 0; a new role goes before it.
    RoleCount,
    // Not roles: no background, and the surface farthest from the
    // foregrounds (dim in light schemes, bright in dark ones).
    NoRole = -1,
    // Both negative values are markers and must not index a table; backgroundRole turns this one
    // into a real role first.
    HighestSurface = -2,
};

enum class Palette { Primary, Secondary, Tertiary, Neutral, NeutralVariant, Error };

// How two roles keep apart: the nearer one to the background, and by how
// much the farther one stays away from it.
enum class Nearer { First, Lighter, Darker };

// Both roles need the same background, because pairTone measures the two against the background of
// whichever was requested.
struct TonePair {
    Role first;
    Role second;
    // The least gap in tone units; a wider gap is left as it is.
    double delta;
    Nearer nearer;
    // Whether the nearer role follows the farther one out of the 50..60 band.
    bool stayTogether;
};

// Declared early because ToneRule holds a pointer to a function that takes a Resolver.
class Resolver;

// How a role's tone starts: a tone for light and one for dark schemes
// (others in monochrome schemes where given), tones that follow the
// contrast level, or a rule of its own.
struct ToneRule {
    double light = 0.0;
    double dark = 0.0;
    bool hasMonochrome = false;
    double monochromeLight = 0.0;
    double monochromeDark = 0.0;
    bool lightFollowsContrast = false;
    bool darkFollowsContrast = false;
    ContrastCurve lightCurve = {};
    ContrastCurve darkCurve = {};
    // When set, it overrides all the fields above, monochrome tones included.
    double (*own)(const Resolver &) = nullptr;
};

// A spec with a pair is resolved by pairTone, which ignores secondBackground. The second
// background is looked up without backgroundRole, so it must be NoRole or a real role, not
// HighestSurface.
struct RoleSpec {
    Palette palette;
    ToneRule tone;
    bool isBackground = false;
    Role background = NoRole;
    Role secondBackground = NoRole;
    ContrastCurve contrast = {};
    const TonePair *pair = nullptr;
};

// The tones of one scheme's roles, each worked out once on first request.
class Resolver {
public:
    Resolver(Argb seed, SchemeVariant variant, double contrastLevel, bool isDark)
        : m_source(hctFromArgb(seed))
        , m_palettes(schemePalettes(seed, variant))
        , m_contrastLevel(contrastLevel)
        , m_isDark(isDark)
        , m_monochrome(variant == SchemeVariant::Monochrome)
        , m_fidelity(variant == SchemeVariant::Fidelity || variant == SchemeVariant::Content)
    { }

    bool isDark() const { return m_isDark; }
    bool monochrome() const { return m_monochrome; }
    bool fidelity() const { return m_fidelity; }
    double contrastLevel() const { return m_contrastLevel; }
    const Hct &source() const { return m_source; }

    PaletteSpec palette(Palette palette) const
    {
        switch (palette) {
        case Palette::Primary:
            return m_palettes.primary;
        case Palette::Secondary:
            return m_palettes.secondary;
        case Palette::Tertiary:
            return m_palettes.tertiary;
        case Palette::Neutral:
            return m_palettes.neutral;
        case Palette::NeutralVariant:
            return m_palettes.neutralVariant;
        // The error palette is a constant, so error roles do not take their hue from the seed.
        case Palette::Error:
            return kErrorPalette;
        }
        return {};
    }

    // The tone a role's definition starts from, before contrast.
    double initialTone(Role role) const;
    // The tone the role ends with.
    double tone(Role role) const;
    double startingTone(const ToneRule &rule) const;

private:
    double resolve(Role role) const;
    double pairTone(Role role, const TonePair &pair) const;
    // Dark schemes measure against SurfaceBright and light ones against SurfaceDim, so a role that
    // contrasts enough there does so on the surfaces between as well.
    Role backgroundRole(Role background) const
    {
        return background == HighestSurface ? (m_isDark ? SurfaceBright : SurfaceDim) : background;
    }

    Hct m_source;
    SchemePalettes m_palettes;
    double m_contrastLevel;
    bool m_isDark;
    bool m_monochrome;
    // True for Content as well as Fidelity, and so never together with m_monochrome.
    bool m_fidelity;
    // Tones before contrast, kept apart from the final ones in m_tones because own rules and
    // pairTone need the starting value. The const methods fill both caches, so one Resolver must
    // not be shared between threads without a lock.
    mutable std::array<std::optional<double>, RoleCount> m_initialTones;
    mutable std::array<std::optional<double>, RoleCount> m_tones;
};

constexpr ToneRule themed(double light, double dark)
{
    return { light, dark };
}

constexpr ToneRule themedOrMono(double light, double dark, double monochromeLight, double monochromeDark)
{
    return { light, dark, true, monochromeLight, monochromeDark };
}

constexpr ToneRule fixedOrMono(double tone, double monochromeTone)
{
    // Fixed colors start from the same tone in light and dark schemes; only monochrome schemes use
    // the other value.
    return themedOrMono(tone, tone, monochromeTone, monochromeTone);
}

constexpr ToneRule lightFollows(ContrastCurve light, double dark)
{
    // The 0.0 is never read, since startingTone takes the curve once the flag is set.
    ToneRule rule = themed(0.0, dark);
    rule.lightFollowsContrast = true;
    rule.lightCurve = light;
    return rule;
}

constexpr ToneRule darkFollows(double light, ContrastCurve dark)
{
    ToneRule rule = themed(light, 0.0);
    rule.darkFollowsContrast = true;
    rule.darkCurve = dark;
    return rule;
}

constexpr ToneRule bothFollow(ContrastCurve light, ContrastCurve dark)
{
    ToneRule rule = lightFollows(light, 0.0);
    rule.darkFollowsContrast = true;
    rule.darkCurve = dark;
    return rule;
}

constexpr ToneRule ownRule(double (*own)(const Resolver &))
{
    ToneRule rule;
    rule.own = own;
    return rule;
}

Hct solvedHct(PaletteSpec palette, double tone)
{
    // Going to Argb and back yields the chroma really reached, which can fall short of the one
    // asked for; toneReachingChroma depends on that difference.
    return hctFromArgb(solveHct(palette.hue, palette.chroma, tone));
}

// The tone near `tone` where the palette reaches its chroma, walking whole
// tones in one direction while the chroma keeps growing toward it.
double toneReachingChroma(PaletteSpec palette, double tone, bool byDecreasingTone)
{
    double answer = tone;
    Hct closest = solvedHct(palette, tone);
    if (closest.chroma >= palette.chroma)
        return answer;
    // The peak is the highest chroma met so far. A candidate below it means the chroma has begun
    // to fall, and walking on would only lead farther from the target.
    double peak = closest.chroma;
    while (closest.chroma < palette.chroma) {
        answer += byDecreasingTone ? -1.0 : 1.0;
        const Hct candidate = solvedHct(palette, answer);
        if (peak > candidate.chroma)
            break;
        // Within 0.4 of the wanted chroma counts as reached, since whole-tone steps rarely hit it
        // exactly.
        if (std::abs(candidate.chroma - palette.chroma) < 0.4)
            break;
        if (std::abs(candidate.chroma - palette.chroma) < std::abs(closest.chroma - palette.chroma))
            closest = candidate;
        peak = std::max(peak, candidate.chroma);
    }
    // This is the last tone tried, not the tone of closest. Starting at 90 and walking down, a
    // stop on the third step returns 87.
    return answer;
}

double primaryContainerTone(const Resolver &r)
{
    // Fidelity schemes keep the seed's own tone here, so the container stays near the seed color.
    if (r.fidelity())
        return r.source().tone;
    if (r.monochrome())
        return r.isDark() ? 85.0 : 25.0;
    return r.isDark() ? 30.0 : 90.0;
}

double secondaryContainerTone(const Resolver &r)
{
    const double initial = r.isDark() ? 30.0 : 90.0;
    if (r.monochrome())
        return r.isDark() ? 30.0 : 85.0;
    if (!r.fidelity())
        return initial;
    // Light schemes start at 90 and walk down, dark ones start at 30 and walk up, each toward the
    // middle tones.
    return toneReachingChroma(r.palette(Palette::Secondary), initial, !r.isDark());
}

double tertiaryContainerTone(const Resolver &r)
{
    if (r.monochrome())
        return r.isDark() ? 60.0 : 49.0;
    if (!r.fidelity())
        return r.isDark() ? 30.0 : 90.0;
    const PaletteSpec tertiary = r.palette(Palette::Tertiary);
    // The tone is read back after likedArgb, because a disliked yellow-green is moved to tone 70
    // and the container has to follow it.
    return hctFromArgb(likedArgb(solveHct(tertiary.hue, tertiary.chroma, r.source().tone))).tone;
}

// On-container tones: fidelity schemes read their container's own tone.
double onContainerTone(const Resolver &r, Role container, double monochromeLight, double monochromeDark)
{
    if (r.monochrome())
        return r.isDark() ? monochromeDark : monochromeLight;
    if (!r.fidelity())
        return r.isDark() ? 90.0 : 30.0;
    // Uses the container's tone before contrast. Calling tone() is not needed here, as resolve
    // later checks the result against the container's final tone.
    return foregroundTone(r.initialTone(container), 4.5);
}

double onPrimaryContainerTone(const Resolver &r)
{
    return onContainerTone(r, PrimaryContainer, 100.0, 0.0);
}

double onSecondaryContainerTone(const Resolver &r)
{
    return onContainerTone(r, SecondaryContainer, 10.0, 90.0);
}

double onTertiaryContainerTone(const Resolver &r)
{
    return onContainerTone(r, TertiaryContainer, 100.0, 0.0);
}

// Each curve lists contrast ratios for the levels -1, 0, 0.5 and 1. For example, kOnAccent at
// level 0.25 lies halfway between 7 and 11 and asks for 9. A ratio of 1 is met by any two tones,
// so at level 0 kContainer asks nothing of a container.
constexpr ContrastCurve kAccent = { 3.0, 4.5, 7.0, 7.0 };
constexpr ContrastCurve kContainer = { 1.0, 1.0, 3.0, 4.5 };
constexpr ContrastCurve kOnAccent = { 4.5, 7.0, 11.0, 21.0 };
constexpr ContrastCurve kOnContainer = { 3.0, 4.5, 7.0, 11.0 };

// The container is the nearer role in light and dark schemes alike, and the accent stays at least
// 10 tones beyond it.
constexpr TonePair kPrimaryPair = { PrimaryContainer, Primary, 10.0, Nearer::First, false };
constexpr TonePair kSecondaryPair = { SecondaryContainer, Secondary, 10.0, Nearer::First, false };
constexpr TonePair kTertiaryPair = { TertiaryContainer, Tertiary, 10.0, Nearer::First, false };
constexpr TonePair kErrorPair = { ErrorContainer, Error, 10.0, Nearer::First, false };
// With Nearer::Lighter the roles swap by scheme: the fixed color is nearer to a light background,
// its dim twin to a dark one.
constexpr TonePair kPrimaryFixedPair = { PrimaryFixed, PrimaryFixedDim, 10.0, Nearer::Lighter, true };
constexpr TonePair kSecondaryFixedPair = { SecondaryFixed, SecondaryFixedDim, 10.0, Nearer::Lighter, true };
constexpr TonePair kTertiaryFixedPair = { TertiaryFixed, TertiaryFixedDim, 10.0, Nearer::Lighter, true };

// An accent, its on-color, container and on-container.
constexpr std::array<RoleSpec, 4> accentRoles(Palette palette, Role accent, Role container,
    ToneRule accentTone, ToneRule onAccentTone, ToneRule containerTone, ToneRule onContainerTone,
    const TonePair *pair)
{
    // The four rows follow the enum's order: accent, on-accent, container, on-container. Each
    // on-color is measured against its own color, while the other two share the surface and the
    // pair.
    return { {
        { palette, accentTone, true, HighestSurface, NoRole, kAccent, pair },
        { palette, onAccentTone, false, accent, NoRole, kOnAccent },
        { palette, containerTone, true, HighestSurface, NoRole, kContainer, pair },
        { palette, onContainerTone, false, container, NoRole, kOnContainer },
    } };
}

// A fixed color, its dim twin, and the two on-colors that must read on both.
constexpr std::array<RoleSpec, 4> fixedRoles(Palette palette, Role fixed, Role fixedDim, ToneRule fixedTone,
    ToneRule dimTone, ToneRule onTone, ToneRule onVariantTone, const TonePair *pair)
{
    // The on-colors name both fixed colors as backgrounds, which sends them through the
    // two-background part of resolve.
    return { {
        { palette, fixedTone, true, HighestSurface, NoRole, kContainer, pair },
        { palette, dimTone, true, HighestSurface, NoRole, kContainer, pair },
        { palette, onTone, false, fixedDim, fixed, kOnAccent },
        { palette, onVariantTone, false, fixedDim, fixed, kOnContainer },
    } };
}

template<std::size_t... Sizes> constexpr auto joined(const std::array<RoleSpec, Sizes> &...parts)
{
    // The parts are copied in argument order, with next as the offset of the following part, so
    // the order of the arguments decides which role each spec belongs to.
    std::array<RoleSpec, (Sizes + ...)> all {};
    std::size_t next = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + next), next += parts.size()), ...);
    return all;
}

constexpr Palette N = Palette::Neutral;
constexpr Palette NV = Palette::NeutralVariant;

// Rows run in enum order from Background to SurfaceContainerHighest. Rows without a background
// keep their starting tone at every contrast level, unless that tone follows a curve of its own.
constexpr std::array<RoleSpec, 20> kSurfaceRoles = { {
    { N, themed(98.0, 6.0), true },
    { N, themed(10.0, 90.0), false, Background, NoRole, { 3.0, 3.0, 4.5, 7.0 } },
    { N, themed(98.0, 6.0), true },
    { N, themed(10.0, 90.0), false, HighestSurface, NoRole, { 4.5, 7.0, 11.0, 21.0 } },
    { NV, themed(90.0, 30.0), true },
    { NV, themed(30.0, 80.0), false, HighestSurface, NoRole, { 3.0, 4.5, 7.0, 11.0 } },
    { NV, themed(50.0, 60.0), false, HighestSurface, NoRole, { 1.5, 3.0, 4.5, 7.0 } },
    { NV, themed(80.0, 30.0), false, HighestSurface, NoRole, { 1.0, 1.0, 3.0, 4.5 } },
    { N, themed(0.0, 0.0) },
    { N, themed(0.0, 0.0) },
    { N, themed(20.0, 90.0), true },
    { N, themed(95.0, 20.0), false, InverseSurface, NoRole, { 4.5, 7.0, 11.0, 21.0 } },
    { Palette::Primary, themed(80.0, 40.0), false, InverseSurface, NoRole, kAccent },
    { N, lightFollows({ 87.0, 87.0, 80.0, 75.0 }, 6.0), true },
    { N, darkFollows(98.0, { 24.0, 24.0, 29.0, 34.0 }), true },
    { N, darkFollows(100.0, { 4.0, 4.0, 2.0, 0.0 }), true },
    { N, bothFollow({ 96.0, 96.0, 96.0, 95.0 }, { 10.0, 10.0, 11.0, 12.0 }), true },
    { N, bothFollow({ 94.0, 94.0, 92.0, 90.0 }, { 12.0, 12.0, 16.0, 20.0 }), true },
    { N, bothFollow({ 92.0, 92.0, 88.0, 85.0 }, { 17.0, 17.0, 21.0, 25.0 }), true },
    { N, bothFollow({ 90.0, 90.0, 84.0, 80.0 }, { 22.0, 22.0, 26.0, 30.0 }), true },
} };

constexpr std::array<RoleSpec, 1> kSurfaceTint = { { { Palette::Primary, themed(40.0, 80.0), true } } };

constexpr auto kSpecs
    = joined(accentRoles(Palette::Primary, Primary, PrimaryContainer, themedOrMono(40.0, 80.0, 0.0, 100.0),
                 themedOrMono(100.0, 20.0, 90.0, 10.0), ownRule(primaryContainerTone),
                 ownRule(onPrimaryContainerTone), &kPrimaryPair),
        accentRoles(Palette::Secondary, Secondary, SecondaryContainer, themed(40.0, 80.0),
            themedOrMono(100.0, 20.0, 100.0, 10.0), ownRule(secondaryContainerTone),
            ownRule(onSecondaryContainerTone), &kSecondaryPair),
        accentRoles(Palette::Tertiary, Tertiary, TertiaryContainer, themedOrMono(40.0, 80.0, 25.0, 90.0),
            themedOrMono(100.0, 20.0, 90.0, 10.0), ownRule(tertiaryContainerTone),
            ownRule(onTertiaryContainerTone), &kTertiaryPair),
        accentRoles(Palette::Error, Error, ErrorContainer, themed(40.0, 80.0), themed(100.0, 20.0),
            themed(90.0, 30.0), themedOrMono(30.0, 90.0, 10.0, 90.0), &kErrorPair),
        kSurfaceRoles, kSurfaceTint,
        fixedRoles(Palette::Primary, PrimaryFixed, PrimaryFixedDim, fixedOrMono(90.0, 40.0),
            fixedOrMono(80.0, 30.0), fixedOrMono(10.0, 100.0), fixedOrMono(30.0, 90.0), &kPrimaryFixedPair),
        fixedRoles(Palette::Secondary, SecondaryFixed, SecondaryFixedDim, fixedOrMono(90.0, 80.0),
            fixedOrMono(80.0, 70.0), fixedOrMono(10.0, 10.0), fixedOrMono(30.0, 25.0), &kSecondaryFixedPair),
        fixedRoles(Palette::Tertiary, TertiaryFixed, TertiaryFixedDim, fixedOrMono(90.0, 40.0),
            fixedOrMono(80.0, 30.0), fixedOrMono(10.0, 100.0), fixedOrMono(30.0, 90.0), &kTertiaryFixedPair));

// Checks only the number of specs; two rows in the wrong order still compile and give each role
// the other's color.
static_assert(kSpecs.size() == RoleCount, "one spec per role");

double Resolver::initialTone(Role role) const
{
    auto &slot = m_initialTones[role];
    if (!slot)
        slot = startingTone(kSpecs[role].tone);
    return *slot;
}

double Resolver::startingTone(const ToneRule &rule) const
{
    // The order of the tests is the precedence: own rule, then monochrome tones, then the light or
    // dark value from its curve or constant. SurfaceDim in a light scheme at level 0.25 gets 83.5,
    // halfway between 87 and 80.
    if (rule.own)
        return rule.own(*this);
    if (m_monochrome && rule.hasMonochrome)
        return m_isDark ? rule.monochromeDark : rule.monochromeLight;
    if (m_isDark)
        return rule.darkFollowsContrast ? rule.darkCurve.at(m_contrastLevel) : rule.dark;
    return rule.lightFollowsContrast ? rule.lightCurve.at(m_contrastLevel) : rule.light;
}

double Resolver::tone(Role role) const
{
    // The reference stays valid while resolve recurses, because the cache is a fixed array. The
    // recursion ends only as long as no chain of backgrounds in kSpecs leads back to its own role.
    auto &slot = m_tones[role];
    if (!slot)
        slot = resolve(role);
    return *slot;
}

double Resolver::resolve(Role role) const
{
    const RoleSpec &spec = kSpecs[role];
    // Pairs leave first, since moving one member may move the other.
    if (spec.pair)
        return pairTone(role, *spec.pair);
    double answer = initialTone(role);
    if (spec.background == NoRole)
        return answer;
    // The background's final tone is used, so contrast holds against the color that is really
    // shown.
    const double backgroundTone = tone(backgroundRole(spec.background));
    const double ratio = spec.contrast.at(m_contrastLevel);
    // Below standard contrast every role sits at the least contrast asked.
    if (contrastRatioOfTones(backgroundTone, answer) < ratio || m_contrastLevel < 0.0)
        answer = foregroundTone(backgroundTone, ratio);
    // A background in the 50..60 band leaves no foreground enough contrast.
    if (spec.isBackground && answer >= 50.0 && answer < 60.0)
        answer = contrastRatioOfTones(49.0, backgroundTone) >= ratio ? 49.0 : 60.0;
    if (spec.secondBackground == NoRole)
        return answer;

    const double first = backgroundTone;
    const double second = tone(spec.secondBackground);
    // A lighter foreground has to clear the lighter of the two backgrounds and a darker one the
    // darker; clearing that one clears the other too.
    const double upper = std::max(first, second);
    const double lower = std::min(first, second);
    if (contrastRatioOfTones(upper, answer) >= ratio && contrastRatioOfTones(lower, answer) >= ratio)
        return answer;
    const double light = lighterTone(upper, ratio);
    const double dark = darkerTone(lower, ratio);
    // A negative result from lighterTone or darkerTone means that no tone reaches the ratio. If
    // either background prefers a light foreground, the light tone wins, with 100 as the fallback.
    if (tonePrefersLightForeground(first) || tonePrefersLightForeground(second))
        return light < 0.0 ? 100.0 : light;
    // With only one side reachable, that side is taken; with both or neither, the dark one is, and
    // 0 stands in when it is out of reach.
    if ((light >= 0.0) != (dark >= 0.0))
        return light >= 0.0 ? light : dark;
    return dark < 0.0 ? 0.0 : dark;
}

double Resolver::pairTone(Role role, const TonePair &pair) const
{
    const double backgroundTone = tone(backgroundRole(kSpecs[role].background));
    const bool firstIsNearer = pair.nearer == Nearer::First || (pair.nearer == Nearer::Lighter && !m_isDark)
        || (pair.nearer == Nearer::Darker && m_isDark);
    const Role nearer = firstIsNearer ? pair.first : pair.second;
    const Role farther = firstIsNearer ? pair.second : pair.first;
    // Away from the background: up in dark schemes, down in light ones.
    const double direction = m_isDark ? 1.0 : -1.0;

    // Starts from initialTone because tone() on a pair member would come back into pairTone
    // without end.
    const auto contrasted = [&](Role member) {
        const double ratio = kSpecs[member].contrast.at(m_contrastLevel);
        const double initial = initialTone(member);
        if (m_contrastLevel < 0.0 || contrastRatioOfTones(backgroundTone, initial) < ratio)
            return foregroundTone(backgroundTone, ratio);
        return initial;
    };
    double nearTone = contrasted(nearer);
    double farTone = contrasted(farther);

    const double delta = pair.delta;
    // Multiplying by direction makes the gap positive when the farther role lies on the proper
    // side, so one test serves light and dark.
    if ((farTone - nearTone) * direction < delta) {
        // The farther role moves first, and the nearer one gives way only when the end of the
        // scale stops it. In a light scheme with delta 10 and nearTone 4, farTone is clamped to 0,
        // the gap is still 4, and nearTone becomes 10.
        farTone = std::clamp(nearTone + delta * direction, 0.0, 100.0);
        if ((farTone - nearTone) * direction < delta)
            nearTone = std::clamp(farTone - delta * direction, 0.0, 100.0);
    }

    // Moves the nearer role to the edge of the band on the side away from the background and
    // pushes the farther one along to keep delta. In a light scheme, tones 55 and 45 become 49 and
    // 39.
    const auto leaveBand = [&] {
        if (direction > 0.0) {
            nearTone = 60.0;
            farTone = std::max(farTone, nearTone + delta * direction);
        } else {
            nearTone = 49.0;
            farTone = std::min(farTone, nearTone + delta * direction);
        }
    };
    // Runs after the spacing step, which can itself push a tone into the band. Where only the
    // farther tone is inside and the pair need not stay together, moving it away from the
    // background just widens the gap.
    if (nearTone >= 50.0 && nearTone < 60.0) {
        leaveBand();
    } else if (farTone >= 50.0 && farTone < 60.0) {
        if (pair.stayTogether)
            leaveBand();
        else
            farTone = direction > 0.0 ? 60.0 : 49.0;
    }
    // Stores both members, so that a later request for the partner returns the tone agreed here.
    m_tones[nearer] = nearTone;
    m_tones[farther] = farTone;
    return role == nearer ? nearTone : farTone;
}

} // namespace

Scheme dynamicScheme(Argb seed, SchemeVariant variant, double contrastLevel, bool isDark)
{
    // Written as a negated range test so that NaN, which fails every comparison, throws as well.
    if (!(contrastLevel >= -1.0 && contrastLevel <= 1.0))
        throw SchemeError("dynamicScheme: contrast level outside -1..1");
    const Resolver resolver(seed, variant, contrastLevel, isDark);

    // Roles that share a palette and tone share one solve; all are solved
    // together so that their searches overlap.
    std::array<HctRequest, RoleCount> requests;
    // Maps each role to the index of its request, and so to its color after the batch solve.
    std::array<int, RoleCount> requestOfRole {};
    std::size_t count = 0;
    for (int role = 0; role < RoleCount; ++role) {
        const PaletteSpec palette = resolver.palette(kSpecs[role].palette);
        const HctRequest request = { palette.hue, palette.chroma, resolver.tone(Role(role)) };
        // Looks only at the first count entries, as the rest are not filled yet. Exact comparison
        // is enough: Shadow and Scrim, both neutral at tone 0, share one request.
        const auto same = std::find_if(requests.begin(), requests.begin() + count, [&](const HctRequest &r) {
            return r.hue == request.hue && r.chroma == request.chroma && r.tone == request.tone;
        });
        if (same == requests.begin() + count)
            requests[count++] = request;
        // Right for a new request too, because same then points at the slot just filled.
        requestOfRole[role] = int(same - requests.begin());
    }
    std::array<Argb, RoleCount> colors {};
    // Both spans stop at count, and each color lands at the index of its request.
    solveHctAll(std::span(requests).first(count), std::span(colors).first(count));

    Scheme scheme {};
    for (int role = 0; role < RoleCount; ++role)
        scheme.*kSchemeRoles[role].member = colors[requestOfRole[role]];
    return scheme;
}

} // namespace huelark
