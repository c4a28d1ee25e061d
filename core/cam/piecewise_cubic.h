#pragma once

#include <array>
#include <cmath>
#include <numbers>

namespace huelark {

// A fast stand-in for a smooth function on an interval: one cubic per equal
// part, through the function's values at the part's four Chebyshev nodes.
// Its error on a part of half-width h is at most max|f''''| h^4 / 192.
template<int Pieces> class PiecewiseCubic {
public:
    // Covers [start, start + Pieces * width].
    template<typename F>
    PiecewiseCubic(double start, double width, F f)
        : m_start(start)
        , m_scale(1.0 / width)
    {
        for (int piece = 0; piece < Pieces; ++piece) {
            const double centre = start + (piece + 0.5) * width;
            std::array<double, 4> chebyshev {};
            for (int k = 0; k < 4; ++k) {
                const double node = std::cos((2 * k + 1) * std::numbers::pi / 8.0);
                const double value = f(centre + node * width / 2.0);
                const double basis[4]
                    = { 1.0, node, 2.0 * node * node - 1.0, 4.0 * node * node * node - 3.0 * node };
                for (int j = 0; j < 4; ++j)
                    chebyshev[j] += value * basis[j] / 2.0;
            }
            chebyshev[0] /= 2.0;
            m_coefficients[piece] = { chebyshev[0] - chebyshev[2], chebyshev[1] - 3.0 * chebyshev[3],
                2.0 * chebyshev[2], 4.0 * chebyshev[3] };
        }
    }

    // x must lie in the covered interval.
    double operator()(double x) const
    {
        const double position = (x - m_start) * m_scale;
        const int piece = position >= Pieces ? Pieces - 1 : int(position);
        return evaluate(piece, 2.0 * (position - piece) - 1.0);
    }

    // The cubic of one part at u in [-1, 1] (the part's ends), for callers
    // that locate the part themselves. Estrin's scheme: a shorter chain of
    // dependent operations than Horner's.
    double evaluate(int piece, double u) const
    {
        const auto &c = m_coefficients[piece];
        return (c[0] + c[1] * u) + (c[2] + c[3] * u) * (u * u);
    }

private:
    double m_start;
    double m_scale;
    std::array<std::array<double, 4>, Pieces> m_coefficients {};
};

} // namespace huelark
