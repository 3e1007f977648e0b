#pragma once
// Placing points with an object's matrix: a point (x, y, z) goes to x * row 0 + y * row 1 + z * row 2 +
// offset, from the object's own coordinates into its container's.

#include "host/HostTypes.h"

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
