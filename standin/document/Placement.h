#pragma once
// Placing points with an object's matrix: a point (x, y, z) goes to x * row 0 + y * row 1 + z * row 2 +
// offset, from the object's own coordinates into its container's.

#include "host/HostTypes.h"

#include <algorithm>
#include <cmath>

namespace Standin {

inline WorldPt3 Apply(const TransformMatrix& matrix, const WorldPt3& point) {
    const double in[3] = {point.x, point.y, point.z};
    double out[3] = {matrix.offset.x, matrix.offset.y, matrix.offset.z};
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            out[column] += in[row] * matrix.v[row][column];
    return {out[0], out[1], out[2]};
}

// The matrix that applies `inner`, then `outer`.
inline TransformMatrix Compose(const TransformMatrix& outer, const TransformMatrix& inner) {
    TransformMatrix composed;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            composed.v[row][column] = 0;
            for (int k = 0; k < 3; ++k)
                composed.v[row][column] += inner.v[row][k] * outer.v[k][column];
        }
    composed.offset = Apply(outer, inner.offset);
    return composed;
}

// The determinant of the matrix's turning part: below 0 for a matrix that mirrors, 0 for a singular one.
inline double Determinant(const TransformMatrix& matrix) {
    const auto& m = matrix.v;
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// The most the matrix's turning part lengthens a line, its largest singular value: 1 for a matrix that only
// turns or mirrors, the largest factor of one that scales; 0 for the zero matrix. Where two factors are alike
// it is exact to about 1e-8 of itself (the closed form below loses half the digits there).
inline double LargestStretch(const TransformMatrix& matrix) {
    // The root of the largest eigenvalue of the symmetric matrix M Mᵀ, in closed form: its eigenvalues are
    // its mean m plus 2 p cos of the angles that a third of acos(det((M Mᵀ - m) / p) / 2) and its turns by
    // a third of a whole turn give, p the spread of its entries about m.
    const auto& m = matrix.v;
    double a[3][3];
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            a[row][column] = m[row][0] * m[column][0] + m[row][1] * m[column][1] + m[row][2] * m[column][2];
    const double mean = (a[0][0] + a[1][1] + a[2][2]) / 3;
    const double across = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
    const double spread =
        std::sqrt(((a[0][0] - mean) * (a[0][0] - mean) + (a[1][1] - mean) * (a[1][1] - mean) +
                   (a[2][2] - mean) * (a[2][2] - mean) + 2 * across) /
                  6);
    if (!(spread > 0))
        return std::sqrt(std::max(mean, 0.0));
    TransformMatrix shifted;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            shifted.v[row][column] = (a[row][column] - (row == column ? mean : 0)) / spread;
    const double angle = std::acos(std::clamp(Determinant(shifted) / 2, -1.0, 1.0)) / 3;
    return std::sqrt(std::max(mean + 2 * spread * std::cos(angle), 0.0));
}

// The matrix that takes back what `matrix` does; the identity for a singular matrix, which has none.
inline TransformMatrix Inverse(const TransformMatrix& matrix) {
    const auto& m = matrix.v;
    const double determinant = Determinant(matrix);
    if (determinant == 0)
        return {};
    TransformMatrix inverse;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const int r1 = (column + 1) % 3, r2 = (column + 2) % 3, c1 = (row + 1) % 3, c2 = (row + 2) % 3;
            inverse.v[row][column] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / determinant;
        }
    const WorldPt3 back = Apply(inverse, matrix.offset);
    inverse.offset = {-back.x, -back.y, -back.z};
    return inverse;
}

} // namespace Standin
