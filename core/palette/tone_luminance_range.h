#pragma once

namespace huelark {

// Where the WCAG relative luminance of a solved color of a given tone can lie,
// whatever its hue and chroma.
struct LuminanceRange {
    double low;
    double high;
};

// tone: 0..100 (other values are clamped). The solver aims every color of a
// tone at that tone's luminance; the range adds what rounding each channel to
// 8 bits can move it (bounded by the steepest slope of the sRGB curve that the
// channel can reach at that luminance) plus a margin for the solver's own
// tolerance. Contrast searches use it to skip tones they need not solve.
LuminanceRange toneLuminanceRange(int tone);

} // namespace huelark
