#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace huelark {

// A fast stand-in for a smooth function on an interval: one polynomial of
// the given degree n per equal part, through the function's values at the
// part's n + 1 Chebyshev nodes. Its error on a part of half-width h is at
// most max|f^(n+1)| h^(n+1) / ((n+1)! 2^n).
template<int Pieces, int Degree> class PiecewisePolynomial {
public:
    static constexpr int kTerms = Degree + 1;

    // Covers [start, start + Pieces * width].
    template<typename F> PiecewisePolynomial(double start, double width, F f)
    {
        for (int piece = 0; piece < Pieces; ++piece) {
            const double centre = start + (piece + 0.5) * width;
            // Chebyshev coefficients a_j = 2/n sum f(x_k) T_j(x_k), a_0 halved.
            std::array<double, kTerms> a {};
            for (int k = 0; k < kTerms; ++k) {
                const double node = std::cos((2 * k + 1) * std::numbers::pi / (2.0 * kTerms));
                const double value = f(centre + node * width / 2.0);
                double previous = 1.0;
                double current = node;
                a[0] += value;
                if constexpr (kTerms > 1)
                    a[1] += value * node;
                for (int j = 2; j < kTerms; ++j) {
                    const double next = 2.0 * node * current - previous;
                    a[j] += value * next;
                    previous = current;
                    current = next;
                }
            }
            for (double &coefficient : a)
                coefficient *= 2.0 / kTerms;
            a[0] /= 2.0;
            const Coefficients powers = powerBasis(a);
            std::copy(powers.begin(), powers.end(), m_coefficients.begin() + piece * kTerms);
        }
    }

    // The polynomial of one part at u in [-1, 1] (the part's ends). Estrin's
    // scheme: a shorter chain of dependent operations than Horner's.
    double evaluate(int piece, double u) const
    {
        const std::size_t first = std::size_t(piece) * kTerms;
        const double u2 = u * u;
        double sum = pairAt(first, 0, u);
        double power = u2;
        for (int k = 2; k < kTerms; k += 2) {
            sum += pairAt(first, k, u) * power;
            power = power * u2;
        }
        return sum;
    }

private:
    using Coefficients = std::array<double, kTerms>;

    // c_k + c_(k+1) u, or c_k alone for the last odd one out; indexed from
    // the array itself, as a vectorising compiler's gathers need.
    double pairAt(std::size_t first, int k, double u) const
    {
        const std::size_t index = first + std::size_t(k);
        return k + 1 < kTerms ? m_coefficients[index] + m_coefficients[index + 1] * u : m_coefficients[index];
    }

    // Chebyshev coefficients to those of powers of u. The polynomials T_j
    // have small integer coefficients, so only the sums round.
    static Coefficients powerBasis(const Coefficients &a)
    {
        Coefficients result {};
        Coefficients previous {}; // T_(j-1)
        Coefficients current {}; // T_j
        current[0] = 1.0;
        for (int j = 0; j < kTerms; ++j) {
            for (int i = 0; i <= j; ++i)
                result[i] += a[j] * current[i];
            Coefficients next {};
            for (int i = 0; i < kTerms; ++i) {
                const double raised = i > 0 ? current[i - 1] : 0.0;
                next[i] = j == 0 ? raised : 2.0 * raised - previous[i];
            }
            previous = current;
            current = next;
        }
        return result;
    }

    // One flat array, so that evaluations for several x in a loop become
    // vector gathers.
    std::array<double, Pieces * kTerms> m_coefficients {};
};

} // namespace huelark
