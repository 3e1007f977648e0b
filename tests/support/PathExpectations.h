#pragma once
// Expectations on points and paths in space, coordinate by coordinate within a tolerance, naming the point
// or vertex that is off.

#include "host/VWPolygon3D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Close enough for lengths, angles and points the module computes from whole millimetres and degrees.
constexpr double kGeometryTolerance = 1e-6;

inline void ExpectPoint(const VWFC::Math::VWPoint3D& actual, const VWFC::Math::VWPoint3D& expected,
                        const std::string& what, double tolerance = kGeometryTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

inline void ExpectPoints(const std::vector<VWFC::Math::VWPoint3D>& actual,
                         const std::vector<VWFC::Math::VWPoint3D>& expected, const std::string& what = "",
                         double tolerance = kGeometryTolerance) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i)
        ExpectPoint(actual[i], expected[i], what + " point " + std::to_string(i), tolerance);
}

inline void ExpectPath(const VWFC::Math::VWPolygon3D& actual,
                       const std::vector<VWFC::Math::VWPoint3D>& expected, const std::string& what,
                       double tolerance = kGeometryTolerance) {
    ASSERT_EQ(actual.GetVertexCount(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i)
        ExpectPoint(actual.GetVertexAt(i), expected[i], what + ", vertex " + std::to_string(i), tolerance);
}
