#pragma once

namespace huelark {

// WCAG contrast between colors known only by their tones (CIE L*), as
// Material's dynamic colors reason about it: a tone fixes the luminance of
// every color that has it, whatever its hue and chroma.

// Contrast ratio (1..21) of two tones, each clamped to 0..100 first.
double contrastRatioOfTones(double a, double b);

// The tone lighter than tone (0..100) with at least the given ratio, or -1
// when no tone up to 100 reaches it (or tone is outside 0..100). A 0.4
// margin makes up for rounding to 8-bit colors.
double lighterTone(double tone, double ratio);

// The darker counterpart of lighterTone; -1 when even 0 falls short.
double darkerTone(double tone, double ratio);

// lighterTone, or 100 when there is none.
double lighterToneOrWhite(double tone, double ratio);

// darkerTone, or 0 when there is none.
double darkerToneOrBlack(double tone, double ratio);

// Whether text on a background of this tone reads better light than dark:
// backgrounds that round to below 60.
bool tonePrefersLightForeground(double tone);

// The tone of a foreground with the given ratio against a background tone:
// light when the background prefers it and light gets closer to the ratio,
// dark otherwise.
double foregroundTone(double backgroundTone, double ratio);

} // namespace huelark
