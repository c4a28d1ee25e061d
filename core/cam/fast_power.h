#pragma once

#include "core/cam/piecewise_polynomial.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace huelark {

// x^exponent for x >= 0 to a known relative accuracy, several times faster
// than pow: an exact table for the binary exponent of x and a piecewise
// polynomial of the given degree for its mantissa (degree 5: about 1e-14,
// 3: 1e-11, 2: 1e-8). For estimates that are checked against their error
// bound, and for values that are only compared with each other (color
// temperature); never for results.
template<int Degree> class FastPower {
public:
    // exponent: -4 < exponent < 4.
    explicit FastPower(double exponent);

    double exponent() const { return m_exponent; }
    // Bound on |result / x^exponent - 1| for results that are not NaN.
    double relativeError() const { return m_relativeError; }

    // 0 for x = 0; NaN for negative x and for x outside 2^-60..2^61.
    double operator()(double x) const
    {
        const auto bits = std::bit_cast<std::uint64_t>(x);
        if (!isInRange(bits))
            return (bits << 1) == 0 ? 0.0 : std::numeric_limits<double>::quiet_NaN();
        return valueInRange(bits);
    }

    // The same without branches: the out-of-range answers are chosen with
    // masks, so that a loop over many x compiles to vector instructions
    // (slower than operator() one x at a time).
    double branchFree(double x) const
    {
        const auto bits = std::bit_cast<std::uint64_t>(x);
        const std::uint64_t keep = std::uint64_t(0) - std::uint64_t(isInRange(bits));
        const std::uint64_t outside = kNanBits & (std::uint64_t(0) - std::uint64_t((bits << 1) != 0));
        return std::bit_cast<double>(
            (std::bit_cast<std::uint64_t>(valueInRange(bits)) & keep) | (outside & ~keep));
    }

private:
    // The biased binary exponent less the smallest covered; the sign bit
    // puts negatives out of range.
    static std::uint64_t slotOf(std::uint64_t bits)
    {
        return (bits >> 52) - std::uint64_t(1023 + kMinExponent);
    }
    static bool isInRange(std::uint64_t bits)
    {
        return slotOf(bits) <= std::uint64_t(kMaxExponent - kMinExponent);
    }

    // Any bits give some value (an index out of range stays in the table).
    double valueInRange(std::uint64_t bits) const
    {
        // The top mantissa bits pick the polynomial's part, the rest place x in
        // it: no conversions between integers and doubles on the way.
        const int piece = int(bits >> (52 - kPieceBits)) & (kPieces - 1);
        const double withinPiece
            = std::bit_cast<double>(((bits << kPieceBits) & kMantissaMask) | kOneBits); // 1..2
        return m_exponentPower[slotOf(bits) & (kExponentSlots - 1)]
            * m_mantissaPower.evaluate(piece, withinPiece * 2.0 - 3.0);
    }

    static constexpr int kPieceBits = 6;
    static constexpr int kPieces = 1 << kPieceBits;
    static constexpr std::uint64_t kMantissaMask = 0x000F'FFFF'FFFF'FFFFull;
    static constexpr std::uint64_t kOneBits = 0x3FF0'0000'0000'0000ull;
    static constexpr std::uint64_t kNanBits = 0x7FF8'0000'0000'0000ull;
    static constexpr int kMinExponent = -60;
    static constexpr int kMaxExponent = 60;
    static constexpr std::uint64_t kExponentSlots = 128; // a power of two above the exponents' count

    double m_exponent;
    double m_relativeError;
    PiecewisePolynomial<kPieces, Degree> m_mantissaPower;
    std::array<double, kExponentSlots> m_exponentPower {};
};

} // namespace huelark
