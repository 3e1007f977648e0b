// The 3D polygon of a NURBS path and the names of control-point parameters.

#include "components/VWParametricPathObj.h"
#include "support/HostFixture.h"

namespace {

using VWFC::Math::VWPoint3D;
using VWFC::VWObjects::VWParametricPathObj;

// Degree 1 with equal weights gives the straight polyline through the points. The knots number the
// points from 0 with both end values doubled, which makes the n + 2 knots that degree 1 requires:
// three points give 0, 0, 1, 2, 2.
NurbsPiece DegreeOnePiece(std::vector<WorldPt3> points) {
    NurbsPiece piece{1, std::move(points), {}, {0}};
    // The count comes from piece.points because the parameter has already been moved from.
    piece.weights.assign(piece.points.size(), 1.0);
    for (size_t i = 0; i < piece.points.size(); ++i)
        piece.knots.push_back(double(i));
    piece.knots.push_back(piece.knots.back());
    return piece;
}

class VWParametricPathObjTest : public HostFixture {};

TEST_F(VWParametricPathObjTest, PiecesJoinAndANearlyRepeatedEndIsDropped) {
    const WorldPt3 a{0, 0, 0}, b{1, 0, 0}, c{1, 1, 0}, d{1, 1, 5}, e{4, 1, 5};
    // Each coordinate of nearD lies within 0.01 of d, yet the distance is about 0.0114, so a limit
    // of 0.01 on the distance would keep the point.
    const WorldPt3 nearD{1.005, 0.995, 5.009};
    struct Case {
        const char* what;
        std::vector<NurbsPiece> pieces;
        std::vector<VWPoint3D> expected;
    };
    const Case cases[] = {
        {"one piece", {DegreeOnePiece({a, b, c})}, {a, b, c}},
        {"two pieces", {DegreeOnePiece({a, b, c}), DegreeOnePiece({c, d, e})}, {a, b, c, d, e}},
        {"an end within 0.01 of the point before",
         {DegreeOnePiece({a, b, c}), DegreeOnePiece({c, d, nearD})},
         {a, b, c, d}},
        {"no pieces", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MCObjectHandle curve = app.SDK().CreateNurbsCurve();
        for (const NurbsPiece& piece : c.pieces)
            ASSERT_TRUE(app.SDK().AddNurbsPiece(curve, piece));
        VWFC::VWObjects::VWPolygon3DObj path = VWParametricPathObj::ConvertNurbsTo3DPath(curve);
        EXPECT_EQ(app.SDK().GetObjectType(path), ObjectKinds::Polygon3D) << "a new object of the drawing";
        EXPECT_EQ(path.GetPolygon().GetVertices(), c.expected);
        // The path is an object of its own beside the curve, so each pass deletes the one it made.
        path.DeleteObject();
    }
}

// Two digits are a minimum width: 1 gains a zero, 123 keeps all its digits.
TEST(ControlPointParamName, TheNumberIsPaddedToTwoDigitsNeverCut) {
    EXPECT_EQ(VWParametricPathObj::ControlPointParamName(1), "ControlPoint01");
    EXPECT_EQ(VWParametricPathObj::ControlPointParamName(12), "ControlPoint12");
    EXPECT_EQ(VWParametricPathObj::ControlPointParamName(123), "ControlPoint123");
}

} // namespace
