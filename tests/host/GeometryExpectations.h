#pragma once
// Expectations on geometry values: points matched within a tolerance and printed by their coordinates.

#include "host/VWPoint3D.h"

#include <gmock/gmock.h>

#include <ostream>

namespace VWFC::Math {
inline void PrintTo(const VWPoint2D& pt, std::ostream* os) {
    *os << "(" << pt.x << ", " << pt.y << ")";
}
inline void PrintTo(const VWPoint3D& pt, std::ostream* os) {
    *os << "(" << pt.x << ", " << pt.y << ", " << pt.z << ")";
}
} // namespace VWFC::Math

// The point equals the expected one within 1e-6 in every coordinate.
MATCHER_P(PointNear, expected, ::testing::PrintToString(expected)) {
    return arg.Equal(expected, 1e-6);
}
