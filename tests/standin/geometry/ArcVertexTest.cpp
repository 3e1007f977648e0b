// Vertices of polygons and polylines rounded by arcs: which objects take a radius, radii following their
// vertices, the plan outline running round the arc, and saving and loading them.

#include "standin/DocumentFixture.h"

#include "standin/geometry/ArcVertexOutline.h"
#include "standin/plan/PlanOutlines.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Points = std::vector<WorldPt3>;

double Distance(const WorldPt3& a, const WorldPt3& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// The tests share one simple shape, kCorner, and reach the arcs both through the host's calls on
// objects and through RoundedOutline on bare points.
class ArcVertexTest : public DocumentFixture {
protected:
    // The handle is returned so that an object can be made and filled within a table entry.
    MCObjectHandle Corner(MCObjectHandle poly) {
        for (const WorldPt3& vertex : kCorner)
            sdk.AddVertex(poly, vertex);
        return poly;
    }

    // This is a right angle at (300, 0, 0) between two segments 300 long. At a right angle an arc
    // touches each segment one radius away from the corner, so 300 is the largest radius that
    // fits.
    const Points kCorner{{0, 0, 0}, {300, 0, 0}, {300, 300, 0}};
};

TEST_F(ArcVertexTest, OnlyPlanPolygonsTakeARadiusFrom0) {
    struct Case {
        const char* name;
        MCObjectHandle poly;
        int32_t index;
        double radius;
        bool taken;
    };
    // Each case has an object of its own, so a radius taken in one cannot show in another.
    const Case cases[] = {
        {"polygon", Corner(sdk.CreatePolygon()), 1, 50, true},
        {"polyline", Corner(sdk.CreatePolyline()), 2, 0, true},
        {"3D polygon", Corner(sdk.Create3DPolygon()), 1, 50, false},
        {"index beyond the vertices", Corner(sdk.CreatePolyline()), 3, 50, false},
        {"negative index", Corner(sdk.CreatePolyline()), -1, 50, false},
        {"negative radius", Corner(sdk.CreatePolyline()), 1, -1, false},
        {"not a number", Corner(sdk.CreatePolyline()), 1, std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sdk.SetVertexArcRadius(c.poly, c.index, c.radius), c.taken);
        double radius = -7;
        // Reading depends only on the kind of object and on an index from 0 to 2. It still
        // succeeds where the radius was refused, for example with -1 at index 1.
        EXPECT_EQ(sdk.GetVertexArcRadius(c.poly, c.index, radius),
                  c.poly->kind != ObjectKinds::Polygon3D && c.index >= 0 && c.index < 3);
        if (c.taken) {
            EXPECT_EQ(radius, c.radius);
        }
    }
    double radius = -7;
    // The first case rounded vertex 1 only, so vertex 2 of that polygon was never given a radius.
    ASSERT_TRUE(sdk.GetVertexArcRadius(cases[0].poly, 2, radius));
    EXPECT_EQ(radius, 0) << "a vertex never rounded is a corner";
}

// With vertex 0 gone, the radius of 80 set at index 2 must be found at index 1. Index 2 is then
// the former last vertex, which had none.
TEST_F(ArcVertexTest, RadiiFollowTheirVerticesWhenOneIsDeleted) {
    const MCObjectHandle poly = Corner(sdk.CreatePolyline());
    sdk.AddVertex(poly, {0, 300, 0});
    ASSERT_TRUE(sdk.SetVertexArcRadius(poly, 2, 80));
    ASSERT_TRUE(sdk.DeleteVertex(poly, 0));
    double radius = 0;
    ASSERT_TRUE(sdk.GetVertexArcRadius(poly, 1, radius));
    EXPECT_EQ(radius, 80);
    ASSERT_TRUE(sdk.GetVertexArcRadius(poly, 2, radius));
    EXPECT_EQ(radius, 0);
}

// With radius 100 the arc touches at (200, 0) and (300, 100), round the centre (200, 100), and
// both ends of the outline lie off it. With 300 the arc touches at the two ends themselves, so no
// point is left over. A radius of 1000 is cut down to 300 because the segments are no longer than
// that.
TEST_F(ArcVertexTest, TheOutlineRunsRoundACircleTouchingBothSegments) {
    struct Case {
        const char* name;
        double radius;
        WorldPt3 centre;
        double fitted;   // the radius drawn
        Points straight; // the outline's points off the arc
    };
    const Case cases[] = {
        {"touching at the ends", 300, {0, 300, 0}, 300, {}},
        {"touching inside the segments", 100, {200, 100, 0}, 100, {{0, 0, 0}, {300, 300, 0}}},
        {"too large: kept within the segments", 1000, {0, 300, 0}, 300, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of radii stops after the second vertex, and the third counts as having none.
        const Points outline = Standin::RoundedOutline(kCorner, {0, c.radius}, false);
        ASSERT_GE(outline.size(), 3u);
        EXPECT_EQ(outline.front(), kCorner.front());
        EXPECT_EQ(outline.back(), kCorner.back());
        Points straight;
        // Points at the fitted radius from the centre belong to the arc. The rest must be just the
        // ends, so a corner left in the outline would show up here.
        for (const WorldPt3& point : outline)
            if (std::abs(Distance(point, c.centre) - c.fitted) > 1e-9)
                straight.push_back(point);
        EXPECT_EQ(straight, c.straight);
        // On an arc of radius 300 the middle point is about 124 from the corner. Running the long
        // way round the circle would put it about 724 away.
        EXPECT_LT(Distance(outline[outline.size() / 2], {300, 0, 0}), 300) << "the corner is cut";
    }
}

TEST_F(ArcVertexTest, CornersEndsAndStraightRunsStaySharp) {
    EXPECT_EQ(Standin::RoundedOutline(kCorner, {}, false), kCorner) << "no radii";
    // The end of an open outline has only one segment, so there is no corner to round and its
    // radius is ignored.
    EXPECT_EQ(Standin::RoundedOutline(kCorner, {50, 0, 50}, false), kCorner) << "the ends of an open outline";
    const Points straight{{0, 0, 0}, {300, 0, 0}, {600, 0, 0}};
    EXPECT_EQ(Standin::RoundedOutline(straight, {0, 50}, false), straight) << "straight on";
    // When closed, the first vertex lies between the last and the second, so the same radius now
    // takes effect.
    EXPECT_GT(Standin::RoundedOutline(kCorner, {50, 0, 0}, true).size(), 3u)
        << "closed: the first is rounded";
}

TEST_F(ArcVertexTest, AnArcVertexWithoutARadiusTakesTheLargestArc) {
    using enum EVertexType;
    const Points bow{{0, 0, 0}, {4, 2, 0}, {8, 0, 0}};
    // Within this test Corner is the vertex kind, which hides the fixture's method of that name.
    const Points arc = Standin::RoundedOutline(bow, {}, false, {Corner, Arc, Corner});
    ASSERT_GT(arc.size(), 3u);
    EXPECT_EQ(arc.front(), bow.front());
    EXPECT_EQ(arc.back(), bow.back());
    // The centre (4, -8) is at a right angle to the first segment at its far end: 4 * 4 + 2 * -8 =
    // 0. Its distance from (0, 0) is the root of 16 + 64, which gives the radius.
    const double radius = std::sqrt(80.0); // touching both segments at their far ends
    for (const WorldPt3& point : arc)
        EXPECT_NEAR(Distance(point, {4, -8, 0}), radius, 1e-9);

    // Two arc vertices in a row meet in the middle of the segment between them.
    const Points zigzag{{0, 0, 0}, {100, 100, 0}, {200, 0, 0}, {300, 100, 0}};
    // The middle segment runs from (100, 100) to (200, 0) and is shared by both arcs. Each may use
    // half of it, so (150, 50) must be a point of the outline.
    const Points twice = Standin::RoundedOutline(zigzag, {}, false, {Corner, Arc, Arc, Corner});
    EXPECT_NE(std::find(twice.begin(), twice.end(), WorldPt3{150, 50, 0}), twice.end());
    EXPECT_EQ(Standin::RoundedOutline(zigzag, {}, false, {Corner, Bezier, Cubic, Corner}), zigzag)
        << "other vertex kinds stay corners";
}

TEST_F(ArcVertexTest, ThePlanOutlineOfAPolygonRoundsItsVertices) {
    const MCObjectHandle poly = Corner(sdk.CreatePolyline());
    ASSERT_TRUE(sdk.SetVertexArcRadius(poly, 1, 300));
    // The radius set on the object has to reach the plan, so the outline must equal the one worked
    // out directly from the same points and radii.
    const std::vector<Standin::PlanOutline> outlines = Standin::PlanOutlines(*poly);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].points, Standin::RoundedOutline(kCorner, {0, 300}, false));
}

TEST_F(ArcVertexTest, RadiiAreSavedAndLoaded) {
    ASSERT_TRUE(sdk.SetVertexArcRadius(Corner(sdk.CreatePolyline()), 1, 120));
    const nlohmann::json saved = doc.Save();
    Standin::Application other;
    // Loading into a second application shows that the radius comes from the saved text and not
    // from the first document.
    other.Doc().Load(saved);
    EXPECT_EQ(other.Doc().Save(), saved);
    const MCObjectHandle reloaded = other.SDK().FirstMemberObj(other.Doc().ActiveLayer());
    double radius = 0;
    ASSERT_TRUE(other.SDK().GetVertexArcRadius(reloaded, 1, radius));
    EXPECT_EQ(radius, 120);

    struct Bad {
        const char* what;
        nlohmann::json radii;
        ObjectKind kind;
        const char* message;
    };
    // The saved polyline has three vertices, so four radii are one too many. The 3D polygon gets
    // only two, so its kind is the only thing wrong. Each message names the exact place in the
    // document, down to the entry when a single radius is at fault.
    const Bad cases[] = {
        {"below 0",
         {0, -1},
         ObjectKinds::Polyline,
         "layers[0].objects[0].arcRadii[1]: an arc radius below 0"},
        {"more than vertices",
         {0, 1, 2, 3},
         ObjectKinds::Polyline,
         "layers[0].objects[0].arcRadii: more arc radii than vertices"},
        {"on a 3D polygon",
         {0, 1},
         ObjectKinds::Polygon3D,
         "layers[0].objects[0].arcRadii: only a polygon (5) or polyline (21) has arc radii"},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.what);
        // Each case spoils a fresh copy, so only the radii and the kind differ from a document
        // that loads.
        nlohmann::json spoiled = saved;
        spoiled["layers"][0]["objects"][0]["arcRadii"] = bad.radii;
        spoiled["layers"][0]["objects"][0]["kind"] = bad.kind;
        try {
            other.Doc().Load(spoiled);
            ADD_FAILURE() << "loaded";
        } catch (const Standin::DocumentFormatError& error) {
            EXPECT_STREQ(error.what(), bad.message);
        }
    }
}

} // namespace
