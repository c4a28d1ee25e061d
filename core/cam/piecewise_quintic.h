#pragma once

#include <array>
#include <cmath>
#include <numbers>

namespace huelark {

// A fast stand-in for a smooth function on an interval: one polynomial of
// degree 5 per equal part, through the function's values at the part's six
// Chebyshev nodes. Its error on a part of half-width h is at most
// max|f^(6)| h^6 / (6! 2^5).
template<int Pieces> class PiecewiseQuintic {
public:
    // Covers [start, start + Pieces * width].
    template<typename F> PiecewiseQuintic(double start, double width, F f)
    {
        constexpr int kNodes = 6;
        for (int piece = 0; piece < Pieces; ++piece) {
            const double centre = start + (piece + 0.5) * width;
            // Chebyshev coefficients a_j = 2/n sum f(x_k) T_j(x_k), a_0 halved.
            std::array<double, kNodes> a {};
            for (int k = 0; k < kNodes; ++k) {
                const double node = std::cos((2 * k + 1) * std::numbers::pi / (2.0 * kNodes));
                const double value = f(centre + node * width / 2.0);
                double previous = 1.0;
                double current = node;
                a[0] += value;
                a[1] += value * node;
                for (int j = 2; j < kNodes; ++j) {
                    const double next = 2.0 * node * current - previous;
                    a[j] += value * next;
                    previous = current;
                    current = next;
                }
            }
            for (double &coefficient : a)
                coefficient *= 2.0 / kNodes;
            a[0] /= 2.0;
            // The same polynomial in powers of u.
            m_coefficients[piece] = { a[0] - a[2] + a[4], a[1] - 3.0 * a[3] + 5.0 * a[5],
                2.0 * a[2] - 8.0 * a[4], 4.0 * a[3] - 20.0 * a[5], 8.0 * a[4], 16.0 * a[5] };
        }
    }

    // The polynomial of one part at u in [-1, 1] (the part's ends). Estrin's
    // scheme: a shorter chain of dependent operations than Horner's.
    double evaluate(int piece, double u) const
    {
        const auto &c = m_coefficients[piece];
        const double u2 = u * u;
        return (c[0] + c[1] * u) + (c[2] + c[3] * u) * u2 + (c[4] + c[5] * u) * (u2 * u2);
    }

private:
    std::array<std::array<double, 6>, Pieces> m_coefficients {};
};

} // namespace huelark
