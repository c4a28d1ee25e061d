#pragma once

namespace huelark {

// A role's contrast target at the four marked contrast levels (-1, 0, 0.5
// and 1); levels between them are interpolated linearly, levels outside
// take the nearest end.
struct ContrastCurve {
    double low;
    double normal;
    double medium;
    double high;

    constexpr double at(double level) const
    {
        if (level <= -1.0)
            return low;
        if (level < 0.0)
            return lerp(low, normal, (level - -1.0) / 1.0);
        if (level < 0.5)
            return lerp(normal, medium, (level - 0.0) / 0.5);
        if (level < 1.0)
            return lerp(medium, high, (level - 0.5) / 0.5);
        return high;
    }

private:
    static constexpr double lerp(double from, double to, double amount)
    {
        return (1.0 - amount) * from + amount * to;
    }
};

} // namespace huelark
