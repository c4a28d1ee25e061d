#pragma once

#include <array>

namespace huelark {

// Three components and the 3x3 matrices that map them, row by row.
using Vec3 = std::array<double, 3>;
using Matrix3 = std::array<Vec3, 3>;

// The dot product summed from the first component on: the order the model's
// formulas write, which their last bits depend on.
constexpr double dot(const Vec3 &row, const Vec3 &v)
{
    return row[0] * v[0] + row[1] * v[1] + row[2] * v[2];
}

// m v: each row of m dotted with v.
constexpr Vec3 multiply(const Vec3 &v, const Matrix3 &m)
{
    return { dot(m[0], v), dot(m[1], v), dot(m[2], v) };
}

} // namespace huelark
