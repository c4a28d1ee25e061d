#pragma once

#include "core/color/argb.h"

namespace huelark {

// The sRGB transfer function between 8-bit channels and linear light on a
// 0..100 scale (100 is full intensity), the scale the color-appearance code
// works in.

// Linear value of an 8-bit channel; only the low 8 bits of channel count.
// Read from a table made once with correctly rounded pow.
double linearized(int channel);

// The inverse: the channel (0..255, not rounded, not clamped) of a linear
// value. Values outside 0..100 give channels outside 0..255.
double delinearizedChannel(double linear);

// delinearizedChannel rounded half up and clamped to 0..255.
int channelFromLinear(double linear);

// channelFromLinear shared by every value within error of linear, or -1
// when they do not all round to the same channel.
int settledChannelFromLinear(double linear, double error);

// The opaque color of three linear values, each rounded and clamped.
Argb argbFromLinrgb(double red, double green, double blue);

} // namespace huelark
