// Geometry objects of the stand-in document as a module reaches them: vertex objects, NURBS curves and
// their evaluation, conversion to curves, extrusion, moving (with holes) and snap-locus marks.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

using ::testing::ElementsAre;

// Each coordinate is compared on its own with a strict absolute tolerance of 1e-6, so a point
// passes if it is off by less than that along all three axes. A NaN coordinate fails, as its
// comparison is false.
MATCHER_P3(Near3, x, y, z, "") {
    return std::abs(arg.x - x) < 1e-6 && std::abs(arg.y - y) < 1e-6 && std::abs(arg.z - z) < 1e-6;
}

// The rational cubic circle of radius 1 around the origin, in two half circles.
NurbsPiece UnitCircle() {
    // The inner weights of a third are what make each cubic a true half circle. At the middle of
    // the first half the weighted y is (3·⅓·2 + 3·⅓·2)/8 = 0.5 and the summed weight is
    // (1+1+1+1)/8 = 0.5, which gives the point (0, 1).
    const double third = 1.0 / 3;
    // Seven points of degree 3 need 7 + 3 + 1 = 11 knots. The knot 0.5 stands three times so that
    // the curve passes through (-1, 0), where the two halves join; four equal knots at either end
    // clamp it to (1, 0).
    return {3,
            {{1, 0, 0}, {1, 2, 0}, {-1, 2, 0}, {-1, 0, 0}, {-1, -2, 0}, {1, -2, 0}, {1, 0, 0}},
            {1, third, third, 1, third, third, 1},
            {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1}};
}

// A piece of degree 1 through the points, with the parameter i at point i however far apart the
// points lie. Two points give the knots {0, 0, 1, 1}, three give {0, 0, 1, 2, 2}.
NurbsPiece Straight(std::vector<WorldPt3> points) {
    NurbsPiece piece{1, std::move(points), {}, {0}};
    // The count comes from the piece, because the parameter was moved from in the line above.
    piece.weights.assign(piece.points.size(), 1.0);
    for (size_t i = 0; i < piece.points.size(); ++i)
        piece.knots.push_back(double(i));
    // Repeating the last knot clamps the end and brings the count to points + degree + 1, which a
    // piece must have to be accepted.
    piece.knots.push_back(piece.knots.back());
    return piece;
}

// Helpers that build curves from pieces and read whole objects back as lists, so that a test can
// compare all points in one expectation.
class GeometryObjectsTest : public DocumentFixture {
protected:
    // The pieces keep the order given, so their position in the list is the piece index used in
    // later calls. A refused piece fails the test but does not stop it: the curve comes back
    // without that piece.
    MCObjectHandle Curve(const std::vector<NurbsPiece>& pieces) {
        MCObjectHandle curve = sdk.CreateNurbsCurve();
        for (const NurbsPiece& piece : pieces)
            EXPECT_TRUE(sdk.AddNurbsPiece(curve, piece));
        return curve;
    }

    // Reads by index up to the object's own count; an object that reports no vertices gives an
    // empty list.
    std::vector<WorldPt3> Vertices(MCObjectHandle poly) {
        std::vector<WorldPt3> vertices(size_t(sdk.GetVertexCount(poly)));
        for (size_t i = 0; i < vertices.size(); ++i)
            sdk.GetVertex(poly, int32_t(i), vertices[i]);
        return vertices;
    }

    // Runs the pieces together in order. Where one piece starts at the end of the one before, the
    // shared point is listed twice.
    std::vector<WorldPt3> ControlPoints(MCObjectHandle curve) {
        std::vector<WorldPt3> points;
        for (int32_t piece = 0; piece < sdk.NurbsCurveGetNumPieces(curve); ++piece)
            for (int32_t i = 0; i < sdk.NurbsGetNumPts(curve, piece); ++i) {
                WorldPt3 point;
                EXPECT_TRUE(sdk.NurbsGetPt3D(curve, piece, i, point));
                points.push_back(point);
            }
        return points;
    }
};

// The three vertex objects go through the same calls, so the differences in the results come from
// their kind alone: the plan objects read back with z 0, the 3D polygon keeps its heights.
TEST_F(GeometryObjectsTest, PlanObjectsKeepNoHeightAndOnlyPolygonsStartClosed) {
    MCObjectHandle polygon = sdk.CreatePolygon();
    MCObjectHandle polyline = sdk.CreatePolyline();
    MCObjectHandle poly3D = sdk.Create3DPolygon();
    EXPECT_TRUE(sdk.IsPolyClosed(polygon));
    EXPECT_FALSE(sdk.IsPolyClosed(polyline));
    EXPECT_FALSE(sdk.IsPolyClosed(poly3D));
    for (MCObjectHandle poly : {polygon, polyline, poly3D}) {
        EXPECT_TRUE(sdk.AddVertex(poly, {1, 2, 3}));
        EXPECT_TRUE(sdk.AddVertex(poly, {4, 5, 6}));
        EXPECT_TRUE(sdk.SetVertex(poly, 1, {7, 8, 9}));
        // Two vertices were added, so 0 and 1 are the valid indices. Setting at the index equal to
        // the count is refused and does not append.
        EXPECT_FALSE(sdk.SetVertex(poly, 2, {0, 0, 0})) << "no vertex 2";
        WorldPt3 vertex;
        EXPECT_FALSE(sdk.GetVertex(poly, -1, vertex));
    }
    EXPECT_THAT(Vertices(polygon), ElementsAre(Near3(1, 2, 0), Near3(7, 8, 0)));
    EXPECT_THAT(Vertices(poly3D), ElementsAre(Near3(1, 2, 3), Near3(7, 8, 9)));
    // Deleting vertex 0 moves the second vertex down to index 0, so the one left is the vertex
    // overwritten above, again without its height.
    EXPECT_TRUE(sdk.DeleteVertex(polyline, 0));
    EXPECT_THAT(Vertices(polyline), ElementsAre(Near3(7, 8, 0)));

    MCObjectHandle locus = sdk.CreateLocus3D({1, 1, 1});
    EXPECT_FALSE(sdk.AddVertex(locus, {0, 0, 0})) << "a locus has no vertices";
    EXPECT_EQ(sdk.GetVertexCount(locus), 0);
}

// Plan objects have an extent on the plan but an empty cube. Code that joins cubes relies on this,
// or plan objects would pull the box down to height 0.
TEST_F(GeometryObjectsTest, PlanObjectsTakeUpNoRoomInSpace) {
    const MCObjectHandle polygon = sdk.CreatePolygon();
    sdk.AddVertex(polygon, {0, 0, 0});
    sdk.AddVertex(polygon, {100, 50, 0});
    const MCObjectHandle planObjects[] = {sdk.CreateLine({0, 0}, {100, 0}),
                                          sdk.CreateRectangle({0, 0}, {100, 50}),
                                          sdk.CreateRRectangle({0, 0}, {100, 50}, 10, 10),
                                          polygon,
                                          sdk.CreateOval({0, 0}, {100, 50}),
                                          sdk.CreateArc({0, 0}, {100, 100}, 0, 90),
                                          sdk.CreateLocus({5, 5}),
                                          sdk.CreateTextBlock("Tag", {5, 5})};
    for (const MCObjectHandle object : planObjects)
        EXPECT_TRUE(sdk.GetObjectCube(object).IsEmpty()) << "kind " << sdk.GetObjectType(object);

    // A group's box is that of what it holds in space.
    const MCObjectHandle group = sdk.CreateGroup();
    // With only a line inside, the group's cube is still empty: being in a container gives a plan
    // object no room in space.
    sdk.AddObjectToContainer(sdk.CreateLine({0, 0}, {1000, 0}), group);
    EXPECT_TRUE(sdk.GetObjectCube(group).IsEmpty());
    const MCObjectHandle run = sdk.Create3DPolygon();
    sdk.AddVertex(run, {10, 20, 2800});
    sdk.AddVertex(run, {500, 20, 2900});
    sdk.AddObjectToContainer(run, group);
    // The line runs from x 0 to 1000 at height 0, so if it counted the box would start at z 0 and
    // reach x 1000. The expected box is exactly that of the 3D polygon.
    const WorldCube cube = sdk.GetObjectCube(group);
    EXPECT_EQ(cube.lower, (WorldPt3{10, 20, 2800}));
    EXPECT_EQ(cube.upper, (WorldPt3{500, 20, 2900}));
}

// Each case spoils one member of a piece that is accepted as it stands, and the curve must stay
// empty after all the refusals.
TEST_F(GeometryObjectsTest, APieceThatDoesNotFitItsDescriptionIsRefused) {
    struct Case {
        const char* what;
        NurbsPiece piece;
    };
    // The sound starting piece has degree 1, two points, two weights and the knots {0, 0, 1, 1}.
    NurbsPiece good = Straight({{0, 0, 0}, {1, 0, 0}});
    // Works on a copy, so the cases don't build on one another and the good piece is still whole
    // for the check at the end.
    auto changed = [&good](auto change) {
        NurbsPiece piece = good;
        change(piece);
        return piece;
    };
    const Case cases[] = {
        {"degree 0", changed([](NurbsPiece& p) { p.degree = 0; })},
        {"too few points for the degree", changed([](NurbsPiece& p) { p.degree = 2; })},
        {"a weight missing", changed([](NurbsPiece& p) { p.weights.pop_back(); })},
        {"a zero weight", changed([](NurbsPiece& p) { p.weights[0] = 0; })},
        {"a knot missing", changed([](NurbsPiece& p) { p.knots.pop_back(); })},
        {"knots out of order", changed([](NurbsPiece& p) {
             // The count of four is right; only the step back from 1 to 0 breaks the rule that
             // knots never decrease.
             p.knots = {0, 1, 0, 1};
         })},
        {"an empty range", changed([](NurbsPiece& p) {
             // Count and order are both right here, but the range runs from 0 to 0 and leaves no
             // parameter to evaluate over.
             p.knots = {0, 0, 0, 0};
         })},
    };
    // All cases share one curve, so the piece count afterwards shows that no refused piece was
    // stored in part. The good piece then goes into the same curve, which shows that the refusals
    // did not spoil it.
    MCObjectHandle curve = sdk.CreateNurbsCurve();
    for (const Case& c : cases)
        EXPECT_FALSE(sdk.AddNurbsPiece(curve, c.piece)) << c.what;
    EXPECT_EQ(sdk.NurbsCurveGetNumPieces(curve), 0);
    EXPECT_TRUE(sdk.AddNurbsPiece(curve, good));
    EXPECT_FALSE(sdk.AddNurbsPiece(sdk.CreatePolygon(), good)) << "only a curve takes pieces";
}

TEST_F(GeometryObjectsTest, RationalEvaluationDrawsATrueCircle) {
    MCObjectHandle circle = Curve({UnitCircle()});
    // The step is 1/32, which a double holds exactly, so the loop really reaches u = 1 and tests
    // the end of the range as well.
    for (double u = 0; u <= 1.0; u += 0.03125) {
        WorldPt3 point;
        ASSERT_TRUE(sdk.NurbsCurveEvaluatePoint(circle, 0, u, point));
        EXPECT_NEAR(std::hypot(point.x, point.y), 1.0, 1e-9) << "u = " << u;
    }
    WorldPt3 point;
    // The first half circle spans the parameters 0 to 0.5, so 0.25 is its middle.
    sdk.NurbsCurveEvaluatePoint(circle, 0, 0.25, point);
    EXPECT_THAT(point, Near3(0, 1, 0)) << "a quarter of the parameters is the top of the circle";
    sdk.NurbsCurveEvaluatePoint(circle, 0, 1, point);
    EXPECT_THAT(point, Near3(1, 0, 0)) << "a clamped curve ends at its last control point";
    EXPECT_FALSE(sdk.NurbsCurveEvaluatePoint(circle, 0, 1.5, point)) << "beyond the knot range";
    EXPECT_FALSE(sdk.NurbsCurveEvaluatePoint(circle, 1, 0.5, point)) << "no piece 1";
    // The length has a wider tolerance than the points: 1e-5 against 1e-9.
    EXPECT_NEAR(sdk.NurbsCurveGetLength(circle), 2 * std::numbers::pi, 1e-5);
}

// Fractions count along the length of the whole curve, while the returned parameter is that of the
// piece found. The middle point makes the segments of the first piece 1 and 2 long, so equal steps
// in length are not equal steps in parameter.
TEST_F(GeometryObjectsTest, PointsAtFractionsOfTheLengthAcrossPieces) {
    // Two straight pieces: 3 along x, then 1 up in y; 4 long in all.
    MCObjectHandle path =
        Curve({Straight({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}), Straight({{3, 0, 0}, {3, 1, 0}})});
    struct Case {
        double fraction;
        WorldPt3 point;
        int32_t piece;
        double parameter;
    };
    // Fraction 0.5 is 2 along the path: 1 into the second segment, which is 2 long, hence
    // parameter 1.5. Fraction 0.75 is exactly 3, where the pieces meet, and is reported as the end
    // of piece 0, not as the start of piece 1.
    const Case cases[] = {
        {0, {0, 0, 0}, 0, 0},    {0.125, {0.5, 0, 0}, 0, 0.5}, {0.5, {2, 0, 0}, 0, 1.5},
        {0.75, {3, 0, 0}, 0, 2}, {0.875, {3, 0.5, 0}, 1, 0.5}, {1, {3, 1, 0}, 1, 1},
    };
    for (const Case& c : cases) {
        WorldPt3 point;
        // Neither -1 is a valid answer, so a call that succeeds without filling in the results
        // can't pass by chance.
        int32_t piece = -1;
        double parameter = -1;
        ASSERT_TRUE(
            sdk.GetPointAndParameterOnNurbsCurveAtGivenLength(path, c.fraction, point, piece, parameter))
            << c.fraction;
        EXPECT_THAT(point, Near3(c.point.x, c.point.y, c.point.z)) << c.fraction;
        EXPECT_EQ(piece, c.piece) << c.fraction;
        EXPECT_NEAR(parameter, c.parameter, 1e-9) << c.fraction;
    }
    WorldPt3 point;
    int32_t piece = 0;
    double parameter = 0;
    // Fractions beyond 1 are refused, not clamped to the end, and a curve without pieces has no
    // point at any fraction.
    EXPECT_FALSE(sdk.GetPointAndParameterOnNurbsCurveAtGivenLength(path, 1.01, point, piece, parameter));
    EXPECT_FALSE(sdk.GetPointAndParameterOnNurbsCurveAtGivenLength(sdk.CreateNurbsCurve(), 0.5, point, piece,
                                                                   parameter));

    MCObjectHandle circle = Curve({UnitCircle()});
    // Three eighths of the way round is 135 degrees, which is (-√½, √½). On this curve the
    // parameter does not grow evenly with the length, so the point has to be found by length.
    ASSERT_TRUE(sdk.GetPointAndParameterOnNurbsCurveAtGivenLength(circle, 0.375, point, piece, parameter));
    EXPECT_NEAR(point.x, -std::sqrt(0.5), 1e-5) << "three eighths around the circle";
    EXPECT_NEAR(point.y, std::sqrt(0.5), 1e-5);
}

// The second argument of the conversion decides whether the original stays in the document beside
// the curve.
TEST_F(GeometryObjectsTest, VertexObjectsConvertToCurvesThroughTheirVertices) {
    const std::vector<WorldPt3> path = {{0, 0, 0}, {1, 2, 3}, {4, 5, 6}, {4, 5, 0}};
    MCObjectHandle poly3D = sdk.Create3DPolygon();
    for (const WorldPt3& vertex : path)
        sdk.AddVertex(poly3D, vertex);
    MCObjectHandle curve = sdk.ConvertToNurbs(poly3D, true);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(sdk.GetObjectType(curve), ObjectKinds::NurbsCurve);
    EXPECT_EQ(sdk.PrevObject(curve), poly3D) << "placed right after the original";
    // Compared exactly, without a tolerance: the vertices become the control points unchanged,
    // heights included.
    EXPECT_EQ(ControlPoints(curve), path) << "the same vertices read back";
    NurbsPiece piece;
    ASSERT_TRUE(sdk.NurbsGetPiece(curve, 0, piece));
    EXPECT_EQ(piece.degree, 1);

    MCObjectHandle square = sdk.CreatePolygon();
    for (const WorldPt3& vertex : std::vector<WorldPt3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}})
        sdk.AddVertex(square, vertex);
    // Four vertices give five control points, because a curve has no closed flag here and the
    // closing side must be drawn by repeating the start.
    MCObjectHandle loop = sdk.ConvertToNurbs(square, false);
    EXPECT_THAT(ControlPoints(loop),
                ElementsAre(Near3(0, 0, 0), Near3(1, 0, 0), Near3(1, 1, 0), Near3(0, 1, 0), Near3(0, 0, 0)))
        << "a closed outline runs back to its start";
    EXPECT_FALSE(doc.Contains(square)) << "the original is deleted unless kept";

    MCObjectHandle rounded = sdk.CreatePolyline();
    for (const WorldPt3& vertex : std::vector<WorldPt3>{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}})
        sdk.AddVertex(rounded, vertex);
    // The radius of 200 at a right angle takes 200 off each leg of 1000, which leaves 800 + 800 =
    // 1600. The quarter circle adds 200·π/2 = 100π, about 1914.16 in all.
    ASSERT_TRUE(sdk.SetVertexArcRadius(rounded, 1, 200));
    EXPECT_NEAR(sdk.NurbsCurveGetLength(sdk.ConvertToNurbs(rounded, true)), 1600 + 100 * std::numbers::pi,
                0.5)
        << "the rounded corner follows its arc";

    MCObjectHandle lonely = sdk.CreatePolyline();
    sdk.AddVertex(lonely, {1, 1, 0});
    EXPECT_EQ(sdk.ConvertToNurbs(lonely, true), nullptr) << "one vertex makes no curve";
    EXPECT_EQ(sdk.ConvertToNurbs(sdk.CreateLocus({0, 0}), true), nullptr);
    // A rectangle runs from its lower corner along x first and returns to that corner, five points
    // in all.
    EXPECT_THAT(ControlPoints(sdk.ConvertToNurbs(sdk.CreateRectangle({0, 0}, {2, 1}), true)),
                ElementsAre(Near3(0, 0, 0), Near3(2, 0, 0), Near3(2, 1, 0), Near3(0, 1, 0), Near3(0, 0, 0)));
}

// A curve grown vertex by vertex, as a tool makes it from its clicks: cubic once it has four vertices.
TEST_F(GeometryObjectsTest, AGrownCurveRisesToItsDegreeThroughItsVertices) {
    EXPECT_EQ(sdk.CreateNurbsCurve({0, 0, 0}, true, 0), nullptr) << "no curve of degree 0";
    // The last argument is the degree to rise to. The curve starts from a single point and takes
    // the rest through Add3DVertex.
    MCObjectHandle curve = sdk.CreateNurbsCurve({0, 0, 5}, true, 3);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(sdk.NurbsCurveGetNumPieces(curve), 0) << "one point is no piece yet";
    // The degree is the smaller of 3 and the vertex count less one, and the knots are rebuilt at
    // each step. The fifth vertex can't raise the degree any more, so it adds the inner knot 1 and
    // the range grows to 2: 5 + 3 + 1 = 9 knots.
    const struct {
        WorldPt3 vertex;
        int16_t degree;
        std::vector<double> knots;
    } steps[] = {
        {{1000, 0, 5}, 1, {0, 0, 1, 1}},
        {{1000, 1000, 5}, 2, {0, 0, 0, 1, 1, 1}},
        {{2000, 1000, 5}, 3, {0, 0, 0, 0, 1, 1, 1, 1}},
        {{3000, 1000, 5}, 3, {0, 0, 0, 0, 1, 2, 2, 2, 2}},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(sdk.Add3DVertex(curve, step.vertex, true));
        NurbsPiece piece;
        ASSERT_TRUE(sdk.NurbsGetPiece(curve, 0, piece));
        EXPECT_EQ(piece.degree, step.degree);
        EXPECT_EQ(piece.knots, step.knots);
        EXPECT_EQ(piece.points.back(), step.vertex);
    }
    WorldPt3 point;
    // After five vertices the knots end at 2, so 2 is the last valid parameter.
    ASSERT_TRUE(sdk.NurbsCurveEvaluatePoint(curve, 0, 2, point));
    EXPECT_THAT(point, Near3(3000, 1000, 5)) << "a clamped curve ends at its last vertex";
    EXPECT_EQ(ControlPoints(curve).front(), (WorldPt3{0, 0, 5}));

    // With false as the second argument both the start's height 5 and the added vertex's height 7
    // are dropped.
    MCObjectHandle flat = sdk.CreateNurbsCurve({0, 0, 5}, false, 3);
    ASSERT_TRUE(sdk.Add3DVertex(flat, {10, 0, 7}, true));
    EXPECT_THAT(ControlPoints(flat), ElementsAre(Near3(0, 0, 0), Near3(10, 0, 0))) << "a plan curve";
    // The circle was built from a ready piece, so it can't be extended by vertices; nor can an
    // object that is no curve.
    EXPECT_FALSE(sdk.Add3DVertex(Curve({UnitCircle()}), {1, 1, 1}, true)) << "only a grown curve grows";
    EXPECT_FALSE(sdk.Add3DVertex(sdk.Create3DPolygon(), {1, 1, 1}, true));
}

TEST_F(GeometryObjectsTest, AnOvalConvertsToItsExactOutline) {
    // The corners are given as upper left and lower right. The centre is the origin and the radii
    // are 200 and 100.
    MCObjectHandle oval = sdk.CreateOval({-200, 100}, {200, -100});
    MCObjectHandle curve = sdk.ConvertToNurbs(oval, false);
    ASSERT_NE(curve, nullptr);
    EXPECT_FALSE(doc.Contains(oval));
    NurbsPiece piece;
    ASSERT_TRUE(sdk.NurbsGetPiece(curve, 0, piece));
    EXPECT_EQ(piece.degree, 2);
    EXPECT_THAT(piece.points.front(), Near3(200, 0, 0));
    // The parameters of this curve run to 4, and the step of 1/8 is exact in a double, so the end
    // is tested too.
    for (double u = 0; u <= 4; u += 0.125) {
        WorldPt3 point;
        ASSERT_TRUE(sdk.NurbsCurveEvaluatePoint(curve, 0, u, point));
        // Dividing by the radii turns the ellipse into the unit circle, so the check holds to the
        // same relative precision along both axes.
        EXPECT_NEAR(std::hypot(point.x / 200, point.y / 100), 1.0, 1e-9) << "u = " << u;
    }
}

// Where the curve of a shape lies: the largest distance of its samples from the expected outline, which
// gives the distance of a point from it.
struct GeometryShapeCase {
    const char* what;
    // The shape is made inside the running test, because the table outlives the document of any
    // single test.
    std::function<MCObjectHandle(ISDK&)> make;
    WorldPt3 start;
    WorldPt3 end;
    double length;
    // Returns 0 for a point on the outline and never a negative value, so a single upper limit is
    // enough to check it.
    std::function<double(const WorldPt3&)> offOutline;
};

// The distance of a point from the ellipse about the centre with the radii, measured along its radius.
double OffEllipse(const WorldPt3& point, WorldPt centre, double rx, double ry) {
    // In units of the radii the outline is the circle of radius 1. For a circle of radius 2 and a
    // point 2.5 from its centre this gives |1.25 - 1| · 2 = 0.5.
    const double dx = (point.x - centre.x) / rx, dy = (point.y - centre.y) / ry;
    return std::abs(std::hypot(dx, dy) - 1) * std::min(rx, ry);
}

// The distance of a point from the rounded rectangle (0, 0) to (10, 6) with corners of radius 2.
double OffRoundedRectangle(const WorldPt3& point) {
    // The rounded outline is the set of points 2 away from the inner rectangle (2, 2) to (8, 4).
    // Clamping finds the nearest point of that rectangle: (10, 3) gives (8, 3) at distance 2, so 0
    // off the outline, and the same sum covers the corners.
    const double cx = std::clamp(point.x, 2.0, 8.0), cy = std::clamp(point.y, 2.0, 4.0);
    return std::abs(std::hypot(point.x - cx, point.y - cy) - 2);
}

const double kPi = std::numbers::pi;

const GeometryShapeCase kShapeCases[] = {
    {"line",
     [](auto& sdk) {
         // The line spans 3 by 4, so it is 5 long, and dividing the cross product by 5 gives the
         // distance from it.
         return sdk.CreateLine({1, 1}, {4, 5});
     },
     {1, 1, 0},
     {4, 5, 0},
     5,
     [](const WorldPt3& p) { return std::abs(4 * (p.x - 1) - 3 * (p.y - 1)) / 5; }},
    {"circle",
     [](auto& sdk) {
         return sdk.CreateOval({-1, -1}, {1, 1});
     },
     {1, 0, 0},
     {1, 0, 0},
     2 * kPi,
     [](const WorldPt3& p) {
         return OffEllipse(p, {0, 0}, 1, 1);
     }},
    {"ellipse",
     [](auto& sdk) {
         // The centre is (4, 1) with radii 4 and 1, so the curve starts at the right-hand end (8,
         // 1). An ellipse's perimeter has no elementary formula, hence the plain number for the
         // length.
         return sdk.CreateOval({0, 0}, {8, 2});
     },
     {8, 1, 0},
     {8, 1, 0},
     17.156843,
     [](const WorldPt3& p) {
         return OffEllipse(p, {4, 1}, 4, 1);
     }},
    {"arc over 135 degrees from 45",
     [](auto& sdk) {
         // The fourth argument is the sweep, not the end angle: 45 + 135 = 180 degrees, which ends
         // at (-2, 0).
         return sdk.CreateArc({-2, -2}, {2, 2}, 45, 135);
     },
     {std::sqrt(2.0), std::sqrt(2.0), 0},
     {-2, 0, 0},
     2 * 2 * kPi * 135 / 360,
     [](const WorldPt3& p) {
         // The distance from the circle can't tell the arc from the rest of that circle. This arc
         // stays at or above the x axis, so a sample below it is pushed 1 off; the 1e-9 allows for
         // rounding at the end point.
         return OffEllipse(p, {0, 0}, 2, 2) + (p.y < -1e-9 ? 1 : 0);
     }},
    {"clockwise arc",
     [](auto& sdk) {
         // A negative sweep runs clockwise: from 90 degrees through 0 and -90 to -180, which is
         // (-1, 0). The short way to the same end would be only π/2 long, so the length tells the
         // two apart.
         return sdk.CreateArc({-1, -1}, {1, 1}, 90, -270);
     },
     {0, 1, 0},
     {-1, 0, 0},
     1.5 * kPi,
     [](const WorldPt3& p) {
         return OffEllipse(p, {0, 0}, 1, 1);
     }},
    {"rounded rectangle",
     [](auto& sdk) {
         // The last two arguments are the corners' full width and height, so 4 means a radius of
         // 2. The straight sides left are 6 and 2 long, and the four corners together make one
         // circle of radius 2.
         return sdk.CreateRRectangle({0, 0}, {10, 6}, 4, 4);
     },
     {10, 4, 0},
     {10, 4, 0},
     2 * 6 + 2 * 2 + 2 * kPi * 2,
     OffRoundedRectangle},
};

TEST_F(GeometryObjectsTest, ShapesConvertToCurvesOnTheirOutline) {
    for (const GeometryShapeCase& c : kShapeCases) {
        SCOPED_TRACE(c.what);
        MCObjectHandle shape = c.make(sdk);
        MCObjectHandle curve = sdk.ConvertToNurbs(shape, false);
        // A failed assertion ends the whole test, so the shapes after it in the table are not
        // tried.
        ASSERT_NE(curve, nullptr);
        EXPECT_FALSE(doc.Contains(shape));
        EXPECT_NEAR(sdk.NurbsCurveGetLength(curve), c.length, 1e-5);
        WorldPt3 point;
        int32_t piece = 0;
        double parameter = 0;
        ASSERT_TRUE(sdk.GetPointAndParameterOnNurbsCurveAtGivenLength(curve, 0, point, piece, parameter));
        EXPECT_THAT(point, Near3(c.start.x, c.start.y, c.start.z));
        ASSERT_TRUE(sdk.GetPointAndParameterOnNurbsCurveAtGivenLength(curve, 1, point, piece, parameter));
        EXPECT_THAT(point, Near3(c.end.x, c.end.y, c.end.z));
        // The two ends were checked above; these 15 samples lie between them at every sixteenth of
        // the length. They must be on the outline to 1e-9, though the length itself is held only
        // to 1e-5.
        for (int i = 1; i < 16; ++i) {
            ASSERT_TRUE(
                sdk.GetPointAndParameterOnNurbsCurveAtGivenLength(curve, i / 16.0, point, piece, parameter));
            EXPECT_LT(c.offOutline(point), 1e-9) << i;
        }
    }
}

TEST_F(GeometryObjectsTest, ConversionKeepsCurvesAndPlacesShapesByTheirMatrix) {
    MCObjectHandle circle = Curve({UnitCircle()});
    MCObjectHandle copy = sdk.ConvertToNurbs(circle, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, circle);
    NurbsPiece piece;
    ASSERT_TRUE(sdk.NurbsGetPiece(copy, 0, piece));
    // Degree, points, weights and knots must all be equal: a curve is copied as it is, not rebuilt
    // from its shape.
    EXPECT_EQ(piece, UnitCircle());

    MCObjectHandle oval = sdk.CreateOval({-1, -1}, {1, 1});
    TransformMatrix raised;
    // The outline starts at (1, 0, 0) in the oval's own coordinates, and the offset takes it to
    // (11, 0, 7). The height shows that the matrix applies in space even to a plan shape.
    raised.offset = {10, 0, 7};
    sdk.SetEntityMatrix(oval, raised);
    EXPECT_THAT(ControlPoints(sdk.ConvertToNurbs(oval, true)).front(), Near3(11, 0, 7));

    // Shapes without an extent give null, not a curve of length 0, so callers have to check the
    // result.
    EXPECT_EQ(sdk.ConvertToNurbs(sdk.CreateArc({-1, -1}, {1, 1}, 30, 0), true), nullptr) << "no sweep";
    EXPECT_EQ(sdk.ConvertToNurbs(sdk.CreateOval({0, 0}, {0, 5}), true), nullptr) << "no width";
    EXPECT_EQ(sdk.ConvertToNurbs(sdk.CreateNurbsCurve(), true), nullptr) << "no piece";
}

// The offsets add up from the object outwards: the locus (0, 20, 5), the group (100, 0, 0) and the
// layer's elevation 2800 give (100, 20, 2805).
TEST_F(GeometryObjectsTest, AModelMatrixPlacesAnObjectByItsHoldersAndItsLayersElevation) {
    MCObjectHandle layer = sdk.CreateLayer("Ceiling");
    ASSERT_TRUE(sdk.SetLayerElevation(layer, 2800, 0));
    MCObjectHandle group = sdk.CreateGroup();
    ASSERT_TRUE(sdk.AddObjectToContainer(group, layer));
    TransformMatrix shifted;
    shifted.offset = {100, 0, 0};
    sdk.SetEntityMatrix(group, shifted);
    MCObjectHandle locus = sdk.CreateLocus({0, 0});
    ASSERT_TRUE(sdk.AddObjectToContainer(locus, group));
    TransformMatrix raised;
    raised.offset = {0, 20, 5};
    sdk.SetEntityMatrix(locus, raised);

    TransformMatrix model;
    ASSERT_TRUE(sdk.GetObjectModelMatrix(locus, model));
    EXPECT_THAT(model.offset, Near3(100, 20, 2805));
    // The matrix still holds the result from above, so the zeros expected next show that the call
    // wrote it afresh.
    ASSERT_TRUE(sdk.GetObjectModelMatrix(sdk.CreateLocus({0, 0}), model));
    EXPECT_THAT(model.offset, Near3(0, 0, 0)) << "on the active layer at elevation 0";
    EXPECT_FALSE(sdk.GetObjectModelMatrix(nullptr, model));
}

TEST_F(GeometryObjectsTest, AnExtrusionHoldsCopiesOfPathAndProfile) {
    MCObjectHandle path = Curve({Straight({{0, 0, 0}, {0, 0, 100}})});
    MCObjectHandle profile = sdk.CreateRectangle({-5, -5}, {5, 5});
    MCObjectHandle extrusion = sdk.ExtrudeAlongPath(path, profile);
    ASSERT_NE(extrusion, nullptr);
    EXPECT_EQ(sdk.GetObjectType(extrusion), ObjectKinds::ExtrudeAlongPath);
    EXPECT_EQ(sdk.NextObject(extrusion), nullptr) << "the last object of the active layer";
    // The order counts here: exactly two members, the one of kind 111 before the one of kind 3.
    EXPECT_THAT(Labels(doc.Members(extrusion)), ElementsAre("kind 111", "kind 3"));
    EXPECT_TRUE(doc.Contains(path));
    EXPECT_TRUE(doc.Contains(profile));

    // Each of the two refusals pairs an unsuitable argument with one that was accepted above, so
    // the null comes from the other argument.
    EXPECT_EQ(sdk.ExtrudeAlongPath(sdk.CreatePolyline(), profile), nullptr) << "the path must be a curve";
    EXPECT_EQ(sdk.ExtrudeAlongPath(path, sdk.CreateLocus({0, 0})), nullptr) << "the profile needs an outline";
}

// Where a move is stored depends on the kind: in the members of a group, in the matrix of a locus,
// in the control points of a curve. Shifting a group's matrix as well would move its members
// twice.
TEST_F(GeometryObjectsTest, MovingShiftsVerticesMembersOrPlacement) {
    MCObjectHandle group = sdk.CreateGroup();
    MCObjectHandle polygon = sdk.CreatePolyline();
    sdk.AddVertex(polygon, {1, 1, 0});
    sdk.AddObjectToContainer(polygon, group);
    MCObjectHandle locus = sdk.CreateLocus3D({0, 0, 5});
    MCObjectHandle curve = Curve({Straight({{0, 0, 0}, {1, 0, 0}})});

    for (MCObjectHandle object : {group, locus, curve})
        sdk.MoveObject(object, {10, 20, 0});
    EXPECT_THAT(Vertices(polygon), ElementsAre(Near3(11, 21, 0)));
    EXPECT_THAT(locus->matrix.offset, Near3(10, 20, 5));
    EXPECT_THAT(ControlPoints(curve), ElementsAre(Near3(10, 20, 0), Near3(11, 20, 0)));
    EXPECT_EQ(group->matrix, TransformMatrix{}) << "a group holds its members where they are";
}

TEST_F(GeometryObjectsTest, AShapeWithHolesTakesItsHolesAlongWhenMoved) {
    MCObjectHandle outer = sdk.CreatePolygon();
    for (const WorldPt3& vertex : {WorldPt3{0, 0, 0}, WorldPt3{10, 0, 0}, WorldPt3{10, 10, 0}})
        sdk.AddVertex(outer, vertex);
    MCObjectHandle hole = sdk.CreatePolygon();
    for (const WorldPt3& vertex : {WorldPt3{6, 1, 0}, WorldPt3{9, 1, 0}, WorldPt3{9, 4, 0}})
        sdk.AddVertex(hole, vertex);
    // The outer polygon keeps the hole as a list of vertices of its own, which is what the checks
    // below read.
    ASSERT_TRUE(sdk.AddHoleToPolyline(outer, hole));

    sdk.MoveObject(outer, {10, 20, 0});
    EXPECT_THAT(Vertices(outer), ElementsAre(Near3(10, 20, 0), Near3(20, 20, 0), Near3(20, 30, 0)));
    // This has to stop the test on failure, as the next line reads the first hole without a check
    // of its own.
    ASSERT_EQ(outer->holes.size(), 1u);
    EXPECT_THAT(outer->holes[0], ElementsAre(Near3(16, 21, 0), Near3(19, 21, 0), Near3(19, 24, 0)));
}

TEST_F(GeometryObjectsTest, SnapMarksAreIntegersOfTheirKindOfLocus) {
    MCObjectHandle plan = sdk.CreateLocus({1, 2});
    MCObjectHandle space = sdk.CreateLocus3D({1, 2, 3});
    EXPECT_EQ(sdk.GetObjectType(plan), ObjectKinds::Locus2D);
    // A locus has bounds without size: both corners are the point itself.
    EXPECT_EQ(doc.Bounds(plan), (WorldRect{1, 2, 1, 2}));
    struct Case {
        MCObjectHandle locus;
        int16_t selector;
        TVariableBlock value;
        bool taken;
    };
    // The integers are typed explicitly because the type of the value counts as well as the
    // selector: the 3D locus takes 1403 as an int16_t but refuses it as a bool. Each kind of locus
    // also refuses a selector that the other one takes.
    const Case cases[] = {
        {plan, 1400, TVariableBlock(int16_t{1}), true},  {plan, 1401, TVariableBlock(int16_t{0}), true},
        {plan, 1402, TVariableBlock(int16_t{1}), false}, {space, 1402, TVariableBlock(int16_t{1}), true},
        {space, 1403, TVariableBlock(int16_t{1}), true}, {space, 1400, TVariableBlock(int16_t{1}), false},
        {space, 1403, TVariableBlock(true), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdk.SetObjectVariable(c.locus, c.selector, c.value), c.taken) << c.selector;
}

TEST_F(GeometryObjectsTest, EnteringAGroupIsRecordedNotStored) {
    MCObjectHandle group = Named(ObjectKinds::Group, "Frame");
    EXPECT_TRUE(sdk.SetObjectVariable(group, 9743, TVariableBlock(int16_t{0})));
    EXPECT_FALSE(sdk.SetObjectVariable(sdk.CreateLocus({0, 0}), 9743, TVariableBlock(int16_t{0})))
        << "a locus holds nothing to enter";
    // The refused call on the locus leaves no entry, so the group's name stands alone in the list.
    EXPECT_THAT(app.Requests().enteredGroups, ElementsAre("Frame"));
    TVariableBlock value;
    // Setting succeeded, yet reading the same selector fails: it acts as a command and leaves no
    // value on the group.
    EXPECT_FALSE(sdk.GetObjectVariable(group, 9743, value));
}

} // namespace
