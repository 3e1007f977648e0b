// Extrusions along paths, reversing paths, and NURBS circles and rectangles.

#include "services/UtilityPaths.h"
#include "support/HostFixture.h"

#include <cmath>

namespace {

using ::testing::ElementsAre;

// Tests Utility's path functions by building curves through the SDK, handing them over and reading
// the resulting geometry back. Polyline and Polygon3D differ only in the empty object they start
// from; Fill then adds the vertices in order. Points returns the control points of a NURBS curve
// for comparison. The tests also look at the objects around the result, so that working copies
// left in the drawing are noticed.
class UtilityPathsTest : public HostFixture {
protected:
    ISDK& sdk() { return app.SDK(); }

    MCObjectHandle Polyline(const std::vector<WorldPt3>& vertices) {
        return Fill(sdk().CreatePolyline(), vertices);
    }
    MCObjectHandle Polygon3D(const std::vector<WorldPt3>& vertices) {
        return Fill(sdk().Create3DPolygon(), vertices);
    }
    MCObjectHandle Fill(MCObjectHandle poly, const std::vector<WorldPt3>& vertices) {
        for (const WorldPt3& vertex : vertices)
            sdk().AddVertex(poly, vertex);
        return poly;
    }

    // Reads piece 0 only, so the list is complete just for curves made of a single piece.
    std::vector<WorldPt3> Points(MCObjectHandle curve) {
        std::vector<WorldPt3> points;
        for (int32_t i = 0; i < sdk().NurbsGetNumPts(curve, 0); ++i) {
            WorldPt3 point;
            sdk().NurbsGetPt3D(curve, 0, i, point);
            points.push_back(point);
        }
        return points;
    }
};

TEST_F(UtilityPathsTest, ExtrudingAlongAPolylineLeavesItAndRemovesTheConvertedCopy) {
    MCObjectHandle container = sdk().CreateGroup();
    MCObjectHandle path = Polyline({{0, 0, 0}, {1000, 0, 0}});
    MCObjectHandle profile = sdk().CreateRectangle({-10, -10}, {10, 10});

    MCObjectHandle group = Utility::ExtrudeAlongPath(container, path, profile);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(sdk().ParentObject(group), container);
    const auto made = app.Doc().Members(group);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(sdk().GetObjectType(made[0]), ObjectKinds::ExtrudeAlongPath);
    EXPECT_TRUE(app.Doc().Contains(path));
    TVariableBlock smoothing;
    ASSERT_TRUE(sdk().GetObjectVariable(path, 1160, smoothing));
    EXPECT_EQ(smoothing, TVariableBlock(false));
    // The profile was created straight after the path, so it follows the path directly only if
    // nothing was left between them.
    EXPECT_EQ(sdk().NextObject(path), profile) << "the converted copy is gone";

    EXPECT_EQ(Utility::ExtrudeAlongPath(container, nullptr, profile), nullptr);
    EXPECT_EQ(Utility::ExtrudeAlongPath(container, sdk().CreateLocus({0, 0}), profile), nullptr)
        << "a path the host cannot convert";
}

// Covers both kinds of path: a plan polyline, read by its vertices, and a NURBS curve, read by its
// control points. Each reversal must reset its object exactly once.
TEST_F(UtilityPathsTest, ReversingTurnsPlanAndCurvePaths) {
    app.Doc().DefineParametricType({"QV_Run", "Run", {}});
    MCObjectHandle planRun = app.Doc().CreateParametric("QV_Run");
    MCObjectHandle path = Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    sdk().SetCustomObjectPath(planRun, path);
    Utility::ReversePath(planRun);
    WorldPt3 first;
    // The path is asked of the object again, so the check holds even if reversing gave it a
    // different path object.
    sdk().GetVertex(sdk().GetCustomObjectPath(planRun), 0, first);
    EXPECT_EQ(first, (WorldPt3{1, 1, 0}));
    EXPECT_EQ(planRun->regenerations, 1);

    MCObjectHandle curveRun = app.Doc().CreateParametric("QV_Run");
    sdk().SetCustomObjectPath(curveRun,
                              sdk().ConvertToNurbs(Polygon3D({{0, 0, 0}, {0, 0, 5}, {3, 0, 5}}), false));
    Utility::ReversePath(curveRun);
    EXPECT_THAT(Points(sdk().GetCustomObjectPath(curveRun)),
                ElementsAre(WorldPt3{3, 0, 5}, WorldPt3{0, 0, 5}, WorldPt3{0, 0, 0}));
    EXPECT_EQ(curveRun->regenerations, 1);
    // The two runs are the only members expected on the layer, so a third one would be a leftover
    // copy.
    EXPECT_EQ(app.Doc().Members(app.Doc().ActiveLayer()).size(), 2u) << "no working copies left behind";
}

TEST_F(UtilityPathsTest, CirclesAndRectangles) {
    EXPECT_EQ(Utility::CreateCircularNurbs(0), nullptr);
    EXPECT_EQ(Utility::CreateRectangularNurbs(10, -1), nullptr);
    // The argument is the diameter: 200 gives points at distance 100 from the origin. The second
    // control point lies well off the circle at (100, 200), which is why roundness is checked on
    // evaluated points.
    MCObjectHandle circle = Utility::CreateCircularNurbs(200);
    ASSERT_NE(circle, nullptr);
    NurbsPiece piece;
    ASSERT_TRUE(sdk().NurbsGetPiece(circle, 0, piece));
    EXPECT_EQ(piece.degree, 3);
    EXPECT_EQ(piece.points.front(), (WorldPt3{100, 0, 0}));
    EXPECT_EQ(piece.points[1], (WorldPt3{100, 200, 0}));
    // The step 0.125 is exact in binary, so the loop reaches u = 1 and tests the end of the curve
    // too.
    for (double u = 0; u <= 1; u += 0.125) {
        WorldPt3 point;
        ASSERT_TRUE(sdk().NurbsCurveEvaluatePoint(circle, 0, u, point));
        EXPECT_NEAR(std::hypot(point.x, point.y), 100, 1e-3) << u;
    }

    // The rectangle is centred on the origin, so 40 by 20 spans -20 to 20 and -10 to 10. It starts
    // in the middle of the right side, runs counter-clockwise through corners and side middles,
    // and repeats its first point to close. The length is 2 * (40 + 20) = 120.
    MCObjectHandle rectangle = Utility::CreateRectangularNurbs(40, 20);
    ASSERT_NE(rectangle, nullptr);
    EXPECT_THAT(Points(rectangle),
                ElementsAre(WorldPt3{20, 0, 0}, WorldPt3{20, 10, 0}, WorldPt3{0, 10, 0}, WorldPt3{-20, 10, 0},
                            WorldPt3{-20, 0, 0}, WorldPt3{-20, -10, 0}, WorldPt3{0, -10, 0},
                            WorldPt3{20, -10, 0}, WorldPt3{20, 0, 0}));
    EXPECT_NEAR(sdk().NurbsCurveGetLength(rectangle), 120, 1e-9);
}

} // namespace
