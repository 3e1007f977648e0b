// The matrix that turns an object's z axis along a direction: a right-handed orthonormal frame whose x axis
// stays level, written without negative zeros so that saved drawings read the same on every run.

#include "standin/document/Document.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Standin::Document;

using Axis = std::array<double, 3>;

Axis Row(const TransformMatrix& matrix, int row) {
    return {matrix.v[row][0], matrix.v[row][1], matrix.v[row][2]};
}

double Dot(const Axis& a, const Axis& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Axis Cross(const Axis& a, const Axis& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

void ExpectNear(const Axis& actual, const Axis& expected, const char* what) {
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(actual[k], expected[k], 1e-12) << what << "[" << k << "]";
}

TEST(AxisMatrix, IsARightHandedFrameAroundTheDirection) {
    const WorldPt3 directions[] = {{1, 0, 0},  {0, -2, 0}, {0, 0, 1},  {0, 0, -3},
                                   {-1, 0, 0}, {1, 1, 1},  {-3, 4, 0}, {0.001, 0, -1}};
    for (const WorldPt3& direction : directions) {
        SCOPED_TRACE(testing::Message() << direction.x << ", " << direction.y << ", " << direction.z);
        const TransformMatrix matrix = Document::AxisMatrix({10, 20, 30}, direction);
        const Axis x = Row(matrix, 0);
        const Axis y = Row(matrix, 1);
        const Axis z = Row(matrix, 2);
        const double length = std::hypot(direction.x, direction.y, direction.z);
        ExpectNear(z, {direction.x / length, direction.y / length, direction.z / length}, "z");
        for (const Axis& axis : {x, y, z})
            EXPECT_NEAR(Dot(axis, axis), 1, 1e-12);
        EXPECT_NEAR(Dot(x, y), 0, 1e-12);
        EXPECT_NEAR(Dot(x, z), 0, 1e-12);
        EXPECT_NEAR(Dot(y, z), 0, 1e-12);
        ExpectNear(Cross(x, y), z, "x × y");
        EXPECT_EQ(x[2], 0) << "the x axis stays level";
        EXPECT_EQ(matrix.offset, (WorldPt3{10, 20, 30}));
        for (const Axis& axis : {x, y, z})
            for (const double value : axis)
                EXPECT_FALSE(value == 0 && std::signbit(value)) << "a negative zero";
    }
}

TEST(AxisMatrix, TurnsTheAxesAsTheSymbolsNeedThem) {
    struct Case {
        WorldPt3 direction;
        Axis x, y;
    };
    // Level directions turn the y axis (a connector's height) up; vertical ones keep the x axis (a
    // connector's width) along the world's x axis.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction.x << ", " << c.direction.y << ", " << c.direction.z);
        const TransformMatrix matrix = Document::AxisMatrix({}, c.direction);
        EXPECT_EQ(Row(matrix, 0), c.x);
        EXPECT_EQ(Row(matrix, 1), c.y);
    }
}

} // namespace
