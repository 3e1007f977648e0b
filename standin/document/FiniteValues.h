#pragma once
// Whether a value a module hands the host to store is finite. A host refuses an infinite or undefined
// coordinate, matrix entry or real wherever it would be stored, as no drawing file can hold one: every
// setter of the stand-in asks these first and answers its failure (false, null, or nothing done).

#include "host/HostTypes.h"
#include "host/SDKGeometry.h"
#include "host/SDKLayersClasses.h"

#include <algorithm>
#include <cmath>

namespace Standin {

inline bool IsFinite(double value) {
    return std::isfinite(value);
}

inline bool IsFinite(const WorldPt& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

inline bool IsFinite(const WorldPt3& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

inline bool IsFinite(const TransformMatrix& matrix) {
    for (const auto& row : matrix.v)
        if (!std::ranges::all_of(row, [](double entry) { return std::isfinite(entry); }))
            return false;
    return IsFinite(matrix.offset);
}

inline bool IsFinite(const SMarkerStyle& marker) {
    return std::isfinite(marker.size) && std::isfinite(marker.angle);
}

inline bool IsFinite(const NurbsPiece& piece) {
    const auto finite = [](double value) { return std::isfinite(value); };
    return std::ranges::all_of(piece.points, [](const WorldPt3& point) { return IsFinite(point); }) &&
           std::ranges::all_of(piece.weights, finite) && std::ranges::all_of(piece.knots, finite);
}

// A real, a matrix or a point; a block of any other type holds no real.
inline bool IsFinite(const TVariableBlock& value) {
    double real = 0;
    TransformMatrix matrix;
    WorldPt3 point;
    if (value.GetReal(real))
        return std::isfinite(real);
    if (value.GetTransform(matrix))
        return IsFinite(matrix);
    return !value.GetWorldPt3(point) || IsFinite(point);
}

} // namespace Standin
